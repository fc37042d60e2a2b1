/*
 * Builds, fits, initialises, steps, resets and deletes the aircraft's system models, which share
 * one memory block and are held by unique_ptr members. A compile-time table gives a slot its
 * functions and its places in five orders, which Create, Initialise, ResetSystems and Delete walk.
 * Iterate follows a separate 16-step schedule and reaches the models through Run. Create has to
 * succeed before Initialise does any work, and Iterate returns at once until Create has been given
 * a block. The queries at the end answer zero, false or a fault when their model is missing.
 */
#include "AircraftModel.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

#include "BannerLink.h"
#include "CAfcs.h"
#include "CAts.h"
#include "CComms.h"
#include "CDualFmc.h"
#include "DdrmiInterface.h"
#include "EcamMain.h"
#include "Doors.h"
#include "FireSystemModel.h"
#include "COxygen.h"
#include "CNavRadioSystem.h"
#include "CTcasCmptr.h"
#include "CPhaseOfFlight.h"
#include "Fcu.h"
#include "GenericBlockMap.h"
#include "OptionFields.h"
#include "KTP0001_02_Eqm.h"
#include "KTP0001_02_FuelSystem.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "KTP0001_02_Fms.h"
#include "KTP0001_02_RadioAltimeter.h"
#include "KTP0001_02_Wbc.h"
#include "RealTimeAtmosphere.h"
#include "RunwayManager.h"
#include "ShellFields.h"
#include "StanByInst.h"
#include "StartupPause.h"
#include "TerrainOut.h"
#include "TextFunctions.h"
#include "ThrottleBox.h"
#include "Z26_Adirs.h"
#include "Z26_Aero.h"
#include "Z26_Apu.h"
#include "Z26_Clock.h"
#include "Z26_IceProt.h"
#include "Z26_DisplaySystem.h"
#include "Z15AreaFeed.h"
#include "Z26_Elex.h"
#include "Z26_Engines.h"
#include "Z26_FlapSys.h"
#include "Z26_FltCtls.h"
#include "Z26_Hyd.h"
#include "Z26_Lights.h"
#include "Z26_Gps.h"
#include "Z26_Gpws.h"
#include "Z26_LndGear.h"

namespace {
using S = AircraftModel::Slot;

constexpr double kStartTerrainElevation = 93.75;  // m
// Given to Fitted members that take an int, and to the displays when the options name no
// narrow-body fit.
constexpr int kWideBodyFit = 8;

// The nothrow form gives null when memory runs out, which the slot's create function turns into
// false, so Create can go on to the next model.
CDualFmc* MakeFmc(void* block) { return new (std::nothrow) CDualFmc(block, 0); }
EcamMain* MakeEcam(void* block) { return new (std::nothrow) EcamMain(block, 8); }
CTcasCmptr* MakeTcas(void* block) {
    auto* tcas = new (std::nothrow) CTcasCmptr(block);
    if (tcas) tcas->SetPanelPointers();
    return tcas;
}

// The display system's step feeds the narrow-body areas first: the
// narrow-body fits have no panels or electrical model of their own, so the
// feed copies the wide-body values into their areas.
void StepDisplaySystem(AircraftModel& aircraft, Z26_DisplaySystem& displays, double dt) {
    // Before Iterate, so that the displays work from areas filled in this same step and not in the
    // one before.
    if (displays.GetAircraftFit() >= 10 && displays.GetAircraftFit() <= 13) Z15AreaFeed::Step(aircraft.GetBlock());
    displays.Iterate(dt);
}

// The displays and the standby instruments take a narrow-body fit (10 to 13)
// from the options; the displays are otherwise wide-body.
std::int32_t NarrowBodyOption(const AircraftModel& aircraft) {
    // An option of 12 is returned as 12; 9 or 14 gives 0, which both callers take as no
    // narrow-body fit.
    const std::int32_t option = GenericBlock::AreaAt<OptionFieldArea>(aircraft.GetBlock())->aircraft;
    return option >= 10 && option <= 13 ? option : 0;
}
void FitDisplaySystem(AircraftModel& aircraft, Z26_DisplaySystem& displays) {
    const std::int32_t option = NarrowBodyOption(aircraft);
    displays.SetAircraftFit(option ? option : kWideBodyFit);
}
void FitStandby(AircraftModel& aircraft, StanByInst& standby) {
    // With no narrow-body option the standby instruments keep the fit they already have, unlike
    // the displays, which are given 8.
    if (const std::int32_t option = NarrowBodyOption(aircraft)) standby.SetAircraftFit(option);
}

// Takes the type of a pointer to a unique_ptr member apart to give the model class, so a table row
// names just the member and the two cannot disagree.
template <class>
struct HeldBy;
template <class T, class Owner>
struct HeldBy<std::unique_ptr<T> Owner::*> {
    using Model = T;
};

// How long a scheduled call's step is.
enum class StepTime : std::uint8_t { kNone, kHalf, kOne, kDouble, kQuadruple };
// One call of the 16-step cycle: the slot runs in the steps whose number
// modulo divisor is phase, in the order of the table; a sampling row reads
// the autothrust's buttons without a step.
struct ScheduleRow {
    S slot;
    int divisor;
    // Below divisor: a row with divisor 4 and phase 1 runs in steps 1, 5, 9 and 13.
    int phase;
    StepTime time;
    bool sampleButtons = false;
};
// The step time makes up for the steps a row sits out: divisor 4 goes with four times dt. The
// landing gear and the equations of motion instead run twice per step with half of dt,
// interleaved, so the second half of the motion follows a fresh gear call. Row order is call order
// within a step.
constexpr ScheduleRow kSchedule[] = {
    {S::kAtmosphere, 1, 0, StepTime::kNone},
    {S::kFcu, 1, 0, StepTime::kOne},
    {S::kAutopilot, 1, 0, StepTime::kOne},
    {S::kFlightControls, 1, 0, StepTime::kOne},
    {S::kDisplaySystem, 1, 0, StepTime::kOne},
    {S::kRadioAltimeter, 1, 0, StepTime::kOne},
    {S::kAdirs, 1, 0, StepTime::kOne},
    {S::kLandingGear, 1, 0, StepTime::kHalf},
    {S::kEquationsOfMotion, 1, 0, StepTime::kHalf},
    {S::kLandingGear, 1, 0, StepTime::kHalf},
    {S::kEquationsOfMotion, 1, 0, StepTime::kHalf},
    {S::kEcam, 1, 0, StepTime::kOne},
    {S::kFmc, 2, 0, StepTime::kDouble},
    {S::kAutoThrust, 2, 0, StepTime::kDouble},
    {S::kAerodynamics, 2, 0, StepTime::kDouble},
    {S::kTcas, 2, 0, StepTime::kDouble},
    {S::kFmsInterface, 2, 1, StepTime::kDouble},
    {S::kAutoThrust, 2, 1, StepTime::kNone, true},
    {S::kEngines, 2, 1, StepTime::kDouble},
    {S::kGps, 2, 1, StepTime::kDouble},
    {S::kElectrical, 4, 0, StepTime::kQuadruple},
    {S::kFuel, 4, 0, StepTime::kQuadruple},
    {S::kPneumatics, 4, 0, StepTime::kQuadruple},
    {S::kFire, 4, 0, StepTime::kQuadruple},
    {S::kComms, 4, 0, StepTime::kNone},
    {S::kIceRain, 4, 0, StepTime::kQuadruple},
    {S::kApu, 4, 1, StepTime::kQuadruple},
    {S::kLights, 4, 1, StepTime::kQuadruple},
    {S::kPhaseOfFlight, 4, 1, StepTime::kQuadruple},
    {S::kOxygen, 4, 1, StepTime::kQuadruple},
    {S::kGpws, 4, 1, StepTime::kQuadruple},
    {S::kDdrmi, 4, 1, StepTime::kQuadruple},
    {S::kHydraulics, 4, 2, StepTime::kQuadruple},
    {S::kDoors, 4, 2, StepTime::kQuadruple},
    {S::kNavRadio, 4, 2, StepTime::kQuadruple},
    {S::kStandby, 4, 2, StepTime::kQuadruple},
    {S::kFlaps, 4, 3, StepTime::kQuadruple},
    {S::kClock, 4, 3, StepTime::kQuadruple},
    {S::kMassCg, 4, 3, StepTime::kQuadruple},
    {S::kThrustLevers, 4, 3, StepTime::kQuadruple},
};
constexpr int kScheduleRows = sizeof kSchedule / sizeof kSchedule[0];

// The trim pass ahead of the cycle while the equations of motion trim, with
// the step time the previous call left.
constexpr ScheduleRow kTrimPass[] = {
    {S::kAtmosphere, 1, 0, StepTime::kNone},
    {S::kEquationsOfMotion, 1, 0, StepTime::kOne},
    {S::kAerodynamics, 1, 0, StepTime::kOne},
    {S::kThrustLevers, 1, 0, StepTime::kOne},
    {S::kEngines, 1, 0, StepTime::kOne},
};

// The calls of the steps whose number modulo 4 is q, in table order: every
// divisor divides 4, so four lists cover the cycle.
struct QuarterCalls {
    // Room for the whole schedule, since a row enters a quarter's list at most once. The four
    // lists use 22, 22, 20 and 20 of the 40 rows.
    ScheduleRow rows[kScheduleRows] = {};
    int count = 0;
};
// A phase at or above its divisor would match no step, and the model would silently never run. The
// static_assert below makes that a build error.
constexpr bool ScheduleIsWellFormed() {
    for (const ScheduleRow& r : kSchedule)
        if ((r.divisor != 1 && r.divisor != 2 && r.divisor != 4) || r.phase < 0 || r.phase >= r.divisor ||
            r.slot < 0 || r.slot >= S::kSlotCount)
            return false;
    return true;
}
static_assert(ScheduleIsWellFormed(), "a schedule row's divisor is not 1, 2 or 4, or its phase or slot is out of range");
constexpr std::array<QuarterCalls, 4> CallsByQuarter() {
    std::array<QuarterCalls, 4> quarters{};
    // For q = 3 the remainders by 1, 2 and 4 are 0, 1 and 3, so the list takes 12 + 4 + 4 = 20
    // rows. Scanning the schedule from the top keeps its order.
    for (int q = 0; q < 4; ++q)
        for (const ScheduleRow& r : kSchedule)
            if (q % r.divisor == r.phase) quarters[q].rows[quarters[q].count++] = r;
    return quarters;
}
constexpr std::array<QuarterCalls, 4> kCallsByQuarter = CallsByQuarter();
}  // namespace

// Builder for one table entry, bound to one member pointer. Of starts the entry; Initialised,
// Reset and Fitted return a copy with one more operation and its place, so the calls chain in a
// constant expression. The lambdas capture nothing and convert to plain function pointers; the
// container reaches them as an argument.
template <auto Member>
struct AircraftModel::Row {
    using T = typename HeldBy<decltype(Member)>::Model;
    SlotEntry e;

    // Made over the block by Make (new T(block) when null) and stepped by
    // Step: a member function taking the step time or none, or a function of
    // (aircraft, model, dt) where the step needs the container. created and
    // deleted are the model's places in the creation and delete orders.
    template <auto Step, auto Make = nullptr>
    static constexpr Row Of(const char* creationText, int created, int deleted) {
        Row r;
        r.e.creationText = creationText;
        r.e.created = created;
        r.e.deleted = deleted;
        r.e.create = [](AircraftModel& a) {
            if constexpr (std::is_same_v<decltype(Make), std::nullptr_t>)
                a.*Member = std::unique_ptr<T>(new (std::nothrow) T(a.block_));
            else
                a.*Member = std::unique_ptr<T>(Make(a.block_));
            return a.*Member != nullptr;
        };
        r.e.step = [](AircraftModel& a, double dt) {
            if (!(a.*Member)) return;
            T& model = *(a.*Member);
            // Tried in this order: a step that accepts a time gets one, a step without parameters
            // is called bare, and what fits neither is a free function that needs the container,
            // such as StepDisplaySystem.
            if constexpr (std::is_invocable_v<decltype(Step), T&, double>)
                std::invoke(Step, model, dt);
            else if constexpr (std::is_invocable_v<decltype(Step), T&>)
                std::invoke(Step, model);
            else
                Step(a, model, dt);
        };
        r.e.destroy = [](AircraftModel& a) { (a.*Member).reset(); };
        r.e.has = [](const AircraftModel& a) { return a.*Member != nullptr; };
        return r;
    }
    // Initialised by Op, at place in the initialisation order: a member
    // function (its false result a failure, a void one never fails) or a
    // function of none (the class's ident registration).
    template <auto Op>
    constexpr Row Initialised(int place) const {
        Row r = *this;
        // Place and function are set together, so a slot found in the order has a function and
        // Initialise can call it without a null test. Reset and Fitted keep the same rule.
        r.e.initialised = place;
        r.e.initialise = [](AircraftModel& a) {
            if (!(a.*Member)) return true;
            if constexpr (std::is_invocable_v<decltype(Op), T&>) {
                if constexpr (std::is_same_v<std::invoke_result_t<decltype(Op), T&>, bool>)
                    return std::invoke(Op, *(a.*Member));
                else
                    std::invoke(Op, *(a.*Member));
            } else {
                // Op does not accept the model, so the call is for the class and not for this
                // object; it is still skipped when the model is missing.
                Op();
            }
            return true;
        };
        return r;
    }
    // Reset by the member function Op at place in the systems reset.
    template <auto Op>
    constexpr Row Reset(int place) const {
        Row r = *this;
        r.e.resetPlace = place;
        r.e.reset = [](AircraftModel& a) {
            if (a.*Member) std::invoke(Op, *(a.*Member));
        };
        return r;
    }
    // Set up by Op after every model is made, at place in that order: a
    // member function taking the fit (given the wide-body fit) or none, or
    // a function of (aircraft, model).
    template <auto Op>
    constexpr Row Fitted(int place) const {
        Row r = *this;
        r.e.fitted = place;
        r.e.fit = [](AircraftModel& a) {
            if (!(a.*Member)) return;
            T& model = *(a.*Member);
            // A member with an int parameter is handed 8 whatever the options say; a fit that
            // depends on the options comes through the (aircraft, model) form, as in
            // FitDisplaySystem.
            if constexpr (std::is_invocable_v<decltype(Op), T&, int>)
                std::invoke(Op, model, kWideBodyFit);
            else if constexpr (std::is_invocable_v<decltype(Op), T&>)
                std::invoke(Op, model);
            else
                Op(a, model);
        };
        return r;
    }
    constexpr operator SlotEntry() const { return e; }
};

// The slots by their places in one order; an order whose places are not
// 0 to count - 1, each taken once, is not valid.
template <std::size_t N>
constexpr AircraftModel::Order AircraftModel::OrderBy(const SlotEntry (&entries)[N], int SlotEntry::*place) {
    // Inverts the table: the entries give a place per slot, the result a slot per place. The
    // electrical model is slot 3 with creation place 0, so creation.slots[0] becomes 3.
    Order order;
    bool taken[N] = {};
    for (std::size_t slot = 0; slot < N; ++slot) {
        const int p = entries[slot].*place;
        // A negative place leaves the slot out of this order, as for a model without a reset.
        if (p < 0) continue;
        // The range test comes first to keep taken[p] inside the array. A bad place marks the
        // order invalid, and the static_asserts in TablesOf turn that into a build error.
        if (p >= static_cast<int>(N) || taken[p]) {
            order.valid = false;
            continue;
        }
        taken[p] = true;
        order.slots[p] = static_cast<int>(slot);
        ++order.count;
    }
    // Catches gaps: places 0 and 2 give a count of 2 with taken[1] false, and a walk up to count
    // would miss the slot at place 2.
    for (int p = 0; p < order.count; ++p)
        if (!taken[p]) order.valid = false;
    return order;
}

// One row per model, in slot order: a new model is a row here (its member,
// its step, its banner text, its places in the orders) and its rows in the
// schedule.
const AircraftModel::Tables& AircraftModel::TablesOf() {
    using A = AircraftModel;
    // The array index is the slot number used by the schedule and EntryOf, so a row has to sit at
    // its slot's position, and the empty entry holds position 7 for the rows after it. The numbers
    // in Of are the creation and deletion places, which can differ: the engines are created at 5
    // and deleted at 4. A place inserted in the middle of an order means renumbering the later
    // ones.
    static constexpr SlotEntry kTable[kSlotCount] = {
        Row<&A::atmosphere_>::Of<&RealTimeAtmosphere::Iterate>("A/C Model Init -> Atmosphere model", 1, 1)
            .Initialised<&CAtmosphere::RegisterRevisions>(1),
        Row<&A::aero_>::Of<&Z26_Aero::Iterate>("A/C Model Init -> Aerodynamics model", 2, 2)
            .Initialised<&Z26_Aero::Initialise>(2),
        Row<&A::eqm_>::Of<&KTP0001_02_Eqm::Iterate>("A/C Model Init -> Equations of Motion model", 3, 3)
            .Initialised<&KTP0001_02_Eqm::RegisterRevisions>(3)
            .Fitted<&KTP0001_02_Eqm::Reset>(0),
        Row<&A::electrical_>::Of<&Z26_Elex::Iterate>("A/C Model Init -> Electrical model", 0, 0)
            .Initialised<&Z26_Elex::Initialise>(0)
            .Reset<&Z26_Elex::Reset>(4),
        Row<&A::throttleBox_>::Of<&ThrottleBox::Iterate>("A/C Model Init -> Thrust Levers model", 6, 5)
            .Initialised<&ThrottleBox::Initialise>(15),
        Row<&A::fuel_>::Of<&KTP0001_02_FuelSystem::Iterate>("A/C Model Init -> Fusl System model", 8, 7)
            .Reset<&KTP0001_02_FuelSystem::ResetPumps>(1),
        Row<&A::lights_>::Of<&Z26_Lights::Iterate>("A/C Model Init -> Lights model", 9, 8)
            .Initialised<&Z26_Lights::Initialise>(4),
        SlotEntry{},  // slot 7 holds no model
        Row<&A::pneumatics_>::Of<&KTP0001_02_PneumaticSystem::Iterate>("A/C Model Init -> Pneumatics model", 10, 9),
        Row<&A::displaySystem_>::Of<StepDisplaySystem>("A/C Model Init -> DMCs model", 11, 10)
            .Initialised<&Z26_DisplaySystem::Initialise>(9)
            .Fitted<FitDisplaySystem>(2),
        Row<&A::radioAltimeter_>::Of<&KTP0001_02_RadioAltimeter::Iterate>("A/C Model Init -> Radio Altimeter model",
                                                                          13, 12),
        Row<&A::doors_>::Of<&Doors::Iterate>("A/C Model Init -> Doors model", 15, 14),
        Row<&A::fmsInterface_>::Of<&KTP0001_02_Fms::Update>("A/C Model Init -> FMGS :: I/F model", 16, 15)
            .Fitted<&KTP0001_02_Fms::SetAircraftFit>(12),
        Row<&A::autoThrust_>::Of<&CAts::Iterate>("A/C Model Init -> FMGS :: A/THR model", 18, 17)
            .Reset<&CAts::Reset>(8)
            .Fitted<&CAts::SetAircraftFit>(6),
        Row<&A::autopilot_>::Of<&CAfcs::Iterate>("A/C Model Init -> FMGS :: A/P model", 19, 18)
            .Reset<&CAfcs::Reset>(7)
            .Fitted<&CAfcs::SetAircraftFit>(7),
        Row<&A::massCg_>::Of<&KTP0001_02_Wbc::Iterate>("A/C Model Init -> Mass Cg model", 20, 19)
            .Fitted<&KTP0001_02_Wbc::SetAircraftFit>(11),
        Row<&A::navRadio_>::Of<&CNavRadioSystem::Iterate>("A/C Model Init -> Nav Radio model", 21, 20)
            .Fitted<&CNavRadioSystem::SelectFitSources>(5),
        Row<&A::phaseOfFlight_>::Of<&CPhaseOfFlight::Iterate>("A/C Model Init -> Phase Of Flight model", 22, 21),
        Row<&A::fmc_>::Of<&CDualFmc::Update, MakeFmc>("A/C Model Init -> FMGS :: FMC model", 27, 22)
            .Fitted<&CDualFmc::SetAircraftFit>(13),
        Row<&A::fire_>::Of<&FireSystemModel::Iterate>("A/C Model Init -> Fire Systems model", 23, 23)
            .Reset<&FireSystemModel::Reset>(0),
        Row<&A::oxygen_>::Of<&COxygen::Iterate>("A/C Model Init -> Oxygen System model", 24, 24)
            .Initialised<&COxygen::Initialise>(16)
            .Reset<&COxygen::Reset>(6)
            .Fitted<&COxygen::SetAircraftFit>(1),
        Row<&A::comms_>::Of<&CComms::Iterate>("A/C Model Init -> Radio Comms model", 25, 25)
            .Fitted<&CComms::SetAircraftFit>(9),
        Row<&A::gpws_>::Of<&Z26_Gpws::Iterate>("A/C Model Init -> GPWS model", 26, 26)
            .Initialised<&Z26_Gpws::Initialise>(7)
            .Reset<&Z26_Gpws::Reset>(10),
        Row<&A::tcas_>::Of<&CTcasCmptr::Iterate, MakeTcas>("A/C Model Init -> TCAS model", 28, 27)
            .Initialised<&CTcasCmptr::RegisterRevision>(8),
        Row<&A::fcu_>::Of<&Fcu::Iterate>("A/C Model Init -> FCU Interface model", 14, 13)
            .Initialised<&Fcu::Initialise>(10)
            .Fitted<&Fcu::SetAircraftFit>(4),
        Row<&A::ecam_>::Of<&EcamMain::Iterate, MakeEcam>("A/C Model Init -> ECAM model", 12, 11)
            .Reset<&EcamMain::Reset>(2),
        Row<&A::adirs_>::Of<&Z26_Adirs::Iterate>("A/C Model Init -> AIDRS model", 29, 28)
            .Initialised<&Z26_Adirs::Initialise>(5)
            .Reset<&Z26_Adirs::Reset>(5),
        Row<&A::gps_>::Of<&Z26_Gps::Iterate>("A/C Model Init -> GPS model", 30, 29)
            .Initialised<&Z26_Gps::Initialise>(6),
        Row<&A::iceProtection_>::Of<&Z26_IceProt::Iterate>("A/C Model Init -> Ice & Rain system model", 31, 30)
            .Initialised<&Z26_IceProt::Initialise>(19),
        Row<&A::standby_>::Of<&StanByInst::Iterate>("A/C Model Init -> Stand By Inst. I/F model", 32, 31)
            .Initialised<&StanByInst::Initialise>(11)
            .Fitted<FitStandby>(3),
        Row<&A::clock_>::Of<&Z26_Clock::Iterate>("A/C Model Init -> Clock model", 17, 16)
            .Initialised<&Z26_Clock::Initialise>(20)
            .Fitted<&Z26_Clock::SetAircraftFit>(8),
        Row<&A::ddrmi_>::Of<&DdrmiInterface::Iterate>("A/C Model Init -> DDRMI I/F model", 33, 32)
            .Initialised<&DdrmiInterface::Initialise>(21)
            .Fitted<&DdrmiInterface::SetAircraftFit>(10),
        Row<&A::apu_>::Of<&Z26_Apu::Iterate>("A/C Model Init -> Apu model", 4, 33)
            .Initialised<&Z26_Apu::Initialise>(18)
            .Reset<&Z26_Apu::Reset>(9),
        Row<&A::hydraulics_>::Of<&Z26_Hyd::Iterate>("A/C Model Init -> Hydraulics model", 7, 6)
            .Initialised<&Z26_Hyd::Initialise>(22)
            .Reset<&Z26_Hyd::Reset>(3),
        Row<&A::landingGear_>::Of<&Z26_LndGear::Iterate>("A/C Model Init -> Landing Gear System model", 34, 34)
            .Initialised<&Z26_LndGear::Initialise>(17)
            .Reset<&Z26_LndGear::Reset>(12),
        Row<&A::engines_>::Of<&Z26_Engines::Iterate>("A/C Model Init -> Engines model", 5, 4)
            .Initialised<&Z26_Engines::Initialise>(14)
            .Reset<&Z26_Engines::Reset>(11),
        Row<&A::flightControls_>::Of<&Z26_FltCtls::Iterate>("A/C Model Init -> Flight Control System model", 35, 35)
            .Initialised<&Z26_FltCtls::Initialise>(12)
            .Reset<&Z26_FltCtls::Reset>(13),
        Row<&A::flaps_>::Of<&Z26_FlapSys::Iterate>("A/C Model Init -> Flap/Slat  model", 36, 36)
            .Initialised<&Z26_FlapSys::Initialise>(13)
            .Reset<&Z26_FlapSys::Reset>(14),
    };
    // Worked out by the compiler and kept in static storage, so the returned reference stays valid
    // and the orders need no set-up call.
    static constexpr Tables kTables = {kTable,
                                       OrderBy(kTable, &SlotEntry::created),
                                       OrderBy(kTable, &SlotEntry::deleted),
                                       OrderBy(kTable, &SlotEntry::initialised),
                                       OrderBy(kTable, &SlotEntry::resetPlace),
                                       OrderBy(kTable, &SlotEntry::fitted)};
    static_assert(kTables.creation.valid && kTables.deletion.valid && kTables.initialisation.valid &&
                      kTables.reset.valid && kTables.fit.valid,
                  "two models share a place in an order, or an order skips a place");
    static_assert(kTables.creation.count == kTables.deletion.count, "a model is created but not deleted");
    return kTables;
}

// A slot out of range gets an empty entry with null functions, so code that takes a slot number
// from its caller tests the function first; code that walks an order need not.
const AircraftModel::SlotEntry& AircraftModel::EntryOf(int slot) {
    static const SlotEntry kNone{};
    return slot >= 0 && slot < kSlotCount ? TablesOf().entries[slot] : kNone;
}

AircraftModel::AircraftModel() = default;

// Goes through the table's deletion order; left to the language, the members would go in the
// reverse of their declaration order.
AircraftModel::~AircraftModel() { Delete(); }

const char* AircraftModel::CreationText(int slot) {
    const char* text = EntryOf(slot).creationText;
    return text ? text : "";
}

bool AircraftModel::HasModel(int slot) const {
    const SlotEntry& e = EntryOf(slot);
    return e.has && e.has(*this);
}

// Three results and not two, so that a slot which holds no model is not reported as a failure.
AircraftModel::Made AircraftModel::CreateSlot(int slot) {
    const SlotEntry& e = EntryOf(slot);
    // A slot without an entry (slot 7) holds no model.
    if (!e.create) return Made::kNotInBuild;
    return e.create(*this) ? Made::kCreated : Made::kFailed;
}

// Without a banner the pause is skipped too, so creation runs through without waiting.
void AircraftModel::ReportInit(BannerLink* banner, const char* text) {
    if (!banner) return;
    banner->SetDetailText(text);
    StartupPause(250);
}

// One failed model does not end the pass: the others are still made and fitted, but the result is
// false and Initialise then refuses to run. A null block returns before anything is changed but
// the error.
bool AircraftModel::Create(void* block, BannerLink* banner) {
    if (!block) {
        SetError("AircraftModel::Create", "SharedMemory ptr not set");
        return false;
    }
    block_ = block;
    // Written before the first model is constructed, so a constructor that reads the terrain
    // altitude finds this value.
    ShellField::Put<double>(block_, terrain_out::kTerrainAltitude, kStartTerrainElevation);
    bool ok = true;
    const Order& creation = TablesOf().creation;
    for (int i = 0; i < creation.count; ++i) {
        const int slot = creation.slots[i];
        switch (CreateSlot(slot)) {
            case Made::kCreated: ReportInit(banner, CreationText(slot)); break;
            case Made::kNotInBuild: break;
            case Made::kFailed:
                SetErrorDetail("AircraftModel::Create", "Unable to create", CreationText(slot));
                ok = false;
                break;
        }
    }
    // The equations of motion's first reset, then the aircraft fit to the
    // models that take it.
    const Order& fit = TablesOf().fit;
    // A separate pass, so that a fit function runs when the other models have had their turn to be
    // made. It runs after a failure as well; the fit functions pass over a null model.
    for (int i = 0; i < fit.count; ++i) EntryOf(fit.slots[i]).fit(*this);
    created_ = ok;
    return ok;
}

bool AircraftModel::Initialise() {
    if (!created_) {
        SetError("AircraftModel::Initialise", "The models have not been created");
        return false;
    }
    bool ok = true;
    const Order& initialisation = TablesOf().initialisation;
    for (int i = 0; i < initialisation.count; ++i) {
        const int slot = initialisation.slots[i];
        // A failure does not stop the loop: the remaining models are still initialised, and the
        // result stays false.
        if (!EntryOf(slot).initialise(*this)) {
            SetErrorDetail("AircraftModel::Initialise", "Initialisation failed", CreationText(slot));
            ok = false;
        }
    }
    return ok;
}

// Can be repeated, as when the destructor follows an explicit call: resetting an empty unique_ptr
// does nothing. The block is not freed here, and block_ keeps its address.
void AircraftModel::Delete() {
    const Order& deletion = TablesOf().deletion;
    for (int i = 0; i < deletion.count; ++i) EntryOf(deletion.slots[i]).destroy(*this);
    created_ = false;
}

void AircraftModel::ResetSystems() {
    // In the table's reset order (fire, fuel pumps, ECAM, hydraulics,
    // electrics, ADIRS, oxygen, autopilot, autothrust, APU, GPWS, engines,
    // gear, flight controls, flaps); the other models have nothing to reset.
    const Order& reset = TablesOf().reset;
    for (int i = 0; i < reset.count; ++i) EntryOf(reset.slots[i]).reset(*this);
}

// Calls a different member from the Reset that ResetSystems runs for the engines at place 11.
void AircraftModel::ResetEngines() {
    if (engines_) engines_->ResetEngines();
}

void AircraftModel::DisengageAutopilots() {
    if (autopilot_) autopilot_->DisengageForInstructor();
    if (ecam_) ecam_->ForgetAutopilots();
}

void AircraftModel::PutOnGround() {
    if (autopilot_) autopilot_->PutOnGround();
    if (autoThrust_) autoThrust_->PutOnGround();
    // At once: on the ground with the levers of the flight before still in
    // CL, and the flaps up, the placing's first steps raised the take-off
    // CONFIG warning.
    if (throttleBox_) throttleBox_->TakeLevers();
    if (phaseOfFlight_) phaseOfFlight_->PutOnGround();
}

// The observer hears of the call before the step, and also when the slot has no model, so it sees
// the schedule and not which models exist.
void AircraftModel::Run(int slot, double dt) {
    if (observer_) observer_->OnModelCall(slot, dt);
    if (const SlotEntry& e = EntryOf(slot); e.step) e.step(*this, dt);
}

void AircraftModel::SetFlightControlReset(bool on) {
    if (observer_) observer_->OnFlightControlReset(on);
    if (flightControls_) flightControls_->SetReset(on);
}

void AircraftModel::Iterate(double dt) {
    if (!block_) return;
    // Read once, before the trim pass: even if that pass changes the state, the flight-control
    // reset stays as set here through this call's regular schedule.
    const std::int32_t eqmState = ShellField::Get<std::int32_t>(block_, ShellField::kEqmStateWord);
    if (eqmState >= 2 && eqmState <= 4) {
        SetFlightControlReset(true);
        // step_ still holds the dt of the previous call, as the new one is stored further down;
        // moving those assignments up would change the trim pass's time. The regular schedule
        // follows in the same call, so these models can be stepped again.
        for (const ScheduleRow& r : kTrimPass) Run(r.slot, r.time == StepTime::kNone ? 0.0 : step_);
    } else {
        SetFlightControlReset(false);
    }

    quadrupleStep_ = 4.0 * dt;
    doubleStep_ = 2.0 * dt;
    step_ = dt;
    halfStep_ = dt / 2.0;

    // Runs from 0 to 15. As 16 is a multiple of 4, the wrap goes from quarter 3 to quarter 0 and
    // no row's spacing changes.
    if (++cycle_ > 15) cycle_ = 0;
    // Indexed by the numeric value of StepTime, so the entries have to keep the enumerators'
    // order, from kNone at 0 to kQuadruple at 4.
    const double times[] = {0.0, halfStep_, step_, doubleStep_, quadrupleStep_};
    const QuarterCalls& calls = kCallsByQuarter[cycle_ % 4];
    for (int i = 0; i < calls.count; ++i) {
        const ScheduleRow& r = calls.rows[i];
        if (r.sampleButtons) {
            // Falls on the odd steps, between the autothrust's own steps on the even ones. It
            // bypasses Run, so the observer is not told.
            if (autoThrust_) autoThrust_->SampleButtons();
        } else {
            Run(r.slot, times[static_cast<int>(r.time)]);
        }
    }
    // After the models, so those stepped in this call run with the flasher bytes left by the call
    // before.
    Flashers();
}

// Counts calls and not time, so the blink rate follows the rate of Iterate. From 1 to 60 the slow
// byte is set to 1; at 61 it is cleared and the counter drops to -60, and the byte stays 0 until
// the counter is back at 1. That is 60 calls on and 61 off; the fast one has 30 on and 31 off.
void AircraftModel::Flashers() {
    auto* bytes = static_cast<unsigned char*>(block_);
    if (slowFlasher_ > 60) {
        bytes[GenericBlock::kOneSecondFlasher] = 0;
        slowFlasher_ = -60;
    }
    if (slowFlasher_ > 0) bytes[GenericBlock::kOneSecondFlasher] = 1;
    ++slowFlasher_;
    if (fastFlasher_ > 30) {
        bytes[GenericBlock::kHalfSecondFlasher] = 0;
        fastFlasher_ = -30;
    }
    if (fastFlasher_ > 0) bytes[GenericBlock::kHalfSecondFlasher] = 1;
    ++fastFlasher_;
}

bool AircraftModel::DepartureRunwayFrom(int waypointCount, double latitude, double longitude, double course,
                                        double out[3]) {
    if (waypointCount < 1) return false;
    out[0] = latitude;
    out[1] = longitude;
    out[2] = course;
    return true;
}

bool AircraftModel::GetDepartureRunway(double out[3], int which) const {
    if (which != 0) return false;
    // The flight-management object of the FMC slot gives waypoint 0 of its route.
    if (!fmc_) return DepartureRunwayFrom(0, 0.0, 0.0, 0.0, out);
    // The arguments are evaluated before the count is tested, so the three getters run for an
    // empty route too and their results are dropped.
    return DepartureRunwayFrom(fmc_->GetNumberOfWaypoints(), fmc_->GetFromWaypointLatitude(),
                               fmc_->GetFromWaypointLongitude(), fmc_->GetFromWaypointCourse(), out);
}

// Works in stages with a fault for each: a plan, a runway chosen in it, that runway in the
// database. out is written after the last check, so a fault leaves it as it was.
AircraftModel::TakeOffFault AircraftModel::FindTakeOffPosition(double out[4], char* runway, int size) const {
    if (!fmc_) return TakeOffFault::kNoPlan;
    char ident[16] = {};
    switch (fmc_->GetDepartureRunway(ident, sizeof ident)) {
        case CDualFmc::DepartureRunway::kNoPlan: return TakeOffFault::kNoPlan;
        case CDualFmc::DepartureRunway::kNoRunway: return TakeOffFault::kNoRunway;
        case CDualFmc::DepartureRunway::kChosen: break;
    }
    // Copied before the database is searched, so that after kRunwayNotInDatabase the caller still
    // has the name.
    if (runway && size > 0) CopyText(runway, ident, size);
    RunwayManager runways;  // the process's one runway table
    RunwayRecord record{};
    const int index = runways.FindRunway(ident);
    if (index <= 0 || !runways.IsValidRunway(index) || !runways.GetRunwayRecord(index, &record))
        return TakeOffFault::kRunwayNotInDatabase;
    // The ident is airport and runway run together: EGLL and 27R make EGLL27R, and a record for
    // 27L gives EGLL27L and is turned down.
    char key[16] = {};
    FormatText(key, sizeof key, "%s%s", record.airport, record.runway);
    if (std::strcmp(key, ident) != 0) return TakeOffFault::kRunwayNotInDatabase;  // another runway of the airport
    out[0] = record.latitude;
    out[1] = record.longitude;
    out[2] = record.heading;
    out[3] = record.elevation;
    return TakeOffFault::kNone;
}

// Drops the reason for a fault and asks for no runway name; a caller that needs either uses
// FindTakeOffPosition.
bool AircraftModel::GetTakeOffPosition(double out[4], int kind) const {
    return kind == 0 && FindTakeOffPosition(out, nullptr, 0) == TakeOffFault::kNone;
}

// A missing model gives 0.0, here and in the getters below, which looks the same as a true zero;
// HasModel tells the two apart.
double AircraftModel::GetZeroFuelWeight() const { return eqm_ ? eqm_->GetBaseMass() : 0.0; }

double AircraftModel::GetStallFactor() const { return aero_ ? aero_->GetStallFactor() : 0.0; }

double AircraftModel::GetTotalFuel() const { return fuel_ ? fuel_->GetTotalFuel() : 0.0; }

double AircraftModel::GetCentreOfGravity() const { return massCg_ ? massCg_->GetCg() : 0.0; }

double AircraftModel::GetRouteDistance() const { return fmc_ ? fmc_->GetTotalRouteDistance() : 0.0; }

bool AircraftModel::GetIlsInterceptPosition(IlsInterceptPosition* out) const {
    // Without a nav radio model the test stops at the pointer, and out is not touched.
    return navRadio_ && navRadio_->GetIlsInterceptPosition(out);
}

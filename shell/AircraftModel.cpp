#include "AircraftModel.h"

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
#include "ShellFields.h"
#include "StanByInst.h"
#include "StartupPause.h"
#include "TerrainOut.h"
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
constexpr S kCreationOrder[] = {
    S::kElectrical,   S::kAtmosphere,     S::kAerodynamics, S::kEquationsOfMotion, S::kApu,
    S::kEngines,      S::kThrustLevers,   S::kHydraulics,   S::kFuel,              S::kLights,
    S::kPneumatics,   S::kDisplaySystem,  S::kEcam,         S::kRadioAltimeter,    S::kFcu,
    S::kDoors,        S::kFmsInterface,   S::kClock,        S::kAutoThrust,        S::kAutopilot,
    S::kMassCg,       S::kNavRadio,       S::kPhaseOfFlight, S::kFire,             S::kOxygen,
    S::kComms,        S::kGpws,           S::kFmc,          S::kTcas,              S::kAdirs,
    S::kGps,          S::kIceRain,        S::kStandby,      S::kDdrmi,             S::kLandingGear,
    S::kFlightControls, S::kFlaps,
};
static_assert(sizeof(kCreationOrder) / sizeof(kCreationOrder[0]) == 37);

constexpr S kDeleteOrder[] = {
    S::kElectrical, S::kAtmosphere,  S::kAerodynamics,   S::kEquationsOfMotion, S::kEngines,  S::kThrustLevers,
    S::kHydraulics, S::kFuel,        S::kLights,         S::kPneumatics,        S::kDisplaySystem, S::kEcam,
    S::kRadioAltimeter, S::kFcu,     S::kDoors,          S::kFmsInterface,      S::kClock,    S::kAutoThrust,
    S::kAutopilot,  S::kMassCg,      S::kNavRadio,       S::kPhaseOfFlight,     S::kFmc,      S::kFire,
    S::kOxygen,     S::kComms,       S::kGpws,           S::kTcas,              S::kAdirs,    S::kGps,
    S::kIceRain,    S::kStandby,     S::kDdrmi,          S::kApu,               S::kLandingGear,
    S::kFlightControls, S::kFlaps,
};
static_assert(sizeof(kDeleteOrder) / sizeof(kDeleteOrder[0]) == 37);

constexpr double kStartTerrainElevation = 93.75;  // m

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
    if (displays.GetAircraftFit() >= 10 && displays.GetAircraftFit() <= 13) Z15AreaFeed::Step(aircraft.GetBlock());
    displays.Iterate(dt);
}

template <class>
struct HeldBy;
template <class T, class Owner>
struct HeldBy<std::unique_ptr<T> Owner::*> {
    using Model = T;
};
}  // namespace

template <auto Member, auto Step, auto Make>
constexpr AircraftModel::SlotEntry AircraftModel::ModelSlot(const char* creationText) {
    using T = typename HeldBy<decltype(Member)>::Model;
    SlotEntry e;
    e.creationText = creationText;
    e.create = [](AircraftModel& a) {
        if constexpr (std::is_same_v<decltype(Make), std::nullptr_t>)
            a.*Member = std::unique_ptr<T>(new (std::nothrow) T(a.block_));
        else
            a.*Member = std::unique_ptr<T>(Make(a.block_));
        return a.*Member != nullptr;
    };
    e.step = [](AircraftModel& a, double dt) {
        if (!(a.*Member)) return;
        T& model = *(a.*Member);
        if constexpr (std::is_invocable_v<decltype(Step), T&, double>)
            std::invoke(Step, model, dt);
        else if constexpr (std::is_invocable_v<decltype(Step), T&>)
            std::invoke(Step, model);
        else
            Step(a, model, dt);
    };
    e.destroy = [](AircraftModel& a) { (a.*Member).reset(); };
    e.has = [](const AircraftModel& a) { return a.*Member != nullptr; };
    return e;
}

// One line per model, in slot order.
const AircraftModel::SlotEntry& AircraftModel::EntryOf(int slot) {
    using A = AircraftModel;
    static const SlotEntry kTable[kSlotCount] = {
        ModelSlot<&A::atmosphere_, &RealTimeAtmosphere::Iterate>("A/C Model Init -> Atmosphere model"),
        ModelSlot<&A::aero_, &Z26_Aero::Iterate>("A/C Model Init -> Aerodynamics model"),
        ModelSlot<&A::eqm_, &KTP0001_02_Eqm::Iterate>("A/C Model Init -> Equations of Motion model"),
        ModelSlot<&A::electrical_, &Z26_Elex::Iterate>("A/C Model Init -> Electrical model"),
        ModelSlot<&A::throttleBox_, &ThrottleBox::Iterate>("A/C Model Init -> Thrust Levers model"),
        ModelSlot<&A::fuel_, &KTP0001_02_FuelSystem::Iterate>("A/C Model Init -> Fusl System model"),
        ModelSlot<&A::lights_, &Z26_Lights::Iterate>("A/C Model Init -> Lights model"),
        SlotEntry{},  // slot 7 holds no model
        ModelSlot<&A::pneumatics_, &KTP0001_02_PneumaticSystem::Iterate>("A/C Model Init -> Pneumatics model"),
        ModelSlot<&A::displaySystem_, StepDisplaySystem>("A/C Model Init -> DMCs model"),
        ModelSlot<&A::radioAltimeter_, &KTP0001_02_RadioAltimeter::Iterate>("A/C Model Init -> Radio Altimeter model"),
        ModelSlot<&A::doors_, &Doors::Iterate>("A/C Model Init -> Doors model"),
        ModelSlot<&A::fmsInterface_, &KTP0001_02_Fms::Update>("A/C Model Init -> FMGS :: I/F model"),
        ModelSlot<&A::autoThrust_, &CAts::Iterate>("A/C Model Init -> FMGS :: A/THR model"),
        ModelSlot<&A::autopilot_, &CAfcs::Iterate>("A/C Model Init -> FMGS :: A/P model"),
        ModelSlot<&A::massCg_, &KTP0001_02_Wbc::Iterate>("A/C Model Init -> Mass Cg model"),
        ModelSlot<&A::navRadio_, &CNavRadioSystem::Iterate>("A/C Model Init -> Nav Radio model"),
        ModelSlot<&A::phaseOfFlight_, &CPhaseOfFlight::Iterate>("A/C Model Init -> Phase Of Flight model"),
        ModelSlot<&A::fmc_, &CDualFmc::Update, MakeFmc>("A/C Model Init -> FMGS :: FMC model"),
        ModelSlot<&A::fire_, &FireSystemModel::Iterate>("A/C Model Init -> Fire Systems model"),
        ModelSlot<&A::oxygen_, &COxygen::Iterate>("A/C Model Init -> Oxygen System model"),
        ModelSlot<&A::comms_, &CComms::Iterate>("A/C Model Init -> Radio Comms model"),
        ModelSlot<&A::gpws_, &Z26_Gpws::Iterate>("A/C Model Init -> GPWS model"),
        ModelSlot<&A::tcas_, &CTcasCmptr::Iterate, MakeTcas>("A/C Model Init -> TCAS model"),
        ModelSlot<&A::fcu_, &Fcu::Iterate>("A/C Model Init -> FCU Interface model"),
        ModelSlot<&A::ecam_, &EcamMain::Iterate, MakeEcam>("A/C Model Init -> ECAM model"),
        ModelSlot<&A::adirs_, &Z26_Adirs::Iterate>("A/C Model Init -> AIDRS model"),
        ModelSlot<&A::gps_, &Z26_Gps::Iterate>("A/C Model Init -> GPS model"),
        ModelSlot<&A::iceProtection_, &Z26_IceProt::Iterate>("A/C Model Init -> Ice & Rain system model"),
        ModelSlot<&A::standby_, &StanByInst::Iterate>("A/C Model Init -> Stand By Inst. I/F model"),
        ModelSlot<&A::clock_, &Z26_Clock::Iterate>("A/C Model Init -> Clock model"),
        ModelSlot<&A::ddrmi_, &DdrmiInterface::Iterate>("A/C Model Init -> DDRMI I/F model"),
        ModelSlot<&A::apu_, &Z26_Apu::Iterate>("A/C Model Init -> Apu model"),
        ModelSlot<&A::hydraulics_, &Z26_Hyd::Iterate>("A/C Model Init -> Hydraulics model"),
        ModelSlot<&A::landingGear_, &Z26_LndGear::Iterate>("A/C Model Init -> Landing Gear System model"),
        ModelSlot<&A::engines_, &Z26_Engines::Iterate>("A/C Model Init -> Engines model"),
        ModelSlot<&A::flightControls_, &Z26_FltCtls::Iterate>("A/C Model Init -> Flight Control System model"),
        ModelSlot<&A::flaps_, &Z26_FlapSys::Iterate>("A/C Model Init -> Flap/Slat  model"),
    };
    static const SlotEntry kNone{};
    return slot >= 0 && slot < kSlotCount ? kTable[slot] : kNone;
}

AircraftModel::AircraftModel() = default;

AircraftModel::~AircraftModel() { Delete(); }

const char* AircraftModel::CreationText(int slot) {
    const char* text = EntryOf(slot).creationText;
    return text ? text : "";
}

bool AircraftModel::HasModel(int slot) const {
    const SlotEntry& e = EntryOf(slot);
    return e.has && e.has(*this);
}

AircraftModel::Made AircraftModel::CreateSlot(int slot) {
    const SlotEntry& e = EntryOf(slot);
    // A slot without an entry (slot 7) holds no model.
    if (!e.create) return Made::kNotInBuild;
    return e.create(*this) ? Made::kCreated : Made::kFailed;
}

void AircraftModel::ReportInit(BannerLink* banner, const char* text) {
    if (!banner) return;
    banner->SetDetailText(text);
    StartupPause(250);
}

bool AircraftModel::Create(void* block, BannerLink* banner) {
    if (!block) {
        SetError("AircraftModel::Create", "SharedMemory ptr not set");
        return false;
    }
    block_ = block;
    ShellField::Put<double>(block_, terrain_out::kTerrainAltitude, kStartTerrainElevation);
    bool ok = true;
    for (S slot : kCreationOrder) {
        switch (CreateSlot(slot)) {
            case Made::kCreated: ReportInit(banner, CreationText(slot)); break;
            case Made::kNotInBuild: break;
            case Made::kFailed:
                SetErrorDetail("AircraftModel::Create", "Unable to create", CreationText(slot));
                ok = false;
                break;
        }
    }
    if (eqm_) eqm_->Reset();
    // The aircraft fit (8) goes to the models that take it, in this order.
    if (oxygen_) oxygen_->SetAircraftFit(8);
    // The displays take a narrow-body fit (10 to 13) from the options.
    const std::int32_t option = GenericBlock::AreaAt<OptionFieldArea>(block_)->aircraft;
    const bool narrowBody = option >= 10 && option <= 13;
    if (displaySystem_) displaySystem_->SetAircraftFit(narrowBody ? option : 8);
    if (standby_ && narrowBody) standby_->SetAircraftFit(option);
    if (fcu_) fcu_->SetAircraftFit(8);
    if (navRadio_) navRadio_->SelectFitSources(8);
    if (autoThrust_) autoThrust_->SetAircraftFit(8);
    if (autopilot_) autopilot_->SetAircraftFit(8);
    if (clock_) clock_->SetAircraftFit(8);
    if (comms_) comms_->SetAircraftFit(8);
    if (ddrmi_) ddrmi_->SetAircraftFit(8);
    if (massCg_) massCg_->SetAircraftFit(8);
    if (fmsInterface_) fmsInterface_->SetAircraftFit(8);
    if (fmc_) fmc_->SetAircraftFit(8);
    created_ = ok;
    return ok;
}

bool AircraftModel::Initialise() {
    if (!created_) {
        SetError("AircraftModel::Initialise", "The models have not been created");
        return false;
    }
    bool ok = true;
    auto check = [&](bool result, int slot) {
        if (!result) {
            SetErrorDetail("AircraftModel::Initialise", "Initialisation failed", CreationText(slot));
            ok = false;
        }
    };
    if (electrical_) check(electrical_->Initialise(), kElectrical);
    if (atmosphere_) CAtmosphere::RegisterRevisions();
    if (aero_) aero_->Initialise();
    if (eqm_) KTP0001_02_Eqm::RegisterRevisions();
    if (lights_) check(lights_->Initialise(), kLights);
    if (adirs_) adirs_->Initialise();
    if (gps_) gps_->Initialise();
    if (gpws_) gpws_->Initialise();
    if (tcas_) CTcasCmptr::RegisterRevision();
    if (displaySystem_) check(displaySystem_->Initialise(), kDisplaySystem);
    if (fcu_) fcu_->Initialise();
    if (standby_) check(standby_->Initialise(), kStandby);
    if (flightControls_) check(flightControls_->Initialise(), kFlightControls);
    if (flaps_) check(flaps_->Initialise(), kFlaps);
    if (engines_) engines_->Initialise();
    if (throttleBox_) throttleBox_->Initialise();
    if (oxygen_) oxygen_->Initialise();
    if (landingGear_) check(landingGear_->Initialise(), kLandingGear);
    if (apu_) check(apu_->Initialise(), kApu);
    if (iceProtection_) check(iceProtection_->Initialise(), kIceRain);
    if (clock_) check(clock_->Initialise(), kClock);
    if (ddrmi_) check(ddrmi_->Initialise(), kDdrmi);
    if (hydraulics_) check(hydraulics_->Initialise(), kHydraulics);
    return ok;
}

void AircraftModel::Delete() {
    for (S slot : kDeleteOrder)
        if (const SlotEntry& e = EntryOf(slot); e.destroy) e.destroy(*this);
    created_ = false;
}

void AircraftModel::ResetSystems() {
    // In order: fuel pumps, ECAM, hydraulics, ADIRS, fire, oxygen, electrics,
    // then the autopilot and autothrust, APU, GPWS, gear, engines, flight
    // controls and flaps; the models not in the build yet have nothing to reset.
    if (fire_) fire_->Reset();
    if (fuel_) fuel_->ResetPumps();
    if (ecam_) ecam_->Reset();
    if (hydraulics_) hydraulics_->Reset();
    if (electrical_) electrical_->Reset();
    if (adirs_) adirs_->Reset();
    if (oxygen_) oxygen_->Reset();
    if (autopilot_) autopilot_->Reset();
    if (autoThrust_) autoThrust_->Reset();
    if (apu_) apu_->Reset();
    if (gpws_) gpws_->Reset();
    if (engines_) engines_->Reset();
    if (landingGear_) landingGear_->Reset();
    if (flightControls_) flightControls_->Reset();
    if (flaps_) flaps_->Reset();
}

void AircraftModel::ResetEngines() {
    if (engines_) engines_->ResetEngines();
}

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
    const std::int32_t eqmState = ShellField::Get<std::int32_t>(block_, ShellField::kEqmStateWord);
    if (eqmState >= 2 && eqmState <= 4) {
        // The trim pass, with the step time the previous call left.
        SetFlightControlReset(true);
        Run(kAtmosphere, 0.0);
        Run(kEquationsOfMotion, step_);
        Run(kAerodynamics, step_);
        Run(kThrustLevers, step_);
        Run(kEngines, step_);
    } else {
        SetFlightControlReset(false);
    }

    quadrupleStep_ = 4.0 * dt;
    doubleStep_ = 2.0 * dt;
    step_ = dt;
    halfStep_ = dt / 2.0;

    if (++cycle_ > 15) cycle_ = 0;
    const int q = cycle_ % 4;
    const bool even = cycle_ % 2 == 0;

    Run(kAtmosphere, 0.0);
    Run(kFcu, step_);
    Run(kAutopilot, step_);
    Run(kFlightControls, step_);
    Run(kDisplaySystem, step_);
    Run(kRadioAltimeter, step_);
    Run(kAdirs, step_);
    Run(kLandingGear, halfStep_);
    Run(kEquationsOfMotion, halfStep_);
    Run(kLandingGear, halfStep_);
    Run(kEquationsOfMotion, halfStep_);
    Run(kEcam, step_);

    if (even) {
        Run(kFmc, doubleStep_);
        Run(kAutoThrust, doubleStep_);
        Run(kAerodynamics, doubleStep_);
        Run(kTcas, doubleStep_);
    } else {
        Run(kFmsInterface, doubleStep_);
        if (autoThrust_) autoThrust_->SampleButtons();
        Run(kEngines, doubleStep_);
        Run(kGps, doubleStep_);
    }

    switch (q) {
        case 0:
            Run(kElectrical, quadrupleStep_);
            Run(kFuel, quadrupleStep_);
            Run(kPneumatics, quadrupleStep_);
            Run(kFire, quadrupleStep_);
            Run(kComms, 0.0);
            Run(kIceRain, quadrupleStep_);
            break;
        case 1:
            Run(kApu, quadrupleStep_);
            Run(kLights, quadrupleStep_);
            Run(kPhaseOfFlight, quadrupleStep_);
            Run(kOxygen, quadrupleStep_);
            Run(kGpws, quadrupleStep_);
            Run(kDdrmi, quadrupleStep_);
            break;
        case 2:
            Run(kHydraulics, quadrupleStep_);
            Run(kDoors, quadrupleStep_);
            Run(kNavRadio, quadrupleStep_);
            Run(kStandby, quadrupleStep_);
            break;
        default:
            Run(kFlaps, quadrupleStep_);
            Run(kClock, quadrupleStep_);
            Run(kMassCg, quadrupleStep_);
            Run(kThrustLevers, quadrupleStep_);
            break;
    }
    Flashers();
}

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
    return DepartureRunwayFrom(fmc_->GetNumberOfWaypoints(), fmc_->GetFromWaypointLatitude(),
                               fmc_->GetFromWaypointLongitude(), fmc_->GetFromWaypointCourse(), out);
}

double AircraftModel::GetZeroFuelWeight() const { return eqm_ ? eqm_->GetBaseMass() : 0.0; }

double AircraftModel::GetStallFactor() const { return aero_ ? aero_->GetStallFactor() : 0.0; }

double AircraftModel::GetTotalFuel() const { return fuel_ ? fuel_->GetTotalFuel() : 0.0; }

double AircraftModel::GetCentreOfGravity() const { return massCg_ ? massCg_->GetCg() : 0.0; }

double AircraftModel::GetRouteDistance() const { return fmc_ ? fmc_->GetTotalRouteDistance() : 0.0; }

bool AircraftModel::GetIlsInterceptPosition(IlsInterceptPosition* out) const {
    return navRadio_ && navRadio_->GetIlsInterceptPosition(out);
}

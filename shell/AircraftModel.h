#pragma once
// The container of every aircraft-system model and their multi-rate
// scheduler: the models live in fixed slots and run on a 16-step cycle, some
// every step, some twice per step at half the step time, some every second
// step at twice the step time and the rest every fourth step at four times
// the step time. It also drives the two flasher bytes of the generic block.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "KT_ErrorReport.h"

class BannerLink;
class CAfcs;
class CComms;
class DdrmiInterface;
class Doors;
class EcamMain;
class FireSystemModel;
class Z26_Apu;
class Z26_Clock;
class Z26_IceProt;
class CNavRadioSystem;
class KTP0001_02_RadioAltimeter;
class Z26_Adirs;
class Z26_Gps;
class Z26_Gpws;
class CTcasCmptr;
struct IlsInterceptPosition;
class CAts;
class CDualFmc;
class KTP0001_02_Fms;
class Fcu;
class CPhaseOfFlight;
class KTP0001_02_Eqm;
class RealTimeAtmosphere;
class StanByInst;
class ThrottleBox;
class Z26_Aero;
class Z26_DisplaySystem;
class Z26_Elex;
class Z26_Engines;
class Z26_FlapSys;
class Z26_FltCtls;
class Z26_Lights;
class Z26_LndGear;
class KTP0001_02_FuelSystem;
class KTP0001_02_PneumaticSystem;
class KTP0001_02_Wbc;
class COxygen;
class Z26_Hyd;

class AircraftModel : public KT_ErrorReport {
public:
    enum Slot : int {
        kAtmosphere = 0,
        kAerodynamics = 1,
        kEquationsOfMotion = 2,
        kElectrical = 3,
        kThrustLevers = 4,
        kFuel = 5,
        kLights = 6,
        kUnused7 = 7,
        kPneumatics = 8,
        kDisplaySystem = 9,
        kRadioAltimeter = 10,
        kDoors = 11,
        kFmsInterface = 12,
        kAutoThrust = 13,
        kAutopilot = 14,
        kMassCg = 15,
        kNavRadio = 16,
        kPhaseOfFlight = 17,
        kFmc = 18,
        kFire = 19,
        kOxygen = 20,
        kComms = 21,
        kGpws = 22,
        kTcas = 23,
        kFcu = 24,
        kEcam = 25,
        kAdirs = 26,
        kGps = 27,
        kIceRain = 28,
        kStandby = 29,
        kClock = 30,
        kDdrmi = 31,
        kApu = 32,
        kHydraulics = 33,
        kLandingGear = 34,
        kEngines = 35,
        kFlightControls = 36,
        kFlaps = 37,
        kSlotCount = 38,
    };

    // Sees every step operation the scheduler hands to a slot (tests, tools).
    class CallObserver {
    public:
        virtual ~CallObserver() = default;
        virtual void OnModelCall(int slot, double dt) = 0;
        virtual void OnFlightControlReset(bool) {}
    };

    AircraftModel();
    ~AircraftModel();
    AircraftModel(const AircraftModel&) = delete;
    AircraftModel& operator=(const AircraftModel&) = delete;

    // Creates every model over the generic block, reporting each to the
    // banner; false, with the reason, when a model could not be made.
    bool Create(void* block, BannerLink* banner);
    // Initialises the models; false, with the reason, when one fails.
    bool Initialise();
    // One scheduler step; once per full model step.
    void Iterate(double dt);
    void Delete();
    void ResetSystems();
    // The instructor's at-gate reset of the engines.
    void ResetEngines();
    // The aircraft put onto the ground by the instructor (On Ground, Take Off
    // Position, a LOAD of a situation saved on the ground), its thrust lever
    // inputs set: the autopilot and the autothrust leave the modes of the
    // flight before, the levers stand where their inputs put them, and the
    // phases of flight are the ground's (CPhaseOfFlight::PutOnGround).
    void PutOnGround();
    // The autopilots disengaged by an instructor's action that takes the
    // aircraft out of their hands: a normal disconnection, without the
    // AUTOFLT AP OFF warning that a disconnection the pilot did not make gives.
    void DisengageAutopilots();
    void ReportInit(BannerLink* banner, const char* text);

    // True when the slot holds a model (slot 7 holds none, and a model that
    // could not be made leaves its slot empty; an empty slot's calls do nothing).
    bool HasModel(int slot) const;
    static const char* CreationText(int slot);

    // The flight-management object, or null.
    CDualFmc* GetFmc() const { return fmc_.get(); }
    KTP0001_02_Fms* GetFmsInterface() const { return fmsInterface_.get(); }
    // which 0: latitude, longitude and course of waypoint 0 of the active route.
    bool GetDepartureRunway(double out[3], int which) const;
    // The departure runway from the first waypoint of a route of waypointCount
    // waypoints; a waypoint on the equator or the prime meridian counts.
    static bool DepartureRunwayFrom(int waypointCount, double latitude, double longitude, double course,
                                    double out[3]);
    // Why there is no take-off position (kNone: there is one).
    enum class TakeOffFault { kNone, kNoPlan, kNoRunway, kRunwayNotInDatabase };
    // Where a take-off starts: latitude, longitude, heading (degrees true)
    // and elevation (m) of the threshold of the active plan's departure
    // runway (CDualFmc::GetDepartureRunway), as the runway table holds it,
    // whatever the plan has sequenced and wherever the aircraft stands. The
    // runway's ident goes to `runway` (size characters) when there is one,
    // found in the table or not; out is written with kNone only.
    TakeOffFault FindTakeOffPosition(double out[4], char* runway, int size) const;
    // kind 0: FindTakeOffPosition's position; false without one or for any other kind.
    bool GetTakeOffPosition(double out[4], int kind) const;
    double GetZeroFuelWeight() const;
    double GetStallFactor() const;
    // The fuel on board (kg) and the weight and balance computer's centre of
    // gravity (percent MAC); 0 without those models.
    double GetTotalFuel() const;
    double GetCentreOfGravity() const;
    // The total route distance of the active flight plan (m); 0 without the flight management.
    double GetRouteDistance() const;
    // The ILS intercept point of the navigation radios; false without valid ILS data.
    bool GetIlsInterceptPosition(IlsInterceptPosition* out) const;

    void SetCallObserver(CallObserver* observer) { observer_ = observer; }
    std::uint16_t GetCycleCounter() const { return cycle_; }
    double GetStep() const { return step_; }
    void* GetBlock() const { return block_; }

    RealTimeAtmosphere* GetAtmosphere() const { return atmosphere_.get(); }
    KTP0001_02_Eqm* GetEquationsOfMotion() const { return eqm_.get(); }
    Z26_Aero* GetAerodynamics() const { return aero_.get(); }
    CPhaseOfFlight* GetPhaseOfFlight() const { return phaseOfFlight_.get(); }
    CAfcs* GetAutopilot() const { return autopilot_.get(); }
    Z26_FltCtls* GetFlightControls() const { return flightControls_.get(); }
    Z26_Elex* GetElectrical() const { return electrical_.get(); }
    Z26_Engines* GetEngines() const { return engines_.get(); }
    ThrottleBox* GetThrottleBox() const { return throttleBox_.get(); }
    KTP0001_02_RadioAltimeter* GetRadioAltimeter() const { return radioAltimeter_.get(); }
    CNavRadioSystem* GetNavRadios() const { return navRadio_.get(); }
    Z26_Adirs* GetAdirs() const { return adirs_.get(); }
    Z26_Gps* GetGps() const { return gps_.get(); }
    Z26_Gpws* GetGpws() const { return gpws_.get(); }
    CTcasCmptr* GetTcas() const { return tcas_.get(); }
    Z26_LndGear* GetLandingGear() const { return landingGear_.get(); }
    Z26_Apu* GetApu() const { return apu_.get(); }
    Z26_IceProt* GetIceProtection() const { return iceProtection_.get(); }
    FireSystemModel* GetFireSystem() const { return fire_.get(); }
    CComms* GetComms() const { return comms_.get(); }
    // The Ground Services dialog's "Close All Doors" goes to Doors::RequestCloseAll.
    Doors* GetDoors() const { return doors_.get(); }
    Z26_Clock* GetClock() const { return clock_.get(); }
    DdrmiInterface* GetDdrmi() const { return ddrmi_.get(); }
    KTP0001_02_FuelSystem* GetFuelSystem() const { return fuel_.get(); }
    KTP0001_02_PneumaticSystem* GetPneumatics() const { return pneumatics_.get(); }
    KTP0001_02_Wbc* GetMassCg() const { return massCg_.get(); }
    COxygen* GetOxygen() const { return oxygen_.get(); }
    Z26_Hyd* GetHydraulics() const { return hydraulics_.get(); }
    EcamMain* GetEcam() const { return ecam_.get(); }

private:
    enum class Made { kCreated, kNotInBuild, kFailed };
    // One scheduler slot: its banner text, how its model is made, stepped,
    // initialised, reset, fitted and deleted, whether it is there, and the
    // model's place in each of the container's orders (-1: not in it). The
    // table (AircraftModel.cpp) holds one row per model, built with Row; a
    // slot without a model has an empty entry.
    struct SlotEntry {
        const char* creationText = nullptr;
        bool (*create)(AircraftModel&) = nullptr;
        void (*step)(AircraftModel&, double dt) = nullptr;
        void (*destroy)(AircraftModel&) = nullptr;
        bool (*has)(const AircraftModel&) = nullptr;
        bool (*initialise)(AircraftModel&) = nullptr;  // false: it failed
        void (*reset)(AircraftModel&) = nullptr;
        void (*fit)(AircraftModel&) = nullptr;
        int created = -1;
        int deleted = -1;
        int initialised = -1;
        int resetPlace = -1;
        int fitted = -1;
    };
    // The slots in the order of one of the container's operations.
    struct Order {
        int slots[kSlotCount] = {};
        int count = 0;
        bool valid = true;  // places 0 to count - 1, each taken once
    };
    struct Tables {
        const SlotEntry* entries;  // kSlotCount rows, in slot order
        Order creation;
        Order deletion;
        Order initialisation;
        Order reset;
        Order fit;
    };
    // The row of a model held in Member (a std::unique_ptr member).
    template <auto Member>
    struct Row;
    template <std::size_t N>
    static constexpr Order OrderBy(const SlotEntry (&entries)[N], int SlotEntry::*place);
    static const Tables& TablesOf();
    static const SlotEntry& EntryOf(int slot);
    Made CreateSlot(int slot);
    void Run(int slot, double dt);
    void SetFlightControlReset(bool on);
    void Flashers();

    void* block_ = nullptr;
    bool created_ = false;
    double quadrupleStep_ = 0.0;
    double doubleStep_ = 0.0;
    double step_ = 0.0;
    double halfStep_ = 0.0;
    std::int32_t slowFlasher_ = 0;
    std::int32_t fastFlasher_ = 0;
    std::uint16_t cycle_ = 0;
    CallObserver* observer_ = nullptr;

    std::unique_ptr<RealTimeAtmosphere> atmosphere_;
    std::unique_ptr<Z26_Aero> aero_;
    std::unique_ptr<KTP0001_02_Eqm> eqm_;
    std::unique_ptr<Z26_DisplaySystem> displaySystem_;
    std::unique_ptr<CPhaseOfFlight> phaseOfFlight_;
    std::unique_ptr<StanByInst> standby_;
    std::unique_ptr<CAts> autoThrust_;
    std::unique_ptr<CAfcs> autopilot_;
    std::unique_ptr<Fcu> fcu_;
    std::unique_ptr<Z26_FltCtls> flightControls_;
    std::unique_ptr<Z26_FlapSys> flaps_;
    std::unique_ptr<Z26_Elex> electrical_;
    std::unique_ptr<Z26_Lights> lights_;
    std::unique_ptr<Z26_Engines> engines_;
    std::unique_ptr<ThrottleBox> throttleBox_;
    std::unique_ptr<KTP0001_02_RadioAltimeter> radioAltimeter_;
    std::unique_ptr<CNavRadioSystem> navRadio_;
    std::unique_ptr<Z26_Adirs> adirs_;
    std::unique_ptr<Z26_Gps> gps_;
    std::unique_ptr<Z26_Gpws> gpws_;
    std::unique_ptr<CTcasCmptr> tcas_;
    std::unique_ptr<Z26_LndGear> landingGear_;
    std::unique_ptr<Z26_Apu> apu_;
    std::unique_ptr<Z26_IceProt> iceProtection_;
    std::unique_ptr<FireSystemModel> fire_;
    std::unique_ptr<CComms> comms_;
    std::unique_ptr<Doors> doors_;
    std::unique_ptr<Z26_Clock> clock_;
    std::unique_ptr<DdrmiInterface> ddrmi_;
    std::unique_ptr<KTP0001_02_FuelSystem> fuel_;
    std::unique_ptr<KTP0001_02_PneumaticSystem> pneumatics_;
    std::unique_ptr<KTP0001_02_Wbc> massCg_;
    std::unique_ptr<COxygen> oxygen_;
    std::unique_ptr<Z26_Hyd> hydraulics_;
    std::unique_ptr<EcamMain> ecam_;
    std::unique_ptr<KTP0001_02_Fms> fmsInterface_;
    std::unique_ptr<CDualFmc> fmc_;
};

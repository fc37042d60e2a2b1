#pragma once
// The cabin pressure control: two controllers, one in control and the other
// standing by, alternating after each ground stay and on failure; an
// automatic mode scheduling the cabin vertical speed by flight phase towards
// the landing elevation, with differential-pressure and cabin-altitude
// limits; a manual mode from the panel; DITCHING; two outflow valves; the
// MODE SEL lights and the three cabin-pressure indications with their
// display status codes.
#include <cstdint>
#include <memory>

#include "EngineeringFilter.h"
#include "KT_Remember.h"

class KTP0001_02_ArincBus;
struct CabPressDisplay;

struct CpcInput {
    double differentialPressure;  // Pa
    double cabinAltitude;         // m
    double cabinVerticalSpeed;    // m/s
    double dt;
    bool powered;   // AC bus 1 or AC bus 2
    bool ditching;
};

class CabinPressureController {
public:
    enum Mode : int { kOff = 0, kManual = 1, kAutomatic = 2 };
    enum Phase : int { kClimb = 0, kDescent = 1, kLevel = 2 };
    // Display status codes.
    enum Status : std::int32_t { kNormal = 1, kWarning = 3, kNotAvailable = 4, kCaution = 5, kAdvisory = 8 };

    CabinPressureController();
    virtual ~CabinPressureController();
    CabinPressureController(const CabinPressureController&) = delete;
    CabinPressureController& operator=(const CabinPressureController&) = delete;

    virtual void SetBlock(void* block);
    virtual void ResetDisplay();
    virtual void SetDisplayInvalid();
    virtual void UpdateDisplay();

    void Initialise(void* block);
    void Iterate(const CpcInput& input);
    // The target cabin rate to 0 (the simulator's reset).
    void Reset() { targetRate_ = 0.0; }
    // The aircraft put on the ground: the outflow valves where the ground
    // function drives them, fully open.
    void OpenOnGround() { valve_[0] = valve_[1] = 1.0; }

    double GetOutflowValve1() const { return valve_[0]; }
    double GetOutflowValve2() const { return valve_[1]; }
    double GetLandingElevation() const { return landingElevation_; }
    bool IsLandingElevationAuto() const { return landingElevationAuto_; }
    // 0 manual, 1 controller 1 in control, 2 controller 2 in control, 3 off.
    std::uint32_t GetState();
    bool IsControllerFailed(int k) const { return k == 1 ? failed_[0] : failed_[1]; }
    bool IsControllerInControl(int k) { return GetState() == static_cast<std::uint32_t>(k == 1 ? 1 : 2); }
    double GetTargetRate() const { return targetRate_; }
    int GetMode() const { return mode_; }
    int GetPhase() const { return phase_; }
    bool IsController1Selected() const { return controller1Selected_; }

    // Landing elevation in use (m) for a selector word and a destination elevation (m).
    static double LandingElevation(std::uint32_t selector, double destination, bool& automatic);

private:
    void Alternate();
    void ManualControl();
    void AutomaticControl();
    void Lights();
    void MoveValves(double rate, const bool move[2]);

    bool failed_[2] = {};
    std::uint32_t state_ = 1;
    CpcInput in_ = {};
    CabPressDisplay* display_ = nullptr;
    bool latch_[3] = {};  // cabin altitude, differential pressure, vertical speed
    unsigned char* block_ = nullptr;
    double dt_ = 0.0;
    double targetRate_ = 0.0;
    std::unique_ptr<KTP0001_02_ArincBus> bus1_;
    double valve_[2] = {};
    int mode_ = kOff;
    bool fault_ = false;
    bool controller1Selected_ = true;
    KT_Remember alternation_;
    double alternationTimer_ = 0.0;
    bool onGround_ = true;
    int phase_ = kLevel;
    bool airDataInvalid_ = false;
    bool controllerFailed_ = false;
    double climbTimer_ = 25.0, descentTimer_ = 25.0;
    double aircraftVs_ = 0.0, aircraftAltitude_ = 0.0;
    double rateError_ = 0.0, previousRateError_ = 0.0, errorRate_ = 0.0;
    double gain_ = 0.01, rateGain_ = 0.001;
    EngineeringFilter targetLag_;
    double landingElevation_ = 15.24;
    bool dpLimitLatch_ = false, altitudeLimitLatch_ = false, landingElevationAuto_ = false;
    bool powered_ = false;
    double previousAltitude_ = 0.0;
    bool altitudeSeen_ = false;
};

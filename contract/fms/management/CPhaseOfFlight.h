#pragma once
// The phase-of-flight object: decides the general, FMGS and ECAM phase words
// of the generic block from the state of the aircraft (ground and air
// timers, engines, levers, brakes, high lift, gear, height, speed and the FMS
// event pulses). Every instance shares one set of phase timers, condition
// flags, latches and one pending phase request, so a request made through any
// instance is carried out by the instance that the scheduler iterates.
//
// Sources: CPhaseOfFlight.cpp (the pass and the set operations),
// CPhaseOfFlightOut.cpp (the FMGS and ECAM machines, the debug page, names).
#include <cstdint>

#include "DebugPageIds.h"
#include "LogFileClass.h"

class CPhaseOfFlight {
public:
    enum GeneralPhase : std::uint32_t {
        kParked = 1, kTaxi, kTakeoff, kInitClimb, kClimb, kCruise, kDescent, kApproach, kLanding, kRollOut,
    };
    enum FmgsPhase : std::uint32_t {
        FMS_POF_UNDETERMINED = 0, FMS_POF_PREFLIGHT, FMS_POF_TAKEOFF, FMS_POF_CLIMB, FMS_POF_CRUISE,
        FMS_POF_DESCENT, FMS_POF_APPROACH, FMS_POF_GO_AROUND, FMS_POF_DONE,
    };
    enum EcamPhase : std::uint32_t {
        kEcamParked = 1, kEcamTaxi, kEcamTakeoff, kEcam80Knots, kEcamLiftOff, kEcamAirborne,
        kEcamLanding, kEcamTouchdown, kEcamFlightEnd, kEcamShutDown, kEcamAtGate,
    };
    static constexpr int kDebugPage = debug_page_ids::kPhaseOfFlight;

    // Unbound: no block; phase words and the shared state are left alone.
    CPhaseOfFlight();
    // Bound: general and ECAM phase PARKED, and the shared state reset.
    explicit CPhaseOfFlight(void* block);
    ~CPhaseOfFlight();
    CPhaseOfFlight(const CPhaseOfFlight&) = delete;
    CPhaseOfFlight& operator=(const CPhaseOfFlight&) = delete;

    void SetSharedMemoryPtr(void* block) { block_ = block; }
    bool IsBound() const { return block_ != nullptr; }

    // One pass (every fourth model step, with 4 dt); a dt that is not a
    // positive number moves no timer.
    void Iterate(double dt);

    // These do nothing while no block is bound.
    void SetPhaseOfFlight(std::uint32_t phase);
    void SetPhaseOfFlightForFmgs(std::uint32_t phase);
    void SetPhaseOfFlightForEcam(std::uint32_t phase);
    void RequestGeneralPhase(std::uint32_t phase);
    void RequestEcamPhase(std::uint32_t phase);
    // Presets the shared timers for the FMGS phase, then requests it.
    void SetPresetCondition(std::uint32_t phase);
    // The instructor's placing onto the ground (On Ground, Take Off Position,
    // a LOAD saved on the ground), whose reset has set the FMGS and ECAM
    // phases: the general phase PARKED, and the phases held as they stand
    // until the main gear reads the ground.
    void PutOnGround();

    const char* GetFmgsPhaseName(std::uint32_t phase);
    const char* GetPhaseName(std::uint32_t phase);
    const char* GetEcamPhaseName(std::uint32_t phase);

    bool HasFlown() const { return flown_; }
    bool AreEnginesOn() const { return enginesOn_; }

    // The shared state, for the models and tests that read it.
    struct SharedState {
        double groundTimer;
        double airTimer;
        bool onGround;
        bool onGroundOver10s;
        bool onGroundOver30s;
        // Conditions of the last pass.
        bool enginesOn;
        bool parkingBrake;
        bool takeOff;
        bool taxi;
        bool slatsExtended;
        bool flapsExtended;
        bool flying;
        bool level;
        bool gearDown;
        // Latches of the general phase.
        bool cruiseLatch;
        bool descentLatch;
        bool landingLatch;
        bool startConditionApplied;
        bool requestPending;
        std::uint32_t requestedGeneral;
        std::uint32_t requestedFmgs;
        std::uint32_t requestedEcam;
        // A word is written by the requests only once it has been requested.
        bool generalRequested;
        bool fmgsRequested;
        bool ecamRequested;
        // Placed onto the ground, the main gear not yet read on it, and for how long (s).
        bool groundPlacing;
        double groundPlacingTime;
    };
    static const SharedState& Shared();

private:
    // The inputs of one pass.
    struct Inputs {
        double altitude;
        double trueAirspeed;
        double velocityDown;
        double height;
        bool situationLoading;
    };

    void UpdateTimers(double dt, bool loading);
    void UpdateEngineTimer(double dt);
    void ApplyStartCondition();
    Inputs ReadInputs() const;
    void UpdateConditions(const Inputs& in);
    std::uint32_t DetermineGeneralPhase(const Inputs& in);
    void DeterminePhaseOfFlightForFmgs(std::uint32_t general, bool loading);
    std::uint32_t FmgsSpecialCases(std::uint32_t general, std::uint32_t phase);
    void DeterminePhaseOfFlightForEcam(const Inputs& in);
    void WriteDebugPage();
    void ApplyRequest(bool loading);
    void LogFmgs(const char* text);

    char nameText_[100];
    bool flown_ = false;
    bool takeoffThrust_ = false;
    double engineTimer_ = 0.0;
    bool enginesOn_ = false;
    bool ecamClimbLatch_ = false;
    void* block_ = nullptr;
    std::uint32_t previousFmgsPhase_ = 0xFFFFFFFFu;
    LogFileClass log_;
};

#pragma once
// The phase-of-flight object: keeps the general, FMGS and ECAM phase words of
// the generic block. Every instance shares one set of phase timers, flags and
// one pending phase request, so a request made through any instance is
// carried out by the instance that the scheduler iterates.
#include <cstdint>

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

    // Unbound: no block; phase words and the shared state are left alone.
    CPhaseOfFlight();
    // Bound: general and ECAM phase PARKED, and the shared state reset.
    explicit CPhaseOfFlight(void* block);
    ~CPhaseOfFlight();
    CPhaseOfFlight(const CPhaseOfFlight&) = delete;
    CPhaseOfFlight& operator=(const CPhaseOfFlight&) = delete;

    void SetSharedMemoryPtr(void* block) { block_ = block; }
    bool IsBound() const { return block_ != nullptr; }

    // One pass (every fourth model step, with 4 dt).
    void Iterate(double dt);

    // These do nothing while no block is bound.
    void SetPhaseOfFlight(std::uint32_t phase);
    void SetPhaseOfFlightForFmgs(std::uint32_t phase);
    void SetPhaseOfFlightForEcam(std::uint32_t phase);
    void RequestGeneralPhase(std::uint32_t phase);
    void RequestEcamPhase(std::uint32_t phase);
    // Presets the shared timers for the FMGS phase, then requests it.
    void SetPresetCondition(std::uint32_t phase);

    const char* GetFmgsPhaseName(std::uint32_t phase);
    const char* GetPhaseName(std::uint32_t phase);
    const char* GetEcamPhaseName(std::uint32_t phase);

    // The shared state, for the models and tests that read it.
    struct SharedState {
        double groundTimer;
        double airTimer;
        bool onGround;
        bool onGroundOver10s;
        bool onGroundOver30s;
        bool startConditionApplied;
        bool requestPending;
        std::uint32_t requestedGeneral;
        std::uint32_t requestedFmgs;
        std::uint32_t requestedEcam;
    };
    static const SharedState& Shared();

private:
    void ApplyStartCondition();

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

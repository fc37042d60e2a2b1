#pragma once
// The simulator state manager: owns the simulator state and publishes it in
// the state word of the generic block, turns instructor requests into bytes of
// the simulator-control area, and writes and reads the aircraft and
// environment sections of saved situations.
#include <cstdint>

#include "CPhaseOfFlight.h"
#include "KT_ErrorReport.h"

class SettingsFileClass;
struct SimControlArea;

class SimManager : public KT_ErrorReport {
public:
    enum SimState : int {
        kEnded = 0,
        kCrashed = 1,
        kFrozen = 2,
        kNormal = 3,
        kResetting = 4,
        kInitialising = 5,
        kNotUp = 6,
        kFailed = 7,
        kPositionFrozen = 9,  // a reset ended with the position freeze set
    };
    // Freeze kinds of SetFreeze and IsFrozen.
    enum FreezeKind : int {
        kAltitudeFreeze = 1,
        kSpeedFreeze = 2,
        kPositionFreeze = 3,
        kPositionFreeze2 = 4,
        kPitchFreeze = 6,
        kRollFreeze = 7,
        kFuelFreeze = 10,
    };
    static constexpr int kStallLimit = 20;        // consecutive derivations without a model step
    static constexpr int kRequestHoldSteps = 16;
    // A trim in the air takes some 5 to 15 s of model steps: the limit ends only
    // one that does not converge.
    static constexpr int kResetLimitSeconds = 30;
    static constexpr int kModelStepsPerSecond = 60;

    struct AirRepositionRecord {
        double latitude;
        double longitude;
        double heading;
        double altitude;  // m
        double fuel;
        double speed;
        double pitch;
        double roll;
        double stabiliserTrim;
        double flightPath;
    };
    struct GroundRepositionRecord {
        double latitude;
        double longitude;
        double heading;
        double altitude;
        double fuel;
        double stabiliserTrim;  // applied only above -20.0
    };

    explicit SimManager(void* block);
    virtual ~SimManager();
    SimManager(const SimManager&) = delete;
    SimManager& operator=(const SimManager&) = delete;

    // Stores the state and derives it again from the running flags.
    void SetState(int state);
    // The transition rules; false (with the error text) for a refused change.
    bool ChangeState(int state);
    // Mode 0 freeze, 1 unfreeze, 2 toggle.
    bool RequestTotalFreeze(int mode);
    // Mode 0 start, 1 end, 2 toggle.
    bool RequestReset(int mode);
    bool RequestNormal();
    // RUN from wherever the instructor presses it: a reset under way is
    // ended (its abort), frozen or position frozen go running. False when
    // the state cannot run (not up, ended, failed).
    bool RequestRun();
    // Writes the state word without a transition.
    void SetStateWord(int value);
    int GetStateWord() const;
    const char* GetStateName() const;
    // Once per model step.
    void Iterate();

    int GetState() const { return state_; }
    int GetPreviousState() const { return previousState_; }
    int GetStallCount() const { return stallCount_; }

    void RequestFastEngineStart();
    void RequestFastAlign();
    void RequestFastApuStart();
    void RequestSystemsReset();
    void RequestAllQuickStarts();

    void SetFreeze(int kind, bool on);
    bool IsFrozen(int kind) const;
    // Index 1 to 15; other indices change nothing.
    void SetInitialCondition(int index, double value);
    // What the next step starts from for initial condition `index`: the
    // request the models have not taken yet, else `now` (the published
    // output it will replace). The flight model takes a placement at its
    // next free step and publishes nothing while frozen, so until the first
    // RUN the start position is only here.
    double PendingOr(int index, double now) const;

    void RepositionInAir(const AirRepositionRecord& record);
    void RepositionOnGround(const GroundRepositionRecord& record);
    void ClearReposition();

    bool CanConnectGroundPower() const;
    void ConnectGroundPower();
    void DisconnectGroundPower(bool keep);
    bool IsGroundPowerAvailable() const;

    bool WriteAircraftSection(SettingsFileClass& file);
    // The winds are written as the weather was given them (by a LOAD or the
    // Weather dialog): the published winds are the wind at the aircraft, blended
    // by height, scaled by the ground speed and faded in after a LOAD. Before
    // the weather was given any, the published winds are written.
    bool WriteEnvironmentSection(SettingsFileClass& file);
    // The Weather dialog's surface wind and fixed upper-wind direction, as the
    // weather model took them: what the next Save writes, and what a situation
    // waiting for RUN holds the weather to.
    void SetGivenSurfaceWind(double direction, double speed);
    void SetGivenUpperWindDirection(double direction);
    // Reads a saved situation (aircraft and environment sections); gives
    // true when it starts on the ground, false also when it cannot be opened.
    bool ReadAircraftSection(const char* path);

    CPhaseOfFlight& GetPhaseOfFlight() { return phaseOfFlight_; }
    int GetLastPof() const { return lastPof_; }

private:
    void UpdateRunningState();
    void BeginReset();
    void EndReset();
    bool HaveBlock(const char* place, std::uint32_t id);
    void ApplyPof(int pof);
    void SaveResetFreezes();
    void RestoreResetFreezes();
    std::uint8_t* FreezeByte(int kind) const;
    void TakePublishedWinds();

    void* block_;
    SimControlArea* control_;
    bool blockSet_;
    int state_;
    int previousState_;
    bool justStarted_;
    std::uint32_t lastStepCounter_;
    int stallCount_;
    int requestHold_;
    int resetSteps_ = 0;  // model steps of the reset in progress
    std::uint8_t savedFreezes_[4];  // altitude, speed, position, fuel
    CPhaseOfFlight phaseOfFlight_;
    int lastPof_;
    bool windsGiven_ = false;  // the requested winds hold the weather's given winds
};

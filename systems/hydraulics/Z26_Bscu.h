#pragma once
// The brake and steering control unit: brake mode (normal, alternate with
// anti-skid, alternate, park), the active channel, the normal and alternate
// servo valve commands, the autobrake with rejected take-off, the nose-wheel
// steering order, the brake temperature monitor and the WHEEL page's brake
// data. It works on the landing-gear model's shared record.
#include <cstdint>

#include "KTP0001_02_ArincBus.h"
#include "KT_Remember.h"

struct LndGearData;

class Z26_Bscu {
public:
    enum AutoBrakeState : std::int32_t { kStdby = 0, kArmed = 1, kActive = 3, kOff = 4, kRto = 5 };
    enum Mode : std::int32_t { kLo = 0, kMed = 1, kMax = 2, kNoneSelected = 3 };
    static constexpr int kGroundSpeedSignal = 23;
    static constexpr int kLongAccelSignal = 27;
    static constexpr double kG = 9.8065;

    Z26_Bscu(void* block, LndGearData* data);

    static void ReportVersion();
    void Iterate(double dt);
    void WriteWheelPageData();

    std::int32_t GetState() const { return state_; }
    std::int32_t GetSelectedMode() const { return selectedMode_; }
    double GetDecelCommand() const { return decelCommand_; }
    double GetGroundSpeed() const { return groundSpeed_; }
    double GetActualDecel() const { return actualDecel_; }
    bool IsOnGround() const { return onGround_; }
    double GetAirborneTime() const { return airborneTime_; }
    double GetGroundRunTime() const { return groundRunTime_; }

private:
    // Bscu_AutoBrake.cpp
    bool ReadAdiruData();
    void HandleReposition();
    void UpdateAutoBrake();
    bool GroundRunTimerElapsed();
    bool CanArm();
    bool CanActivate();
    double ComputeAutoBrakeCommand();
    bool Disarm() const;
    double DecelCommand();
    bool DecelReached(std::int32_t mode) const;
    void ResetAutoBrake();
    // Bscu_Nsw.cpp
    void UpdateSteering();
    // Z26_Bscu.cpp
    void UpdateGroundState();
    void CheckBrakeTemperature();
    void SelectBrakeMode();
    void AntiSkidAndIndications(bool available);
    void BscuOff();

    void* block_;
    LndGearData* data_;
    KTP0001_02_ArincBus bus_;
    // Autobrake.
    std::int32_t state_ = kOff;
    std::int32_t selectedMode_ = kNoneSelected;
    double decelCommand_ = 0.0;
    bool rtoActive_ = false;
    bool spoilersExtended_ = false;
    bool brakesHot_ = false;
    bool brakeFan_ = false;
    bool rtoArmCondition_ = false;
    double actualDecel_ = 0.0;
    double groundSpeed_ = 0.0;
    bool onGround_ = false;
    double dt_ = 0.0;
    double airborneTime_ = 0.0;
    KT_Remember buttons_[3];
    KT_Remember reposition_;
    double rampTime_ = 0.0;
    double groundRunTime_ = 0.0;
    bool enginesStopped_ = false;
    // Channels.
    bool channel1Ok_ = false, channel2Ok_ = false;
    bool channel1Powered_ = false, channel2Powered_ = false;
    // Wide-body unit.
    bool gearDownLatched_ = false, antiSkidSwitch_ = false, brakeFanSwitch_ = false;
    bool parkBrake_ = false;
    double autoBrakeCommand_ = 0.0;
    bool swapDone_ = false;
    double groundTime_ = 0.0;
    // Rudder order, gain, limit; tiller order, gain, limit. The orders are
    // positive to the left. The tiller is positive to the right; the rudder
    // value is the surface position, positive to the left (a left pedal), so
    // its gain has the other sign: pedals and rudder turn the aircraft one way.
    double rudderOrder_ = 0.0, rudderGain_ = 1.0, rudderLimit_ = 0.0;
    double tillerOrder_ = 0.0, tillerGain_ = -1.0, tillerLimit_ = 0.0;
};

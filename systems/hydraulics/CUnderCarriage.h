#pragma once
// The ground-contact model: from the height above the terrain, the attitude
// and the velocities it works out how far each of the three struts is
// compressed, which gears are on the ground, the forces of each strut and its
// tyres, and the total force and moment for the equations of motion. It also
// drives the wheels' thermal model, the nose-wheel steering effectiveness and
// the push-back tug. The aircraft type supplies its gear positions, brake
// inputs and panel discrete through the virtual operations.
#include <cstdint>

#include "LandingGearStrut.h"
#include "PushBack.h"

class CUnderCarriage {
public:
    enum Strut : int { kNose = 0, kLeft = 1, kRight = 2, kStrutCount = 3 };
    static constexpr double kNoseArm = 19.2;   // m ahead of the reference point
    static constexpr double kMainArm = 3.0;    // m behind it
    static constexpr double kTrack = 10.59;    // m
    static constexpr double kContactLength = 6.0;  // a strut shorter than this touches
    static constexpr double kNoLength = 1000.0;
    static constexpr double kGearDownForContact = 0.91;
    static constexpr double kMomentLimit = 1e7;
    // The wheels' timers and filters run with this step (s).
    static constexpr double kWheelStep = 0.001;
    static constexpr double kRollingFriction = 0.015;

    explicit CUnderCarriage(void* block);
    virtual ~CUnderCarriage();
    CUnderCarriage(const CUnderCarriage&) = delete;
    CUnderCarriage& operator=(const CUnderCarriage&) = delete;

    virtual void Iterate(double dt);
    virtual void ResetWheels();

    const LandingGearStrut& GetStrut(int i) const { return strut_[Index(i)]; }
    LandingGearStrut& Strut(int i) { return strut_[Index(i)]; }
    double GetStrutLength(int i) const { return strutLength_[Index(i)]; }
    double GetVerticalForce(int i) const { return verticalForce_[Index(i)]; }
    double GetLongitudinalForce(int i) const { return longitudinalForce_[Index(i)]; }
    double GetLateralForce(int i) const { return lateralForce_[Index(i)]; }
    double GetEffectiveSteerAngle() const { return effectiveSteerAngle_; }
    double GetNoseSlipAngle() const { return noseSlipAngle_; }
    double GetSteerGain() const { return steerGain_; }
    bool IsAllGearDown() const { return allGearDown_; }
    const PushBack& GetPushBack() const { return pushBack_; }
    PushBack& TugForTest() { return pushBack_; }

protected:
    static int Index(int i) { return i < 0 || i >= kStrutCount ? 0 : i; }
    // Brake demands and the wheels' values for the brake control.
    virtual void PrepareBrakeInputs() {}
    virtual void MonitorRetraction() {}
    virtual void UpdatePanelDiscrete() {}
    virtual void UpdateIndications() { UpdatePanelDiscrete(); }
    virtual void UpdatePoweredGroundFlags() {}
    // Initial condition, gear extensions, position codes and allGearDown.
    virtual void UpdateGearPositions() {}
    // Whether strut i's gear is down far enough for its wheels to touch.
    virtual bool StrutCanTouch(int i) const { return allGearDown_ || i < 0; }
    void UpdatePushBack();

    double Height() const;
    bool OnGround(int i) const;
    double NoseSlipAngle();
    void EffectiveSteerAngle();
    double StrutForce(int i, bool longitudinal);

    LandingGearStrut strut_[kStrutCount];
    double dt_ = kWheelStep;
    void* block_;
    double noseDriftAngle_ = 0.0;
    double noseSlipAngle_ = 0.0;
    double steerLimit_ = 0.0, steerRelease_ = 0.0, steerExcess_ = 0.0, steerGain_ = 0.0;
    double effectiveSteerAngle_ = 0.0;
    bool steerSaturated_ = false;
    bool allGearDown_ = true;
    bool anyGearOnGround_ = false;
    double strutLength_[kStrutCount] = {kNoLength, kNoLength, kNoLength};
    double rollingFriction_ = kRollingFriction;
    double verticalForce_[kStrutCount] = {};
    double longitudinalForce_[kStrutCount] = {};
    double lateralForce_[kStrutCount] = {};
    double steerAngle_ = 0.0;
    bool leverUpCopy_ = false, leverDownCopy_ = true;
    double brakeDemand_[kStrutCount] = {};  // nose, right main, left main
    bool bothBrakesApplied_ = false;
    PushBack pushBack_;
    // Last finite attitude and velocities read.
    double pitch_ = 0.0, roll_ = 0.0, u_ = 0.0, v_ = 0.0, r_ = 0.0;
};

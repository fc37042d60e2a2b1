#pragma once
// The mode manager of one autopilot channel: which vertical and lateral modes
// are engaged and armed, from the FCU events, the modes' capture tests, the
// thrust levers and the flight phase.
#include "ApBase.h"
#include "KT_Remember.h"

class ApMode : public ApBase {
public:
    ApMode();

    void Reset();
    void Iterate();
    void SetPitchMode(int mode) { data_->pitchMode = mode; }
    void SetLateralMode(int mode) { data_->lateralMode = mode; }
    // The reposition's HDG (TRK) at each of its steps; a NAV engaged there is
    // armed, to engage again once the reset has ended, where the reset keeps
    // the plan's NAV.
    void HoldHeadingForReset(bool keepNav) {
        if (data_->lateralMode == lateral_mode::kNav && keepNav) data_->lateralArmed = lateral_mode::kNav;
        data_->lateralMode = HdgOrTrk();
    }
    void DisarmNav() {
        if (data_->lateralArmed == 5) data_->lateralArmed = 0;
    }
    // Called every step, before the powered or unpowered step: while a reset
    // runs (into the air, or onto the ground) the modes are those of the
    // aircraft the reset gives, see ApMode.cpp; keepNav: the plan's NAV
    // comes through it.
    void FollowReset(bool resetting, bool toGround, bool keepNav = true);
    // The aircraft put onto the ground by the instructor (On Ground, Take Off
    // Position, a LOAD of a situation saved on the ground): no mode of the
    // flight before, and none engaged from the inputs of the air that the
    // reset's steps still read, see ApMode.cpp.
    void PutOnGround();
    int GetTraceValue(int mode) const;
    bool IsApproachArmed() const { return approachArmed_ != 0; }

private:
    bool Byte(std::size_t offset) const;
    bool TrackFpa() const;
    int VsOrFpa() const { return TrackFpa() ? 2 : 1; }
    int HdgOrTrk() const { return TrackFpa() ? 3 : 1; }
    static bool IsVerticalApproach(int m) { return m == 6 || m == 7 || m == 13; }
    static bool IsLateralApproach(int m) { return m == 7 || m == 8 || m == 13; }
    void CancelApproach(bool keepLateral);
    bool ManagedVerticalCondition(bool pushed) const;
    void UpdateYawMode();
    void HoldForGround();
    void NoteModeChanges();

    std::uint8_t allOff_ = 1;
    std::uint8_t firstEngagement_ = 0;
    std::uint8_t below400_ = 0;
    std::uint8_t goAroundCapable_ = 0;
    std::uint8_t lateralApproachOrNone_ = 1;
    std::uint8_t rollOutLatch_ = 0;
    std::uint8_t resetting_ = 0;
    std::uint8_t reengage_ = 0;
    std::uint8_t groundHold_ = 0;
    double groundHoldTime_ = 0.0;  // s since the placing's reset ended
    double groundSettled_ = 0.0;   // s of them on the ground without take-off thrust
    std::uint8_t leversLeftTakeoff_ = 0;
    double lastFcuSpeed_ = 0.0;
    std::uint8_t approachArmed_ = 0;
    std::uint8_t approachActive_ = 0;
    int lastPitchMode_ = 0;
    int lastLateralMode_ = 0;
    int lastPitchArmed_ = 0;
    int lastLateralArmed_ = 0;
    std::uint8_t lastReference_ = 0;
    std::uint8_t apprPushed_ = 0;
    std::uint8_t locPushed_ = 0;
    double alignHeight_ = 12.192;
    int goAroundTrace_ = 0;
    int otherTrace_ = 0;
    KT_Remember apprButton_;
    KT_Remember locButton_;
    KT_Remember goAround_;
    KT_Remember spare_;
};

/*
 * Chooses the autothrust mode for one step from the levers, the engagement state and the
 * autopilot's thrust requests. Iterate works down a priority list: alpha floor and its lock,
 * thrust lock, armed, not engaged, fixed thrust, idle, and last speed or Mach. It returns the mode
 * without storing it and reads the record's mode as that of the step before, so the caller has to
 * store the result. The inputs and the engagement must be up to date before it runs.
 */
#include "AtMode.h"

#include <cmath>

#include "BlockField.h"
#include "GenericBlockMap.h"

namespace {
constexpr double kStoppedN1 = 18.0;
constexpr double kFloorHold = 4.0;     // s alpha floor holds after its condition ends
constexpr double kRetardHeight = 6.096;  // m (20 ft)
constexpr int kPhaseTakeoff = 2;

bool Is(int detent, int a, int b) { return detent == a || detent == b; }
}  // namespace

AtMode::AtMode()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7603 AtMode.cpp $Revision: 1.3 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7603 AtMode.h $Revision: 1.1 $ ") {}

// With both engines running the two levers must agree; with one, only its own lever counts; with
// none, either lever is enough.
void AtMode::EvaluateLevers() {
    AtsData& d = *data_;
    d.enginesStopped = d.n1Left < kStoppedN1 && d.n1Right < kStoppedN1;
    bothRunning_ = d.leftRunning && d.rightRunning;
    onlyLeft_ = d.leftRunning && !d.rightRunning;
    onlyRight_ = d.rightRunning && !d.leftRunning;
    d.onlyLeftRunning = onlyLeft_;
    d.onlyRightRunning = onlyRight_;
    const int l = d.detentLeft, r = d.detentRight;
    auto single = [&](int x) {
        d.leversIdle = x == kIdle;
        d.leversActive = Is(x, kActive, kCl) || Is(x, kMct, kEoRange);
        d.leversMct = x == kMct;
        d.leversToga = x == kToga;
    };
    if (bothRunning_) {
        d.leversIdle = l == kIdle && r == kIdle;
        d.leversActive = Is(l, kActive, kCl) && Is(r, kActive, kCl);
        d.leversMct = l == kMct && r == kMct;
        d.leversToga = l == kToga && r == kToga;
    } else if (onlyLeft_) {
        single(l);
    } else if (onlyRight_) {
        single(r);
    } else {
        d.leversIdle = l == kIdle || r == kIdle;
        d.leversActive = l == kActive || r == kActive;
        d.leversMct = l == kMct || r == kMct;
        d.leversToga = l == kToga || r == kToga;
    }
}

void AtMode::PutOnGround() {
    floorHoldTimer_ = 0.0;
    // Makes the next Iterate see no falling edge, so an A/THR ended by the reset does not leave
    // the thrust locked.
    active_.SetBool(false);
}

double AtMode::LeverSumChange() const { return std::fabs(data_->tlaLeft + data_->tlaRight - leverSum_); }

int AtMode::Iterate() {
    AtsData& d = *data_;
    EvaluateLevers();
    // A reset into the air gives the aircraft trimmed on its speed and the
    // autothrust active (the engagement makes it so): no floor, TOGA LK or
    // thrust lock of the flight before holds on after it.
    const bool reposition = GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0;
    if (reposition) floorHoldTimer_ = 0.0;
    const bool lock = d.mode == kModeAlphaProt || d.mode == kModeToLockout || d.mode == kModeAlphaLockout ||
                      d.mode == kModeThrustLock;
    const int m = reposition && lock ? kModeNone : d.mode;
    active_.SetBool(d.active);
    if (d.alphaFloor) {
        floorHoldTimer_ = kFloorHold;
        return kModeAlphaProt;
    }
    floorHoldTimer_ -= d.dt;
    // Alpha floor stays for 4 s after its last true step, then passes into TOGA lock, which lasts
    // until the A/THR state is NOT ON.
    if (floorHoldTimer_ > 0.0) return kModeAlphaProt;
    floorHoldTimer_ = 0.0;
    if (m == kModeAlphaProt) return kModeToLockout;
    if (d.state != kAthrNotOn && m == kModeToLockout) return kModeToLockout;
    if (m == kModeThrustLock) {
        const double change = LeverSumChange();
        // The lock ends when the sum of the lever angles has moved by more than 1 since it began:
        // from 50, a sum of 51.2 releases it and 50.8 does not.
        if (change > 1.0 && d.leversActive) return kModeArmed;
        if (change > 1.0 && !bothRunning_) return kModeArmed;
        if (!d.active) return kModeThrustLock;
    }
    // Only a disconnection by the FCU button or an equipment failure freezes the thrust. The
    // reason and the active flag must come from the same step's engagement.
    if (active_.FallingEdge(true) && (d.lastReason == kReasonFcuButton || d.lastReason == kReasonEquipment)) {
        leverSum_ = d.tlaLeft + d.tlaRight;
        return kModeThrustLock;
    }
    if (d.armed) return kModeArmed;
    if (!d.engaged) return kModeNotEngaged;
    const bool n1Usable = (d.n1LeftValid || !d.leftRunning) && (d.n1RightValid || !d.rightRunning);
    if (n1Usable && ThrustModeDemanded()) {
        if (d.leversToga) return kModeTakeoff;
        if (d.leversMct && d.flexTemp < 99) return kModeFlex;
        if (!d.leversMct) return kModeClimb;
        return kModeMct;
    }
    if (IdleDemanded()) return kModeIdle;
    if (!d.machValid || !d.vcasValid || !d.longAccelValid) return kModeNone;
    if (d.onGround) return kModeNone;
    return d.targetMach == 0.0 ? kModeSpeed : kModeMach;
}

bool AtMode::ThrustModeDemanded() {
    const AtsData& d = *data_;
    // Without the autopilot, an overspeed cancels climb thrust until the request ends or an
    // autopilot engages. The latch keeps the mode from flipping back as soon as the speed drops
    // below the limit. Lever positions still demand thrust.
    if (d.displayedSpeed > d.vmax && !d.apEngaged) overspeedLatch_ = 1;
    if (!d.apClimbThrust || d.apEngaged) overspeedLatch_ = 0;
    const bool climb = d.apClimbThrust && d.leversActive && !overspeedLatch_;
    const int l = d.detentLeft, r = d.detentRight;
    bool lever = false;
    if (bothRunning_) lever = Is(l, kMct, kToga) || l == kEoRange || Is(r, kMct, kToga) || r == kEoRange;
    else if (onlyLeft_) lever = Is(l, kToga, kMctRange);
    else if (onlyRight_) lever = Is(r, kToga, kMctRange);
    return lever || climb;
}

bool AtMode::IdleDemanded() {
    const AtsData& d = *data_;
    // The mirror of the overspeed latch: too low a speed cancels the autopilot's idle request, but
    // not the idle from the levers or near the ground.
    if (d.displayedSpeed < d.vmin && !d.apEngaged) underspeedLatch_ = 1;
    if (!d.apIdleThrust || d.apEngaged) underspeedLatch_ = 0;
    if (d.apIdleThrust && !underspeedLatch_) return true;
    if (d.leversIdle && d.state == kAthrActive) return true;
    // Must come before the height test, because an invalid radio altitude is stored as 0 and would
    // demand idle at any height.
    if (!d.radioAltitudeValid) return false;
    return d.radioAltitude < kRetardHeight && d.fmgsPhase != kPhaseTakeoff;
}

bool AtMode::ThrustLockReleased() const {
    if (data_->mode != kModeThrustLock) return false;
    // Same release condition as in Iterate, using the engine flags from its last EvaluateLevers.
    return LeverSumChange() > 1.0 && (data_->leversActive || !bothRunning_);
}

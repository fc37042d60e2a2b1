#include "AtEngagement.h"

#include "BlockField.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "Z26_EnginesOut.h"

namespace {
constexpr double kManualDisableTime = 15.0;  // s the lever push-button is held
constexpr std::int32_t kDataPresentDelay = 5;  // s
constexpr std::size_t kLeverModelDetent[2] = {lever_fields::Detent(0), lever_fields::Detent(1)};
// The engines' EIU-powered bytes.
constexpr std::size_t kEngineBytes[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, eiuPowered)),
                                         engines_out::OutputField(1, offsetof(EngineOutputArea, eiuPowered))};
}  // namespace

AtEngagement::AtEngagement()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7602 AtEngagement.cpp $Revision: 1.4 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7602 AtEngagement.h $Revision: 1.1 $ ") {}

void AtEngagement::Change(int state, const char* log, const char* status) {
    data_->state = state;
    if (log) Log("%s", log);
    if (status) CopyText(data_->statusText, status, sizeof data_->statusText);
}

void AtEngagement::Iterate() {
    AtsData& d = *data_;
    if (GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress)) d.state = d.previousState = kAthrActive;
    pushButton_.SetBool(d.fcuPbPressed);
    const bool press = pushButton_.Rose();
    if (d.disconnectPbPressed) {
        d.disconnectPbTimer += d.dt;
        if (d.disconnectPbTimer > kManualDisableTime) d.manualDisable = 1;
    } else {
        d.disconnectPbTimer = 0.0;
    }
    const bool held = d.disconnectPbPressed != 0;
    const bool bothIdle = d.detentLeft == kIdle && d.detentRight == kIdle;
    idleArrival_ = bothIdle && !lastBothIdle_;
    bothIdle_.SetBool(idleArrival_);
    lastBothIdle_ = bothIdle;
    d.engageable = Engageable();
    armOk_ = d.engageable;
    if (d.alphaFloor && d.engageable) d.state = kAthrAlphaFloor;
    if (!d.engageable && d.state != kAthrNotOn) {
        d.lastReason = kReasonEquipment;
        Change(kAthrNotOn, "A/THR state changed to  NOT ON :  external equipment failure", nullptr);
    }
    switch (d.state) {
        case kAthrNoPower:
            if (d.previousState == kAthrActive) {
                d.lastReason = kReasonPowerLoss;
                CopyText(d.statusText, "POWER LOSS", sizeof d.statusText);
            }
            d.athrLamp = d.engaged = d.active = d.armed = 0;
            ClearManualDisable();
            if (d.poweredTime > 2.0) Change(kAthrNotOn, "A/THR state changed to NOT ON", "POWERED ON");
            break;
        case kAthrNotOn:
            if (d.engageable) NotOn(press);
            break;
        case kAthrArmed:
            if (d.engageable) Armed(press, held);
            break;
        case kAthrActive:
            if (d.engageable) Active(press, held);
            break;
        case kAthrLockout:
            if (press || held) d.state = kAthrNotOn;
            break;
        case kAthrAlphaFloor:
            if (!d.alphaFloor) d.state = kAthrLockout;
            break;
        default: Change(kAthrNotOn, nullptr, "--AWAITING--"); break;
    }
    d.previousState = d.state;
    SetLamps();
}

// At once, not at the levers' idle: a reset onto the ground ends at its first
// step, and the levers it sets to idle reach their detent a few steps after
// it, in which an active A/THR below 20 ft flew THR IDLE (shown at RUN) and an
// armed one waited for the levers' next advance.
void AtEngagement::PutOnGround() {
    AtsData& d = *data_;
    if (d.state == kAthrArmed || d.state == kAthrActive || d.state == kAthrLockout || d.state == kAthrAlphaFloor) {
        d.lastReason = kReasonIdle;
        Change(kAthrNotOn, "A/THR state changed to  NOT ON :  aircraft put on the ground", "->OFF :: ON GROUND");
    }
    d.previousState = d.state;
    SetLamps();
}

void AtEngagement::SetLamps() {
    AtsData& d = *data_;
    const bool armed = d.state == kAthrArmed;
    const bool on = d.state == kAthrActive || d.state == kAthrLockout || d.state == kAthrAlphaFloor;
    d.athrLamp = armed || on;
    d.engaged = on;
    d.active = on;
    d.armed = armed;
}

bool AtEngagement::Engageable() {
    const AtsData& d = *data_;
    bool ok = true;
    if (d.manualDisable) {
        Log("A/THR buttons pressed > 15 sec");
        ok = false;
    }
    if (!EquipmentOk()) {
        Log("A/THR can not arm due to external equipment failure");
        ok = false;
    }
    if (d.engineReversion && d.wideBody) {
        Log("A/THR can not arm due to EPR reversion to N1");
        ok = false;
    }
    return ok;
}

bool AtEngagement::EquipmentOk() {
    const AtsData& d = *data_;
    if (!d.longAccelValid || !d.vcasValid || !d.adirsAvailable) return false;
    if (!(d.n1LeftValid || d.n1RightValid) && !(d.onGround && d.noEngineRunning)) return false;
    if (d.engineReversion) return false;
    if (d.athrDataPresent) {
        if (!dataPresent_.IsAttached()) dataPresent_.Start(block_);
        else dataPresent_.Restart();
    }
    if (!dataPresent_.IsAttached() || !dataPresent_.Running(kDataPresentDelay)) return false;
    if (!GetField<std::uint8_t>(block_, kEngineBytes[0]) || !GetField<std::uint8_t>(block_, kEngineBytes[1])) return false;
    return !((d.mode == kModeSpeed || d.mode == kModeMach) && !d.speedTargetValid);
}

bool AtEngagement::LeversInActiveRange() const {
    const AtsData& d = *data_;
    auto single = [](int detent) { return detent == kActive || detent == kMct || detent == kCl || detent == kEoRange; };
    if (d.bothEnginesRunning)
        return (d.detentLeft == kActive || d.detentLeft == kCl) && (d.detentRight == kActive || d.detentRight == kCl);
    if (d.onlyLeftRunning) return single(d.detentLeft);
    if (d.onlyRightRunning) return single(d.detentRight);
    return false;
}

void AtEngagement::NotOn(bool press) {
    AtsData& d = *data_;
    if (!d.onGround) {
        // Both tests run: a press with the levers at CL arms, and the ARMED
        // step that follows engages.
        if (press && LeversInActiveRange())
            Change(kAthrActive, "A/THR state changed to ACTIVE", "->ON::FCU PB PRESSED");
        if (press && d.detentLeft != kIdle && d.detentLeft != kActive && d.detentRight != kIdle &&
            d.detentRight != kActive)
            Change(kAthrArmed, "A/THR state changed to ARMED", "->ARM::FCU AIR ARM");
        return;
    }
    bool arm = false;
    if (press) {
        if (d.enginesStopped) arm = true;
        else Log("Can not arm A/THR via FCU button when engines running");
    }
    leverAdvanced_.SetBool(d.detentLeft == kMct || d.detentLeft == kToga || d.detentRight == kMct ||
                           d.detentRight == kToga);
    if (leverAdvanced_.Rose()) arm = true;
    if (arm) Change(kAthrArmed, "A/THR state changed to ARMED", "->ARM::FCU GND ARM");
}

void AtEngagement::Armed(bool press, bool held) {
    AtsData& d = *data_;
    if (LeversInActiveRange()) {
        Change(kAthrActive, "A/THR state changed to ENGAGED", "->ON::TL MOVED TO CL");
    } else if (press) {
        Change(kAthrNotOn, "A/THR state changed to NOT ON :  FCU button press", "->OFF::FCU SW PRESSED");
    } else if (held) {
        Change(kAthrNotOn, "A/THR state changed to NOT ON :  Thrust Lever switch press", "->OFF::TL SW PRESSED");
    } else if (d.bothEnginesRunning && idleArrival_) {
        // Levers pulled from above CL to IDLE pass the active range, which
        // engages, and then disconnect at IDLE. The levers of the keyboard,
        // of a reset or of a new Auto T/O come to IDLE in one step and pass
        // nothing: the A/THR armed by the take-off's TOGA stayed armed on
        // the ground with the levers at IDLE, and the next lever set into
        // the active range (the spool-up's 50) engaged it in THR IDLE below
        // 20 ft, so the engines stayed at idle. They end as the pull does.
        d.lastReason = kReasonIdle;
        Change(kAthrNotOn, "A/THR state changed to  NOT ON :  Thrust Lever set to idle", "->OFF :: THR LVR IDLE");
    }
}

void AtEngagement::Active(bool press, bool held) {
    AtsData& d = *data_;
    d.lastReason = kReasonNone;
    auto reverse = [this](int e) {
        const std::int32_t w = GetField<std::int32_t>(block_, kLeverModelDetent[e]);
        return w == kMaxRev || w == kRevIdle || w == kRevRange;
    };
    if (press) {
        d.lastReason = kReasonFcuButton;
        Change(kAthrNotOn, "A/THR state changed to NOT ON : FCU button press", "->OFF :: FCU SW PRESSED");
    } else if (held) {
        d.lastReason = kReasonLeverButton;
        Change(kAthrNotOn, "A/THR state changed to NOT ON  :  Thrust Lever switch press", "->OFF :: THR LVR SW PRESSED");
    } else if (bothIdle_.Rising()) {
        d.lastReason = kReasonIdle;
        Change(kAthrNotOn, "A/THR state changed to  NOT ON :  Thrust Lever set to idle", "->OFF :: THR LVR IDLE");
    } else if (reverse(0) || reverse(1)) {
        d.lastReason = kReasonReverse;
        Change(kAthrNotOn, "A/THR state changed to  NOT ON : reverse thrust selected", "->OFF :: THR LVR REV");
    } else if ((d.detentLeft == kMct || d.detentLeft == kToga || d.detentRight == kMct || d.detentRight == kToga) &&
               d.bothEnginesRunning) {
        d.lastReason = kReasonAboveClimb;
        Change(kAthrArmed, "A/THR state changed to ARM  :  Thrust Lever above CL detent", "->ARM :: THR LVR ABOVE CL");
    } else if (d.leversToga) {
        d.lastReason = kReasonToga;
        Change(kAthrArmed, "A/THR state changed to ARM  :  Thrust Lever at TOGA detent", "->ARM :: THR LVR IN TOGA");
    }
}

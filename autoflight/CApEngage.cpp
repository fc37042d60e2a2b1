/*
 * Works out once per step whether one autopilot channel is engaged and publishes the result in the
 * shared record. Update turns the button levels into edges, refreshes the inhibit flag, runs the
 * disconnect checks and only then forms the new engaged state, so a disconnection wins over a
 * request made in the same step. That order matters, because the checks and the request test both
 * use the stored edges and the inhibit flag. Inputs come partly from the record and partly from
 * raw bytes of the block, the approach flags of the two sides among them.
 */
#include "CApEngage.h"

#include "AfcsFields.h"
#include "BlockField.h"
#include "FlightControlFields.h"
#include "GenericBlockMap.h"
#include "JoystickFields.h"
#include "LogFileClass.h"
#include "SimManager.h"

using namespace afcs_fields;

namespace {
constexpr std::size_t kStickOutOfNeutral = flight_control_fields::kStickOutOfNeutral;
constexpr std::size_t kManualTrimByte = flight_control_fields::kManualTrim;
constexpr std::size_t kComputerStatus = flight_control_fields::kComputerStatusWords;  // int32, + 24 per PRIM
constexpr std::int32_t kOperative = 4;
// The status words of the narrow body's two computers (computers 5 and 6).
constexpr std::size_t kNarrowComputerStatus[2] = {kComputerStatus + 5 * flight_control_fields::kComputerStatusStride,
                                                  kComputerStatus + 6 * flight_control_fields::kComputerStatusStride};
// The side-stick disconnect input and the two take-over push-buttons (bytes of the joystick input).
constexpr std::size_t kSideStickDisconnect = joystick_fields::kAnyApDisconnect;
constexpr std::size_t kTakeOverButton1 = joystick_fields::kStation1 + joystick_fields::kApDisconnect;
constexpr std::size_t kTakeOverButton2 = joystick_fields::kStation2 + joystick_fields::kApDisconnect;
}  // namespace

CApEngage::CApEngage()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7504 ApEngage.cpp $Revision: 1.9 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7504 ApEngage.h $Revision: 1.3 $ ") {
    ownButton_.SetBool(false);
}

bool CApEngage::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

void CApEngage::ClearEngagement() {
    data_->apEngaged = 0;
    data_->engageAux = 0;
}

void CApEngage::DisengageForInstructor() {
    // With nothing engaged this returns early, so no reason is recorded and the disengaged latch
    // stays as it was.
    if (!data_->apEngaged && !engaged_) return;
    Fire(kReposition, "A/P disc. for Reposition/Reset sim function");
    engaged_ = 0;
    data_->apEngaged = 0;
    data_->apDisengagedLatch = 1;
    disconnectWarning_ = disconnectIndicated_ = 0;
}

// The airborne timer and the detector of the disconnect buttons are not touched here and carry on
// from their present state.
void CApEngage::Reset() {
    data_->apEngaged = 0;
    data_->engageAux = 0;
    data_->apDisengagedLatch = 0;
    engaged_ = engageInhibited_ = disconnectWarning_ = lossOfDualRequest_ = disconnectIndicated_ = 0;
    otherButtonPressed_ = 0;
    // Fresh detectors are fed a released button, so that the next sample is compared with a known
    // level.
    ownButton_ = KT_Remember{};
    otherButton_ = KT_Remember{};
    ownButton_.SetBool(false);
    otherButton_.SetBool(false);
}

// Not a pure query: it also stores engageSpeedOk in the record. Pitch modes 5, 9 and 10 need a
// valid speed target; in any other mode that condition counts as met.
bool CApEngage::IsEngageAvailable() {
    const int mode = data_->pitchMode;
    data_->engageSpeedOk = mode == 5 || mode == 9 || mode == 10 ? data_->speedTargetValid : 1;
    return data_->attitudeDataValid && data_->altitudeValidCopy && data_->engagePrerequisite && data_->engageSpeedOk;
}

// On the ground, engagement is allowed only with no engine running. In the air it has to wait for
// the airborne timer.
bool CApEngage::IsEngageAllowedByPhase() { return IsOnGroundWithoutEngines() || IsAirborneConfirmed(); }

// The timer runs once per step, in Update.
bool CApEngage::IsAirborneConfirmed() { return airborneTimer_ < 0.0; }

bool CApEngage::IsEngageRequested() { return ownButtonPressed_ && IsEngageAllowedByPhase() && !engageInhibited_; }

bool CApEngage::IsStickOutOfNeutral() const { return Byte(kStickOutOfNeutral); }

// Both autopilots may stay engaged only if the other side has one of three approach flags set, the
// aircraft is capable of dual landing and the flight control computers report operative: computers
// 5 and 6 on the narrow body, the first three otherwise.
bool CApEngage::IsDualAllowed() const {
    const bool approach = Byte(ApproachFlagOf(otherSide_, kApproachGlideSlope)) ||
                          Byte(ApproachFlagOf(otherSide_, kApproachGlideSlopeArmed)) ||
                          Byte(ApproachFlagOf(otherSide_, kApproachGoAround));
    bool computers;
    if (data_->narrowBody)
        computers = GetField<std::int32_t>(block_, kNarrowComputerStatus[0]) == kOperative &&
                    GetField<std::int32_t>(block_, kNarrowComputerStatus[1]) == kOperative;
    else
        computers = GetField<std::int32_t>(block_, kComputerStatus) == kOperative &&
                    GetField<std::int32_t>(block_, kComputerStatus + flight_control_fields::kComputerStatusStride) == kOperative &&
                    GetField<std::int32_t>(block_, kComputerStatus + 2 * flight_control_fields::kComputerStatusStride) == kOperative;
    return approach && computers && data_->dualLandCapable;
}

// Only side 1 can report this, so when both channels lose the approach the right one drops and the
// left one stays. A go-around does not count as a loss.
bool CApEngage::LossOfApproach() {
    const bool loss = data_->apEngaged && side_ == 1 && Byte(ApproachFlagOf(0, kApproachApEngaged)) &&
                      Byte(ApproachFlagOf(1, kApproachApEngaged)) && !Byte(ApproachFlagOf(1, kApproachGlideSlope)) &&
                      !Byte(ApproachFlagOf(1, kApproachGlideSlopeArmed)) &&
                      data_->pitchMode != pitch_mode::kGoAround;
    if (loss) Log().Log("CApEngage::LossOfApproach Disconect Right A/P Loss of Approach");
    return loss;
}

// The reason is overwritten by each call. If several checks fire in one step, the last in the
// order of CheckDisconnect is the one that remains.
void CApEngage::Fire(Reason reason, const char* text) {
    PostMessage("%s", text);
    data_->disconnectReason = reason;
}

bool CApEngage::CheckDisconnect() {
    // The engaged state left by the previous step. It stays fixed through the pass, so an early
    // check that fires does not change how the later ones judge the channel.
    const bool e = data_->apEngaged != 0;
    bool result = false;
    // A condition that holds on after it has disconnected the autopilot
    // keeps the warning: it stays until the next engagement.
    auto warnAndIndicate = [&]() {
        if (e) disconnectWarning_ = disconnectIndicated_ = 1;
        result = result || e;
    };
    if (IsStickOutOfNeutral()) {
        Fire(kStick, "A/P disc for Joy Stick Position");
        warnAndIndicate();
    }
    if (data_->enginesRunning != 0 && data_->takeoffThrust && data_->onGround && e) {
        Fire(kTakeoffThrust, "A/P disc for T/O thrust set on ground");
        result = true;
    }
    if (engageInhibited_ && e) {
        Fire(kEngageLost, "A/P disc. from internal or input failure");
        disconnectWarning_ = disconnectIndicated_ = 1;
        result = true;
    }
    if (data_->alphaFloor) {
        Fire(kAlphaFloor, "A/P disc. from Alpha Floor being triggered");
        warnAndIndicate();
    }
    if (data_->vmoExceeded) {
        Fire(kOverspeed, "A/P disc. from VMO/MMO exceedance");
        warnAndIndicate();
    }
    if (Byte(kManualTrimByte)) {
        Fire(kManualTrim, "A/P disc. for Manual Trim");
        warnAndIndicate();
    }
    if (data_->bankOver45) {
        Fire(kBank, "A/P disc. for bank > 45 deg");
        warnAndIndicate();
    }
    if (data_->lossOfPrims) {
        Fire(kLossOfPrims, "A/P disc. for loss of PRIMs");
        warnAndIndicate();
    }
    if (LossOfApproach()) {
        Fire(kEndOfDual, "A/P disc. from end of Dual A/P mode");
        result = result || e;
    }
    // The same press engages or disengages: with the channel off this check is skipped and the
    // edge serves IsEngageRequested instead. Holding the other side's button also keeps it from
    // disconnecting.
    const bool otherPressedNow = side_ == 0 ? data_->ap2Pushbutton : data_->ap1Pushbutton;
    if (ownButtonPressed_ && !otherPressedNow && e) {
        Fire(kFcuButton, "A/P disc. from FCU switch");
        disconnectWarning_ = disconnectIndicated_ = 1;
        result = true;
    }
    if (disconnectButtons_.Rising()) {
        Fire(kDisconnectButton, "A/P disc. from joy stick disconect switch");
        if (e) data_->apDisengagedLatch = 1;
        // A press that disconnects raises the warning; a further press with the channel already
        // off sets it to 0 and so silences it.
        disconnectWarning_ = e;
        result = result || e;
    }
    if (lossOfDualRequest_) {
        Fire(kLossOfDual, "A/P disc from Loss of dual A/P mode");
        data_->apDisengagedLatch = 1;
        // The request is used up here, so one call of RequestLossOfDual disconnects once.
        lossOfDualRequest_ = 0;
        result = true;
    }
    // A reset onto the ground runs in the RESETTING state without the reposition byte.
    if (Byte(GenericBlock::kRepositionInProgress) ||
        GetField<std::int32_t>(block_, GenericBlock::kSimStateWord) == SimManager::kResetting) {
        Fire(kReposition, "A/P disc. for Reposition/Reset sim function");
        data_->apDisengagedLatch = 1;
        // Removes a warning that an earlier check may have raised in this same pass. The result is
        // true even with the channel off, which blocks engagement for as long as the reposition or
        // reset lasts.
        disconnectWarning_ = 0;
        result = true;
    }
    // Pressing the other side's button hands over to that side, unless a dual approach lets both
    // stay engaged.
    if (otherButtonPressed_ && e && !IsDualAllowed()) {
        Fire(kSwap, "A/P swap to other side");
        data_->apDisengagedLatch = 1;
        result = true;
    }
    if (CheckMinimums() && data_->pitchMode == pitch_mode::kFinal) {
        Fire(kMinimums, "A/P disc for Minimums in Non ILS approach");
        data_->apDisengagedLatch = e;
        disconnectWarning_ = e;
        result = result || e;
    }
    return result;
}

void CApEngage::Update() {
    // Done before the checks, so a latch set later in this step survives: on the next step
    // apEngaged is already 0.
    if (data_->apEngaged) data_->apDisengagedLatch = 0;
    // The timer counts down from 5 s after lift-off and must go below zero. With a dt of 1.0, the
    // fifth airborne step gives 0.0, which does not yet pass, and the sixth gives -1.0, where the
    // countdown stops.
    if (data_->onGround) airborneTimer_ = 5.0;
    else if (airborneTimer_ > -1.0) airborneTimer_ -= data_->dt;
    // Three inputs share one detector, so pressing a second button while the first is held gives
    // no new edge.
    disconnectButtons_.SetBool(Byte(kSideStickDisconnect) || Byte(kTakeOverButton1) || Byte(kTakeOverButton2));
    engageInhibited_ = !IsEngageAvailable();
    const bool own = side_ == 0 ? data_->ap1Pushbutton : data_->ap2Pushbutton;
    const bool other = side_ == 0 ? data_->ap2Pushbutton : data_->ap1Pushbutton;
    ownButton_.SetBool(own);
    ownButtonPressed_ = ownButton_.Rising();
    otherButton_.SetBool(other);
    otherButtonPressed_ = otherButton_.Rising();
    const bool disconnect = CheckDisconnect();
    // Self-holding: once engaged, the channel needs no further request and stays on until a check
    // returns true.
    engaged_ = (IsEngageRequested() || engaged_) && !disconnect;
    data_->apEngaged = engaged_;
    data_->engageAux = IsEngageAllowedByPhase();
    data_->disconnectButton = Byte(kSideStickDisconnect);
    // The level of the other button counts here, not its edge.
    if (other || data_->apEngaged) {
        disconnectWarning_ = 0;
        disconnectIndicated_ = 0;
    }
}

#include "ApMode.h"

#include <cmath>

#include "AfcsFields.h"
#include "AltAcquire.h"
#include "AltHold.h"
#include "BlockField.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "GlideSlope.h"
#include "HeadingHold.h"
#include "HeadingSelect.h"
#include "Lnav.h"
#include "Loc.h"
#include "LogFileClass.h"
#include "LvlChange.h"
#include "Srs.h"
#include "VerticalSpeed.h"

using namespace afcs_fields;
using namespace ap_component;

namespace {
constexpr double k400Ft = 121.92;
// The flight management's acceleration-altitude byte and go-around acceleration.
constexpr std::size_t kAccelerationReached = fms_target_layout::At(offsetof(FmsTargetBlock, accReached));
constexpr std::size_t kGoAroundAcceleration = fms_target_layout::At(offsetof(FmsTargetBlock, goAroundAcceleration));
// A placing onto the ground holds no mode until the channel has read the
// ground for this long, without take-off thrust, once the reset has ended;
// and no longer than the limit after it.
constexpr double kGroundSettle = 1.0;      // s
constexpr double kGroundHoldLimit = 10.0;  // s
}  // namespace

ApMode::ApMode()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7506 ApMode.cpp $Revision: 2.1 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7506 ApMode.h $Revision: 1.4 $ ") {}

bool ApMode::Byte(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }
bool ApMode::TrackFpa() const { return Byte(kTrackFpaReference); }

void ApMode::Reset() {
    data_->pitchMode = 0;
    data_->lateralMode = 0;
}

// A reset puts the aircraft elsewhere, level at its altitude and speed (or on
// its wheels): no mode armed or flown for the flight before applies there.
// While it runs the approach and every armed mode but NAV (the plan's, which
// the repositions onto the plan fly on, unless the reset does not keep it)
// are cleared (a NAV engaged where the reposition holds HDG is armed, see
// HoldHeadingForReset); in the air an approach,
// runway or go-around lateral mode becomes HDG (TRK), and every vertical mode
// but the altitude holds and the managed one becomes ALT, holding the
// altitude at which it is engaged (no capture offset); on the ground both are
// none, as the flight directors give them there. The vertical mode is engaged
// again at every step of the reset and at the first step after it, so that
// its target is the new aircraft's, not the one it had before.
void ApMode::FollowReset(bool resetting, bool toGround, bool keepNav) {
    resetting_ = resetting;
    if (!resetting) return;
    if (!toGround) groundHold_ = 0;
    if (allOff_) return;
    ApChannelData& d = *data_;
    d.pitchArmed = 0;
    if (d.lateralArmed != lateral_mode::kNav || !keepNav) d.lateralArmed = 0;
    approachArmed_ = approachActive_ = 0;
    rollOutLatch_ = 0;
    if (toGround) {
        d.pitchMode = d.lateralMode = 0;
    } else {
        const int lm = d.lateralMode;
        if (IsLateralApproach(lm) || lm == lateral_mode::kRunway || lm == lateral_mode::kRunwayTrack ||
            lm == lateral_mode::kGoAroundTrack || (lm == lateral_mode::kNav && !keepNav))
            d.lateralMode = HdgOrTrk();
        const int pm = d.pitchMode;
        if (pm != pitch_mode::kAltHold && pm != pitch_mode::kAltHoldButton && pm != pitch_mode::kManaged)
            d.pitchMode = pitch_mode::kAltHold;
        d.altCaptureOffset = 0.0;
    }
    reengage_ = 1;
}

// On the ground the flight directors show no mode engaged, and armed only
// what the plan arms there (CLB and NAV). After the instructor's placing, the
// reset's steps and the first after it still read the air (the air data, the
// gear and the vertical speed computed before the aircraft was moved), where
// a climb close to the FCU altitude captured ALT* again; and the thrust
// levers it puts at idle take a few steps to leave a take-off detent, where
// SRS engaged again on the wheels. Nothing on the ground leaves either mode,
// and both stood there. The mode logic runs on (the plan's arming on the
// ground comes as on any ground), but no mode is engaged, nor any other
// armed, until the channel has read the aircraft on the ground without
// take-off thrust for a second, or take-off thrust set again after it left
// (an Auto T/O at once, whose SRS is the new take-off's). A placing with the
// levers kept at take-off thrust (Auto T/O pressed again on its roll) has
// none of this: its reset clears the modes at its step and SRS engages again.
void ApMode::PutOnGround() {
    ApChannelData& d = *data_;
    d.pitchMode = d.lateralMode = d.pitchArmed = 0;
    if (d.lateralArmed != lateral_mode::kNav) d.lateralArmed = 0;
    approachArmed_ = approachActive_ = 0;
    rollOutLatch_ = 0;
    groundHold_ = 1;
    groundHoldTime_ = groundSettled_ = 0.0;
    leversLeftTakeoff_ = 0;
}

void ApMode::HoldForGround() {
    if (!groundHold_) return;
    ApChannelData& d = *data_;
    bool takeoffAgain = false;
    if (!resetting_) {
        groundHoldTime_ += d.dt;
        groundSettled_ = d.onGround && !d.takeoffThrust ? groundSettled_ + d.dt : 0.0;
        takeoffAgain = leversLeftTakeoff_ && d.onGround && d.takeoffThrust;
        if (!d.takeoffThrust) leversLeftTakeoff_ = 1;
    }
    if (groundSettled_ >= kGroundSettle || takeoffAgain || groundHoldTime_ >= kGroundHoldLimit) {
        groundHold_ = 0;
        return;
    }
    d.pitchMode = d.lateralMode = 0;
    if (d.pitchArmed != pitch_mode::kManaged) d.pitchArmed = 0;
    if (d.lateralArmed != lateral_mode::kNav) d.lateralArmed = 0;
    approachArmed_ = 0;
}

// The change flags and the modes of the step before, as every step ends with them.
void ApMode::NoteModeChanges() {
    ApChannelData& d = *data_;
    d.pitchModeChanged = d.pitchMode != lastPitchMode_;
    if (d.pitchModeChanged) d.previousPitchMode = lastPitchMode_;
    d.lateralModeChanged = d.lateralMode != lastLateralMode_;
    if (d.lateralModeChanged) d.previousLateralMode = lastLateralMode_;
    lastPitchMode_ = d.pitchMode;
    lastLateralMode_ = d.lateralMode;
    lastPitchArmed_ = d.pitchArmed;
    lastLateralArmed_ = d.lateralArmed;
}

int ApMode::GetTraceValue(int mode) const {
    if (mode == 10) return goAroundTrace_;
    if (mode == 2 || mode == 6 || mode < 0 || mode > 13) return -1;
    return otherTrace_;
}

void ApMode::CancelApproach(bool keepLateral) {
    if (below400_) return;
    ApChannelData& d = *data_;
    if (IsVerticalApproach(d.pitchMode)) d.pitchMode = VsOrFpa();
    approachArmed_ = approachActive_ = 0;
    if (!keepLateral && IsLateralApproach(d.lateralMode)) d.lateralMode = HdgOrTrk();
}

bool ApMode::ManagedVerticalCondition(bool pushed) const {
    const ApChannelData& d = *data_;
    return (pushed && d.lateralMode == lateral_mode::kNav) ||
           (d.pitchArmed == pitch_mode::kManaged && Byte(kAccelerationReached) && d.lateralMode == lateral_mode::kNav);
}

void ApMode::Iterate() {
    ApChannelData& d = *data_;
    const double ra = d.radioAltitudeValid ? d.radioAltitude : 1524.0;
    below400_ = ra < k400Ft;
    if (!d.takeoffThrust && d.timeInAir > 30.0) goAroundCapable_ = 1;
    if (d.timeOnGround > 30.0) goAroundCapable_ = 0;

    const bool anyOn = Byte(kFdEngaged) || Byte(kFdEngaged + 1) || Byte(afcs_fields::kAutopilot1Engaged) ||
                       Byte(afcs_fields::kAutopilot2Engaged) || d.apEngaged;
    if (allOff_) {
        if (anyOn) {
            allOff_ = 0;
            firstEngagement_ = 1;
        }
    } else {
        allOff_ = !anyOn;
    }
    if (allOff_) {
        d.pitchMode = d.pitchArmed = d.lateralMode = d.lateralArmed = 0;
        d.pitchModeChanged = d.lateralModeChanged = 0;
        firstEngagement_ = approachArmed_ = approachActive_ = 0;
        lastPitchMode_ = lastLateralMode_ = 0;
        return;
    }
    if (firstEngagement_) {
        if (d.onGround) {
            d.pitchMode = d.lateralMode = 0;
        } else {
            d.lateralMode = HdgOrTrk();
            d.pitchMode = VsOrFpa();
        }
        d.pitchModeChanged = d.lateralModeChanged = 1;
        if (d.pitchMode != lastPitchMode_) d.previousPitchMode = lastPitchMode_;
        if (d.lateralMode != lastLateralMode_) d.previousLateralMode = lastLateralMode_;
        lastPitchMode_ = d.pitchMode;
        lastLateralMode_ = d.lateralMode;
        lastReference_ = TrackFpa();
        approachArmed_ = approachActive_ = firstEngagement_ = 0;
        return;
    }

    auto* loc = Component<Loc>(d, kLocalizer);
    auto* gs = Component<GlideSlope>(d, kGlideSlope);
    auto* altHold = Component<AltHold>(d, kAltHold);
    auto* vs = Component<VerticalSpeed>(d, kVerticalSpeed);
    auto* lvl = Component<LvlChange>(d, kLevelChange);
    auto* srs = Component<Srs>(d, kTakeOffGoAround);
    auto* lnav = Component<Lnav>(d, kLateralNav);
    auto* hdgSel = Component<HeadingSelect>(d, kHeadingSelect);
    auto* trackHold = Component<HeadingHold>(d, kHeadingHold);
    auto* acquire = Component<AltAcquire>(d, kAltAcquire);

    // 1. Push-buttons of the FCU record copy.
    apprButton_.SetBool(Byte(kApprPushButton));
    apprPushed_ = apprButton_.Rising();
    locButton_.SetBool(Byte(kLocPushButton));
    locPushed_ = locButton_.Rising();

    // 2. APPR.
    if (apprPushed_) {
        if (d.approachType == 3) {
            if (d.pitchArmed == 13 || d.pitchMode == 13 || d.lateralArmed == 13 || d.lateralMode == 13) {
                if (d.pitchArmed == 13) d.pitchArmed = 0;
                if (d.lateralArmed == 13) d.lateralArmed = 0;
                CancelApproach(false);
            } else {
                d.pitchArmed = 13;
                d.lateralArmed = 13;
            }
        } else {
            if (!lateralApproachOrNone_) loc->Reset();
            // One push arms LOC and G/S, the next disarms them.
            if (approachArmed_) {
                approachArmed_ = 0;
                CancelApproach(false);
                if (d.lateralArmed == lateral_mode::kLoc) d.lateralArmed = 0;
                if (d.pitchArmed == pitch_mode::kGlideSlope) d.pitchArmed = 0;
            } else if (loc->IsAvailable() && gs->IsValid() && d.radioAltimeter1Powered) {
                approachArmed_ = 1;
            }
        }
    }
    // 3. LOC.
    if (locPushed_) {
        loc->Reset();
        if (d.lateralArmed == lateral_mode::kLoc && d.pitchArmed != pitch_mode::kGlideSlope)
            d.lateralArmed = 0;
        else if (loc->IsAvailable())
            d.lateralArmed = lateral_mode::kLoc;
        if (!below400_) {
            if (IsVerticalApproach(d.pitchMode)) d.pitchMode = VsOrFpa();
            if (d.pitchArmed == pitch_mode::kGlideSlope) d.pitchArmed = 0;
            approachArmed_ = 0;
        }
    }
    // 4, 5. ALT HOLD push-button and V/S knob push.
    if (d.altHoldButton && altHold->IsAvailable()) d.pitchMode = pitch_mode::kAltHoldButton;
    if (d.vsKnobPushed && altHold->IsAvailable()) {
        CancelApproach(true);
        d.vsEngagedByPush = 1;
        d.pitchMode = VsOrFpa();
    }
    // 6. V/S engagement.
    {
        const double above = d.fcuAltitude - d.baroAltitude;
        const int pm = d.pitchMode;
        const int code = d.verticalFmaCode;
        const bool climbing = code == 1 || code == 3;
        const bool descending = code == 2 || code == 4;
        const bool levelLike = pm == pitch_mode::kLevelChange || pm == pitch_mode::kManaged;
        const bool trigger =
            d.vsKnobPulled ||
            (pm == pitch_mode::kAltAcquire && std::fabs(d.fcuSelectedAltitude - d.altAtCapture) > 76.2) ||
            (levelLike && climbing && !(above >= 15.24)) || (levelLike && descending && above > 15.24) ||
            (d.timeInAir > 5.0 && d.timeInAir < 7.0 && pm == pitch_mode::kNone) ||
            (code == 2 && !d.altitudeManaged);
        if (std::fabs(above) >= 15.24 && pm != pitch_mode::kGlideSlopeCapture && vs->IsVerticalSpeedValid() && trigger)
            d.pitchMode = VsOrFpa();
    }
    // 7. The approach test of the level-change and altitude-knob steps; the
    // APPR arm itself stays as the push-button left it.
    const bool approachModeArmed = d.pitchArmed == pitch_mode::kGlideSlope || d.pitchArmed == pitch_mode::kFinal;
    // 8. Level change.
    {
        const int pm = d.pitchMode;
        const double acceleration = GetFiniteField<float>(block_, kGoAroundAcceleration, 0.0f);
        const bool request =
            d.altKnobPulled ||
            ((pm == pitch_mode::kTakeOff || pm == pitch_mode::kGoAround) && d.fcuSpeed != lastFcuSpeed_ &&
             !d.speedManaged) ||
            (pm == pitch_mode::kManaged && d.lateralMode != lateral_mode::kNav) ||
            (pm == pitch_mode::kGoAround && d.enginesRunning == 2 && acceleration > 0.0 && d.baroAltitudeValid &&
             d.baroAltitude > acceleration);
        if (request && lvl->IsAvailable() && lvl->IsAltitudeChangeLarge()) {
            if (approachModeArmed) d.pitchMode = pitch_mode::kLevelChange;
            else d.pitchArmed = pitch_mode::kLevelChange;
        }
        lastFcuSpeed_ = d.fcuSpeed;
    }
    // 9. Altitude knob pushed.
    if (d.altKnobPushed) {
        if (approachModeArmed) {
            if (ManagedVerticalCondition(true)) d.pitchMode = pitch_mode::kManaged;
        } else {
            d.pitchArmed = pitch_mode::kManaged;
        }
    }
    // 10, 11. Heading knob.
    if (d.hdgKnobPushed && d.lateralArmed != lateral_mode::kNav && lnav->IsFmsValid())
        d.lateralArmed = lateral_mode::kNav;
    if (d.hdgKnobPulled && hdgSel->IsAvailable()) {
        if (!(IsVerticalApproach(d.pitchMode) && below400_)) {
            if (IsVerticalApproach(d.pitchMode)) {
                d.pitchMode = VsOrFpa();
                d.lateralMode = HdgOrTrk();
                approachArmed_ = approachActive_ = 0;
            } else if (IsLateralApproach(d.lateralMode)) {
                d.lateralMode = HdgOrTrk();
                approachArmed_ = approachActive_ = 0;
            } else {
                d.lateralMode = HdgOrTrk();
            }
        }
    }
    // 12, 13. Take-off and the runway modes.
    if (d.onGround && d.takeoffThrust && srs->IsAvailable()) d.pitchMode = pitch_mode::kTakeOff;
    if (d.pitchMode == pitch_mode::kTakeOff && d.lateralMode != lateral_mode::kNav && d.lateralMode != lateral_mode::kHeading) {
        if (!d.radioAltitudeValid || d.radioAltitude > 9.144) {
            if (d.lateralMode == lateral_mode::kRunway && trackHold->IsTrackValid()) d.lateralMode = lateral_mode::kRunwayTrack;
        } else if (srs->IsTakeOffAvailable() && d.locValid && std::fabs(d.locDeviation) < 0.445 &&
                   std::fabs(std::remainder(d.ilsCourse - d.heading, 360.0)) < 20.0) {
            d.lateralMode = lateral_mode::kRunway;
        }
    }
    // 14. Go-around.
    {
        int passed = 0;
        const bool conditions[6] = {goAroundCapable_ != 0, d.pitchMode != pitch_mode::kTakeOff, !(d.timeOnGround > 30.0),
                                    !d.cleanConfig, srs->IsGoAroundAvailable(), d.togaThrust != 0};
        bool all = true;
        for (bool c : conditions) {
            if (!c) {
                all = false;
                break;
            }
            ++passed;
        }
        goAroundTrace_ = passed;
        goAround_.SetBool(all);
        if (goAround_.Rising()) {
            d.pitchMode = pitch_mode::kGoAround;
            d.lateralMode = lateral_mode::kGoAroundTrack;
            approachArmed_ = approachActive_ = 0;
            d.lateralArmed = 0;
        }
    }
    // 15. Lateral armed modes. NAV armed stays armed through a reset, which
    // holds HDG (or TRK) at each of its steps: engaged there, NAV was taken
    // back to HDG at the next step and was neither armed nor engaged after it.
    if (d.lateralArmed == lateral_mode::kNav) {
        if (!resetting_ && lnav->CanEngage()) {
            d.lateralMode = lateral_mode::kNav;
            d.lateralArmed = 0;
        }
    } else if (d.lateralArmed == lateral_mode::kLoc) {
        if (loc->ShouldCapture(d.lateralArmed != lastLateralArmed_)) {
            d.lateralMode = lateral_mode::kLocCapture;
            d.lateralArmed = 0;
        }
    } else if (d.lateralArmed == lateral_mode::kApproachNav) {
        if (lnav->CanEngage()) {
            d.lateralMode = lateral_mode::kApproachNav;
            d.lateralArmed = 0;
        }
    }
    lateralApproachOrNone_ = d.lateralMode == 8 || d.lateralMode == 7 || d.lateralMode == 0;
    if (approachArmed_ && !lateralApproachOrNone_) d.lateralArmed = lateral_mode::kLoc;
    // 16. Pitch armed modes.
    switch (d.pitchArmed) {
        case pitch_mode::kAltHold:
            if (d.pitchMode == pitch_mode::kAltAcquire) d.pitchArmed = 0;
            break;
        case pitch_mode::kLevelChange:
            d.pitchMode = pitch_mode::kLevelChange;
            d.pitchArmed = pitch_mode::kAltHold;
            break;
        case pitch_mode::kGlideSlope:
            if (gs->ShouldCapture()) {
                d.pitchMode = pitch_mode::kGlideSlopeCapture;
                d.pitchArmed = 0;
            } else if (!approachArmed_) {
                d.pitchArmed = 0;
            }
            break;
        case pitch_mode::kFlare:
            if ((d.pitchMode == 6 || d.pitchMode == 7) && d.radioAltitude < 15.24) {
                d.pitchMode = pitch_mode::kFlare;
                d.pitchArmed = 0;
            }
            break;
        case pitch_mode::kManaged:
            if (ManagedVerticalCondition(false)) {
                d.pitchMode = pitch_mode::kManaged;
                d.pitchArmed = 0;
            }
            break;
        case pitch_mode::kFinal:
            if (d.finalApproachAvailable) {
                d.pitchMode = pitch_mode::kFinal;
                d.pitchArmed = 0;
            }
            break;
        default: break;
    }
    {
        const int pm = d.pitchMode;
        if (approachArmed_ && pm != 0 && pm != 6 && pm != 7 && pm != 8 && pm != 9 && pm != 10)
            d.pitchArmed = pitch_mode::kGlideSlope;
    }
    if (d.pitchArmed != lastPitchArmed_) {
        char from[16], to[16];
        GetPitchModeName(lastPitchArmed_, from, sizeof from);
        GetPitchModeName(d.pitchArmed, to, sizeof to);
        Log().Log("A/P : PITCH ARM Mode change from %s to %s", from, to);
    }
    // 17. Altitude capture.
    {
        const int pm = d.pitchMode;
        const bool excluded = pm == 4 || pm == 3 || pm == 11 || pm == 6 || pm == 7 || pm == 13 ||
                              (pm == 12 && GetField<std::int32_t>(block_, kAltitudeSource) != 0);
        if (!excluded && acquire->ShouldCapture()) {
            d.pitchMode = pitch_mode::kAltAcquire;
            if (d.pitchArmed != 7 && d.pitchArmed != 13) d.pitchArmed = 0;
        }
        if (d.pitchMode == pitch_mode::kAltAcquire && acquire->IsCaptureComplete()) d.pitchMode = pitch_mode::kAltHold;
    }
    // 17a. Held at none after a placing onto the ground.
    HoldForGround();
    // 18. Change flags.
    NoteModeChanges();
    if (reengage_) {
        d.pitchModeChanged = 1;
        reengage_ = resetting_;
    }
    // 19, 20.
    approachActive_ = d.pitchMode == 6 || d.pitchMode == 7 || d.pitchMode == 8 || d.lateralMode == 7 || d.lateralMode == 8;
    UpdateYawMode();
    // 21. Reference change.
    const std::uint8_t reference = TrackFpa();
    if (reference != lastReference_) {
        if (reference) {
            if (d.pitchMode == 1) d.pitchMode = 2;
            if (d.lateralMode == 1) d.lateralMode = 3;
        } else {
            if (d.pitchMode == 2) d.pitchMode = 1;
            if (d.lateralMode == 3) d.lateralMode = 1;
        }
    }
    lastReference_ = reference;
    // 22. End of the final approach.
    if (d.pitchMode == pitch_mode::kFinal && CheckMinimums()) {
        d.pitchMode = VsOrFpa();
        d.lateralMode = HdgOrTrk();
    }
}

void ApMode::UpdateYawMode() {
    ApChannelData& d = *data_;
    d.yawMode = 0;
    if (d.lateralMode == lateral_mode::kRunway) {
        d.yawMode = 3;
        rollOutLatch_ = 0;
    }
    if (!approachActive_ || !d.radioAltitudeValid || d.togaThrust) {
        rollOutLatch_ = 0;
        return;
    }
    alignHeight_ = d.narrowBody ? 9.144 : 12.192;
    rollOutLatch_ = d.onGround || rollOutLatch_;
    if (d.radioAltitude < alignHeight_ && !rollOutLatch_) d.yawMode = 1;
    if (rollOutLatch_) d.yawMode = 2;
}

// The alert modes of the GPWS computer: modes 1 to 5 with mode 4 as TOO LOW
// GEAR, TOO LOW FLAPS and TOO LOW TERRAIN, over the envelopes of the lines.
// In each function the first check that applies ends it.
#include <cmath>

#include "BlockField.h"
#include "CGpwc.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

namespace {
constexpr double k1250Feet = 381.0;     // m
constexpr double k1500Feet = 457.2;
constexpr double k1000Feet = 304.8;
constexpr double k500Feet = 152.4;
constexpr double k245Feet = 74.676;
constexpr double k100Feet = 30.48;
constexpr double k10Feet = 3.048;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMode2ClosureFloor = 609.6;  // ft/min
constexpr double kMode2Gain = 91.44;          // m, 300 ft of altitude gained clears mode 2
}  // namespace

// Each step runs the modes in a fixed order. The self test returns before sounds or latches are
// touched, while leaving the window cancels all sounds and restarts the mode 2 time.
void CGpwc::RunModes() {
    if (selfTestActive_) return;
    if (!inWindow_) {
        CancelAllSounds();
        mode2Timer_ = 0.0;
        return;
    }
    const std::int32_t phase = GetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase);
    // The cancel comes before the modes run, so an alert that still applies in the new phase is
    // requested again in this same step.
    if (phase != lastPhase_) CancelAllSounds();
    if (phase == 8)
        for (std::uint8_t& latch : inhibit_) latch = 0;
    if (phase >= 0 && phase <= 8) {
        if (Mode3()) warningActive_ = true;
        TooLowTerrain();
        if (Mode1()) warningActive_ = true;
        // The three results go into locals so that each function runs in every pass; calls joined
        // by || would skip the later ones after a true. TooLowGear must come before TooLowFlaps,
        // which gives way when sound_ is already kTooLowGear.
        const bool mode2 = Mode2();
        const bool gear = TooLowGear();
        const bool flaps = TooLowFlaps();
        if (mode2 || gear || flaps) {
            warningActive_ = true;
            modeCaution_[kMode4] = true;
        }
        Mode5();
    }
    // Modes 1 and 2 both request kPullUp but cancel only their own caution sound, so it is dropped
    // here, once warningActive_ is not set.
    if (!warningActive_) CancelSound(kPullUp);
    lastPhase_ = phase;
}

bool CGpwc::Mode1() {
    const double H = in_.radioHeight;
    const double h = radioHeightFeet_;
    if (!in_.radioHeightValid || H > kWindowHigh) {
        CancelSound(kSinkRate);
        return false;
    }
    if (IsSoundInhibited(kSinkRate)) return false;
    if (takeOffOrGoAround_ || smallAngle_ || !in_.verticalSpeedValid) {
        CancelSound(kSinkRate);
        return false;
    }
    // Descent counts positive downwards, as the lines expect: a verticalSpeed of -5 gives 5 *
    // kFeetPerMinute.
    const double descent = 0.0 - in_.verticalSpeed * kFeetPerMinute;
    bool sinkRate = false;
    bool pullUp = false;
    // Outside 10 to 2450 ft both flags stay false, which ends in the cancel below. Both limits
    // belong to the tested range.
    if (h <= 2450.0 && h >= 10.0) {
        sinkRate = h < lines_[kL1s].GetY(descent);
        pullUp = h < lines_[kL1p].GetY(descent);
    }
    if (pullUp) RequestSound(kPullUp);
    else if (sinkRate) RequestSound(kSinkRate);
    else CancelSound(kSinkRate);
    modeCaution_[kMode1] = sinkRate;
    modeWarning_[kMode1] = pullUp;
    return sinkRate || pullUp;
}

// The condition must last: TERRAIN needs more than 1 s on mode2Timer_, PULL UP more than 6 s. A
// step without the condition sets the timer back to zero.
bool CGpwc::Mode2() {
    const double H = in_.radioHeight;
    const double h = radioHeightFeet_;
    if (!in_.radioHeightValid) {
        CancelSound(kTerrain);
        mode2Timer_ = 0.0;
        return false;
    }
    if (H > kWindowHigh) {
        CancelSound(kTerrain);
        return false;
    }
    if (IsSoundInhibited(kTerrain)) return false;
    const double closure = 0.0 - heightRateFpm_;
    bool condition = false;
    if (closure >= kMode2ClosureFloor) {
        if (landingFlaps_) condition = h < lines_[kL2b].GetY(closure) && H < k1250Feet;
        else if (H >= k1250Feet)
            condition = h < lines_[kL2a].GetY(closure) && H < kMetresPerFoot * lines_[kL2u].GetY(airspeedKnots_);
        else condition = h < lines_[kL2b].GetY(closure);
    }
    if (condition && smallAngle_) {
        mode2Timer_ += dt_;
        // The reference follows the altitude only in the first 0.2 s and is then held. If the
        // condition begins at 1000 m, the aircraft must climb above 1091.44 m to clear the alert.
        if (mode2Timer_ < 0.2) mode2Reference_ = in_.baroAltitude + kMode2Gain;
    } else {
        mode2Timer_ = 0.0;
        mode2PullUp_ = false;
    }
    if (mode2Timer_ > 1.0) mode2Terrain_ = true;
    if (mode2Timer_ > 6.0) mode2PullUp_ = true;
    // mode2Terrain_ outlives the condition and is cleared by this altitude gain, whereas
    // mode2PullUp_ also falls as soon as the condition ends.
    if (in_.baroAltitude > mode2Reference_) mode2Terrain_ = mode2PullUp_ = false;
    if (mode2PullUp_) RequestSound(kPullUp);
    else if (mode2Terrain_) RequestSound(kTerrain);
    else CancelSound(kTerrain);
    modeCaution_[kMode2] = modeWarning_[kMode2] = false;
    return mode2Terrain_ || mode2PullUp_;
}

bool CGpwc::Mode3() {
    const double H = in_.radioHeight;
    if (!in_.verticalSpeedValid || !in_.radioHeightValid || H > k1500Feet || H < k10Feet) {
        CancelSound(kDontSink);
        return false;
    }
    if (IsSoundInhibited(kDontSink)) return false;
    if (!takeOffOrGoAround_ || radioHeightFeet_ < 100.0) {
        CancelSound(kDontSink);
        return false;
    }
    // The reference moves with the height while climbing and stays put otherwise, so it marks
    // where the descent began. From 300 m down to 290 m, 10 m are lost; any new climb starts the
    // count afresh.
    if (in_.verticalSpeed > 0.0) mode3Reference_ = H;
    const double lost = (mode3Reference_ - H) * kFeetPerMetre;
    const bool dontSink = radioHeightFeet_ < lines_[kL3].GetY(lost);
    if (dontSink) RequestSound(kDontSink);
    else CancelSound(kDontSink);
    modeCaution_[kMode3] = dontSink;
    modeWarning_[kMode3] = false;
    return dontSink;
}

bool CGpwc::TooLowGear() {
    if (IsSoundInhibited(kTooLowGear)) return false;
    // Up to 190 kt and 152.4 m, with the computer armed, the gear state alone decides the alert.
    if (takeOffOrGoAround_ || !airborneArmed_ || !in_.radioHeightValid || airspeedKnots_ > 190.0 ||
        in_.radioHeight > k500Feet) {
        CancelSound(kTooLowGear);
        return false;
    }
    if (gearNotDown_) RequestSound(kTooLowGear);
    else CancelSound(kTooLowGear);
    return gearNotDown_;
}

// tooLowFlapsReason_ records how far the checks got: 0 for inhibited, 1 to 6 for the row that
// ended it, 7 when the flaps themselves decided. At 170 kt with the first four rows false it is 5.
bool CGpwc::TooLowFlaps() {
    tooLowFlapsReason_ = 0;
    if (IsSoundInhibited(kTooLowFlaps)) return false;
    // Each row's check ends the function with the sound cancelled.
    const bool ends[6] = {flapModeOffCopy_,        !airborneArmed_,        sound_ == kTooLowGear,
                          !in_.radioHeightValid,   airspeedKnots_ > 159.0, in_.radioHeight > k245Feet};
    for (int row = 0; row < 6; ++row) {
        tooLowFlapsReason_ = row + 1;
        if (ends[row]) {
            CancelSound(kTooLowFlaps);
            return false;
        }
    }
    tooLowFlapsReason_ = 7;
    const bool alert = !landingFlaps_;
    if (alert) RequestSound(kTooLowFlaps);
    else CancelSound(kTooLowFlaps);
    return alert;
}

bool CGpwc::TooLowTerrain() {
    if (IsSoundInhibited(kTooLowTerrain) || takeOffOrGoAround_ || !airborneArmed_ || !in_.airspeedValid) {
        CancelSound(kTooLowTerrain);
        return false;
    }
    const double H = in_.radioHeight;
    const double h = radioHeightFeet_;
    bool gearUp = false;
    if (!landingFlaps_ && gearNotDown_ && H >= k500Feet && H <= k1000Feet && airspeedKnots_ >= 190.0)
        gearUp = h < lines_[kL4a].GetY(airspeedKnots_) || airspeedKnots_ > 250.0;
    bool configuration = false;
    // The two flags are equal when exactly one of gear and flaps is set for landing: flaps without
    // gear, or gear without flaps.
    if (landingFlaps_ == gearNotDown_ && airspeedKnots_ >= 159.0) configuration = h < lines_[kL4b].GetY(airspeedKnots_);
    const bool alert = gearUp || configuration;
    if (alert) RequestSound(kTooLowTerrain);
    else CancelSound(kTooLowTerrain);
    return alert;
}

bool CGpwc::Mode5() {
    const double H = in_.radioHeight;
    if (!in_.radioHeightValid || !in_.glideSlopeValid || panel_.glideSlopeModeOff || gearNotDown_) {
        glideSlopeCancelled_ = false;
        CancelSound(kGlideSlope);
        return false;
    }
    if (IsSoundInhibited(kGlideSlope)) return false;
    if (takeOffOrGoAround_) {
        CancelSound(kGlideSlope);
        return false;
    }
    if (H > k1000Feet || H < k100Feet) {
        glideSlopeCancelled_ = false;
        CancelSound(kGlideSlope);
        return false;
    }
    // After scaling, the limit of -1.25 corresponds to a glideSlope of -0.5; exactly -0.5 still
    // goes on to the line test.
    const double d = in_.glideSlope * 2.5;
    if (d > -1.25) {
        CancelSound(kGlideSlope);
        return false;
    }
    const bool inside = radioHeightFeet_ > lines_[kL5].GetY(d);
    // The button counts only while the alert condition holds. The cancellation then lasts until
    // the height leaves 30.48 to 304.8 m, the gear is not down, the mode is switched off or an
    // input turns invalid.
    if (inside && gpwsButton_) glideSlopeCancelled_ = true;
    const bool alert = inside && !glideSlopeCancelled_;
    if (alert) RequestSound(kGlideSlope);
    else CancelSound(kGlideSlope);
    modeCaution_[kMode5] = alert;
    modeWarning_[kMode5] = false;
    return alert;
}

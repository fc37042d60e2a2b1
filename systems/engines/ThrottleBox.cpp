/*
 * Moves two lever angles held in a shared memory block and publishes them to each engine's lever
 * area. Iterate picks one mode for both levers, then per engine reads the raw input, runs that
 * mode's lever method and writes the result; detents and hold flags follow once both levers are
 * done. AutothrustLever and PilotLever work as a pair through driving_, hold_ and snapshot_: the
 * first records where the raw levers stood, the second compares against that to decide whether the
 * pilot has taken over.
 */
#include "ThrottleBox.h"

#include <cmath>

#include "AutoThrustFields.h"
#include "ConfigControl.h"
#include "EngineBlock.h"
#include "FiniteField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "JoystickLeverFields.h"
#include "ThrottleBoxOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {
using namespace engine_block;
using namespace joystick_lever_fields;
constexpr std::size_t kTrimByte = GenericBlock::kFlightModelOutputArea + offsetof(FlightModelOutputArea, throttleTrim);
constexpr std::size_t kTrimRate = GenericBlock::kFlightModelOutputArea + offsetof(FlightModelOutputArea, throttleTrimValue);
// The first byte of the record is set once, in the constructor; the word two bytes later carries
// the settled answer and is written only during a reposition.
constexpr std::size_t kResetAckTakingPart =
    GenericBlock::kResetAckArea + GenericBlock::kResetAckRecordSize * ThrottleBox::kResetAckRecord;
constexpr std::size_t kResetAckReady = GenericBlock::ResetAckWord(ThrottleBox::kResetAckRecord);
static_assert(kTrimByte == 43336 && kTrimRate == 43344);
static_assert(kResetAckTakingPart == 3650 && kResetAckReady == 3652);

constexpr double kSettleBand = 0.1;  // N1 washout, percent
constexpr double kHoldTolerance = 2.0;  // TLA the pilot must move a held lever by
// Lies so far from a real lever input that the movement test in PilotLever stays exceeded for a
// released lever.
constexpr double kReleased = -9999.999;  // snapshot of a lever the pilot took
}  // namespace

void ThrottleBox::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ThrottleBox",
                        {"%Z% ThrottleBox KT-P-0023-01 ThrottleBox.cpp $Revision: 1.4 $ ",
                         "%Z% ThrottleBox KT-P-0023-01 ThrottleBox.h $Revision: 1.2 $ ",
                         "%Z% ThrottleBox KT-P-0023-01 ThrottleBoxOut.h $Revision: 1.1 $ "});
}

ThrottleBox::ThrottleBox(void* block)
    : block_(static_cast<unsigned char*>(block)),
      settleFilter_{EngineeringFilter(EngineeringFilter::kWashout, 1.0, 1.0),
                    EngineeringFilter(EngineeringFilter::kWashout, 1.0, 1.0)} {
    for (FilterRecord& r : settle_) r = {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.1};
    if (!block_) return;
    for (int e = 0; e < 2; ++e) {
        LeverArea* a = lever_fields::Area(block_, e);
        a->angle = 0.0;
        a->upperStop = 100.0;
        a->lowerStop = 0.0;
    }
    block_[kResetAckTakingPart] = 1;
}

void ThrottleBox::Initialise() { RegisterRevisions(); }

// Bands include their end points and the ranges between them do not, so 63.0 is kClimb and 63.5 is
// kClimbToMct.
std::int32_t ThrottleBox::DetentOf(double x) {
    using namespace lever_fields;
    if (x >= -31.0 && x <= -29.0) return kFullReverse;
    if (x >= -11.0 && x <= -9.0) return kReverseIdle;
    if (x >= -3.0 && x <= 3.0) return kIdle;
    if (x > 3.0 && x < 57.0) return kIdleToClimb;
    if (x >= 57.0 && x <= 63.0) return kClimb;
    if (x > 63.0 && x < 77.0) return kClimbToMct;
    if (x >= 77.0 && x <= 81.0) return kMct;
    if (x > 81.0 && x < 98.0) return kMctToToga;
    if (x >= 98.0 && x <= 100.0) return kToga;
    // Takes what the two reverse bands above left over: below -31, between -29 and -11, and
    // between -9 and -3.
    if (x < -3.0) return kReverseRange;
    if (x > 100.0) return kAboveToga;
    return kIdle;  // not a number
}

// An input that is not finite is replaced by this engine's previous raw value, so raw_ stays a
// usable number.
double ThrottleBox::RawInput(int e) const {
    return FiniteOr(Double(block_, Byte(block_, kJoystickLeverAssigned) ? JoystickLever(e) : CockpitLever(e)), raw_[e]);
}

void ThrottleBox::Iterate(double dt) {
    // A frozen step returns before the request byte is cleared, so a pending lever setting waits
    // for the freeze to end.
    if (!block_ || Byte(block_, GenericBlock::kTotalFreeze)) return;
    autothrustEngaged_ = block_[autothrust_fields::kEngaged];
    dt_ = FiniteOr(dt);

    previousMode_ = mode_;
    // The order is the priority: trim beats autothrust, which beats a lever setting. A request
    // that arrives under trim or autothrust is still cleared below, without moving the levers.
    if (Byte(block_, kTrimByte)) mode_ = kTrim;
    else if (autothrustEngaged_) mode_ = kAutothrust;
    else if (Byte(block_, GenericBlock::kLeverSettingRequest)) mode_ = kLeverSetting;
    else mode_ = kPilot;

    const bool repositioning = Byte(block_, GenericBlock::kRepositionInProgress);
    bool settled = true;
    for (int e = 0; e < 2; ++e) {
        raw_[e] = RawInput(e);
        UpdateLever(e);
        WriteLeverArea(e);
        // The filter in IsSettled advances only while a reposition runs, and both engines are
        // tested even when the first has failed.
        if (repositioning && !IsSettled(e)) settled = false;
    }
    if (repositioning) SetField<std::uint16_t>(block_, kResetAckReady, settled ? 1 : 0);
    if (Byte(block_, GenericBlock::kLeverSettingRequest)) block_[GenericBlock::kLeverSettingRequest] = 0;
    for (int e = 0; e < 2; ++e) {
        // The detent follows the raw input, not the moved angle: with a raw 60 it stays kClimb
        // while the autothrust drives the angle elsewhere.
        SetField<std::int32_t>(block_, lever_fields::Detent(e), DetentOf(raw_[e]));
        lever_fields::Area(block_, e)->hold = hold_[e];
    }
}

void ThrottleBox::UpdateLever(int e) {
    switch (mode_) {
        case kTrim: TrimLever(e); break;
        case kAutothrust: AutothrustLever(e); break;
        case kLeverSetting: SetLever(e); break;
        default: PilotLever(e); break;
    }
}

// From 84 at a rate of 4 over 0.5 s the angle would be 86; an upper stop of 85 holds it there and
// gives true. Landing exactly on a stop gives false. A zero dt moves nothing but still applies the
// stops.
bool ThrottleBox::Integrate(int e, double upper, double lower) {
    angle_[e] += rate_[e] * dt_;
    if (angle_[e] > upper) {
        angle_[e] = upper;
        return true;
    }
    if (angle_[e] < lower) {
        angle_[e] = lower;
        return true;
    }
    return false;
}

void ThrottleBox::TrimLever(int e) {
    const LeverArea* a = lever_fields::Area(block_, e);
    rate_[e] = GetFiniteField<double>(block_, kTrimRate, 0.0);
    Integrate(e, FiniteOr(a->upperStop, 100.0), FiniteOr(a->lowerStop, 0.0));
}

void ThrottleBox::AutothrustLever(int e) {
    const LeverArea* a = lever_fields::Area(block_, e);
    rate_[e] = GetFiniteField<double>(block_, autothrust_fields::LeverRate(e), 0.0);
    rateOutput_[e] = rate_[e];
    // Either full-thrust byte opens the upper stop to the lever area's own limit; otherwise the
    // FADEC's lever equivalent caps the lever.
    const bool fullThrust = Byte(block_, autothrust_fields::kFullThrust1) || Byte(block_, autothrust_fields::kFullThrust2);
    upperStop_ = fullThrust ? FiniteOr(a->upperStop, 100.0)
                            : GetFiniteField<double>(block_, fadec_fields::PerEngine(fadec_fields::kLeverEquivalent, 8, e), 100.0);
    lowerStop_ = FiniteOr(a->lowerStop, 0.0);
    // Taken over from the pilot, the lever starts where the FADEC's lever
    // servo had the thrust: with the levers in a detent the engines ran at
    // the servo's position, not at the lever's angle, and a lever started at
    // the CL angle took the thrust down to it at the thrust reduction (N1 90
    // to 66 per cent, the climb stopped) before it was driven back up.
    if (previousMode_ == kPilot && !driving_[e] && !Byte(block_, autothrust_fields::kLeverPositionSelect) &&
        angle_[e] < upperStop_)
        angle_[e] = upperStop_;
    driving_[e] = 1;
    hold_[e] = 0;
    // At a stop the published rate drops to zero, although rate_ keeps the demand.
    if (Integrate(e, upperStop_, lowerStop_)) rateOutput_[e] = 0.0;
    if (!Byte(block_, autothrust_fields::kLeverPositionSelect)) {
        snapshot_[0] = raw_[0];
        // When engine 0 is handled, raw_[1] is still from the step before, so the second input is
        // read afresh.
        snapshot_[1] = e == 0 ? RawInput(1) : raw_[1];
    }
}

void ThrottleBox::SetLever(int e) {
    const double v = Double(block_, GenericBlock::kLeverSetting);
    if (!std::isfinite(v)) return;  // a setting that is not a number leaves the lever
    angle_[e] = v;
    // Written back to the cockpit input so that a later pilot step reads this setting and not the
    // old lever position.
    SetField<double>(block_, CockpitLever(e), v);
    lever_fields::Area(block_, 0)->rawInput = v;
    lever_fields::Area(block_, 1)->rawInput = v;
    raw_[e] = RawInput(e);
}

void ThrottleBox::PilotLever(int e) {
    // Hold needs a lever last driven by the autothrust and a snapshot product of at least 3, so
    // levers left at 0 are not held. With two positive snapshots, releasing one turns the product
    // negative and frees the other lever too.
    hold_[e] = driving_[e] && snapshot_[0] * snapshot_[1] >= 3.0;
    if (hold_[e]) {
        if (!(std::fabs(raw_[e] - snapshot_[e]) > kHoldTolerance)) return;  // the lever stays where it was left
        snapshot_[e] = kReleased;
    }
    driving_[e] = 0;
    if (Byte(block_, kJoystickLeverAssigned)) {
        const double v = Double(block_, JoystickLever(e));
        if (std::isfinite(v)) angle_[e] = v;
        return;
    }
    // Cockpit inputs are mapped, joystick values are not: 45 stays 45, 62 becomes 80, 99 becomes
    // 100 and negative inputs become 0.
    const double x = Double(block_, CockpitLever(e));
    if (x < 0.0) angle_[e] = 0.0;
    else if (x < 60.0) angle_[e] = x;
    else if (x < 99.0) angle_[e] = 80.0;
    else if (x >= 99.0) angle_[e] = 100.0;
    // a number it is not: the lever keeps its angle
}

void ThrottleBox::WriteLeverArea(int e) {
    LeverArea* a = lever_fields::Area(block_, e);
    a->rawInput = raw_[e];
    a->angle = angle_[e];
    a->rate = rateOutput_[e];
    a->atIdle = raw_[e] < 3.0;
    a->reverseSwitch = block_[ReverseSwitch(e)];
}

bool ThrottleBox::IsSettled(int e) {
    const double n1 = engines_out::OutputArea(block_, e)->n1;
    if (!std::isfinite(n1)) return false;
    settle_[e].dt = dt_;
    // The washout output fades as N1 steadies. An output of 0.05 either side of zero counts as
    // settled; 0.1 and exactly 0.0 do not.
    const double w = settleFilter_[e].WashoutRecord(n1, settle_[e]);
    return (w > 0.0 && w < kSettleBand) || (w > -kSettleBand && w < 0.0);
}

/*
 * Moves the stabiliser angle kept in the shared flight-control record, one step per Iterate call.
 * Each pass refreshes the travel limits and the manual trim input, publishes the angle to the
 * block, and then takes one of three paths: a set request, a hold request, or the integration of a
 * trim rate. SelectController finds that rate among the servo outputs of the computers. Requests
 * and integration alike keep the angle within the limits read in the same pass.
 */
#include "StabTrimActuator.h"

#include <cmath>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "StabTrimPanelArea.h"
#include "Z26_FltCtlsOut.h"

namespace {
using namespace GenericBlock;
constexpr std::size_t kSetRequest = InitialConditionValidOffset(InitialConditionRecord(kIcStabiliserTrim));
constexpr std::size_t kSetPosition = InitialConditionValueOffset(InitialConditionRecord(kIcStabiliserTrim));
// byte: the flight model trims
constexpr std::size_t kHoldRequest = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, trimming);
// double
constexpr std::size_t kHoldPosition =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, stabiliserTrimDemand);
constexpr std::size_t kPrim1TrimPower = ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWing);
constexpr std::size_t kPrim23TrimPower = ElecConsumerPower::At(ElecConsumerPower::kDc2Supply);
constexpr std::size_t kManualTrimEngaged = StabTrimPanelArea::kOffset + offsetof(StabTrimPanelArea, active);
constexpr double kManualGain = 0.1;
// Request and position are reached by raw offset, so a change of the record layout stops the build
// here instead of silently moving the reads.
static_assert(kSetRequest == 2377 && kSetPosition == 2384);
}  // namespace

StabTrimActuator::StabTrimActuator(void* block, Z26_FltCtlsOut* record) : BaseModel(block), record_(record) {}

StabTrimActuator::~StabTrimActuator() = default;

void StabTrimActuator::SetPosition(double position) {
    if (!record_ || !std::isfinite(position)) return;
    // Before the first Iterate the travel is the initial -14 to 2; afterwards it is the one last
    // read from the record.
    record_->cockpit.thsAngle = Limit(lowerLimit_, position, upperLimit_);
}

void StabTrimActuator::SelectController() {
    ThsActuatorState& t = record_->ths;
    // The second and third computers share one supply, so its loss leaves only the first able to
    // control.
    const bool power[kPrimCount] = {GetField<std::uint8_t>(block_, kPrim1TrimPower) != 0,
                                    GetField<std::uint8_t>(block_, kPrim23TrimPower) != 0,
                                    GetField<std::uint8_t>(block_, kPrim23TrimPower) != 0};
    t.controllingComputer = -1;
    t.controlled = 0;
    rate_ = 0.0;
    // The statuses are filled in a loop of their own because the selection loop returns at the
    // first available computer and would leave later entries stale.
    for (int i = 0; i < kPrimCount; ++i) {
        const ThsBlock& ths = record_->primServos[i].ths;
        t.available[i] = power[i] && ths.operative;
        t.bothInhibit[i] = ths.bothInhibit;
        t.rate[i] = ths.rate;
    }
    for (int i = 0; i < kPrimCount; ++i) {
        if (!t.available[i]) continue;
        const ThsBlock& ths = record_->primServos[i].ths;
        // An available computer that inhibits both directions keeps control with a zero rate; the
        // next one is not tried.
        rate_ = ths.bothInhibit ? 0.0 : FiniteOr(ths.rate, 0.0);
        t.controllingComputer = kIdPrim1 + i;
        t.controlled = 1;
        return;
    }
}

void StabTrimActuator::Iterate(double dt) {
    if (!record_ || !block_) return;
    // A step above 1 s is cut to 1 and a non-finite one becomes 0, which bounds the movement of
    // one pass.
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    upperLimit_ = record_->limits.ths.upper;
    lowerLimit_ = record_->limits.ths.lower;
    CockpitControlState& c = record_->cockpit;
    ThsActuatorState& t = record_->ths;
    c.manualPitchTrim = GetField<std::uint8_t>(block_, kManualTrimEngaged) != 0;
    // The trim panel's direction, a single-precision field of its area.
    const StabTrimPanelArea panel = GetField<StabTrimPanelArea>(block_, StabTrimPanelArea::kOffset);
    t.manualTrimInput = std::isfinite(panel.direction) ? Limit(-100.0, static_cast<double>(panel.direction), 100.0) : 0.0;
    // Written before the angle moves, so the block gets the value from the start of the pass.
    SetField<double>(block_, flight_control_fields::kThsPosition, c.thsAngle);

    if (GetField<std::uint8_t>(block_, kSetRequest)) {
        // Clearing the byte makes the request one-shot, even when its position is not finite and
        // gets ignored.
        SetField<std::uint8_t>(block_, kSetRequest, 0);
        SetPosition(GetField<double>(block_, kSetPosition));
        return;
    }
    // This byte is not cleared here, so the angle follows the demanded position on each pass while
    // it stays set.
    if (GetField<std::uint8_t>(block_, kHoldRequest)) {
        SetPosition(GetField<double>(block_, kHoldPosition));
        return;
    }
    SelectController();
    t.appliedRate = c.manualPitchTrim ? kManualGain * t.manualTrimInput : rate_;
    t.powered = GetField<std::uint8_t>(block_, fcc_fields::kBluePressurised) ||
                GetField<std::uint8_t>(block_, fcc_fields::kYellowPressurised);
    t.bluePressure = GetFiniteField(block_, fcc_fields::kBluePressure);
    t.yellowPressure = GetFiniteField(block_, fcc_fields::kYellowPressure);
    if (t.powered) {
        // A positive rate lowers the angle: manual input 50 gives a rate of 5, and a 0.1 s step
        // takes off 0.5.
        c.thsAngle -= t.appliedRate * dt_;
        c.thsAngle = Limit(lowerLimit_, FiniteOr(c.thsAngle, 0.0), upperLimit_);
    }
}

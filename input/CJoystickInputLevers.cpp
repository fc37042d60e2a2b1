// The thrust-lever channels: a raw axis becomes percent of lever travel with
// two held detent zones, lag-filtered; an optional per-lever piecewise-linear
// map turns that into -30 (full reverse) .. 99 (TOGA).
#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "CJoystickInput.h"
#include "JoystickFields.h"
#include "LimitFunctions.h"

using namespace joystick_fields;

namespace {
constexpr double kFullReverse = -30.0;
constexpr double kTopOfMap = 99.0;

struct LeverChannel {
    int index;
    std::size_t gain;
    std::size_t offset;
    std::size_t output;
};
constexpr LeverChannel kLevers[2] = {
    {JoystickConfigRecord::kLever1, kLever1Gain, kLever1Offset, kLever1},
    {JoystickConfigRecord::kLever2, kLever2Gain, kLever2Offset, kLever2},
};

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
}  // namespace

void CJoystickInput::SetDetentAngles(double first, double second, double width) {
    detents_[0] = first;
    detents_[1] = second;
    detents_[2] = width;
}

double CJoystickInput::LeverAngle(std::int32_t raw, std::int32_t min, std::int32_t max, double gain,
                                  double offset) const {
    // The maximum end of the axis is 0 %, the minimum end 100 %.
    const double fraction = static_cast<double>(static_cast<std::int64_t>(max) - raw) /
                            static_cast<double>(static_cast<std::int64_t>(max) - min);
    const double p = fraction * 100.0 * gain + offset;
    if (!std::isfinite(p)) return 0.0;
    const double first = detents_[0];
    const double second = detents_[1];
    const double width = detents_[2];
    if (p < first) return p;
    if (p < first + width) return first;
    if (p < second + width) return p - width;
    if (p < second + 2.0 * width) return second;
    if (p < 99.0) return p - 2.0 * width;
    return 100.0;
}

double CJoystickInput::MapLever(int lever, double x) const {
    if (!record_ || lever < 0 || lever >= kLeverCount) return 0.0;
    const LeverMapRecord& m = record_->leverMaps[lever];
    if (!m.use || !m.use2) return 0.0;
    if (!AllFinite({x, m.mctDetent, m.climbDetent, m.idleDetent, m.reverseIdleDetent, m.fullReverseDetent}))
        return 0.0;
    double slope = 0.0;
    double offset = 0.0;
    // A value equal to a detent belongs to the zone below it.
    if (x > m.mctDetent) {
        slope = m.mctTogaSlope;
        offset = m.mctTogaOffset;
    } else if (x > m.climbDetent) {
        slope = m.climbMctSlope;
        offset = m.climbMctOffset;
    } else if (x > m.idleDetent) {
        slope = m.idleClimbSlope;
        offset = m.idleClimbOffset;
    } else if (x > m.reverseIdleDetent) {
        return 0.0;  // idle
    } else if (x > m.fullReverseDetent) {
        slope = m.reverseSlope;
        offset = m.reverseOffset;
    } else {
        return kFullReverse;
    }
    const double result = slope * x + offset;
    return std::isfinite(result) ? Limit(kFullReverse, result, kTopOfMap) : 0.0;
}

void CJoystickInput::UpdateLeverFilters() {
    if (!block_) return;
    // Lever 1 takes the constant read under TLA_2_TC, lever 2 the one under TLA_1_TC.
    // A constant that is not a number leaves the filter as it is.
    const double tc1 = Block(kLeverTc2);
    const double tc2 = Block(kLeverTc1);
    if (filters_[kFilterLever1] && std::isfinite(tc1)) filters_[kFilterLever1]->SetTimeConstant(tc1);
    if (filters_[kFilterLever2] && std::isfinite(tc2)) filters_[kFilterLever2]->SetTimeConstant(tc2);
}

double CJoystickInput::GetLeverValue(int lever) const {
    if (!block_ || lever < 0 || lever >= kLeverCount) return -1.0;
    return Block(kLever1 + 8 * static_cast<std::size_t>(lever));
}

void CJoystickInput::GetLeverMapRecord(int lever, LeverMapRecord& destination) const {
    if (record_ && lever >= 0 && lever < kLeverCount)
        std::memcpy(&destination, &record_->leverMaps[lever], sizeof(LeverMapRecord));
}

void CJoystickInput::SetLeverMapRecord(int lever, const LeverMapRecord& source) {
    if (record_ && lever >= 0 && lever < kLeverCount)
        std::memcpy(&record_->leverMaps[lever], &source, sizeof(LeverMapRecord));
}

bool CJoystickInput::IsLeverMapInUse() const {
    if (!record_) return false;
    for (const LeverMapRecord& m : record_->leverMaps)
        if (m.use) return true;
    return false;
}

void CJoystickInput::ProcessLevers(double dt, const JoystickState* const states[]) {
    for (int lever = 0; lever < 2; ++lever) {
        const LeverChannel& c = kLevers[lever];
        const AxisAssignment& a = record_->axes[c.index];
        // A slot whose device gave no axis range (its set-up failed) reads as
        // a slot that is not polled.
        const bool polled = a.slot >= 0 && a.slot < slots_ && states[a.slot] &&
                            states[a.slot]->axisMaximum != states[a.slot]->axisMinimum;
        const std::int32_t raw = polled ? GetAxisValue(a.axis, a.slot, states, slots_) : 0;
        const std::int32_t min = polled ? states[a.slot]->axisMinimum : 100;
        const std::int32_t max = polled ? states[a.slot]->axisMaximum : 0;
        double value = LeverAngle(raw, min, max, Block(c.gain), Block(c.offset));
        EngineeringFilter& filter = *filters_[kFilterLever1 + lever];
        value = filter.Filter(value, dt);
        if (!std::isfinite(value)) value = filter.SetOutput(0.0);
        if (leverEnable_[lever]) PutDouble(c.output, value);
    }
}

void CJoystickInput::WriteLeverRecord(int lever) {
    const std::size_t record = kLeverRecords + kLeverRecordSize * static_cast<std::size_t>(lever);
    PutDouble(record + kLeverValue, GetLeverValue(lever));
    PutDouble(record + kLeverSecondValue, 0.0);
    SetField<std::uint8_t>(block_, record + kLeverAtDisconnect, BlockByte(kAnyAtDisconnect));
    // One physical lever driving both engines: both records carry either
    // reverse button. Two levers on no device are not one lever.
    const AxisAssignment& one = record_->axes[JoystickConfigRecord::kLever1];
    const AxisAssignment& two = record_->axes[JoystickConfigRecord::kLever2];
    if (one.slot >= 0 && one.slot == two.slot && one.axis == two.axis)
        SetField<std::uint8_t>(block_, record + kLeverReverse, BlockByte(kAnyReverse));
}

void CJoystickInput::WriteMappedLevers() {
    PutByte(kLeverMapInUse, IsLeverMapInUse());
    PutDouble(kMappedLeverRecords + kLeverValue, MapLever(0, Block(kLeverRecords + kLeverValue)));
    PutDouble(kMappedLeverRecords + kLeverRecordSize + kLeverValue,
              MapLever(1, Block(kLeverRecords + kLeverRecordSize + kLeverValue)));
}

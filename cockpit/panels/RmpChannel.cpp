/*
 * Keeps a value as an integer count with its display units. Every change ends in Store, which
 * applies the range and updates both together.
 */
#include "RmpChannel.h"

#include <cmath>

void RmpChannel::Set(std::int32_t minimum, std::int32_t maximum, std::int32_t start, double divisor, bool wrap) {
    min_ = minimum;
    max_ = maximum;
    divisor_ = divisor;
    wrap_ = wrap;
    Store(start);
}

void RmpChannel::Store(std::int64_t value) {
    if (wrap_) {
        // Any overshoot lands exactly on the opposite limit: in 0 to 359, 358 plus 5 gives 0, not
        // 3.
        if (value > max_) value = min_;
        else if (value < min_) value = max_;
    } else {
        value = value < min_ ? min_ : (value > max_ ? max_ : value);
    }
    value_ = static_cast<std::int32_t>(value);
    units_ = static_cast<float>(value_ / divisor_);
}

void RmpChannel::Step(int steps) {
    if (steps == 0) return;
    Store(static_cast<std::int64_t>(value_) + static_cast<std::int64_t>(steps) * step_);
}

void RmpChannel::SetFromUnits(double units) {
    // Rounded, so that a frequency held in single precision (145.055 as
    // 145.05499) comes back as the count it was made from.
    const double counts = units * divisor_ + 0.5;
    if (std::isnan(counts)) {
        Store(min_);
        return;
    }
    // Limits are compared as doubles because converting an out-of-range double to an integer is
    // undefined.
    if (counts <= min_) Store(min_);
    else if (counts >= max_) Store(max_);
    else Store(static_cast<std::int64_t>(std::floor(counts)));
}

/*
 * Holds a channel's frequency in MHz and, independently of it, an integer active and standby pair.
 * Swapping the pair starts a countdown during which ApplyStandby ignores new values.
 */
#include "CommsChanel.h"

#include <cmath>

namespace {
constexpr std::int32_t kSwapDelay = 20;
}  // namespace

void CommsChanel::SetRange(std::int32_t low, std::int32_t high, std::int32_t id) {
    lowLimit_ = low;
    highLimit_ = high;
    id_ = id;
    active_ = low;
    standby_ = low + 10;
    swapTimer_ = 0;
    selected_ = false;
}

bool CommsChanel::SetFrequencyFromPanel(float megahertz) {
    if (!(megahertz >= 0.0f && megahertz <= static_cast<float>(kMaxFrequency))) return false;
    const float whole = std::trunc(megahertz);
    // A float holds 118.1 as about 118.0999985, which would truncate to 118099 kHz; the bias makes
    // it 118100.
    const float fraction = (megahertz - whole) + 0.0001f;
    frequency_ = static_cast<double>(whole) + static_cast<double>(fraction);
    return true;
}

std::int32_t CommsChanel::GetFrequencyKHz() const {
    const double khz = frequency_ * 1000.0;
    // The inverted test also catches NaN, and it keeps the conversion within int32.
    if (!(khz > -2.0e9 && khz < 2.0e9)) return 0;
    return static_cast<std::int32_t>(khz);
}

void CommsChanel::CountDown() {
    if (swapTimer_ > -1) --swapTimer_;
}

std::int32_t CommsChanel::Clamp(std::int32_t value) const {
    return value < lowLimit_ ? lowLimit_ : (value > highLimit_ ? highLimit_ : value);
}

void CommsChanel::StepStandby(bool up) { standby_ = Clamp(standby_ + (up ? 5 : -5)); }

void CommsChanel::Swap() {
    const std::int32_t a = active_;
    active_ = standby_;
    standby_ = a;
    // ApplyStandby needs a negative timer, so it takes 21 calls of CountDown to accept values
    // again.
    swapTimer_ = kSwapDelay;
}

void CommsChanel::ApplyStandby(std::int32_t value) {
    if (swapTimer_ < 0) standby_ = Clamp(value);
}

void CommsChanel::PushActive(std::int32_t value) {
    standby_ = active_;
    active_ = value;
}

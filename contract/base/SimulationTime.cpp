/*
 * Advances a simulated clock and publishes it as UTC and as a local time derived from longitude.
 * Each update adds scaled time to a running double, so fractions of a second carry over between
 * calls. Both published times are then rebuilt from the start time plus whole elapsed seconds.
 */
#include "SimulationTime.h"

#include <cmath>
#include <ctime>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"

namespace {
// 32-bit seconds wrap as the block's fields do, without signed overflow.
std::int32_t Wrap(std::int64_t seconds) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds)); }
}  // namespace

SimulationTime::SimulationTime(void* block) : block_(block) {
    if (block_) SetField<std::int32_t>(block_, GenericBlock::kSimUtcTime, 0);
    ResetToNow();
}

void SimulationTime::ResetToNow() { SetStartTime(Wrap(static_cast<std::int64_t>(std::time(nullptr)))); }

void SimulationTime::SetStartTime(std::int32_t seconds) {
    startTime_ = seconds;
    elapsed_ = 0.0;
    elapsedSeconds_ = 0;
}

void SimulationTime::Update(double dt) {
    if (!block_) return;
    const double factor = GetField<double>(block_, GenericBlock::kSpeedFactor);
    const double step = dt * factor;
    // A NaN or infinite step is dropped, because once added it would stay in the sum until the
    // next start time is set.
    if (std::isfinite(step)) elapsed_ += step;
    const double whole = std::trunc(elapsed_);
    elapsedSeconds_ = whole >= 2147483647.0 ? 2147483647 : (whole <= -2147483648.0 ? INT32_MIN : static_cast<std::int32_t>(whole));
    const std::int32_t utc = Wrap(static_cast<std::int64_t>(startTime_) + elapsedSeconds_);
    SetField<std::int32_t>(block_, GenericBlock::kSimUtcTime, utc);

    double zone = std::trunc(GetField<double>(block_, flight_model_out::kLongitude) / 15.0);
    // The negated test also catches NaN, which becomes zone 0. Truncation goes toward zero:
    // longitude -74.0 gives -4, so local time is 14400 s behind UTC.
    if (!(zone >= -12.0)) zone = std::isnan(zone) ? 0.0 : -12.0;
    if (zone > 12.0) zone = 12.0;
    SetField<std::int32_t>(block_, GenericBlock::kSimLocalTime,
                           Wrap(static_cast<std::int64_t>(utc) + 3600 * static_cast<std::int64_t>(zone)));
}

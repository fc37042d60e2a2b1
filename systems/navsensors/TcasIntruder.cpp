/*
 * Derives an intruder's range, bearing and range rate from its tracked position, and packs the
 * slot into its display record. Pack only copies what the track, the geometry and the
 * classification have left in the slot.
 */
#include "TcasIntruder.h"

#include <cmath>
#include <cstring>


namespace {
// A double as a float field, held to the float's range.
float ToFloat(double x) {
    // Converting a double beyond the float range is undefined, hence the clamp; a NaN fails both
    // comparisons and passes through.
    constexpr double kMax = 3.4028234663852886e38;
    return static_cast<float>(x > kMax ? kMax : (x < -kMax ? -kMax : x));
}
}  // namespace

TcasIntruder::TcasIntruder() { display_.state = kFree; }

void TcasIntruder::UpdateGeometry(double ownLatitude, double ownLongitude, double time) {
    if (state_ != kActive) {
        // Forgets the history, so that a track active again does not take its rate from an old
        // range.
        previousRange_ = rangeRate_ = lastTime_ = interval_ = 0.0;
        return;
    }
    own_ = {ownLongitude, ownLatitude};
    position_ = {copy_.longitude, copy_.latitude};
    range_ = GetFlatDistance(&own_, &position_);
    bearing_ = GetCourseFromLatDelta(&own_, &position_, range_);
    interval_ = time - lastTime_;
    // The first active call has no earlier time and gives 0. From 5000 m to 4900 m in 1 s gives
    // -100 m/s: negative means closing.
    if (lastTime_ > 1e-5 && interval_ > 1e-5) rangeRate_ = (range_ - previousRange_) / interval_;
    else rangeRate_ = 0.0;
    previousRange_ = range_;
    lastTime_ = time;
}

void TcasIntruder::Pack() {
    TcasDisplayRecord& d = display_;
    d.displayed = displayed_;
    d.state = static_cast<std::uint32_t>(state_);
    // At most eight characters of the call sign, always terminated.
    const std::size_t n = strnlen(copy_.callSign, TrafficRecord::kCallSignLength);
    std::memset(d.callSign, 0, sizeof d.callSign);
    std::memcpy(d.callSign, copy_.callSign, n);
    d.climbing = climbing_;
    d.descending = descending_;
    // No table entry (-1) is sent as 0xFFFF.
    d.tableIndex = static_cast<std::uint16_t>(tableIndex_ < 0 ? 0xFFFF : tableIndex_);
    d.relativeAltitude = relativeAltitude_;
    d.latitude = ToFloat(copy_.latitude);
    d.longitude = ToFloat(copy_.longitude);
    d.closestLatitude = ToFloat(closest_.latitude);
    d.closestLongitude = ToFloat(closest_.longitude);
    d.threatClass = threatClass_;
    d.id = id_;
}

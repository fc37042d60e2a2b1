/*
 * Follows one traffic record by dead reckoning. Each Update moves the copied position by a step,
 * and when the record's counter has changed it derives new rates for the calls that follow.
 */
#include "TrafficTrack.h"

#include <cmath>

#include "LimitFunctions.h"
#include "Saturate.h"

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kFeetPerMinute = 196.848;  // per m/s
}  // namespace

void TrafficTrack::Free() {
    *this = TrafficTrack{};
}

// The assigned position becomes the previous one, so the first update already has something to
// measure its rate from.
void TrafficTrack::Assign(const TrafficRecord& record) {
    Free();
    id_ = record.id;
    state_ = kStandby;
    copy_ = record;
    previousLatitude_ = record.latitude;
    previousLongitude_ = record.longitude;
}

// Clearing the id makes Update ignore the track from now on; the last copied data remain.
void TrafficTrack::Release() {
    id_ = 0;
    state_ = kGone;
}

void TrafficTrack::Update(const TrafficRecord& record, double ownAltitude) {
    // A released or free track follows nothing, not even an empty record of id 0.
    if (id_ == 0 || record.id != id_) return;
    if (callsSinceUpdate_ > kStaleCalls) state_ = kStale;
    if (state_ == kStandby && ++standbyCalls_ > kStandbyCalls) state_ = kGone;
    relativeAltitude_ = SaturateTo<std::int16_t>((copy_.altitude - ownAltitude) * kFeetPerMetre / 100.0);
    const double fpm = copy_.verticalSpeed * kFeetPerMinute;
    climbing_ = fpm > 500.0;
    descending_ = fpm < -500.0;

    if (factor_ < 1e-5) state_ = kStandby;
    // Rates are per count of the update counter, and factor_ is counts per call. A counter that
    // rose by 20 over 10 calls gives a factor of 2.
    latitudeStep_ = latitudeRate_ * factor_;
    longitudeStep_ = longitudeRate_ * factor_;
    copy_.latitude += latitudeStep_;
    copy_.longitude += longitudeStep_;
    ++extrapolations_;
    ++callsSinceRate_;
    ++callsSinceUpdate_;

    if (record.updateCounter == copy_.updateCounter) return;
    ++updates_;
    callsSinceUpdate_ = 0;
    state_ = kActive;
    const double change = static_cast<double>(record.updateCounter) - static_cast<double>(copy_.updateCounter);
    // Keeps the divisor positive and bounded: a counter that went back by 3 counts as 0.1.
    difference_ = Limit(0.1, change, 50.0);
    copy_.updateCounter = record.updateCounter;
    // callsSinceRate_ was raised above in this same call, so it is at least 1 here.
    factor_ = difference_ / callsSinceRate_;
    callsSinceRate_ = 0;
    copy_.altitude = record.altitude;
    copy_.verticalSpeed = record.verticalSpeed;
    const double latitudeRate = (record.latitude - previousLatitude_) / difference_;
    const double longitudeRate = (record.longitude - previousLongitude_) / difference_;
    previousLatitude_ = record.latitude;
    previousLongitude_ = record.longitude;
    if (std::fabs(latitudeRate) < 1e-5 && std::fabs(longitudeRate) < 1e-6 && record.speed > 0.0) state_ = kNotMoving;
    // A track judged not moving keeps its earlier rates.
    if (state_ != kNotMoving) {
        latitudeRate_ = latitudeRate;
        longitudeRate_ = longitudeRate;
    }
}

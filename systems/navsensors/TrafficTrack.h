#pragma once
// One aircraft of the traffic as the TCAS follows it: a copy of its record
// whose position is dead-reckoned between the traffic program's updates
// from the rates of the last interval, its state (active, standing by for
// its first update, stale, gone, free) and its altitude relative to the own
// aircraft in hundreds of feet.
#include <cstdint>

#include "TrafficTable.h"

class TrafficTrack {
public:
    enum State : std::int32_t { kActive = 0, kGone = 1, kStale = 2, kFree = 3, kStandby = 4, kNotMoving = 5 };
    static constexpr int kStaleCalls = 50;
    static constexpr int kStandbyCalls = 100;

    // Free, no id.
    void Free();
    // A new track of the record: standing by, the record copied, the derived values cleared.
    void Assign(const TrafficRecord& record);
    void Release();
    // One call with the record of the track's id (other records, and any record
    // while the track has no id, are ignored).
    void Update(const TrafficRecord& record, double ownAltitude);

    // Tracked: active, standing by or not moving.
    bool IsTracked() const { return state_ == kActive || state_ == kStandby || state_ == kNotMoving; }
    std::uint32_t GetId() const { return id_; }
    std::int32_t GetState() const { return state_; }
    std::int16_t GetRelativeAltitude() const { return relativeAltitude_; }
    double GetVerticalSpeed() const { return copy_.verticalSpeed; }
    double GetLatitude() const { return copy_.latitude; }
    double GetLongitude() const { return copy_.longitude; }
    double GetAltitude() const { return copy_.altitude; }
    const TrafficRecord& GetCopy() const { return copy_; }
    bool IsClimbing() const { return climbing_; }
    bool IsDescending() const { return descending_; }
    int GetUpdates() const { return updates_; }
    double GetSubStepFactor() const { return factor_; }
    double GetLatitudeRate() const { return latitudeRate_; }
    double GetLongitudeRate() const { return longitudeRate_; }
    int GetCallsSinceUpdate() const { return callsSinceUpdate_; }

protected:
    TrafficRecord copy_{};
    std::uint32_t id_ = 0;
    std::int32_t state_ = kFree;
    std::int16_t relativeAltitude_ = 0;
    bool climbing_ = false;
    bool descending_ = false;
    int extrapolations_ = 0;
    int updates_ = 0;
    int callsSinceUpdate_ = 0;
    int callsSinceRate_ = 0;
    int standbyCalls_ = 0;
    double latitudeStep_ = 0.0;
    double longitudeStep_ = 0.0;
    double factor_ = 0.0;         // counter units per call
    double difference_ = 0.0;     // of the update counters, 0.1 to 50
    double latitudeRate_ = 0.0;   // degrees per counter unit
    double longitudeRate_ = 0.0;
    double previousLatitude_ = 0.0;
    double previousLongitude_ = 0.0;
};

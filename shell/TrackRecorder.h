#pragma once
// The trail of the aircraft's recent positions for the web-map pages: a ring
// of 1000 samples taken every 5 to 300 s of simulation time (more often near
// the ground and in turns), and the position where the aircraft last touched
// down after having been airborne.
#include <cstdint>

#include "RingIndex.h"

struct TrackSample {
    double longitude;  // degrees, as in the generic block
    double latitude;
    double spare;      // not written
};
static_assert(sizeof(TrackSample) == 24);

class TrackRecorder {
public:
    static constexpr int kSampleCount = 1000;

    explicit TrackRecorder(const void* block);

    // At start-up: ring size 1000, turn mode off.
    void InitTrackRecorder();
    // Repositions restart the ring.
    void ResetTrackRecorder();
    // At start-up: no touchdown known.
    void ClearTouchdown();
    // The first model step clears the next-sample time.
    void SetNextSampleTime(double t) { nextSampleTime_ = t; }
    // Every 21 steps from the housekeeping cycle.
    void RecordTrack(double simulationTime);
    void CaptureTouchdown();

    // Readers for the web-map dialog.
    const TrackSample* GetTable() const { return table_; }
    const TrackSample& GetSample(int slot) const;
    const RingIndex& GetRing() const { return ring_; }
    bool IsTouchdownCaptured() const { return touchdownCaptured_ != 0; }
    double GetTouchdownLatitude() const { return touchdownLatitude_; }
    double GetTouchdownLongitude() const { return touchdownLongitude_; }
    double GetNextSampleTime() const { return nextSampleTime_; }
    bool IsTurnMode() const { return turnMode_ != 0; }

private:
    void Store(int slot);
    double Field(std::size_t offset) const;

    const void* block_;
    RingIndex ring_;
    TrackSample table_[kSampleCount] = {};
    double nextSampleTime_ = 0.0;
    std::uint8_t turnMode_ = 0;
    std::uint8_t airborneSeen_ = 0;
    std::uint8_t touchdownCaptured_ = 0;
    double touchdownLatitude_ = 0.0;
    double touchdownLongitude_ = 0.0;
};

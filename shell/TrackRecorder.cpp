/*
 * Samples the aircraft's position from a data block into a ring and catches the place of a
 * landing. RecordTrack does both: low speed ends the call, a bank beyond the threshold switches to
 * the turn interval, and flight with less bank samples by height and then watches for the
 * touchdown. Both sampling paths share nextSampleTime_, and the ring gives the slot to write.
 */
#include "TrackRecorder.h"

#include <cmath>
#include <cstddef>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"

namespace {
// double, m
constexpr std::size_t kPublishedAltitude =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.altitude);
// double, degrees: the bank angle tells a turn
constexpr std::size_t kBankAngle = FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.rollDeg);
constexpr std::size_t kSecondOnGround = GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain);  // byte

constexpr double kMinimumSpeed = 10.0;     // m/s
constexpr double kTurnThreshold = 5.0;     // degrees of bank
constexpr double kTurnInterval = 5.0;      // s
constexpr double kAirborneHeight = 100.0;  // m above the terrain

// Sampling interval by height above terrain and altitude.
double SampleInterval(double heightAboveTerrain, double altitude) {
    // Height above the terrain goes first: 250 m above ground at 3000 m altitude gives 5 s, while
    // 1500 m above ground at the same altitude gives 100 s.
    if (heightAboveTerrain < 300.0) return 5.0;
    if (altitude < 200.0) return 30.0;
    if (altitude < 1000.0) return 60.0;
    if (altitude < 5000.0) return 100.0;
    return 300.0;
}
}  // namespace

TrackRecorder::TrackRecorder(const void* block) : block_(block) {}

// Does not test block_, so callers must have ruled out a null block.
double TrackRecorder::Field(std::size_t offset) const { return GetField<double>(block_, offset); }

void TrackRecorder::InitTrackRecorder() {
    ring_.SetSize(kSampleCount);
    turnMode_ = 0;
}

// The samples in table_, the planned time and the touchdown stay as they are.
void TrackRecorder::ResetTrackRecorder() {
    turnMode_ = 0;
    ring_.Reset();
}

void TrackRecorder::ClearTouchdown() {
    airborneSeen_ = 0;
    touchdownCaptured_ = 0;
    touchdownLatitude_ = 0.0;
    touchdownLongitude_ = 0.0;
}

const TrackSample& TrackRecorder::GetSample(int slot) const {
    return table_[slot < 0 ? 0 : (slot >= kSampleCount ? kSampleCount - 1 : slot)];
}

void TrackRecorder::Store(int slot) {
    if (slot < 0 || slot >= kSampleCount) return;
    table_[slot].longitude = Field(flight_model_out::kLongitude);
    table_[slot].latitude = Field(flight_model_out::kLatitude);
}

void TrackRecorder::RecordTrack(double t) {
    if (!block_) return;
    if (Field(flight_model_out::kPubTrueAirspeed) < kMinimumSpeed) return;

    if (std::fabs(Field(kBankAngle)) > kTurnThreshold) {
        if (!turnMode_) {
            // A turn entered at t = 100 plans its first sample for 105, replacing the time planned
            // before it.
            nextSampleTime_ = t + kTurnInterval;
            turnMode_ = 1;
        }
        if (t > nextSampleTime_) {
            Store(ring_.Next());
            nextSampleTime_ += kTurnInterval;
        }
    } else {
        turnMode_ = 0;
    }
    // While the bank holds, the touchdown watch below is skipped too.
    if (turnMode_) return;

    const double height = Field(terrain_out::kHeightAboveTerrain);
    if (t > nextSampleTime_) {
        Store(ring_.Next());
        // Counted from the planned time, not from this run.
        nextSampleTime_ += SampleInterval(height, Field(kPublishedAltitude));
    }

    if (height > kAirborneHeight) {
        airborneSeen_ = 1;
        // Height above 100 m arms the next capture; the old coordinates stay until it happens.
        touchdownCaptured_ = 0;
    }
    if (airborneSeen_) {
        CaptureTouchdown();
        // Disarmed after the capture, so a bounce below that height does not move the touchdown.
        if (touchdownCaptured_) airborneSeen_ = 0;
    }
}

void TrackRecorder::CaptureTouchdown() {
    if (!block_ || touchdownCaptured_) return;
    if (GetField<std::uint8_t>(block_, undercarriage_fields::kOnGround) && GetField<std::uint8_t>(block_, kSecondOnGround)) {
        touchdownLatitude_ = Field(flight_model_out::kLatitude);
        touchdownLongitude_ = Field(flight_model_out::kLongitude);
        touchdownCaptured_ = 1;
    }
}

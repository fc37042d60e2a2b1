// The receiver's VOR and NDB path, its tuning by frequency and its readings.
#include "NavRadio.h"

#include <cmath>

#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "SearchBox.h"
#include "TextFunctions.h"

namespace {
// About 540,000 NM, far beyond a station's range, so IsInRange turns false without station_ being
// cleared.
constexpr double kNoStation = 1000000000.0;  // m
constexpr double kSearchRadius = 160000.0;   // m around the aircraft
constexpr int kWanderSteps = 26;
constexpr int kWanderCountdown = 500;
// Updates between the wander's switches, and its weights.
constexpr int kWanderInterval[kWanderSteps] = {5, 13, 8, 6, 7, 9, 9, 7, 8, 3, 12, 4, 12,
                                               8, 10, 9, 5, 6, 5, 8, 11, 5, 4, 8, 12, 0};
constexpr double kWanderWeight[kWanderSteps] = {-1.0, 1.0,  0.3,  -1.0, -1.0, 1.0, -0.7, -1.0, 1.0,
                                                -0.4, -1.0, 0.3,  -0.7, 0.5,  0.8, 0.9,  -1.0, 0.5,
                                                -1.0, -0.2, 1.0,  -1.0, 0.7,  1.0, -0.1, -1.0};
}  // namespace

NavRadio::NavRadio() { ResetWander(0); }

// Without power the distance, bearing and station hold their last values. The counter still
// advances, so the wander's switch times keep passing.
void NavRadio::Update(const NavRadioInput& input) {
    in_ = input;
    if (in_.powered) {
        if (ilsMode_)
            UpdateIls();
        else
            UpdateStation();
    } else {
        glideSlopeAngle_ = 0.0;
    }
    ++updateCounter_;
}

void NavRadio::SetPosition(double latitude, double longitude) {
    in_.latitude = latitude;
    in_.longitude = longitude;
}

void NavRadio::UpdateStation() {
    const std::int32_t index = in_.stationIndex;
    // station_ and lastVorIndex_ are left alone here. A blank station from TuneByFrequency
    // therefore keeps its frequency, and a return to the same index neither reloads the station
    // nor restarts the wander.
    if (index < 1) {
        distance_ = kNoStation;
        return;
    }
    if (index != lastVorIndex_) {
        lastVorIndex_ = index;
        station_ = NavAid{};
        stationFound_ = navaids_.GetNavAid(index, &station_);
        ResetWander(index);
    }
    if (stationFound_)
        ComputeDistanceAndBearing();
    else
        station_ = NavAid{};
}

void NavRadio::ComputeDistanceAndBearing() {
    const LonLat aircraft{in_.longitude, in_.latitude};
    const LonLat station{station_.longitude, station_.latitude};
    distance_ = GetGreatCircleDistance(&aircraft, &station);
    const double course = GetCourseRad(&aircraft, &station, 1);
    // ComputeWander scales by distance_, so the distance has to be fresh. Its result is in radians
    // and is added before the conversion to degrees.
    wander_ = ComputeWander();
    bearing_ = FilterBearing((course + wander_) * navgeog::kRadToDeg);
}

double NavRadio::ComputeWander() {
    // The amplitude is 1 within 100 m and falls to 0.05 from 2000 m on. At 2000 m with the
    // countdown at 250, value is 0.025, and a weight of 1.0 gives 0.00625 rad, about 0.36 degrees.
    // The wander ends when the countdown reaches 0.
    wanderAmplitude_ = 100.0 / Limit(100.0, std::fabs(distance_), 2000.0);
    if (wanderCountdown_ > 0) --wanderCountdown_;
    const double value = Limit(-2.0, wanderCountdown_ >= 1 ? wanderAmplitude_ * wanderCountdown_ / 500.0 : 0.0, 2.0);
    // The strict comparison holds a step one update longer than its table entry: an entry of 5
    // lasts 6 updates.
    if (updateCounter_ > wanderNextSwitch_) {
        wanderStep_ = (wanderStep_ + 1) % kWanderSteps;
        wanderNextSwitch_ = updateCounter_ + kWanderInterval[wanderStep_];
    }
    return 0.25 * kWanderWeight[wanderStep_] * value;
}

void NavRadio::ResetWander(std::int32_t index) {
    wanderCountdown_ = kWanderCountdown;
    // The index's parity picks the starting step. Switch times are relative to the running
    // counter, otherwise a late reset would switch at once.
    if (index % 2 != 0) {
        wanderStep_ = 7;
        wanderNextSwitch_ = updateCounter_ + 22;
    } else {
        wanderStep_ = 14;
        wanderNextSwitch_ = updateCounter_ + 8;
    }
}

// A first-order lag on the bearing that always moves the short way round, so
// a bearing passing north goes on through it and never sweeps back through
// every other direction.
double NavRadio::FilterBearing(double degrees) {
    // The filter feeds on its own output, so a single NaN let in here would never leave it.
    if (!std::isfinite(degrees)) return bearing_;
    const double target = Normalise360(Normalise180(degrees));
    const double dt = in_.dt;
    // A dt of 0.05 closes a quarter of the gap: from 358 towards 10 the bearing moves 3 degrees to
    // 361, wrapped to 1. A dt of zero, below zero or above the lag jumps straight to the target.
    const double gain = dt > 0.0 && dt <= kBearingLag ? dt / kBearingLag : 1.0;
    double bearing = bearing_ + GetSignedAngleDifference(target, bearing_) * gain;
    if (bearing < 0.0) bearing += 360.0;
    if (bearing >= 360.0) bearing -= 360.0;
    return bearing;
}

// Searches around the position in in_, so Update or SetPosition must come first. A hit leaves
// station_ unchanged; the station loads when the returned index is passed to Update.
std::int32_t NavRadio::TuneByFrequency(int kind, std::int32_t frequency100) {
    const double half = std::asin(kSearchRadius / navgeog::kEarthRadius) * navgeog::kRadToDeg;
    // The same angle is used for longitude, so the box narrows towards the poles: at 60 degrees
    // latitude it reaches about 80 km east and west.
    const SearchBox box{in_.latitude + half, in_.latitude - half, in_.longitude - half, in_.longitude + half};
    const int end = navaids_.GetBandEnd(box.south);
    for (int i = navaids_.GetBandStart(box.north); i < end; ++i) {
        const bool inside = kind == kNdbKind ? navaids_.GetNdbInBox(box, i, &candidate_)
                                             : navaids_.GetVorInBox(box, i, &candidate_);
        // The first match in table order wins, not the nearest. Entry 0 is passed over because
        // UpdateStation takes an index below 1 as no station.
        if (inside && candidate_.frequency == frequency100 && i > 0) return i;
    }
    station_ = NavAid{};
    station_.frequency = frequency100;
    station_.range = 0;
    station_.type = kind == kNdbKind ? NavAid::kNdb : NavAid::kVor;
    stationFound_ = false;
    // The station of the index the receiver had must load again once the
    // frequency finds it.
    lastVorIndex_ = 0;
    return -1;
}

bool NavRadio::IsInRange() const { return station_.range > distance_ * navgeog::kMetresToNm; }

// An NDB or a fix gives 0.0, so a zero here does not mean the aircraft is over the station.
double NavRadio::GetDmeDistance() const {
    return station_.type == NavAid::kIls || station_.type == NavAid::kVor ? distance_ : 0.0;
}

// The pointer refers to the receiver's own buffer, which the next call overwrites.
const char* NavRadio::GetIdent() {
    CopyText(ident_, station_.ident, sizeof ident_);
    return ident_;
}

double NavRadio::GetCourseDeviation(double course) {
    deviation_ = GetAxisAngleDifference(course, bearing_);
    return deviation_;
}

// The receiver's ILS path: the runway end or offset-ILS entry tuned, its
// antenna positions and the deviations.
#include <cmath>

#include "FiniteField.h"
#include "NavGeogFcns.h"
#include "NavRadio.h"
#include "Saturate.h"
#include "TextFunctions.h"

namespace {
constexpr double kOverrun = 200.0;           // m beyond the far threshold to the localiser
constexpr double kGlideSlopeAlong = 220.0;   // m down the runway
constexpr double kGlideSlopeAside = 150.0;   // m to its right
constexpr double kDeviationRange = 100000.0; // m from the threshold
constexpr double kDefaultGlideSlope = 3.0;   // degrees
// Larger than kDeviationRange, so once TuneIls has stored it ComputeIlsDeviation answers
// kNoGlideSlope.
constexpr double kBareFrequencyDistance = 10000000.0;

LonLat At(double longitude, double latitude) { return LonLat{longitude, latitude}; }
}  // namespace

// Loads a newly selected index once through SelectIls, then refreshes distances, bearing and
// station on every call while the selection is valid. The order matters: the antenna points must
// be in place before IlsGeometry reads them. An index below 1 blanks runway and station and ends
// the ILS.
void NavRadio::UpdateIls() {
    const std::int32_t index = in_.stationIndex;
    if (index < 1) {
        ilsRunway_ = RunwayRecord{};
        station_ = NavAid{};
        ilsValid_ = false;
        // The next selection of a station loads it again.
        lastIlsIndex_ = index;
        return;
    }
    // SelectIls records the index before it looks anything up, so a selection that fails is not
    // tried again until the index changes.
    if (index != lastIlsIndex_) SelectIls(index);
    if (!ilsValid_) return;
    if (offsetCode_ >= kFirstOffsetCode) {
        // An entry the table does not select leaves everything as it was.
        if (!offsetIls_.Select(offsetCode_)) return;
        OffsetIlsEntry entry;
        offsetIls_.GetCurrent(&entry);
        glideSlope_ = {entry.glideSlope.longitude, entry.glideSlope.latitude, entry.glideSlope.altitude};
        localiser_ = {entry.localiser.longitude, entry.localiser.latitude, entry.localiser.altitude};
        threshold_ = {entry.threshold.longitude, entry.threshold.latitude, entry.threshold.altitude};
        // The entry's record replaces the whole runway record that SelectIls prepared, its
        // computed heading included; the station and the deviation then work from the table's
        // figures.
        ilsRunway_ = entry.runway;
    }
    const LonLat aircraft = At(in_.longitude, in_.latitude);
    const LonLat runwayThreshold = At(ilsRunway_.longitude, ilsRunway_.latitude);
    // Measured to the position in the runway record, while distance_ is measured to threshold_. An
    // offset entry can hold two different places for these, as 100003 does.
    runwayDistance_ = GetGreatCircleDistance(&aircraft, &runwayThreshold);
    IlsGeometry();
    // The station carries the index that was selected, even when an offset entry supplied the
    // data.
    FillStationFromRunway(index);
}

void NavRadio::SelectIls(std::int32_t index) {
    lastIlsIndex_ = index;
    ilsValid_ = false;
    runwayDistance_ = 0.0;
    ilsRunway_ = RunwayRecord{};
    RunwayRecord record;
    // The comparison comes first so that an offset code is never looked up in the runway table.
    const bool found = index < kFirstOffsetCode && runways_.IsValidRunway(index) &&
                       runways_.GetRunwayRecord(index, &record);
    if (found) {
        ilsRunway_ = record;
        oppositeEnd_ = RunwayRecord{};
        if (runways_.FindOppositeRunwayEnd(record, &oppositeEnd_)) {
            const LonLat from = At(record.longitude, record.latitude);
            const LonLat to = At(oppositeEnd_.longitude, oppositeEnd_.latitude);
            // The course at the far end, as the localiser sees the runway.
            ilsRunway_.heading = GetCourseRad(&from, &to, 1) * navgeog::kRadToDeg;
        } else {
            // Blanked again after a failed search, because BuildIlsPoints takes a non-empty
            // airport as the sign that the far end is known.
            oppositeEnd_ = RunwayRecord{};
        }
        // Needs the final heading and the opposite end, so it follows both.
        BuildIlsPoints();
    }
    // Each new selection takes its own offset-ILS entry, or none.
    const std::int32_t named = found ? offsetIls_.FindByName(ilsRunway_) : -1;
    // An offset code stands for itself; a runway index gives way to an entry of the same airport,
    // runway and ident. Runway 57 matched by entry 100002 becomes 100002, and without a match
    // stays 57.
    offsetCode_ = index >= kFirstOffsetCode ? index : (named >= kFirstOffsetCode ? named : index);
    // Only a runway end of the table or a selectable offset entry is an ILS.
    ilsValid_ = offsetCode_ >= kFirstOffsetCode ? offsetIls_.Select(offsetCode_) : found;
}

// Places the antennas from the runway record alone, all at the runway's elevation. Each step that
// ComputeDestination cannot solve falls back to a point already known, so the three positions are
// always set.
void NavRadio::BuildIlsPoints() {
    const RunwayRecord& r = ilsRunway_;
    const LonLat threshold = At(r.longitude, r.latitude);
    const double heading = r.heading;
    LonLat far;
    if (oppositeEnd_.airport[0]) {
        far = At(oppositeEnd_.longitude, oppositeEnd_.latitude);
    } else if (ComputeDestination(&threshold, heading, r.length + kOverrun, &far)) {
        // Only the position is stored; the airport stays empty, which still tells an estimated far
        // end from one found in the table.
        oppositeEnd_.longitude = far.longitude;
        oppositeEnd_.latitude = far.latitude;
    } else {
        far = threshold;
    }
    LonLat localiser;
    if (!ComputeDestination(&far, heading, kOverrun, &localiser)) localiser = far;
    localiser_ = {localiser.longitude, localiser.latitude, r.elevation};
    threshold_ = {threshold.longitude, threshold.latitude, r.elevation};
    LonLat along, glideSlope;
    // Two legs: 220 m along the heading, then 150 m at right angles to the right. With a heading
    // of 300 the second leg runs at 390, normalised to 30 degrees.
    if (!ComputeDestination(&threshold, heading, kGlideSlopeAlong, &along)) {
        glideSlope = far;
    } else if (!ComputeDestination(&along, Normalise360(heading + 90.0), kGlideSlopeAside, &glideSlope)) {
        glideSlope = threshold;
    }
    glideSlope_ = {glideSlope.longitude, glideSlope.latitude, r.elevation};
}

// Distance is taken to the threshold but bearing to the localiser, so the two do not describe the
// same point.
void NavRadio::IlsGeometry() {
    aircraft_ = {in_.longitude, in_.latitude, in_.altitude};
    const LonLat aircraft = At(aircraft_.longitude, aircraft_.latitude);
    const LonLat threshold = At(threshold_.longitude, threshold_.latitude);
    const LonLat localiser = At(localiser_.longitude, localiser_.latitude);
    distance_ = GetGreatCircleDistance(&aircraft, &threshold);
    bearing_ = FilterBearing(GetCourseRad(&aircraft, &localiser, 1) * navgeog::kRadToDeg);
}

void NavRadio::FillStationFromRunway(std::int32_t index) {
    const RunwayRecord& r = ilsRunway_;
    station_ = NavAid{};
    CopyText(station_.name, r.runway, sizeof station_.name);
    CopyText(station_.ident, r.ilsIdent, sizeof station_.ident);
    station_.type = NavAid::kIls;
    station_.latitude = r.latitude;
    station_.longitude = r.longitude;
    station_.elevation = SaturateTo<std::int32_t>(r.elevation);
    // The small allowance keeps 109.50 from becoming 10949 through binary rounding.
    station_.frequency = SaturateTo<std::int32_t>(r.ilsFrequency * 100.0 + (r.ilsFrequency >= 0.0 ? 1e-6 : -1e-6));
    station_.course = SaturateTo<std::int32_t>(r.heading);
    station_.range = static_cast<std::int32_t>(kIlsRange);
    station_.reserved = 0;
    station_.index = index;
}

// Tunes a frequency with no runway behind it: the station gets the frequency and index 0, without
// name or ident. Setting lastIlsIndex_ to -1 makes the next valid index load afresh, even if it is
// the one used before.
void NavRadio::TuneIls(double frequency) {
    ilsRunway_ = RunwayRecord{};
    lastIlsIndex_ = -1;
    ilsValid_ = false;
    distance_ = kBareFrequencyDistance;
    ilsRunway_.ilsFrequency = FiniteOr(frequency);
    FillStationFromRunway(0);
}

// Refreshes aircraft_ and returns the distance to the localiser; distance_, which refers to the
// threshold, is left alone.
double NavRadio::UpdateIlsPosition() {
    aircraft_ = {in_.longitude, in_.latitude, in_.altitude};
    const LonLat aircraft = At(aircraft_.longitude, aircraft_.latitude);
    const LonLat localiser = At(localiser_.longitude, localiser_.latitude);
    return GetGreatCircleDistance(&aircraft, &localiser);
}

// Degrees above (positive) or below the glide slope. With h at 300 m and d at 5000 m the elevation
// angle is about 3.43 degrees, which on a 3-degree slope gives +0.43.
double NavRadio::ComputeIlsDeviation() {
    const double angle = ilsRunway_.glideSlope;
    // A NaN fails both comparisons and so takes the default as well. The angle is set before the
    // range test, so it is current even when no deviation is returned.
    glideSlopeAngle_ = angle >= 0.0 && angle <= 99.0 ? angle : kDefaultGlideSlope;
    if (!ilsMode_ || distance_ > kDeviationRange) return kNoGlideSlope;
    const LonLat aircraft = At(in_.longitude, in_.latitude);
    const LonLat antenna = At(glideSlope_.longitude, glideSlope_.latitude);
    const double d = GetGreatCircleDistance(&aircraft, &antenna);
    const double h = in_.altitude - ilsRunway_.elevation - kThresholdHeight;
    return std::atan2(h, d) * navgeog::kRadToDeg - glideSlopeAngle_;
}

std::int32_t NavRadio::FindRunwayByIlsFrequency(const char* airport, double frequency, double trueCourse) {
    if (!airport || !airport[0] || !std::isfinite(frequency)) return -1;
    int indices[20];
    const int n = runways_.FindRunways(airport, indices, 20);
    std::int32_t best = -1;
    double bestDifference = 0.0;
    for (int i = 0; i < n; ++i) {
        RunwayRecord r;
        // The negated comparison also drops a record whose frequency is NaN.
        if (!runways_.GetRunwayRecord(indices[i], &r) || !(std::fabs(r.ilsFrequency - frequency) < 0.001)) continue;
        // Two ends of one runway may share the frequency: the end that faces
        // the selected course is the one the crew wants.
        const double difference =
            std::isfinite(trueCourse) ? std::fabs(GetSignedAngleDifference(r.heading, Normalise180(trueCourse))) : 0.0;
        // Strictly smaller, so the first match wins a tie; without a finite course every
        // difference is 0 and the first match stays. For a course of 260, ends heading 90 and 270
        // differ by 170 and 10, and the second is taken.
        if (best < 0 || difference < bestDifference) {
            best = indices[i];
            bestDifference = difference;
        }
    }
    return best;
}

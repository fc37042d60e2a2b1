// The outputs of the navigation radio system in the radio area.
#include <cmath>

#include "BlockField.h"
#include "CNavRadioSystem.h"
#include "EfisControlPanelArea.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "NavRadioArea.h"
#include "Saturate.h"
#include "TextFunctions.h"

namespace {
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kMiddleMarker[2] = {1600.0, 1900.0};  // m from the threshold
constexpr double kOuterMarker[2] = {7000.0, 8000.0};
constexpr double kMarkerDeviation = 4.0;  // degrees of localiser deviation
constexpr double kApproaching = 0.1;      // m closer since the last step
constexpr double kMetresToFeet = 3.280839895;
// The intercept altitude as the ILS record keeps it: whole thousands of feet
// that come back whole (4000 ft, not 3999.99, in the FCU's window).
constexpr double kFeetToMetres = 0.3048000000012192;

std::uint16_t NmTimes100(double metres) { return SaturateTo<std::uint16_t>(metres * kMetresToNm * 100.0); }
// The lower edge belongs to the band and the upper does not: 1600 m lights the middle marker, 1900
// m no longer does.
bool InBand(double d, const double (&band)[2]) { return d >= band[0] && d < band[1]; }
}  // namespace

void CNavRadioSystem::SelectBearingPointers(int side) {
    for (int p = 0; p < 2; ++p) {
        // Each pointer has two neighbouring selector bytes, ADF first and VOR second, so pointer 1
        // starts two bytes after pointer 0.
        const std::size_t at = efisPanel_[side] + offsetof(EfisControlPanelRecord, pointer) + 2 * p;
        const bool adf = GetField<std::uint8_t>(block_, at) != 0;
        const bool vor = GetField<std::uint8_t>(block_, at + 1) != 0;
        // Exactly one selector must be set; both or neither switches the pointer off.
        area_->pointerMode[side][p] = adf && !vor ? NavRadioArea::kAdf : (vor && !adf ? NavRadioArea::kVor : NavRadioArea::kOff);
    }
}

// Pointer p shows the receivers of side p, whichever display it is on.
void CNavRadioSystem::WritePointer(int side, int pointer) {
    NavPointerRecord& record = area_->pointer[side][pointer];
    const std::uint32_t mode = area_->pointerMode[side][pointer];
    if (mode != NavRadioArea::kAdf && mode != NavRadioArea::kVor) {
        // Only the valid flag is cleared. The other fields keep their old contents, so readers
        // have to look at the flag first.
        record.valid = 0;
        return;
    }
    const bool adf = mode == NavRadioArea::kAdf;
    // Pointer 1 on ADF uses receiver 3 * 1 + 1 = 4, the right ADF, on the left display as well.
    NavRadio& receiver = radios_[3 * pointer + (adf ? 1 : 0)];
    const bool powered = power_[adf ? (pointer == 0 ? kAdf1 : kAdf2) : (pointer == 0 ? kVor1 : kVor2)];
    // Being in range is not enough: the receiver's power flag for this step must also be set.
    record.valid = receiver.IsInRange() && powered;
    record.frequency = static_cast<float>(receiver.GetFrequency());
    record.distanceNm = NmTimes100(receiver.GetDmeDistance());
    CopyText(record.ident, receiver.GetIdent(), sizeof record.ident);
    record.bearing = static_cast<float>(receiver.GetBearing());
    record.stationIndex = receiver.GetStationIndex();
}

// The selected course is magnetic and the bearing true: the course is turned
// true before the two are compared.
void CNavRadioSystem::WriteVorRecord(int side) {
    NavRadio& vor = radios_[3 * side];
    VorRecord& record = area_->vor[side];
    const double trueCourse = OnCircle(vorCourse_[side] + MagneticVariation());
    record.inRange = vor.IsInRange();
    // TO means that the station lies less than 90 degrees from the course. With a course of 350, a
    // bearing of 20 differs by 30 and gives TO; a bearing of 180 differs by 170 and gives FROM.
    record.toFlag = std::fabs(Normalise180(vor.GetBearing() - trueCourse)) < 90.0;
    CopyText(record.ident, vor.GetIdent(), sizeof record.ident);
    record.selectedCourse = SaturateTo<std::uint16_t>(vorCourse_[side]);
    record.deviation = static_cast<float>(vor.GetCourseDeviation(trueCourse));
    // Also hundredths of a nautical mile, but kept as a float, so it is neither cut to whole
    // numbers nor limited as NmTimes100 does.
    record.distanceNm = static_cast<float>(vor.GetDmeDistance() * kMetresToNm * 100.0);
    record.frequency = static_cast<float>(vor.GetFrequency());
}

void CNavRadioSystem::IlsOutput(int side) {
    // An unpowered receiver writes nothing, so it cannot overwrite what the other side has put in
    // the shared ILS area.
    if (!power_[side == 0 ? kIls1 : kIls2]) return;
    NavRadio& ils = radios_[3 * side + 2];
    IlsAreaRecord& area = area_->ils;
    const bool tuned = ils.GetFrequency() > 1.0;
    ilsInRange_[side] = ils.IsInRange();
    const bool station = ils.GetStationIndex() >= 1 && ils.IsIlsValid();
    // Range is left out on purpose of this member and added only in the local flag below, so
    // GetIlsInterceptPosition also works for a tuned station that is out of range.
    ilsValid_ = station && tuned;
    const bool valid = ilsValid_ && ilsInRange_[side];

    // Localiser course: the runway heading within 10 km, the selected course
    // beyond 50 km, linear between.
    const double magnetic = ilsCourse_[side];
    const double trueCourse = OnCircle(magnetic + MagneticVariation());
    const double toLocaliser = ils.UpdateIlsPosition();
    // Weight of the selected course: 0 at 10 km, 0.5 at 30 km and 1 at 50 km, held at those ends
    // outside the range.
    const double f = Limit(0.0, 0.000025 * toLocaliser - 0.25, 1.0);
    // At 30 km a runway heading of 90 and a selected course of 100 give 95. The signed difference
    // takes the short way round, so 350 and 10 meet at 0 and not at 180.
    localiserCourse_[side] =
        Normalise360(trueCourse + (1.0 - f) * GetSignedAngleDifference(ils.GetRunwayHeading(), trueCourse));

    area.frequency = static_cast<float>(ils.IlsRunway().ilsFrequency);
    // In back-up the distance in nautical miles and the ident are blanked for the displays, while
    // the distance in metres below is still written for the markers.
    area.distanceNm = backup_ ? 0 : NmTimes100(ils.GetDistance());
    CopyText(area.ident, backup_ ? "" : ils.GetIdent(), sizeof area.ident);
    area.stationIndex = ils.GetStationIndex();
    // Measured against the blended course, so localiserCourse_ must be computed first.
    localiserDeviation_[side] = static_cast<float>(ils.GetCourseDeviation(localiserCourse_[side]));
    glideSlopeDeviation_[side] = static_cast<float>(ils.ComputeIlsDeviation());
    ilsDistance_[side] = static_cast<float>(ils.GetDistance());
    area.localiserDeviation = localiserDeviation_[side];
    area.glideSlopeDeviation = glideSlopeDeviation_[side];
    area.distance = ilsDistance_[side];
    SetField<double>(block_, NavRadioArea::kLocaliserDistance, toLocaliser);
    area.selectedCourseValue = static_cast<float>(magnetic);
    area.selectedCourse = SaturateTo<std::uint16_t>(magnetic);
    area.glideSlopeAngle = static_cast<float>(ils.GetGlideSlopeAngle());
    area.valid = area.validCopy[0] = area.validCopy[1] = valid;

    TakeRunwayData(ils);
    // Without a valid ILS, -1 and 100000 stand in for the elevation and the distance.
    ilsRunwayElevationValue_ = valid ? static_cast<float>(runwayElevation_) : -1.0f;
    ilsDistanceValue_ = valid ? static_cast<float>(ils.GetDistance() * 100.0) : 100000.0f;
}

void CNavRadioSystem::TakeRunwayData(NavRadio& ils) {
    const std::int32_t station = ils.GetStationIndex();
    // The airport lookup runs only when the station index changes. The index is shared by both
    // sides, so two receivers on different stations each refresh the runway data in turn.
    if (station == lastIlsStation_) return;
    lastIlsStation_ = station;
    const RunwayRecord& runway = ils.IlsRunway();
    const int airport = runway.airport[0] ? airports_.FindAirportIndex(runway.airport) : 0;
    // Index 0 stands for no airport, also when the runway record names none, and leads to the
    // -999.9 that the debug page shows as None.
    airportVariation_ = airport >= 1 ? airports_.GetMagneticVariation(airport) : -999.9;
    runwayLatitude_ = runway.latitude;
    runwayLongitude_ = runway.longitude;
    runwayElevation_ = runway.elevation;
    runwayHeading_ = runway.heading;
}

void CNavRadioSystem::CopySideIls() {
    for (int side = 0; side < 2; ++side) {
        SideIlsRecord& record = area_->sideIls[side];
        record.powered = side == 0 ? area_->ilsPowered1 : area_->ilsPowered2;
        record.inRange = ilsInRange_[side];
        // The whole shared record is copied first and the side's own values then replace four of
        // its fields; the other order would lose them.
        record.ils = area_->ils;
        record.ils.distance = ilsDistance_[side];
        record.ils.localiserDeviation = localiserDeviation_[side];
        record.ils.glideSlopeDeviation = glideSlopeDeviation_[side];
        record.ils.selectedCourseValue = static_cast<float>(ilsCourse_[side]);
    }
}

void CNavRadioSystem::PublishIlsValues() {
    area_->ilsRunwayElevation = ilsRunwayElevationValue_;
    area_->ilsDistanceValue = ilsDistanceValue_;
}

void CNavRadioSystem::PublishPower() {
    area_->adfPowered1 = power_[kAdf1];
    area_->vorPowered1 = power_[kVor1];
    area_->ilsPowered1 = power_[kIls1];
    area_->dmePowered1 = power_[kDme1];
    area_->adfPowered2 = power_[kAdf2];
    area_->vorPowered2 = power_[kVor2];
    area_->ilsPowered2 = power_[kIls2];
    area_->dmePowered2 = power_[kDme2];
}

void CNavRadioSystem::MarkerBeacons() {
    // Has to run every step, even with the lamps out, because the approach test compares this
    // distance with that of the previous step.
    const double now = area_->ils.distance;
    // Going from 1700.0 to 1699.5 m counts as approaching, 1700.0 to 1699.95 m does not. On the
    // first step the previous distance is 0, so no lamp can light.
    const bool approaching = previousIlsDistance_ - now >= kApproaching;
    previousIlsDistance_ = now;
    const bool on = approaching && area_->ils.valid && std::fabs(area_->ils.localiserDeviation) < kMarkerDeviation;
    // The bands are measured from the threshold, whereas the approach test uses the ILS distance,
    // so the two values are not interchangeable.
    const double d = radios_[2].GetRunwayDistance();
    area_->middleMarker = on && InBand(d, kMiddleMarker);
    area_->outerMarker = on && InBand(d, kOuterMarker);
}

void CNavRadioSystem::WriteTuningRecord(int side) {
    NavTuningRecord& record = area_->tuning[side];
    // Each side fills only its own element of the frequency and course arrays in its record.
    record.vorFrequency[side] = static_cast<float>(radios_[3 * side].GetFrequency());
    record.adfFrequency[side] = static_cast<float>(radios_[3 * side + 1].GetFrequency());
    record.ilsFrequency = static_cast<float>(radios_[3 * side + 2].GetFrequency());
    record.vorCourse[side] = SaturateTo<std::uint32_t>(vorCourse_[side]);
    record.ilsCourse = SaturateTo<std::uint32_t>(ilsCourse_[side]);
}

void CNavRadioSystem::WriteStatusRecords(int side) {
    auto write = [](ReceiverStatusRecord& record, NavRadio& receiver, bool powered) {
        const double bearing = receiver.GetBearing();
        record.bearing = bearing;
        record.distance = receiver.GetDmeDistance();
        record.frequency = static_cast<float>(receiver.GetFrequency());
        record.inRange = receiver.IsInRange();
        record.powered = powered;
        // The range test also turns down NaN; 0 is accepted and 360 is not.
        record.bearingValid = record.inRange && bearing >= 0.0 && bearing < 360.0;
        CopyText(record.ident, receiver.GetIdent(), sizeof record.ident);
    };
    const bool left = side == 0;
    write(area_->vorStatus[side], radios_[3 * side], power_[left ? kVor1 : kVor2]);
    write(area_->ilsStatus[side], radios_[3 * side + 2], power_[left ? kIls1 : kIls2]);
    write(area_->adfStatus[side], radios_[3 * side + 1], power_[left ? kAdf1 : kAdf2]);
    // The DME is part of the VOR receiver, so the same receiver is written again with the DME's
    // own power flag.
    write(area_->dmeStatus[side], radios_[3 * side], power_[left ? kDme1 : kDme2]);
}

bool CNavRadioSystem::GetIlsInterceptPosition(IlsInterceptPosition* out) const {
    // Every failing return comes before the first write, so the caller's record is then left
    // untouched.
    if (!out || !ilsValid_) return false;
    // On a 20 degree intercept heading, 5 NM before it meets the localiser
    // 30 km out: the localiser is met first and the glide slope, from the
    // height below, well after it.
    const double heading = Normalise360(runwayHeading_ + kInterceptAngle);
    const LonLat threshold{runwayLongitude_, runwayLatitude_};
    LonLat onLocaliser, point;
    // Negative distances run backwards along a heading. For a runway heading of 90 the first point
    // lies 30 km west of the threshold, and the second 9260 m back from there against heading 110.
    if (!ComputeDestination(&threshold, Normalise360(runwayHeading_), -kInterceptDistance, &onLocaliser) ||
        !ComputeDestination(&onLocaliser, heading, -kInterceptRun, &point))
        return false;
    // Whole thousands of feet, rounded down.
    const std::int32_t feet = SaturateTo<std::int32_t>((runwayElevation_ + kInterceptHeight) * kMetresToFeet);
    out->latitude = point.latitude;
    out->longitude = point.longitude;
    // Integer division drops the remainder: with the runway at 100 m, 1319.2 m is 4328 ft, which
    // becomes 4000 ft or about 1219.2 m.
    out->altitude = (feet / 1000) * 1000 * kFeetToMetres;
    out->heading = heading;
    return true;
}

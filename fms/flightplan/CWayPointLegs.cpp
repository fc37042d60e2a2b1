// CWayPoint: position and offset, legs, times and windows, predictions,
// steps, the time constraint and the coded legs.
#include <cmath>

#include "CWayPoint.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kMinTurnDistance = 250.0;
constexpr double kMaxTurnDistance = 1000000.0;
// About 2950 feet per minute downwards.
constexpr double kTooSteep = -15.0;  // m/s

// Only these waypoint types can carry a step; for any other type SetStep returns and leaves the
// earlier step data alone.
bool StepAllowed(int type) {
    switch (type) {
        case 6: case 9: case 16: case 17: case 18: case 19: case 20: case 22: case 23: case 29: case 34: return true;
        default: return false;
    }
}
}  // namespace

// ---- Position and offset -------------------------------------------------------

void CWayPoint::SetLatitude(double latitude) { core_.latitude = core_.baseLatitude = latitude; }

// Base and current get the same value, so a later ClearOffset returns to this longitude and not to
// an older one.
void CWayPoint::SetLongitude(double longitude) { core_.longitude = core_.baseLongitude = longitude; }

// Moves only the current position. The base copy stays behind, which is what lets ClearOffset undo
// the move.
void CWayPoint::ApplyOffsetPosition(const LonLat& p) {
    core_.longitude = p.longitude;
    core_.latitude = p.latitude;
    core_.offsetApplied = 1;
}

// The reverse case: the current position is already the displaced one, and this records where it
// came from so that ClearOffset can go back.
void CWayPoint::SetOriginalPosition(const LonLat& p) {
    core_.baseLongitude = p.longitude;
    core_.baseLatitude = p.latitude;
    core_.offsetApplied = 1;
}

void CWayPoint::ClearOffset() {
    core_.latitude = core_.baseLatitude;
    core_.longitude = core_.baseLongitude;
    core_.offsetApplied = 0;
}

void CWayPoint::SetAuxPosition4(double value, std::uint8_t flag) {
    core_.aux4 = value;
    core_.aux4Flag = flag;
}

void CWayPoint::ClearAuxPositions() {
    core_.aux2 = {kNoAuxPosition, kNoAuxPosition};
    core_.aux4 = 0.0;
}

void CWayPoint::GetPositionBlock1(LonLat* out) const {
    if (out) *out = core_.aux1;
}

void CWayPoint::GetPositionBlock2(LonLat* out) const {
    if (out) *out = core_.aux2;
}

void CWayPoint::GetPositionBlock3(LonLat* out) const {
    if (out) *out = core_.aux3;
}

// ---- Legs, times and windows -------------------------------------------------

double CWayPoint::GetCourse() const {
    // A hold answers with its inbound course in whole degrees; GetLegCourse gives the stored
    // course for every type.
    if (IsHoldType()) return static_cast<double>(hold_.GetCourseInt());
    return core_.course;
}

void CWayPoint::SetCourseRad(double radians) { core_.course = radians * kRadToDeg; }

void CWayPoint::SnapshotCourse() {
    courseSnapshot_ = core_.course;
    courseSnapshotFlag_ = 1;
}

double CWayPoint::GetMagneticCourse() const { return Normalise360(core_.course - magneticVariation_); }

void CWayPoint::FreezeDistanceToNext() {
    // Once the flag is set, repeated calls can't replace the kept distance with the shrinking live
    // one.
    if (!fromFlag_) frozenDistanceToNext_ = core_.distanceToNext;
}

double CWayPoint::GetFrozenDistanceToNext() const {
    return frozenDistanceToNext_ >= 1.0 ? frozenDistanceToNext_ : core_.distanceToNext;
}

void CWayPoint::ClearFrozenFlags() {
    fromFlag_ = 0;
    toFlag_ = 0;
}

void CWayPoint::SetTurnDistance(double d) {
    // The limit is applied first, so the window end uses the limited value: with 10000 m to the
    // next point, a turn distance of 100 becomes 250 and the window ends at 9750.
    core_.turnDistance = Limit(kMinTurnDistance, d, kMaxTurnDistance);
    legWindowEnd_ = core_.distanceToNext - core_.turnDistance;
}

double CWayPoint::ClampToLegWindow(double d) const { return Limit(legWindowStart_, d, legWindowEnd_); }

void CWayPoint::SetLegWindow(double a, double b) {
    const double leg = core_.legDistance;
    if (a <= b) {
        // Turns distances from the leg start into distances still to go, which reverses their
        // order; b is therefore used first. On a 10000 m leg, 2000 and 5000 give 5000 and 8000.
        secondWindow_[0] = leg - Limit(0.0, b, leg);
        secondWindow_[1] = leg - Limit(0.0, a, leg);
    } else {
        // A reversed pair selects the whole leg.
        secondWindow_[0] = 0.0;
        secondWindow_[1] = leg;
    }
}

void CWayPoint::FormatTime(char* out, int seconds) {
    if (!out) return;
    // Zero and negative times mean no time. Both forms take five characters and a terminator, so
    // the caller's buffer needs at least 6 bytes.
    if (seconds < 1) {
        CopyText(out, "--:--", 6);
        return;
    }
    // The hours and minutes of the UTC day, as FormatUtcTime gives them (a
    // calendar time counts no leap seconds), without its formatter: the leg
    // update sets every ETA of the plan.
    const int day = seconds % 86400;
    // Whole days are already removed and seconds are cut off, not rounded: 90061 leaves 3661,
    // which gives 01:01.
    const int hours = day / 3600, minutes = day / 60 % 60;
    out[0] = static_cast<char>('0' + hours / 10);
    out[1] = static_cast<char>('0' + hours % 10);
    out[2] = ':';
    out[3] = static_cast<char>('0' + minutes / 10);
    out[4] = static_cast<char>('0' + minutes % 10);
    out[5] = '\0';
}

void CWayPoint::SetEta(int seconds) {
    core_.eta = seconds;
    FormatTime(core_.etaText, seconds);
}

void CWayPoint::SetLegTimeAndEta(double d, int previousEta, double s) {
    if (s < 0.001) s = 0.0;
    // At 1 m/s or less the leg time is 0, so the ETA is that of the previous point. Otherwise
    // 10000 m at 200 m/s takes 50 s, and a previous ETA of 3600 becomes 3650.
    core_.legTime = s > 1.0 ? static_cast<std::int32_t>(Limit(0.0, d / s, 1.0e9)) : 0;
    // Added as doubles and limited before the cast, because an int sum could overflow and casting
    // a double outside the int range is undefined.
    SetEta(static_cast<int>(Limit(-2147483648.0, static_cast<double>(core_.legTime) + previousEta, 2147483647.0)));
}

double CWayPoint::GetTimeToNext() const {
    return core_.tgtVtas < 1.0 ? 0.0 : core_.distanceToNext / core_.tgtVtas;
}

// ---- Predictions, steps and profile ------------------------------------------

void CWayPoint::SetPredictedAlt(double altitude) {
    // Speed change points are skipped here and take their altitude only from
    // SetPredictedAltForSpeedPoint, so a general pass over the plan does not overwrite it.
    if (core_.type == DES_DECCEL_WAYPOINT || core_.type == CLB_ACCELL_WAYPOINT) return;
    predictedAlt_ = altitude;
}

void CWayPoint::SetPredictedAltForSpeedPoint(double altitude) {
    if (core_.type == DES_DECCEL_WAYPOINT || core_.type == CLB_ACCELL_WAYPOINT) predictedAlt_ = altitude;
}

void CWayPoint::UpdateLegProfile() {
    profile_.valid = 1;
    profile_.shortLeg = 0;
    // Legs under 1000 m, without a usable speed or shorter than 10 s give no meaningful slope.
    // They lose the valid flag, and IsTooSteep then answers false.
    if (core_.distanceToNext < 1000.0) {
        profile_.valid = 0;
        profile_.shortLeg = 1;
    }
    if (core_.tgtVtas < 1.0) profile_.valid = 0;
    if (core_.legTime < 10) profile_.valid = 0;
    if (!profile_.valid) return;
    profile_.verticalSpeed = verticalSpeed_;
    profile_.timeToNext = core_.distanceToNext / core_.tgtVtas;
    profile_.altitudeAtWaypoint = predictedAlt_;
    // Works backwards from the waypoint: 3000 m predicted at -10 m/s over 200 s means the leg
    // started at 5000 m.
    profile_.altitudeAtLegStart = predictedAlt_ - verticalSpeed_ * profile_.timeToNext;
}

bool CWayPoint::IsTooSteep() const { return profile_.valid && !profile_.shortLeg && profile_.verticalSpeed < kTooSteep; }

bool CWayPoint::TakeRecomputeFlag() {
    const bool set = recompute_ != 0;
    recompute_ = 0;
    return set;
}

void CWayPoint::SetStep(int id, double altitude) {
    if (!StepAllowed(core_.type)) return;
    stepId_ = id;
    stepAltitude_ = altitude;
    stepDataId_ = id;
}

void CWayPoint::ClearStep() {
    stepId_ = -1;
    stepAltitude_ = -1.0;
    stepDataId_ = -1;
}

void CWayPoint::RemoveStep(int id, double altitude) {
    // A request for another step than the one stored here changes nothing.
    if (id != stepId_) return;
    ClearStep();
    SetTgtAlt(altitude);
    stepFcuAltitude_ = 0.0;
    // Uses the guarded setter, so a speed change point keeps its predicted altitude.
    SetPredictedAlt(altitude);
}

void CWayPoint::SetStepFcuAltitude(int, double metres) { stepFcuAltitude_ = metres; }

// ---- Time constraint -----------------------------------------------------------

void CWayPoint::SetTimeConstraint(int seconds, int kind) {
    requiredTime_ = seconds;
    timeConstraintKind_ = kind;
    timeConstraint_ = 1;
    core_.timeConstraint = 1;
}

void CWayPoint::ClearTimeConstraint() {
    timeConstraint_ = 0;
    core_.timeConstraint = 0;
    // The same value that GetTimeConstraintKind reports when there is no constraint.
    timeConstraintKind_ = 5;
}

int CWayPoint::GetTimeConstraintKind() const { return timeConstraint_ ? timeConstraintKind_ : 5; }

int CWayPoint::GetTimeConstraintError() const {
    if (!timeConstraint_) return 0;
    // Positive when the waypoint is reached early: a required time of 3600 against an ETA of 3500
    // gives 100. Zero can also mean that there is no constraint.
    return static_cast<int>(Limit(-2147483648.0, static_cast<double>(requiredTime_) - core_.eta, 2147483647.0));
}

bool CWayPoint::IsTimeConstraintMet() const {
    if (!timeConstraint_) return true;
    const double diff = static_cast<double>(requiredTime_) - core_.eta;
    // Distance in thousands of nautical miles.
    const double q = distanceFromAircraft_ * kMetresToNm / 1000.0;
    // The tolerance is 30 s up to 2000 NM, then a minute for each full thousand plus 30 s. At 5000
    // km, about 2700 NM, that is 2 times 60 plus 30, or 150 s.
    const double tolerance = q < 2.0 ? 30.0 : std::trunc(Limit(0.0, q, 1.0e6)) * 60.0 + 30.0;
    if (std::fabs(diff) < tolerance) return true;
    // For kind 3 only lateness counts, and for kind 4 only earliness; both still get the tolerance
    // on that side.
    if (timeConstraintKind_ == 3 && diff > -tolerance) return true;
    if (timeConstraintKind_ == 4 && diff < tolerance) return true;
    return false;
}

// ---- Coded legs ------------------------------------------------------------------

void CWayPoint::SetClimbToAltitudeLeg(int feet) {
    climbToAltitude_ = 1;
    codedAltitudeFt_ = feet;
    // 1000 ft is stored as 304.8 m, and the coded record below takes the same metric value.
    codedAltitude_ = feet * kFeetToMetres;
    codedLeg_ = {9, 0, codedAltitude_, 0.0};
    core_.flyOver = 1;
}

void CWayPoint::SetManualTerminationLeg(int value, int turn) {
    manualTermination_ = 1;
    manualTerminationValue_ = value;
    // The value is kept as an integer, as a double and in the coded record, so all three are
    // written together.
    codedValue_ = value;
    codedTurn_ = turn;
    codedLeg_ = {17, turn, 0.0, static_cast<double>(value)};
}

void CWayPoint::SetDirectToFixLeg(int turn) {
    directToFix_ = 1;
    codedTurn_ = turn;
}

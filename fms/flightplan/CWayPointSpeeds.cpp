// CWayPoint: altitudes, constraints, speeds and wind.
#include <cmath>

#include "CWayPoint.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"

namespace {
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
// At or below this altitude SetTgtVtas stores the target speed as calibrated airspeed, above it as
// Mach.
constexpr double kMachAltitude = 7620.00000003048;  // 25,000 ft
constexpr double kMaxLevelAltitude = 22000.0;
constexpr double kMinCasClamp = 108.0335830109474;   // 210 kt
constexpr double kMaxCasClamp = 154.33369001563915;  // 300 kt
constexpr double kNoSpeed = 50.0;

// UNABLE counts as having an altitude, so constraintAlt_ goes on following SetTgtAlt while the
// constraint cannot be met. Speed-only is left out.
bool KindHasAltitude(int kind) {
    return kind == CSTR_ABOVE || kind == CSTR_AT || kind == CSTR_BELOW || kind == CSTR_UNABLE ||
           kind == CSTR_SPD_ABOVE || kind == CSTR_SPD_AT || kind == CSTR_SPD_BELOW;
}

// A range test, so the speed kinds must stay consecutive in the enumeration, six above their plain
// counterparts.
bool KindHasSpeed(int kind) { return kind >= CSTR_SPD_ABOVE && kind <= CSTR_SPD_ONLY; }

// The kind without its speed part (8..11 to 2..5); other kinds unchanged.
int WithoutSpeed(int kind) { return KindHasSpeed(kind) ? kind - 6 : kind; }
}  // namespace

double CWayPoint::AltitudeFeet(double metres) const { return metres * kFeetPerMetre; }

int CWayPoint::GetTgtAltFt() {
    // Adding 0.5 before the cast rounds to the nearest foot: 1000 m gives 3280.84, then 3281. The
    // limits keep the value inside the 32-bit range. The same altFt field holds hundreds of feet
    // after SetFlightLevelAlt.
    core_.altFt = static_cast<std::int32_t>(Limit(-1.0e9, core_.tgtAlt * kFeetPerMetre + 0.5, 1.0e9));
    return core_.altFt;
}

// Unlike the other two overloads, this one leaves core_.changed as it was.
void CWayPoint::SetTgtAlt(double altitude, waypoint_pof) {
    core_.tgtAlt = altitude;
    if (HasAltConstraint()) constraintAlt_ = altitude;
    log_.Log("CWayPoint::SetTgtAlt::enum waypoint_pof Pof->For waypoint %s of type %s at alt %f ft", core_.ident,
             GetTypeText(), AltitudeFeet(altitude));
}

void CWayPoint::SetTgtAlt(double altitude) {
    core_.tgtAlt = altitude;
    if (HasAltConstraint()) constraintAlt_ = altitude;
    core_.changed = 1;
    log_.Log("CWayPoint::SetTgtAlt->For waypoint %s of type %s at alt %f ft", core_.ident, GetTypeText(),
             AltitudeFeet(altitude));
}

void CWayPoint::SetTgtAlt(double altitude, wpt_alt_constraint kind) {
    core_.tgtAlt = altitude;
    // The kind must be stored before HasAltConstraint is asked, or the altitude would be copied
    // according to the old kind.
    SetAltConstraintKind(kind);
    core_.changed = 1;
    if (HasAltConstraint()) constraintAlt_ = altitude;
    log_.Log("CWayPoint::SetTgtAlt::enum wpt_alt_constraint->For waypoint %s of type %s at alt %f ft", core_.ident,
             GetTypeText(), AltitudeFeet(altitude));
}

void CWayPoint::SetFlightLevelAlt(double altitude) {
    core_.levelAlt = Limit(0.0, altitude, kMaxLevelAltitude);
    // The result is in hundreds of feet. The half metre keeps an exact level from being cut down:
    // 3048 m alone converts to 9999.99999996 ft and would give 99, while 3048.5 m gives 10001 and
    // then 100.
    core_.altFt = static_cast<std::int32_t>((core_.levelAlt + 0.5) * kFeetPerMetre) / 100;
}

// Takes p as the new target only where the constraint allows it. With ABOVE at 3000 m, a p of 3200
// is taken, but a p of 2500 leaves tgtAlt at its previous value, not at 3000. AT ignores p, and
// kinds outside these cases, UNABLE among them, follow p.
void CWayPoint::ApplyAltConstraint(double p) {
    switch (core_.constraintKind) {
        case CSTR_ABOVE:
        case CSTR_SPD_ABOVE:
            if (p >= constraintAlt_) core_.tgtAlt = p;
            break;
        case CSTR_AT:
        case CSTR_SPD_AT: core_.tgtAlt = constraintAlt_; break;
        case CSTR_BELOW:
        case CSTR_SPD_BELOW:
            if (p < constraintAlt_) core_.tgtAlt = p;
            break;
        default: core_.tgtAlt = p; break;
    }
}

void CWayPoint::SetAltConstraintKind(int kind) {
    if (kind == 0) kind = CSTR_NONE;
    core_.constraintKind = kind;
    // UNABLE is not remembered, so the kind that was entered survives and WriteWayPointLine can
    // save it.
    if (kind != CSTR_UNABLE) rememberedKind_ = kind;
}

bool CWayPoint::HasAltConstraint() const { return KindHasAltitude(core_.constraintKind); }

bool CWayPoint::HasSpeedConstraint() const { return KindHasSpeed(core_.constraintKind); }

void CWayPoint::ClearConstraints() {
    core_.constraintKind = CSTR_NONE;
    rememberedKind_ = CSTR_NONE;
    core_.changed = 0;
    core_.tgtAlt = 0.0;
    core_.tgtSpeed = 0.0;
    speedConstraint_ = 0.0;
    speedConstraintMach_ = 0;
    constraintAlt_ = kClearedConstraintAltitude;
    timeConstraint_ = 0;
    core_.timeConstraint = 0;
    requiredTime_ = 0;
    timeConstraintKind_ = 0;
}

// Removes the speed part and keeps the altitude part: SPD_AT becomes AT, and speed-only becomes
// NONE. Under UNABLE or IGNORE the active kind stays and the remembered kind loses its speed part
// instead.
void CWayPoint::ClearSpeedConstraint() {
    const int kind = core_.constraintKind;
    if (KindHasSpeed(kind)) {
        core_.constraintKind = WithoutSpeed(kind);
        rememberedKind_ = core_.constraintKind;
    } else if (kind == CSTR_UNABLE || kind == CSTR_IGNORE) {
        rememberedKind_ = WithoutSpeed(rememberedKind_);
    } else {
        rememberedKind_ = kind;
    }
    core_.changed = 0;
    core_.tgtSpeed = 0.0;
    speedConstraint_ = 0.0;
    speedConstraintMach_ = 0;
}

void CWayPoint::SetSpeedConstraint(double v) {
    // A value strictly between 0 and 1 is a Mach number, otherwise it is a calibrated airspeed in
    // m/s: 0.78 is Mach, 128.6 is about 250 kt.
    speedConstraintMach_ = (v > 0.0 && v < 1.0) ? 1 : 0;
    speedConstraint_ = v;
    const int kind = core_.constraintKind;
    // Adds the speed part to a plain kind, so AT becomes SPD_AT. A kind that already has one is
    // outside the range and is not shifted twice.
    if (kind >= CSTR_ABOVE && kind <= CSTR_NONE) core_.constraintKind = kind + 6;
    core_.changed = 1;
    // Must come last, because SetTgtVtas reads the kind, the value and the Mach flag set above.
    SetTgtVtas(v);
}

void CWayPoint::SetTgtSpeed(double speed) {
    core_.tgtSpeed = speed;
    core_.changed = 1;
}

// Sets true airspeed and the matching target speed together. The two checks only log and turn the
// result false; the speeds are still stored.
bool CWayPoint::SetTgtVtas(double v) {
    bool ok = true;
    if (v < 1.0) {
        log_.Log("CWayPoint::SetTgtVtas->##################### Error %f entered for target Vtas  ##############", v);
        ok = false;
    }
    if (v > 100.0 && core_.type == V2_WAYPOINT) {
        log_.Log("CWayPoint::SetTgtVtas->##################### Error %f entered for V2 ##############", v);
        ok = false;
    }
    bool fromMach = false;
    // A speed constraint overrides v: true airspeed is then worked out from the constraint at the
    // predicted altitude.
    if (HasSpeedConstraint()) {
        if (speedConstraintMach_) {
            core_.tgtVtas = atmosphere_.MachToTas(speedConstraint_, predictedAlt_);
            fromMach = true;
        } else {
            core_.tgtVtas = atmosphere_.CasToTas(speedConstraint_, predictedAlt_);
        }
    } else {
        core_.tgtVtas = v;
    }
    // The unit of tgtSpeed depends on this test. A CAS constraint predicted at 9000 m is stored as
    // Mach, and a Mach constraint stays Mach even at low altitude.
    const bool cas = predictedAlt_ <= kMachAltitude && !fromMach;
    if (cas)
        core_.tgtSpeed = atmosphere_.TasToCas(core_.tgtVtas, predictedAlt_);
    else
        core_.tgtSpeed = atmosphere_.TasToMach(core_.tgtVtas, predictedAlt_);
    const double entered = (HasSpeedConstraint() && speedConstraintMach_) ? v : v * kKnotsPerMs;
    log_.Log("CWayPoint::SetTgtVtas -> %s -> Entered %3.1f : TgtIASSpd %3.1f  :TgtVtas %3.1f", core_.ident, entered,
             cas ? core_.tgtSpeed * kKnotsPerMs : core_.tgtSpeed, core_.tgtVtas * kKnotsPerMs);
    return ok;
}

void CWayPoint::SetTgtCas(double cas) {
    // Written as a negated comparison so that NaN is refused as well as values below 1.
    if (!(cas >= 1.0)) return;
    SetTgtVtas(atmosphere_.CasToTas(cas, predictedAlt_));
}

void CWayPoint::SetTgtCasClamped(double cas) { SetTgtCas(Limit(kMinCasClamp, cas, kMaxCasClamp)); }

bool CWayPoint::SetTgtMach(double mach) {
    const bool ok = SetTgtVtas(atmosphere_.MachToTas(mach, core_.tgtAlt));
    // Set even when SetTgtVtas reports false.
    machTarget_ = 1;
    return ok;
}

double CWayPoint::GetTgtVtas() const { return core_.tgtVtas < 0.1 ? kNoSpeed : core_.tgtVtas; }

double CWayPoint::GetTgtCas() const {
    const double v = core_.tgtVtas;
    if (v < 0.1) return kNoSpeed;
    // A stored value from 0.1 up to 1 is read as Mach and goes through true airspeed first.
    if (v >= 1.0) return atmosphere_.TasToCas(v, predictedAlt_);
    return atmosphere_.TasToCas(atmosphere_.MachToTas(v, predictedAlt_), predictedAlt_);
}

double CWayPoint::GetGroundSpeed() {
    // Refreshed here because tgtVtas may have changed since the wind was set. The limits apply to
    // the returned value only, not to groundSpeed_.
    UpdateGroundSpeed();
    return Limit(50.0, groundSpeed_, 1000.0);
}

void CWayPoint::UpdateGroundSpeed() { groundSpeed_ = core_.tgtVtas + alongTrackWind_; }

void CWayPoint::SetWind(double speed, double direction) {
    windSpeed_ = speed;
    windDirection_ = direction;
    // The wind is resolved against the course held at this moment. UpdateGroundSpeed only adds the
    // stored component, so a changed course needs SetWind again.
    AlongAcrossRecord r{speed, direction, core_.course, 0.0, 0.0};
    ResolveAlongAcross(&r);
    alongTrackWind_ = r.along;
    UpdateGroundSpeed();
}

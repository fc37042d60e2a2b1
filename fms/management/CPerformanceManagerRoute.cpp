// CPerformanceManager: the winds along the route, the take-off altitudes in
// use and their passing tests, the constraint classes, the plan helpers
// (last prediction slot, hold and runway speeds, runway altitude) and the
// removal of a step.
#include <cmath>

#include "CPerformanceManager.h"
#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "FiniteField.h"
#include "FmcSharedData.h"
#include "LimitFunctions.h"

namespace {
constexpr double kKnotsPerMs = 1.94384;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kTakeOffFloor = 121.92;       // m above the origin, 400 ft
constexpr double kTakeOffCeiling = 10000.0;    // m
// A threshold below this value, or one that is no number, counts as not set, so neither passing
// test can succeed on it.
constexpr double kThresholdNotSet = 100.0;     // m
constexpr double kMinRunwaySpeed = 50.0;       // m/s
constexpr double kMaxRunwaySpeed = 150.0;      // m/s
constexpr int kWindLevels = 4;
constexpr int kSteps = 4;

// A wind level counts when it is in use and its numbers are numbers.
bool LevelUsable(const WindEntry& e) {
    return e.FlagE && std::isfinite(e.Direction) && std::isfinite(e.Speed) && std::isfinite(e.Level);
}

// The altitude in use of an entry: the entry limited to the floor over the
// origin and the ceiling; the floor for an entry that is no number.
double TakeOffAltitude(double entry, double originElevation) {
    // Example: with the origin at 500 m the floor is 621.92 m, so an entry of 550 m comes out as
    // 621.92 m, 900 m stays as it is and 12000 m becomes 10000 m.
    const double floor = (FiniteOr(originElevation)) + kTakeOffFloor;
    return std::isfinite(entry) ? Limit(floor, entry, kTakeOffCeiling) : floor;
}
}  // namespace

// ---- Winds ------------------------------------------------------------------------------------

int CPerformanceManager::WindGroup(int phase) {
    // The result is the row of the wind table that CalculateWindValues reads. A phase not named
    // here uses row 0, so a new phase needs a case of its own if it belongs to cruise or descent.
    switch (phase) {
        case POF_CRUISE: return 1;
        case POF_DESCENT:
        case POF_APPROACH:
        case POF_DESCENT_LEVEL: return 2;
        default: return 0;
    }
}

// The caller passes a as the lower level and b as the upper one, with h between them. The
// direction can come out below 0 or at 360 and above; CalculateWindValues brings it back into
// range.
void CPerformanceManager::InterpolateWind(double h, const WindEntry& a, const WindEntry& b, double* speed,
                                          double* direction) {
    const double span = b.Level - a.Level;
    // Two levels at one altitude: the lower one's wind.
    const double f = span > 0.0 ? (h - a.Level) / span : 0.0;
    *speed = a.Speed + (b.Speed - a.Speed) * f;
    // The short way round: 350 and 010 meet at 000, not at 180.
    double turn = b.Direction - a.Direction;
    // This brings the turn into -180 up to, but not including, 180. From 350 to 010 the raw
    // difference is -340, the floor gives -1 and the turn becomes +20, so halfway is 360. Exactly
    // opposite winds turn through -180.
    turn -= 360.0 * std::floor((turn + 180.0) / 360.0);
    *direction = a.Direction + turn * f;
}

// Gives the waypoint the wind at its predicted altitude, so that altitude has to be current before
// the call. Below the lowest level the lowest wind applies, above the highest level the highest
// one; nothing is extrapolated.
void CPerformanceManager::CalculateWindValues(CWayPoint* w) {
    if (!w || !fmc_) return;
    const WindEntry* levels = fmc_->Winds[WindGroup(w->GetPhase())];
    const double h = w->GetPredictedAlt();
    // Without a usable first level the waypoint keeps the wind it already has.
    if (!LevelUsable(levels[0])) return;
    // Counting stops at the first unusable level, so a level behind a gap is ignored: with levels
    // 0, 1 and 3 in use, n is 2. The search below relies on the levels standing in ascending
    // order.
    int n = 1;
    while (n < kWindLevels && LevelUsable(levels[n])) ++n;
    // Starts from the highest usable level; this stays the answer when h is at or above it and the
    // search finds no pair.
    double speed = levels[n - 1].Speed;
    double direction = levels[n - 1].Direction;
    // The negated comparison also sends an altitude that is no number to the lowest level.
    if (!(h >= levels[0].Level) || n == 1) {
        speed = levels[0].Speed;
        direction = levels[0].Direction;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            // The test is strict, so an altitude exactly on a middle level falls into the next
            // pair with a fraction of 0, which gives that level's own wind.
            if (h < levels[i + 1].Level) {
                InterpolateWind(h, levels[i], levels[i + 1], &speed, &direction);
                break;
            }
        }
    }
    // One correction each way is enough for entered directions from 0 to 360, because the
    // interpolated turn is never more than 180 degrees.
    if (direction < 0.0) direction += 360.0;
    if (direction >= 360.0) direction -= 360.0;
    w->SetWind(speed, direction);
    log_.Log("CPerformanceManager::CalculateWindValues :: %10s %03d %5.0f kts %9.1f", w->GetIdent(),
             static_cast<int>(Limit(-9999.0, direction, 9999.0)), speed * kKnotsPerMs, h * kFeetPerMetre);
}

void CPerformanceManager::UpdateWinds() {
    if (!route_) return;
    const int n = route_->GetNumberOfWayPoints();
    for (int i = 0; i < n; ++i) CalculateWindValues(route_->GetWayPoint(i));
}

void CPerformanceManager::EnterWind(CWayPoint* w) {
    if (w) CalculateWindValues(w);
}

// ---- Take-off altitudes ---------------------------------------------------------------------

void CPerformanceManager::InitTakeOffAltitudes() {
    if (!fmc_) return;
    // The two altitudes in use are held twice, in the route performance data and in
    // ThrRedAccAltInUse, where index 0 is thrust reduction and 1 is acceleration. Both copies have
    // to be written together.
    const double a = FmcSharedData::kDefaultAltitude;
    if (routePerf_) routePerf_->ThrRedAltInUse = routePerf_->AccAltInUse = a;
    fmc_->ThrRedAccAltInUse[0] = fmc_->ThrRedAccAltInUse[1] = a;
    fmc_->GaThrRedAlt = a;
}

void CPerformanceManager::SetThrRedAltInUse() {
    // The floor depends on the origin's elevation, so until the from/to pair is valid the earlier
    // altitude stays in use.
    if (!fmc_ || !routePerf_ || !fmc_->FromTo.Valid) return;
    routePerf_->ThrRedAltInUse = fmc_->ThrRedAccAltInUse[0] = TakeOffAltitude(fmc_->ThrRedAlt, fmc_->OriginElevation);
}

void CPerformanceManager::SetAccAltInUse() {
    if (!fmc_ || !routePerf_ || !fmc_->FromTo.Valid) return;
    routePerf_->AccAltInUse = fmc_->ThrRedAccAltInUse[1] = TakeOffAltitude(fmc_->AccAlt, fmc_->OriginElevation);
}

bool CPerformanceManager::IsThrRedAltReached(double altitude) const {
    // The phase chooses the threshold: take-off and climb use the route's altitude, go-around its
    // own. In other phases the answer is false at any altitude.
    if (!fmc_ || !routePerf_) return false;
    double threshold;
    switch (fmc_->FmsInput.fmgsPhase) {
        case CPhaseOfFlight::FMS_POF_TAKEOFF:
        case CPhaseOfFlight::FMS_POF_CLIMB: threshold = routePerf_->ThrRedAltInUse; break;
        case CPhaseOfFlight::FMS_POF_GO_AROUND: threshold = fmc_->GaThrRedAlt; break;
        default: return false;
    }
    if (!(threshold >= kThresholdNotSet)) return false;
    if (altitude > threshold) return true;
    const std::uint32_t mode = fmc_->FmsInput.pitchMode;
    // At or below the threshold the test still passes when not in flight with pitch mode 3 or 4.
    // Repeating the altitude comparison makes an altitude that is no number fail both tests.
    return altitude <= threshold && !InFlight() && (mode == 3 || mode == 4);
}

bool CPerformanceManager::IsAccAltReached(double altitude) const {
    // Unlike the thrust reduction test this one ignores the phase and passes only strictly above
    // the altitude.
    if (!routePerf_ || !(routePerf_->AccAltInUse >= kThresholdNotSet)) return false;
    return altitude > routePerf_->AccAltInUse;
}

void CPerformanceManager::UpdateTakeOffAltitudeFlags(double altitude) {
    if (!routePerf_) return;
    // The flags follow the altitude and are not latched: they return to 0 when a later call finds
    // the test no longer passed.
    routePerf_->ThrRedReached = IsThrRedAltReached(altitude) ? 1 : 0;
    routePerf_->AccReached = IsAccAltReached(altitude) ? 1 : 0;
}

bool CPerformanceManager::TakeCruiseLevelMark() {
    // Reading the mark uses it up: the first call in flight returns true, and later ones return
    // false until the mark is set again. Outside flight the mark is left standing.
    if (!InFlight() || !fmc_->AccAltReached) return false;
    fmc_->AccAltReached = 0;
    return true;
}

// ---- Constraint classes --------------------------------------------------------------------

bool CPerformanceManager::IsAtConstraint(const CWayPoint* w) {
    if (!w) return false;
    const int kind = w->GetAltConstraintKind();
    const int remembered = w->GetRememberedConstraintKind();
    // Kind 6 is judged by the kind remembered with it: 6 with a remembered 9 passes here, while 6
    // with a remembered 2 passes IsAboveConstraint instead.
    return kind == 3 || kind == 9 || (kind == 6 && (remembered == 3 || remembered == 9));
}

bool CPerformanceManager::IsAboveConstraint(const CWayPoint* w) {
    if (!w) return false;
    const int kind = w->GetAltConstraintKind();
    const int remembered = w->GetRememberedConstraintKind();
    return kind == 2 || kind == 8 || (kind == 6 && (remembered == 2 || remembered == 8));
}

bool CPerformanceManager::IsAtOrBelowConstraint(const CWayPoint* w) {
    if (!w) return false;
    // Kind 6 passes here whatever kind is remembered.
    switch (w->GetAltConstraintKind()) {
        case 3: case 4: case 6: case 9: case 10: return true;
        default: return false;
    }
}

bool CPerformanceManager::IsAltSpdShownForType(const CWayPoint* w) {
    if (!w) return false;
    // These are the kinds of IsAtOrBelowConstraint plus 2 and 8; a kind added there probably needs
    // thought here too.
    switch (w->GetAltConstraintKind()) {
        case 2: case 3: case 4: case 6: case 8: case 9: case 10: return true;
        default: return false;
    }
}

// ---- Plan helpers ---------------------------------------------------------------------------

int CPerformanceManager::GetLastPredictionSlot() {
    // The result is an exclusive end: the slot of the first discontinuity, end or temporary
    // waypoint, or the waypoint count if there is none. Without a route it is 0, so a loop up to
    // it does nothing.
    if (!route_) return 0;
    const int n = route_->GetNumberOfWayPoints();
    for (int i = 0; i < n; ++i) {
        const CWayPoint* w = route_->GetWayPoint(i);
        if (!w) continue;
        switch (w->GetType()) {
            case DISC_WAYPOINT:
            case END_WAYPOINT:
            case END_OF_ROUTE_WAYPOINT:
            case TEMPORAY_WAYPOINT:
            case TEMP_SID_WAYPOINT:
            case TEMP_STAR_WAYPOINT: return i;
            default: break;
        }
    }
    return n;
}

void CPerformanceManager::ApplyAltConstraint(CWayPoint* w, double altitude) {
    if (w && std::isfinite(altitude)) w->ApplyAltConstraint(altitude);
}

void CPerformanceManager::SetHoldSpeeds() {
    if (!route_) return;
    // One speed, taken from the table once, serves each hold before the last prediction slot. Slot
    // 0 is left out.
    const double speed = wideTables_.GetSpeedPlus10(zfwPlusFuel_);
    const int last = GetLastPredictionSlot();
    for (int i = 1; i < last; ++i) {
        CWayPoint* w = route_->GetWayPoint(i);
        if (w && (w->GetType() == HOLD_WAYPOINT || w->GetType() == DATABASE_HOLD_WYPT)) w->SetTgtCasClamped(speed);
    }
}

void CPerformanceManager::SetRunwaySpeed(double speed) {
    CWayPoint* runway = route_ ? route_->GetWayPoint(0) : nullptr;
    if (!runway || runway->GetPhase() != POF_RUNWAY || !std::isfinite(speed)) return;
    const double limited = Limit(kMinRunwaySpeed, speed, kMaxRunwaySpeed);
    // The comparison uses the limited value, so 40 m/s followed by 45 m/s, both raised to 50,
    // writes the waypoint at most once.
    if (limited != lastRunwaySpeed_) runway->SetTgtVtas(limited);
    lastRunwaySpeed_ = limited;
}

void CPerformanceManager::SetRunwayAltitude() {
    CWayPoint* runway = route_ ? route_->GetWayPoint(0) : nullptr;
    const CWayPoint* next = route_ ? route_->GetWayPoint(1) : nullptr;
    if (runway && next && runway->GetPhase() == POF_RUNWAY) runway->SetFlightLevelAlt(next->GetTgtAlt());
}

// ---- Steps ----------------------------------------------------------------------------------

void CPerformanceManager::ClearStep(int line, double altitude, bool failed) {
    if (!fmc_ || !route_) return;
    const int i = LimitInt(0, line, kSteps - 1);
    log_.Log("CPerformanceManager::ClearStep-> Clearing Step Alt %d", line);
    const double fallback = i >= 1 ? fmc_->Steps[i - 1].Altitude : (altitude >= 1.0 ? altitude : fmc_->CruiseAltitude);
    for (int s = 0; s < route_->GetNumberOfWayPoints(); ++s) {
        CWayPoint* w = route_->GetWayPoint(s);
        if (!w || w->GetStepId() != i) continue;
        if (i >= 1) {
            w->SetStep(i, fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to %f", w->GetIdent(), fallback);
        } else if (failed) {
            w->RemoveStep(0, fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f (failed Step)", w->GetIdent(),
                     fallback);
        } else {
            w->ClearStep();
            w->SetTgtAlt(fallback);
            log_.Log("CPerformanceManager::ClearStep->Reseting Tgt Alt for %s to Crz FL %f", w->GetIdent(), fallback);
        }
    }
    // A failed step keeps its waypoint here. The deletion comes after the loop, so the slots do
    // not shift while the loop walks through them.
    if (!failed) route_->DeleteThisWayPoint(fmc_->Steps[i].WaypointId);
    if (i < kSteps - 1) {
        const int nextId = fmc_->Steps[i + 1].WaypointId;
        if (CWayPoint* next = nextId >= 0 ? route_->AcquireWayPoint(nextId) : nullptr) {
            next->SetTgtAlt(fallback);
            next->SetFlightLevelAlt(fallback);
            next->SetPredictedAlt(fallback);
        }
    }
}

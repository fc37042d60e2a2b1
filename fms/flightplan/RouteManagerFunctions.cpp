// CRouteManager: geometry on the flight plan. Slots at a distance from the
// ends, positions before and after waypoints, crossing waypoints, lateral
// offsets, and small services (type lookups, discontinuity clean-up,
// procedure labels).
#include <cmath>
#include <cstring>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "LegCourse.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kCrossingStep = 3703.2082701;  // 2 NM
constexpr int kMaxCrossingSteps = 200;
constexpr int kMaxCrossings = 20;
constexpr double kNoOffset = 0.9;
constexpr double kFromOffsetLimit = 1.0;

bool IsOneOf(int type, std::initializer_list<int> set) {
    for (int t : set)
        if (t == type) return true;
    return false;
}

// Offset roles of the waypoint types.
bool IsOffsetEnd(int type) { return IsOneOf(type, {1, 2, 5, 7, 10, 15, 19, 22}); }
bool IsOffsetLeftAlone(int type) { return IsOneOf(type, {0, 3, 4, 11, 12, 30, 32, 45}); }
bool IsOnOffsetPath(int type) { return IsOneOf(type, {16, 17, 21, 23, 29, 34}); }
}  // namespace

// ---- Slot at a distance --------------------------------------------------------------------

int CRouteManager::FindWaypoint(double d) {
    const double total = GetTotalDistance();
    if (d < 0.0 || total < 0.0) return -1;
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i) {
        const CWayPoint* w = slots_[i];
        if (w && total - w->GetDistanceFromStart() > d) return w->GetSlot();
    }
    routeLog_.Log("RouteManager::FindWaypoint->Could not find waypoint before %f from end", d);
    return -1;
}

int CRouteManager::FindWaypointFromStart(double d) {
    if (d < 0.0 || GetTotalDistance() < 0.0) return -1;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        const CWayPoint* w = slots_[i];
        if (!w || !(w->GetDistanceFromStart() > d)) continue;
        const int result = w->GetSlot() - 1;
        if (result == 0) routeLog_.Log("RouteManager::FindWaypointFromStart->Slot id the FROM waypoint for %f from start", d);
        if (result == 1) routeLog_.Log("RouteManager::FindWaypointFromStart->Slot id the TO waypoint for %f from start", d);
        return result;
    }
    routeLog_.Log("RouteManager::FindWaypointFromStart->Could not find waypoint before %f from start", d);
    return -1;
}

// ---- Positions along the route ------------------------------------------------------------

CWayPoint* CRouteManager::CheckedSlot(int slot) {
    computed_ = {0.0, 0.0};
    if (slot < 0 || slot >= GetNumberOfWayPoints()) {
        routeLog_.Log("CRouteManager::ComputeGeogPosition->Slot information incorrect this = %d ", slot);
        return nullptr;
    }
    if (!slots_[slot]) routeLog_.Log("CRouteManager::ComputeGeogPosition->No Waypoint Data this slot = %d", slot);
    return slots_[slot];
}

bool CRouteManager::Project(const CWayPoint* from, double course, double d, double logged) {
    const LonLat p = from->GetPosition();
    LonLat out{};
    if (!ComputeDestination(&p, course, d, &out)) {
        routeLog_.Log("CRouteManager::ComputeGeogPosition->Could not compute a new position for %f", logged);
        return false;
    }
    computed_ = out;
    return true;
}

bool CRouteManager::ComputeGeogPosition(int slot, double d) {
    const CWayPoint* w = CheckedSlot(slot);
    if (!w) return false;
    if (w->GetLegDistance() < d) {
        routeLog_.Log("CRouteManager::ComputeGeogPosition->Leg distance too short %f for %f from %s", w->GetLegDistance(),
                      d, w->GetIdent());
        return false;
    }
    const CWayPoint* before = slot >= 1 ? slots_[slot - 1] : nullptr;
    if (!before) {
        routeLog_.Log("CRouteManager::ComputeGeogPosition->No Waypoint Data last slot = %d", slot - 1);
        return false;
    }
    // Back from the waypoint on the course at which the leg arrives there.
    return Project(w, before->GetCourse(), -d, -d);
}

bool CRouteManager::ComputeGeogPositionFwd(int slot, double d) {
    const CWayPoint* w = slot >= 0 && slot < GetNumberOfWayPoints() ? slots_[slot] : nullptr;
    if (!w) {
        routeLog_.Log("CRouteManager::ComputeGeogPositionFwd->No Waypoint Data this slot = %d", slot);
        return false;
    }
    const double r = w->GetDistanceToNext() - d;
    if (r < 0.0) {
        routeLog_.Log("CRouteManager::ComputeGeogPositionFwd->Distance is negative %f for slot = %d", r, slot);
        return false;
    }
    return ComputeGeogPosition(slot + 1, r);
}

bool CRouteManager::ComputeGeogPositionOld(int slot, double d) {
    routeLog_.Log("++++++++++++++++++Using Old ComputeGeogPosition function ++++++++++++++++++++++++++");
    const CWayPoint* w = CheckedSlot(slot);
    if (!w) return false;
    if (w->GetLegDistance() < d) {
        routeLog_.Log("CRouteManager::ComputeGeogPosition->Leg distance too short %f to %f", w->GetLegDistance(), d);
        return false;
    }
    return Project(w, w->GetCourse(), -d, -d);
}

bool CRouteManager::ComputeGeogPositionFrom(int slot, double d, double course) {
    const CWayPoint* w = CheckedSlot(slot);
    return w && Project(w, course, d, d);
}

void CRouteManager::GetComputedPosition(LonLat* out) const {
    if (out) *out = computed_;
}

double CRouteManager::GetLegStartCourse(int slot, bool base) {
    const int n = GetNumberOfWayPoints();
    if (slot < 0 || slot >= n || !slots_[slot]) return -1.0;
    const CWayPoint* w = slots_[slot];
    const CWayPoint* next = slot + 1 < n ? slots_[slot + 1] : nullptr;
    auto position = [base](const CWayPoint* x) {
        return base ? LonLat{x->GetSavedLongitude(true), x->GetSavedLatitude(true)} : x->GetPosition();
    };
    const LonLat p = position(w);
    if (next && !next->IsRouteEndOrDisc()) {
        const LonLat q = position(next);
        return GetInitialCourse(&p, &q);
    }
    // Before a marker the route goes on as it arrived.
    const CWayPoint* before = slot >= 1 ? slots_[slot - 1] : nullptr;
    if (before) return before->GetCourse();
    return w->GetCourse();
}

// ---- Crossing waypoints -------------------------------------------------------------------

int CRouteManager::InsertCrossingPoints(double first, double increment, int n, bool latitude, bool deleteOld) {
    if (deleteOld) DeleteAllOfType(XING_WAYPOINT);
    if (n < 1) return 0;
    n = LimitInt(1, n, kMaxCrossings);
    int inserted = 0;
    for (int k = 0; k < n; ++k) {
        if (ComputeXingPoint(first + k * increment, latitude) > 0) {
            ++inserted;
            UpdateAllLegs();
        }
    }
    return inserted;
}

bool CRouteManager::IsValueWithinLeg(int slot, double value, bool latitude) {
    if (slot < 0 || slot > GetNumberOfWayPoints() - 1) return false;
    const CWayPoint* w = slots_[slot];
    const CWayPoint* next = slot + 1 < GetNumberOfWayPoints() ? slots_[slot + 1] : nullptr;
    if (!w || !next || next->IsRouteEndOrDisc() || w->IsDiscontinuity()) return false;
    const double a = latitude ? w->GetLatitude() : w->GetLongitude();
    const double b = latitude ? next->GetLatitude() : next->GetLongitude();
    return (value > a && value < b) || (value > b && value < a);
}

int CRouteManager::ComputeXingPoint(double value, bool latitude) {
    const int n = GetNumberOfWayPoints();
    if (n < 3 || !std::isfinite(value)) return -1;
    for (int i = 2; i <= n - 2; ++i) {
        const CWayPoint* start = slots_[i];
        const CWayPoint* next = slots_[i + 1];
        if (!start || !next || !IsValueWithinLeg(i, value, latitude)) continue;
        const LonLat p = start->GetPosition();
        const LonLat q = next->GetPosition();
        const double course = GetInitialCourse(&p, &q);
        const double length = GetGreatCircleDistance(&p, &q);
        const double tolerance =
            latitude ? 2.0 / 60.0
                     : 2.0 / (Limit(1000.0, MetresPerDegreeLongitude(p.latitude), 10000000.0) * kMetresToNm);
        bool found = false, limited = false;
        int steps = 0;
        for (double d = kCrossingStep; d < length; d += kCrossingStep) {
            if (steps++ >= kMaxCrossingSteps) {
                limited = true;
                break;
            }
            // Each step from the leg's start, on the course as the leg leaves it,
            // so that every trial point lies on the leg.
            if (!ComputeDestination(&p, course, d, &computed_)) {
                routeLog_.Log("CRouteManager::ComputeXingPoint->Could not compute Xing position for Slot %d and %f", i, d);
                limited = true;
                break;
            }
            const double v = latitude ? computed_.latitude : computed_.longitude;
            if (std::fabs(v - value) < tolerance) {
                found = true;
                break;
            }
        }
        if (!found) {
            if (limited) routeLog_.Log("CRouteManager::ComputeXingPoint->Excceded the Loops looking for a Xing for %f", value);
            continue;
        }
        char ident[5];
        const bool positive = value > -0.0001;
        FormatText(ident, sizeof(ident), "%c%03d", latitude ? (positive ? 'N' : 'S') : (positive ? 'E' : 'W'),
                   static_cast<int>(std::fabs(value)) % 1000);
        waypoint block;
        PseudoBlock(&block, ident, " ", XING_WAYPOINT, POF_NONE, computed_, start->GetTgtSpeed(), start->GetTgtAlt());
        routeLog_.Log("CRouteManager::ComputeXingPoint->Found Xing Point for %f", value);
        if (InsertWayPointInfo(&block, i + 1) < 0) return -1;
        InheritPreviousSlot(i + 1);
        return i;
    }
    routeLog_.Log("CRouteManager::ComputeXingPoint->No Xingpoint exists for %f in current flight plan", value);
    return -1;
}

int CRouteManager::FindLegCrossingLatitude(double value) { return FindLegCrossing(value, true); }

int CRouteManager::FindLegCrossingLongitude(double value) { return FindLegCrossing(value, false); }

int CRouteManager::FindLegCrossing(double value, bool latitude) {
    const int n = GetNumberOfWayPoints();
    if (n < 3) return -1;
    for (int i = 0; i <= n - 2; ++i) {
        if (!slots_[i] || !slots_[i + 1]) continue;
        const double a = latitude ? slots_[i]->GetLatitude() : slots_[i]->GetLongitude();
        const double b = latitude ? slots_[i + 1]->GetLatitude() : slots_[i + 1]->GetLongitude();
        if ((a < value && value < b) || (b < value && value < a)) return i;
    }
    return -1;
}

// ---- Lateral offsets ----------------------------------------------------------------------------

void CRouteManager::ApplyOffsets(double x) {
    const bool clear = !(std::fabs(x) >= kNoOffset);
    for (int slot = 1; slot < GetNumberOfWayPoints(); ++slot) {
        CWayPoint* w = slots_[slot];
        if (!w) continue;
        if (clear) {
            routeLog_.Log("CRouteManager::ApplyOffsets->Clr Offset for %s", w->GetIdent());
            PostStatusText("Clearing Offset");
            w->ClearOffset();
        }
        if (IsOffsetEnd(w->GetType())) break;
        if (IsOffsetLeftAlone(w->GetType())) continue;
        if (std::fabs(x) > kNoOffset) {
            // From the base position: a second activation does not add up.
            w->ClearOffset();
            if (ComputeOffset(slot, x)) {
                PostStatusText("Inserting Offset");
                routeLog_.Log("CRouteManager::ApplyOffsets->Setting Offset of %f for %s", x, w->GetIdent());
                w->ApplyOffsetPosition(computed_);
            }
        }
    }
    if (std::fabs(x) > kFromOffsetLimit && count_ > 0 && slots_[0]) slots_[0]->ClearOffset();
}

bool CRouteManager::ComputeOffset(int slot, double x) {
    CWayPoint* w = CheckedSlot(slot);
    return w && ComputeOffset(w, x);
}

bool CRouteManager::ComputeOffset(CWayPoint* w, double x) {
    if (!w) {
        routeLog_.Log("CRouteManager::ComputeOffset->NULL Pointer passed in");
        return false;
    }
    computed_ = {0.0, 0.0};
    if (!std::isfinite(x)) return false;
    const int slot = SlotOf(w);
    // Square to the leg as the route runs before any offset.
    const double leg = slot >= 0 ? GetLegStartCourse(slot, true) : w->GetCourse();
    return Project(w, Normalise360(x >= 0.0 ? leg - 90.0 : leg + 90.0), std::fabs(x), x);
}

void CRouteManager::AdjustForOffset(int, CWayPoint* w) {
    if (!fmc_ || !fmc_->OffsetActive) return;
    if (!w) {
        routeLog_.Log("CRouteManager::AdjustForOffset->NULL Pointer passed in");
        return;
    }
    w->SetRecomputeFlag();
}

void CRouteManager::AdjustForOffset(CWayPoint* w) {
    if (!fmc_ || !fmc_->OffsetActive) return;
    if (!w) {
        routeLog_.Log("CRouteManager::AdjustForOffset->NULL Pointer passed in");
        return;
    }
    const int type = w->GetType();
    if (IsOffsetEnd(type) || IsOffsetLeftAlone(type) || IsOneOf(type, {13, 14, 31})) return;
    const double offset = fmc_->Offset.Value;
    if (IsOnOffsetPath(type)) {
        if (ComputeOffset(w, -offset)) w->SetOriginalPosition(computed_);
    } else if (ComputeOffset(w, offset)) {
        w->ApplyOffsetPosition(computed_);
    }
}

void CRouteManager::ClearOffsetsFromFirstHold() {
    bool clearing = false;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        CWayPoint* w = slots_[i];
        if (!w) continue;
        if (!clearing) {
            const int t = w->GetType();
            clearing = t == HOLD_WAYPOINT || t == DATABASE_HOLD_WYPT || t == HOLD_FIX_WAYPOINT;
        }
        if (clearing) w->ClearOffset();
    }
}

// ---- Other services -------------------------------------------------------------------------------

void CRouteManager::DeleteDiscontinuitiesFrom(int slot) {
    const int id = GetUniqueIdOfSlot(slot);
    if (id < 0) return;
    int listed[28];
    int n = 0;
    for (int i = GetSlotOfUniqueId(id); i >= 0 && i < GetNumberOfWayPoints() && n < 28; ++i)
        if (slots_[i] && slots_[i]->IsDiscontinuity()) listed[n++] = slots_[i]->GetUniqueId();
    for (int k = 0; k < n; ++k)
        if (const CWayPoint* w = AcquireWayPoint(listed[k]); w && w->IsDiscontinuity()) DeleteThisWayPoint(listed[k]);
}

void CRouteManager::DeleteDoubleDiscontinuities() {
    int listed[10];
    int n = 0;
    // No discontinuity seen yet: a lone one in slot 1 is no double.
    int last = -2;
    for (int i = 0; i < GetNumberOfWayPoints(); ++i) {
        const CWayPoint* w = slots_[i];
        if (!w || !w->IsDiscontinuity()) continue;
        if (i == last + 1 && n < 10) listed[n++] = w->GetUniqueId();
        last = i;
    }
    for (int k = 0; k < n; ++k) DeleteThisWayPoint(listed[k]);
}

void CRouteManager::SetProcedureAirway(bool sid, const char* text) {
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i)
        if (CWayPoint* w = slots_[i]; w && w->GetType() == (sid ? SID_WAYPOINT : STAR_WAYPOINT)) w->SetAirway(text);
}

void CRouteManager::LabelCourseWayPoints(bool v2, int course) {
    char label[12];
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i) {
        CWayPoint* w = slots_[i];
        if (!w || w->GetType() != (v2 ? V2_WAYPOINT : ILS_INCPT_WAYPOINT)) continue;
        const double magnetic = Normalise360(course - w->GetMagneticVariation());
        FormatText(label, sizeof(label), "C%03d%c", static_cast<int>(Limit(0.0, magnetic, 999.0)), '^');
        w->SetAirway(label);
    }
}

void CRouteManager::SetToWayPointAltFromFmcData() {
    if (!fmc_ || fmc_->FmsInput.fmgsPhase != CPhaseOfFlight::FMS_POF_CRUISE) return;
    if (GetNumberOfWayPoints() > 1 && slots_[1]) slots_[1]->SetTgtAlt(fmc_->CruiseAltitude);
}

bool CRouteManager::IsDesDecelSlot(int slot) { return GetTypeOfSlot(slot) == DES_DECCEL_WAYPOINT; }

char* CRouteManager::GetFmcDataText() { return fmc_ ? fmc_->ApproachTexts[0].Text : nullptr; }

void CRouteManager::SetTypeOfUniqueId(int id, int type) {
    if (CWayPoint* w = AcquireWayPoint(id)) w->SetType(type);
}

void CRouteManager::ClearAuxPositionsOfUniqueId(int id) {
    if (CWayPoint* w = AcquireWayPoint(id)) w->ClearAuxPositions();
}

int CRouteManager::GetFirstSlotOfType(int type) const {
    for (int i = 0; i < GetNumberOfWayPoints(); ++i)
        if (slots_[i] && slots_[i]->GetType() == type) return i;
    return -1;
}

int CRouteManager::GetLastSlotOfType(int type) const {
    for (int i = GetNumberOfWayPoints() - 1; i >= 0; --i)
        if (slots_[i] && slots_[i]->GetType() == type) return i;
    return -1;
}

bool CRouteManager::HasTimeConstraintAt(int slot) {
    return slot >= 0 && slot < GetNumberOfWayPoints() && slots_[slot] && slots_[slot]->HasTimeConstraint();
}

int CRouteManager::GetLastTemporaryStar(TemporaryStarEntry* list, int capacity) {
    for (int i = GetNumberOfWayPoints() - 1; i >= 1; --i) {
        const CWayPoint* w = slots_[i];
        if (!w || w->GetType() != TEMP_STAR_WAYPOINT) continue;
        if (list && capacity >= 1) {
            list[0].uniqueId = w->GetUniqueId();
            CopyText(list[0].ident, w->GetIdent(), sizeof(list[0].ident));
            return 1;
        }
        return 0;
    }
    return 0;
}

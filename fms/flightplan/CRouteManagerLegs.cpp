// CRouteManager: the leg update. For one slot, the leg that ends at its
// waypoint: length and course, running distance, times and ETAs, and the
// fly-by turn at its end.
#include <algorithm>
#include <cmath>

#include "CPhaseOfFlight.h"
#include "CRouteManager.h"
#include "LegCourse.h"
#include "LimitFunctions.h"
#include "NavGeogFcns.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kDescentTurnSpeedIncrement = 7.716684500781957;  // 15 kt
constexpr double kMinTurnDistance = 800.0;
constexpr double kMinIncludedAngle = 2.0;
constexpr double kMinAnticipatedIncluded = 30.0;  // degrees: a course change of 150
constexpr double kMaxTurnRadius = 75000.0;
constexpr double kBankLoadFactor = 1.15 * 9.8065;
constexpr double kTurnRadiusMargin = 250.0;
constexpr double kMinTurnGroundSpeed = 60.0;

double Fold180(double a) {
    if (a > 180.0) return a - 360.0;
    if (a < -180.0) return a + 360.0;
    return a;
}

LonLat PositionOf(const waypoint& w) { return {w.longitude, w.latitude}; }
}  // namespace

void CRouteManager::UpdateLeg(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    if (slot == 0) {
        lastPassTotal_ = runningDistance_;
        lastPassTotalKm_ = runningDistance_ / 1000.0;
        lastPassTotalNm_ = runningDistance_ * kMetresToNm;
        runningDistance_ = 0.0;
        if (fmc_) fmc_->RouteDiscontinuity = 0;
    }
    if (!GetWayPointInfo(slot, &toInfo_)) return;
    if (slot == 0 || !GetWayPointInfo(slot - 1, &fromInfo_)) {
        slots_[slot]->SetEta(GetRouteStartTime());
        lastValidInfo_ = toInfo_;
        return;
    }
    CWayPoint* t = slots_[slot];
    CWayPoint* f = slots_[slot - 1];
    if (!t || !f) return;
    if (t->IsDiscontinuity() && fmc_) fmc_->RouteDiscontinuity = 1;

    const bool toMarker = t->IsRouteEndOrDisc();
    // A leg leaving a marker is measured from the last real waypoint.
    const waypoint* start = f->IsRouteEndOrDisc() ? &lastValidInfo_ : &fromInfo_;
    double legDistance = 0.0;
    double course = 0.0;
    if (!toMarker) {
        LegRecord leg{runningDistance_, &toInfo_, start, 0.0, 0.0, static_cast<std::uint8_t>(slot == 1)};
        runningDistance_ = ComputeLegDistanceAndCourse(&leg);
        legDistance = leg.legDistance;
        course = leg.course;
        lastValidInfo_ = toInfo_;
    }
    t->SetDistanceFromAircraft(runningDistance_);

    f->SetCourseRad(course);
    f->SetDistanceToNext(legDistance);
    f->FreezeDistanceToNext();
    f->ClearFrozenFlags();
    if (slot - 1 == 0) f->SetFrozen();
    if (slot - 1 == 1) f->SetToFlag();
    const int previousEta = f->GetEta();
    const double groundSpeed = f->GetGroundSpeed();

    FillMissingConstraints(slot, t);

    t->SetLegDistance(legDistance);
    if (FmgsPhase() == CPhaseOfFlight::FMS_POF_PREFLIGHT)
        t->SetDistanceFromStart(runningDistance_);
    else
        UpdateDistanceFromStart(t, f, legDistance);

    // Without predictions (an entry they need is missing) no leg has a
    // speed of its own: none is timed at the floor of the ground speed. Nor,
    // before the flight, is a leg from a waypoint the predictions did not
    // reach (beyond a discontinuity), or any leg after an untimed one.
    const bool preflight = FmgsPhase() == CPhaseOfFlight::FMS_POF_PREFLIGHT;
    if (fmc_ && (fmc_->PredictionsInvalid || (preflight && (previousEta == 0 || !(f->GetRawTgtVtas() >= 1.0)))))
        t->SetLegTimeAndEta(legDistance, 0, 0.0);
    else
        t->SetLegTimeAndEta(legDistance, previousEta, groundSpeed);
    if (routePerf_ && routePerf_->RecomputeRequest < 0) t->ClearChanged();

    CWayPoint* next = slot + 1 < GetNumberOfWayPoints() ? slots_[slot + 1] : nullptr;
    const bool turnAllowed = !(next && (next->IsNonFlyable() || next->IsAlternateType() || next->IsHoldFix() ||
                                        next->IsDirectToFixLeg()));

    t->SetSlot(static_cast<std::uint16_t>(slot));
    t->SetAbeamTaskValue(f->GetCourse());

    if (f->IsDirectToFixLeg() && f->GetCodedLegTurn() != 2) {
        // The direct-to-fix curve keeps its turn points; the fly-by turn at
        // the end of the leg after it is still anticipated.
        TurnPlan plan{};
        f->SetTurnDistance(PlanTurn(t, f, turnAllowed, &plan) && !t->IsFlyOver() ? plan.distance : 0.0);
        return;
    }
    if (t->IsDirectToFixLeg() && (t->GetCodedLegTurn() == 0 || t->GetCodedLegTurn() == 1)) {
        if (ComputeDirectToFixTurn(t->GetCodedLegTurn() == 0, t, f)) {
            t->SetLegWindow(0.0, 0.0);
            return;
        }
    }
    ComputeTurn(t, f, turnAllowed);
    UpdateSmallTurnFlag(f, next);
    t->SetLegWindow(f->GetLegWindowStart(), f->GetLegWindowEnd());
    if (f->TakeRecomputeFlag()) AdjustForOffset(f);
    f->UpdateLegProfile();
}

void CRouteManager::UpdateAllLegs() {
    if (GetNumberOfWayPoints() <= 1) return;
    for (int s = 0; s < GetNumberOfWayPoints(); ++s) UpdateLeg(s);
    LogWayPointCount();
}

int CRouteManager::GetRouteStartTime() {
    const int clock = fmc_ ? static_cast<int>(fmc_->FmsInput.clockTime & 0x7fffffffu) : 0;
    if (FmgsPhase() == CPhaseOfFlight::FMS_POF_PREFLIGHT && fmc_) {
        if (fmc_->PlannedTakeOffTime > clock) {
            clkMessage_ = 1;
            return fmc_->PlannedTakeOffTime;
        }
        if (clkMessage_) {
            SetRouteMessage("CLK IS TAKEOFF TIME");
            clkMessage_ = 0;
        }
    }
    return clock;
}

double CRouteManager::ComputeLegDistanceAndCourse(LegRecord* r) {
    if (!r || !r->to || !r->start) return r ? r->runningDistance : 0.0;
    const LonLat t = PositionOf(*r->to);
    const LonLat s = PositionOf(*r->start);
    if (r->firstLeg && fmc_) {
        const LonLat first = FirstLegStart();
        r->legDistance = GetGreatCircleDistance(&t, &first);
    } else {
        r->legDistance = GetGreatCircleDistance(&t, &s);
    }
    if (!std::isfinite(r->legDistance)) r->legDistance = 0.0;
    r->course = GetCourseRad(&s, &t, 1);
    return r->runningDistance + r->legDistance;
}

bool CRouteManager::PlanTurn(CWayPoint* t, CWayPoint* f, bool turnAllowed, TurnPlan* plan) {
    if (!t || !f || !plan || !turnAllowed || t->IsNonFlyable()) return false;
    int slot = t->GetSlot();
    if (slot >= kSlots || slots_[slot] != t) slot = SlotOf(t);
    plan->next = slot >= 0 && slot + 1 < GetNumberOfWayPoints() ? slots_[slot + 1] : nullptr;

    // The turn is between the inbound course as the leg arrives at T and the
    // outbound course as the next leg leaves T.
    const LonLat tPosition = t->GetPosition();
    const double inbound = f->GetCourse();
    plan->outbound = t->GetCourse();
    if (plan->next) {
        const LonLat nextPosition = plan->next->GetPosition();
        plan->outbound = GetInitialCourse(&tPosition, &nextPosition);
    }
    if (!ComputeTurnAngle(&plan->right, &plan->included, plan->outbound, inbound) ||
        std::fabs(plan->included) < kMinIncludedAngle)
        return false;
    // The turn at the TO waypoint is the one about to be flown: sized on the
    // present ground speed as the lateral law flies it, at 30 degrees from
    // where the waypoint is sequenced, without the descent's 15 kt and the
    // margin that the turns further on are planned with. Planned 0.4 NM wider
    // than flown, the 145-degree turn of an arrival ended 0.9 NM inside its
    // arc, nearly twice the difference.
    const bool flownNow = t->IsToFlag();
    double speed = flownNow ? GetCurrentTurnSpeed(f->GetRawTgtVtas()) : f->GetRawTgtVtas();
    if (FmgsPhase() == CPhaseOfFlight::FMS_POF_DESCENT && !flownNow) speed += kDescentTurnSpeedIncrement;
    // A near reversal is anticipated as a 150-degree turn, as the guidance
    // flies it: R x tan(87 degrees) of a 174-degree one would start the turn
    // tens of miles before the fix, before the leg to it had begun, and
    // sequence the fix at once.
    const double anticipated = std::max(std::fabs(plan->included), kMinAnticipatedIncluded);
    plan->radius = ComputeTurnRadius(anticipated, speed);
    if (flownNow) plan->radius -= kTurnRadiusMargin;
    if (plan->radius <= 0.0) return false;
    plan->distance = plan->radius * std::tan((90.0 - anticipated / 2.0) * kDegToRad);
    return plan->distance >= kMinTurnDistance;
}

void CRouteManager::ComputeTurn(CWayPoint* t, CWayPoint* f, bool turnAllowed) {
    if (!t || !f) return;
    TurnPlan plan{};
    if (!PlanTurn(t, f, turnAllowed, &plan)) {
        SetStraightLeg(t, f);
        return;
    }
    const CWayPoint* next = plan.next;
    const LonLat tPosition = t->GetPosition();
    double outbound = plan.outbound;
    const bool right = plan.right;
    const double radius = plan.radius;
    const double d = plan.distance;
    LonLat nextPosition{};
    if (next) nextPosition = next->GetPosition();
    double back = f->GetCourse() - 180.0;
    if (back < 0.0) back += 360.0;
    LonLat w = tPosition;
    if (t->IsFlyOver()) {
        LonLat beyond = w;
        if (ComputeDestination(&tPosition, back, -d, &beyond)) w = beyond;
        if (next) outbound = GetInitialCourse(&w, &nextPosition);
    }
    LonLat a = w, b = w, c = w;
    ComputeDestination(&w, back, d, &a);
    ComputeDestination(&w, Normalise360(outbound), d, &b);
    // The centre lies square to the inbound leg as it passes the turn start.
    const double alongAtA = GetInitialCourse(&a, &tPosition);
    double toCentre = right ? alongAtA + 90.0 : alongAtA - 90.0;
    if (toCentre < 0.0) toCentre += 360.0;
    if (toCentre > 360.0) toCentre -= 360.0;
    ComputeDestination(&a, toCentre, radius, &c);

    f->SetAuxPosition1(a);
    f->SetAuxPosition2(c);
    f->SetAuxPosition3(b);
    f->SetTurnDistance(t->IsFlyOver() ? 0.0 : d);
    f->SetAuxPosition4(radius, right ? 1 : 0);
    t->SetLegWindowStart(d);
}

void CRouteManager::SetStraightLeg(CWayPoint* t, CWayPoint* f) {
    if (!t || !f) return;
    const LonLat p = t->GetPosition();
    f->SetAuxPosition1(p);
    f->SetAuxPosition3(p);
    f->SetAuxPosition2({-99.0, -99.0});
    f->SetTurnDistance(0.0);
    f->SetAuxPosition4(0.0, 0);
    t->SetLegWindowStart(0.0);
}

bool CRouteManager::ComputeTurnAngle(bool* right, double* included, double outbound, double inbound) {
    double delta = Normalise180(outbound) - Normalise180(inbound);
    if (!std::isfinite(delta) || (delta > -1.1 && delta < 1.1)) return false;
    delta = Fold180(delta);
    const bool isRight = delta >= 0.0;
    const double angle = Fold180(isRight ? 180.0 - delta : 180.0 + delta);
    if (angle == 0.0 || angle > 180.0 || angle < -180.0) return false;
    if (right) *right = isRight;
    if (included) *included = angle;
    return true;
}

double CRouteManager::ComputeTurnRadius(double included, double speed) {
    if (!(speed >= 1.0)) return 0.0;
    const double bank = std::fabs(Limit(-30.0, 3.0 * included, 30.0));
    if (bank < 0.1) return 0.0;
    const double r = speed * speed / (std::fabs(std::sin(bank * kDegToRad) * kBankLoadFactor) + 1e-10) + kTurnRadiusMargin;
    return Limit(0.0, r, kMaxTurnRadius);
}

double CRouteManager::GetCurrentTurnSpeed(double planned) const {
    double speed = 0.0;
    if (fmc_)
        for (const FmsIrsRecord& irs : fmc_->FmsInput.irs)
            if (irs.powered) {
                speed = irs.groundSpeed;
                break;
            }
    return speed >= kMinTurnGroundSpeed ? speed : planned;
}

void CRouteManager::UpdateDistanceFromStart(CWayPoint* t, CWayPoint* f, double legDistance) {
    if (!t || !f) return;
    if (t->GetDistanceFromStart() <= 1.0) t->SetDistanceFromStart(f->GetDistanceFromStart() + legDistance);
}

void CRouteManager::FillMissingConstraints(int slot, CWayPoint* t) {
    if (!t || !fmc_) return;
    const int phase = FmgsPhase();
    if (phase == CPhaseOfFlight::FMS_POF_UNDETERMINED || phase == CPhaseOfFlight::FMS_POF_PREFLIGHT ||
        phase == CPhaseOfFlight::FMS_POF_DONE || t->IsAltitudeChanged())
        return;
    const double aircraftAltitude = fmc_->FmsInput.standardAltitude;
    const bool take = slot == 1;
    if (t->GetTgtAlt() < 1.0) {
        if (take) {
            CWayPoint* after = GetNumberOfWayPoints() > 2 ? slots_[2] : nullptr;
            t->SetTgtAlt(after ? after->GetTgtAltFt() * kFeetToMetres : aircraftAltitude, POF_NONE);
        }
        t->SetChanged();
    }
    if (t->GetPredictedAlt() < 10.0) {
        if (take) t->SetPredictedAlt(aircraftAltitude);
        t->SetChanged();
    }
    if (t->GetRawTgtVtas() < 52.0) {
        if (take) t->SetTgtVtas(fmc_->FmsInput.trueAirspeed);
        t->SetChanged();
    }
}

double CRouteManager::GetDistanceFromSlot(int slot) {
    if (slot < 1 || slot > count_) return -1.0;
    double d = distanceToTo_;
    for (int s = 2; s <= slot && s < GetNumberOfWayPoints(); ++s)
        if (slots_[s]) d += slots_[s]->GetLegDistance();
    return d;
}

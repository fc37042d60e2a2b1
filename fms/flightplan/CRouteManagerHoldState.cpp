// CRouteManager: the HOLD machine. At the hold fix it chooses the entry,
// then flies the circuits of the TO hold's pattern and hands the exit back
// to the sequencing. The lateral steering asks it for a course every step.
#include <cmath>
#include <cstring>

#include "CPerformanceManager.h"
#include "CRouteManager.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
constexpr double kMsToKnots = 1.94384;
constexpr double kHighHoldAltitude = 4267.2;
constexpr double kExitLegTime = 25.0;
constexpr double kAtTurnPoint = 500.0;
constexpr double kCloseToTurnPoint = 4500.0;
constexpr double kFlyingAwayTime = 5.0;
// Degrees. TurnHoldCourse stops stepping once the target is closer than this to the wanted course
// and jumps to it.
constexpr double kCourseSnap = 20.0;

struct StateTexts {
    const char* text;
    const char* log;
};
// The index is the state number held in Hold.State, so the order must not change: LeaveHold sets
// 8, the entries are 6 and 7, and the circuit runs 0, 9, 1, 2, 3. Readers check the range 0 to 10
// before indexing.
const StateTexts kStates[11] = {
    {"DN_LEG", "Hold State Changed to :DOWN_FLIGHT_PLAN_LEG"},
    {"TO_UP_LEG", "Hold State Changed to :TURN_ONTO_UP_LEG"},
    {"UP_LEG", "Hold State Changed to :UP_FLIGHT_PLAN_LEG"},
    {"TO_DN_LEG", "Hold State Changed to :TURN_ONTO_DN_LEG"},
    {"EXIT_NOW", "Hold State Changed to :EMEDIATE_EXIT"},
    {"EXIT_NEXT", "Hold State Changed to :EXIT_NEXT_CICUIT"},
    {"TEAR DROP", "Hold State Changed to :TEAR DROP"},
    {"PARALELLE", "Hold State Changed to :PARALELLE"},
    {"NOT IN HOLD", "Hold State Changed to :NOT IN HOLD"},
    {"UP WIND", "Hold State Changed to :UP WIND LEG"},
    {"DN WIND", "Hold State Changed to :DOWM WIND LEG"},
};

// Corrects by one turn at most, which is enough for a course plus or minus 90 degrees: -90 gives
// 270 and 450 gives 90. Exactly 360 stays 360.
double Wrap360(double a) {
    if (a < 0.0) a += 360.0;
    if (a > 360.0) a -= 360.0;
    return a;
}

// Just these two types are refreshed by UpdateHoldPatern. A temporary hold has to be made
// permanent before it passes this test.
bool IsMachineHold(const CWayPoint* w) {
    return w && (w->GetType() == HOLD_WAYPOINT || w->GetType() == DATABASE_HOLD_WYPT);
}

CRouteManager::HoldEntryPath EntryPath(const LonLat& a, const LonLat& b, const LonLat& c, const LonLat& d, double r) {
    auto pair = [](const LonLat& p, float* out) {
        out[0] = static_cast<float>(p.longitude);
        out[1] = static_cast<float>(p.latitude);
    };
    CRouteManager::HoldEntryPath path{};
    pair(a, path.a);
    pair(b, path.b);
    pair(c, path.c);
    pair(d, path.d);
    path.radius = static_cast<float>(r);
    return path;
}
}  // namespace

// ---- Set-up -----------------------------------------------------------------------------------

double CRouteManager::GetHoldTurnSpeed() const {
    const double tas = fmc_ ? FiniteOr(fmc_->FmsInput.trueAirspeed) : 0.0;
    // The crosswind is the one stored by the last UpdateHoldWind, and its size is added whatever
    // its side: 120 m/s with a crosswind of -15 gives 135.
    return tas + std::fabs(holdCrossWind_[0]);
}

// Copies the waypoint's pattern into the shared Hold record that the state methods steer by. On
// each false return the record keeps its former contents, so a caller that goes on works with the
// previous geometry.
bool CRouteManager::InitialiseHoldPatern(CWayPoint* w) {
    if (!w) {
        routeLog_.Log("CRouteManager::InitialiseHoldPatern->NULL waypoint given");
        return false;
    }
    if (!fmc_ || w->GetHoldEntryKind() == 0) return false;
    waypoint info;
    if (!w->GetWayPointInfo(&info)) {
        routeLog_.Log("CRouteManager::InitialiseHoldPatern->Unable to get Hold waypoint Info");
        return false;
    }
    const double speed = GetHoldTurnSpeed();
    routeLog_.Log("CRouteManager::InitialiseHoldPatern->For VTAS %f", speed * kMsToKnots);
    // Given to the waypoint before its pattern is read, so that anything the waypoint derives from
    // the speed is already in the points copied below.
    w->SetHoldSpeed(speed);
    HoldSteeringData& h = fmc_->Hold;
    const HoldPatern& pattern = w->GetHold();
    h.TurnLeft = pattern.IsLeftTurn() ? 1 : 0;
    const HoldPatern::Point fix = pattern.GetP0();
    const HoldPatern::Point end = pattern.GetR1();
    h.Fix[0] = fix.longitude;
    h.Fix[1] = fix.latitude;
    h.OutboundEnd[0] = end.longitude;
    h.OutboundEnd[1] = end.latitude;
    h.InboundCourse = pattern.GetCourse();
    // Reciprocal of the inbound course: 270 gives 90, while 90 gives -90 and is lifted to 270.
    h.OutboundCourse = h.InboundCourse - 180.0;
    if (h.OutboundCourse < 0.0) h.OutboundCourse += 360.0;
    holdLegTime_ = GetToHoldLegTime();
    // Longest stay in one state before GetHoldCourse asks for a safety state: a 60 second leg
    // allows 180 seconds. Without a TO hold the leg time is -1 and the limit -3, which
    // GetHoldCourse takes as no limit.
    stateTimerLimit_ = 3.0 * holdLegTime_;
    routeLog_.Log("CRouteManager::InitialiseHoldPatern->Initialised Hold Waypoint steering Data");
    return true;
}

bool CRouteManager::UpdateHoldPatern(CWayPoint* w) {
    if (!w) {
        routeLog_.Log("CRouteManager::UpdateHoldPatern->NULL waypoint for TO_WAYPOINT");
        return false;
    }
    if (!IsMachineHold(w)) {
        routeLog_.Log("CRouteManager::UpdateHoldPatern->This is not a hold waypoint");
        return false;
    }
    return true;
}

// Refreshes the record from the hold in slot 1 and writes the machine's progress back to that
// waypoint. The circuit states call it on their first step, so a change to the hold takes effect
// at the next such state and not in the middle of one.
void CRouteManager::UpdateHoldPatern() {
    if (!fmc_) return;
    CWayPoint* w = GetNumberOfWayPoints() > 1 ? slots_[1] : nullptr;
    if (!UpdateHoldPatern(w)) return;
    if (!InitialiseHoldPatern(w)) routeLog_.Log("CRouteManager::UpdateHoldPatern->Unable to update Hold");
    // Neither value is 0, the kind that InitialiseHoldPatern refuses.
    w->SetHoldEntryKind(fmc_->Hold.ExitRequested ? 3 : 2);
    w->SetHoldCircuitNumber(fmc_->Hold.Circuit);
    w->SetHoldEntryFlag(entryInProgress_);
    UpdateHoldWind();
}

void CRouteManager::UpdateHoldWind() {
    if (!fmc_) return;
    const double w = fmc_->FmsInput.windSpeed;
    const double direction = fmc_->FmsInput.windDirection;
    // A wind that is not finite leaves the components of the last good one in place.
    if (!std::isfinite(w) || !std::isfinite(direction)) return;
    // Index 0 of both arrays belongs to the inbound side and index 1 to the outbound one, with
    // opposite signs. Inbound course 90 and wind 20 m/s at direction 60 give an angle of 30, so
    // 17.3 along and 10 across; a left hold stores crosswinds of 10 and -10, a right hold -10 and
    // 10.
    const double d = Normalise180(fmc_->Hold.InboundCourse - direction) * navgeog::kDegToRad;
    const double along = w * std::cos(d);
    const double across = w * std::sin(d);
    holdAlongWind_[0] = along;
    holdAlongWind_[1] = -along;
    const bool left = fmc_->Hold.TurnLeft != 0;
    holdCrossWind_[0] = left ? across : -across;
    holdCrossWind_[1] = left ? -across : across;
}

int CRouteManager::GetHoldEntryState() const {
    if (!fmc_) return 0;
    // Heading relative to CourseTarget, which StartHold has just set to the inbound course.
    // Inbound 90 and heading 220 give 490, folded to 130: a right hold then takes the tear drop
    // (6), a left hold the parallel entry (7). Below 90, and from 270 up, the entry is direct (0).
    const double x = Normalise360(360.0 - fmc_->Hold.CourseTarget + fmc_->Hold.Heading);
    if (x < 90.0 || x >= 270.0) return 0;
    const bool first = x < 180.0;
    if (fmc_->Hold.TurnLeft) return first ? 7 : 6;
    return first ? 6 : 7;
}

bool CRouteManager::StartHold(CWayPoint* w) {
    if (!fmc_) return false;
    const bool ok = InitialiseHoldPatern(w);
    HoldSteeringData& h = fmc_->Hold;
    // Must come before GetHoldEntryState, which measures the heading against this target.
    h.CourseTarget = h.InboundCourse;
    // With zero here the first distance measured counts as growing, so a direct entry begun within
    // 4500 m of the fix goes to the turn in its first step.
    previousTurnPointDistance_ = 0.0;
    stateTimer_ = 0.0;
    flyingAwayTimer_ = 0.0;
    UpdateHoldWind();
    h.State = GetHoldEntryState();
    // A direct entry starts in state 0 and so gets no first step in GetHoldCourse. The resets and
    // the refresh that DownFltPlanLeg would do then are done here instead.
    previousHoldState_ = 0;
    // The first passage of the fix raises this to 0, so the first full circuit is number 0.
    h.Circuit = -1;
    flyingToFix_ = 1;
    entryTimer_ = 0.0;
    UpdateHoldPatern();
    // Coordinates outside the range of real positions, and a negative radius, mark that there is
    // no entry path. They remain after a direct entry, or when one of the entry points cannot be
    // computed.
    entryPath_.a[0] = entryPath_.b[0] = entryPath_.c[0] = -190.0f;
    entryPath_.a[1] = entryPath_.b[1] = entryPath_.c[1] = -99.0f;
    entryPath_.radius = -1.0f;
    if (h.State == 6) {
        MakeTearDropPoints(w);
        entryInProgress_ = 1;
    } else if (h.State == 7) {
        MakeParallelPoints(w);
        entryInProgress_ = 1;
    } else {
        // Starting from the present track lets DownFltPlanLeg bring the target round to the
        // inbound course in small steps instead of one jump.
        h.CourseTarget = h.Track;
    }
    holdCourse_ = h.CourseTarget;
    if (w) holdFixPosition_ = w->GetPosition();
    return ok;
}

bool CRouteManager::HoldPoint(const LonLat& from, double course, double distance, LonLat* out, const char* failure) {
    // The course is folded here, so callers can add their offsets to a course without caring about
    // passing north.
    if (ComputeDestination(&from, Normalise360(course), distance, out)) return true;
    routeLog_.Log("%s", failure);
    return false;
}

bool CRouteManager::MakeTearDropPoints(CWayPoint* w) {
    if (!w || !fmc_) return false;
    const HoldSteeringData& h = fmc_->Hold;
    const bool left = h.TurnLeft != 0;
    const LonLat fix{h.Fix[0], h.Fix[1]};
    LonLat a{}, b{}, c{}, d{};
    if (!HoldPoint(fix, h.OutboundCourse + (left ? 45.0 : -45.0), 7000.0, &a,
                   "CRouteManager::MakeTearDropPoints->Could not compute Tear Drop Pt A"))
        return false;
    const double tas = FiniteOr(fmc_->FmsInput.trueAirspeed);
    // Point b lies 60 percent of a leg beyond a: 60 seconds at 120 m/s gives 4320 m. The leg time
    // comes from InitialiseHoldPatern, which has to run first.
    if (!HoldPoint(a, h.OutboundCourse, holdLegTime_ * tas * 0.6, &b,
                   "CRouteManager::MakeTearDropPoints->Could not compute Tear Drop Pt B"))
        return false;
    // TearDropEntry flies the straight line from the fix to b with this course and distance. Point
    // a just shapes the path handed out by GetHoldEntryPath.
    tearDropCourse_ = GetCourseRad(&fix, &b, 1) * navgeog::kRadToDeg;
    tearDropDistance_ = GetGreatCircleDistance(&fix, &b);
    const double r = Limit(2000.0, w->GetHoldTurnRadius(), 4500.0);
    if (!HoldPoint(b, h.OutboundCourse + (left ? -110.0 : 110.0), 2.0 * r, &c,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt C"))
        return false;
    // Centre of the turn back to the fix: square to the outbound course, on the side to which the
    // hold turns, one radius from b. Point c is two radii from b and 20 degrees past square.
    if (!HoldPoint(b, h.OutboundCourse + (left ? -90.0 : 90.0), r, &d,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt D"))
        return false;
    entryPath_ = EntryPath(a, b, c, d, r);
    return true;
}

bool CRouteManager::MakeParallelPoints(CWayPoint* w) {
    if (!w || !fmc_) return false;
    const HoldSteeringData& h = fmc_->Hold;
    const bool left = h.TurnLeft != 0;
    const LonLat fix{h.Fix[0], h.Fix[1]};
    LonLat a{}, b{}, c{}, d{};
    // The same angle that ParallelEntry steers in its first phase. For a right hold inbound on 90
    // it is 315, after which b follows on the outbound course of 270.
    if (!HoldPoint(fix, h.InboundCourse + (left ? 135.0 : -135.0), 3000.0, &a,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt A"))
        return false;
    if (!HoldPoint(a, h.OutboundCourse, 12000.0, &b,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt B"))
        return false;
    const double r = Limit(2000.0, w->GetHoldTurnRadius(), 4500.0);
    if (!HoldPoint(b, h.InboundCourse + (left ? -65.0 : 65.0), 2.0 * r, &c,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt C"))
        return false;
    // The parallel entry turns back against the hold's own direction. In a right hold inbound on
    // 90 the aircraft flies 270 and turns left, so the centre lies on 180 from b.
    if (!HoldPoint(b, h.InboundCourse + (left ? -90.0 : 90.0), r, &d,
                   "CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt D"))
        return false;
    entryPath_ = EntryPath(a, b, c, d, r);
    return true;
}

// ---- Courses and turn points ----------------------------------------------------------------------

bool CRouteManager::IsCourseWithin(double a, double b, double tolerance) {
    // Works across north: 350 and 10 differ by 340, which folds to -20, so they are 20 degrees
    // apart. A difference equal to the tolerance is outside it.
    return std::fabs(Normalise180(std::fabs(a - b))) < tolerance;
}

// Moves the target one step in the hold's turn direction, or against it when the step is negative;
// it does not look for the shorter way round. The step is per call and not scaled by time. In a
// right hold, from 180 towards 270 with 0.25, the 281st call reaches 250.25 and jumps to 270.
double CRouteManager::TurnHoldCourse(double course, double step) {
    if (!fmc_) return course;
    HoldSteeringData& h = fmc_->Hold;
    double target = h.CourseTarget + (h.TurnLeft ? -step : step);
    target = Wrap360(target);
    if (IsCourseWithin(target, course, kCourseSnap)) target = course;
    h.CourseTarget = target;
    return target;
}

// Tells whether a leg is over: within 500 m of its point, within 4500 m and moving away, or moving
// away for more than 5 seconds on end. One step that is not farther away sets the timer back to
// zero. Each call stores its distance as the previous one, so a call changes what the next one
// sees.
bool CRouteManager::CheckHoldLeg(const LonLat& point, double dt) {
    const double d = DistanceFromPresentPosition(point);
    const bool away = d > previousTurnPointDistance_;
    flyingAwayTimer_ = away ? flyingAwayTimer_ + dt : 0.0;
    previousTurnPointDistance_ = d;
    turnPointDistance_ = d;
    if (d < kAtTurnPoint) {
        routeLog_.Log("++++++ CRouteManager::CheckHoldLeg-> At Turn Point");
        return true;
    }
    if (away && d < kCloseToTurnPoint) {
        routeLog_.Log("++++++ CRouteManager::CheckHoldLeg-> Close to Turn and flying away");
        return true;
    }
    if (flyingAwayTimer_ > kFlyingAwayTime) {
        routeLog_.Log("++++++ CRouteManager::CheckHoldLeg-> Flying away for more than 5 seconds");
        return true;
    }
    return false;
}

// In the entry states and the others not listed the outputs are left untouched, so the caller
// needs to give them a value beforehand.
void CRouteManager::GetHoldLegPoint(double* latitude, double* longitude) const {
    if (!fmc_ || !latitude || !longitude) return;
    const HoldSteeringData& h = fmc_->Hold;
    switch (h.State) {
        case 0:
        case 3:
            *latitude = h.Fix[1];
            *longitude = h.Fix[0];
            break;
        case 1:
        case 2:
        case 9:
            *latitude = h.OutboundEnd[1];
            *longitude = h.OutboundEnd[0];
            break;
        default: break;
    }
}

// ---- The machine ----------------------------------------------------------------------------------

bool CRouteManager::DownFltPlanLeg(bool first, double dt) {
    // The state methods use fmc_ without a test because GetHoldCourse, which calls them, has
    // already returned when it is null.
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 1;
    TurnHoldCourse(h.InboundCourse, 0.25);
    if (first) {
        routeLog_.Log("---------------------------- HOLD::DownFltPlanLeg toward Hold fix Time in Last Hold state %f Track",
                      lastStateTime_);
        UpdateHoldPatern();
        stateTimer_ = 0.0;
        flyingAwayTimer_ = 0.0;
    }
    bool done = false;
    const LonLat fix{h.Fix[0], h.Fix[1]};
    // With a step of zero the flying-away timer gathers no time here, so it is closeness to the
    // fix that ends this leg.
    if (CheckHoldLeg(fix, 0.0)) {
        routeLog_.Log("CRouteManager::GetHoldCourse->Turning onto down leg Exit Req = %c", h.ExitRequested ? 'T' : 'F');
        if (performance_) performance_->ComputeHoldExitTime();
        // Any entry is over once the fix is passed. The waypoint learns of it when the next
        // state's first step calls UpdateHoldPatern.
        entryInProgress_ = 0;
        done = true;
    }
    CheckHoldExit(dt, done);
    return done;
}

// Raises ExitNow once an exit is requested and the aircraft is either lined up with the inbound
// course or at the fix. It does not lower the flag; that is left to SetHoldExit and
// ResetHoldFlags.
void CRouteManager::CheckHoldExit(double dt, bool atFix) {
    HoldSteeringData& h = fmc_->Hold;
    if (!h.ExitRequested) return;
    const double deviation = GetAxisAngleDifference(h.InboundCourse, h.Heading);
    if (IsCourseWithin(h.Heading, h.InboundCourse, 15.0) && std::fabs(deviation) < 30.0) {
        routeLog_.Log("CRouteManager::GetHoldCourse->Exit Now Set ,Trk %f, CrsDev %f", h.Track, deviation);
        h.ExitNow = 1;
    }
    // The leg's own check at the fix in this step has already taken the
    // distance as the previous one, so a second look cannot see the aircraft
    // flying away: the fix reached counts as close.
    const LonLat fix{h.Fix[0], h.Fix[1]};
    if (atFix || CheckHoldLeg(fix, dt)) {
        routeLog_.Log("CRouteManager::GetHoldCourse->Exit Set due to Closeness");
        h.ExitNow = 1;
    }
}

// First half of the turn at the fix, flown crosswise to the pattern until there is room for the
// outbound leg. A right hold inbound on 90 steers 180 here, and TurningOntoUpLeg then goes on to
// 270.
bool CRouteManager::TurningOntoUpLeg1(bool first, double dt) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    if (first) {
        routeLog_.Log("----------------------------HOLD::TurningOntoUpLeg1,Circuit %d", h.Circuit);
        if (h.Circuit < 1000000) ++h.Circuit;
        UpdateHoldPatern();
        turnTimer_ = 0.0;
        // Zero makes the first measured distance count as growing; the time and distance
        // conditions below still hold the state.
        fixDistance_ = previousFixDistance_ = 0.0;
    }
    const double abeam = Wrap360(h.TurnLeft ? h.OutboundCourse + 90.0 : h.OutboundCourse - 90.0);
    TurnHoldCourse(abeam, 0.25);
    const LonLat fix{h.Fix[0], h.Fix[1]};
    fixDistance_ = DistanceFromPresentPosition(fix);
    const bool away = fixDistance_ > previousFixDistance_;
    previousFixDistance_ = fixDistance_;
    if (IsCourseWithin(h.Heading, abeam, 15.0)) turnTimer_ += dt;
    // All three conditions are needed. With a crosswind of 10 m/s and an airspeed of 110 the
    // crosswise heading must be held for more than 9 seconds, and the fix must be receding and
    // more than 40 x 120 = 4800 m away. In still air the time condition falls to zero.
    if (turnTimer_ > Limit(0.0, 0.9 * std::fabs(holdCrossWind_[0]), 28.0) && away &&
        fixDistance_ > 40.0 * GetHoldTurnSpeed()) {
        routeLog_.Log("CRouteManager::TurningOntoUpLeg1->heading toward Up Leg");
        return true;
    }
    return false;
}

bool CRouteManager::TurningOntoUpLeg(bool first, double) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    if (first)
        routeLog_.Log("----------------------------HOLD::TurningOntoUpLeg, top bend over the Hold Fix Hold No. %d",
                      h.Circuit);
    TurnHoldCourse(h.OutboundCourse, 0.25);
    // Set in every step of the turn, so a request made halfway through still counts, and before
    // UpFltPlanLeg refreshes the pattern on its first step.
    if (h.ExitRequested && GetNumberOfWayPoints() > 1 && IsMachineHold(slots_[1])) slots_[1]->SetHoldLegTime(kExitLegTime);
    if (IsCourseWithin(h.Heading, h.OutboundCourse, 15.0)) {
        routeLog_.Log("CRouteManager::TurningOntoUpLeg->heading toward Hold Fix Exit Req = %c", h.ExitRequested ? 'T' : 'F');
        return true;
    }
    return false;
}

bool CRouteManager::UpFltPlanLeg(bool first, double dt) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    TurnHoldCourse(h.OutboundCourse, 0.25);
    if (first) {
        routeLog_.Log("----------------------------HOLD::UpFltPlanLeg flying away from hold fix reciprocal of Inbound crs");
        UpdateHoldPatern();
        upLegTimer_ = 0.0;
        // The first outbound leg after a tear drop runs on until its end has been signalled for
        // more than 10 seconds in total. Otherwise the limit is zero and the first signal ends the
        // leg, since the step time is above zero.
        upLegLimit_ = tearDropFlown_ ? 10.0 : 0.0;
        tearDropFlown_ = 0;
    }
    const LonLat end{h.OutboundEnd[0], h.OutboundEnd[1]};
    if (CheckHoldLeg(end, dt)) {
        upLegTimer_ += dt;
        if (upLegTimer_ > upLegLimit_) {
            routeLog_.Log("CRouteManager::GetHoldCourse->exiting hold down leg, %f sec Exit Req = %c", upLegTimer_,
                          h.ExitRequested ? 'T' : 'F');
            return true;
        }
    }
    return false;
}

bool CRouteManager::TurningOntoDnLeg(bool first, double) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    if (first) {
        routeLog_.Log("----------------------------HOLD::TurningOntoDnLeg bottom bend now turning toward Hold fix");
        UpdateHoldPatern();
        turnTimer_ = 0.0;
    }
    // Crosswise course of the far turn, the opposite of the one used at the fix: a right hold
    // inbound on 90 steers 0 here. The smaller step below brings the target round more slowly than
    // on the other turns.
    const double abeam = Wrap360(h.TurnLeft ? h.InboundCourse + 90.0 : h.InboundCourse - 90.0);
    TurnHoldCourse(abeam, 0.1);
    if (!IsCourseWithin(h.Heading, abeam, 10.0)) return false;
    const double x = GetCourseErrorToTo(h.InboundCourse);
    // The crosswind shifts the angle at which the turn to the fix begins: 10 m/s gives 22 degrees,
    // -10 gives 18, and the result is kept between 5 and 40.
    if (std::fabs(x) < Limit(5.0, holdCrossWind_[1] / 5.0 + 20.0, 40.0)) {
        routeLog_.Log("CRouteManager::TurningOntoDnLeg->Exiting this  state :: Hdg %f Crs %f Exit Armed = %c", h.Heading,
                      holdCourse_, h.ExitRequested ? 'T' : 'F');
        return true;
    }
    return false;
}

int CRouteManager::TearDropEntry(double dt) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    tearDropFlown_ = 1;
    const double speed = GetHoldTurnSpeed();
    // Time to fly from the fix to point b: 11000 m at 120 m/s takes about 92 seconds. At 100 m/s
    // or less the minimum is used, which also keeps a zero speed out of the division.
    const double limit = speed <= 100.0 ? 40.0 : Limit(40.0, tearDropDistance_ / speed, 300.0);
    // Zeroed by StartHold, so the entry time runs from the start of the hold.
    entryTimer_ += dt;
    if (entryTimer_ >= limit) return 3;
    h.CourseTarget = Normalise360(tearDropCourse_);
    return 6;
}

int CRouteManager::ParallelEntry(double dt) {
    HoldSteeringData& h = fmc_->Hold;
    flyingToFix_ = 0;
    constexpr double kFirstPhase = 30.0;
    entryTimer_ += dt;
    if (entryTimer_ < kFirstPhase) {
        h.CourseTarget = Normalise360(h.TurnLeft ? h.InboundCourse + 135.0 : h.InboundCourse - 135.0);
    } else if (entryTimer_ < 4.0 * kFirstPhase) {
        // The negative step turns against the hold's direction: a right hold inbound on 90 comes
        // from 315 down towards 270. This phase lasts from 30 to 120 seconds after the start.
        TurnHoldCourse(h.OutboundCourse, -0.15);
    } else if (IsCourseWithin(Normalise180(h.Track), Normalise180(h.InboundCourse), 45.0)) {
        // The track, not the target, decides that the entry is over. The inbound course is then
        // set outright and state 0 flies to the fix.
        h.CourseTarget = h.InboundCourse;
        return 0;
    } else {
        TurnHoldCourse(h.InboundCourse, -0.25);
    }
    return 7;
}

// Runs one step of the current state and returns the course to steer, or -1 outside a hold, which
// the caller must not take for a course. A circuit goes through 0 to the fix, 9 and 1 round the
// near turn, 2 outbound and 3 round the far turn.
double CRouteManager::GetHoldCourse(double dt) {
    if (!fmc_ || !fmc_->Hold.InHold) return -1.0;
    // Written as a negated comparison so that NaN is refused too. The last course stays valid and
    // no timer moves.
    if (!(dt > 0.0) || !std::isfinite(dt)) {
        routeLog_.Log("CRouteManager::GetHoldCourse->Step time %f refused", dt);
        return holdCourse_;
    }
    HoldSteeringData& h = fmc_->Hold;
    const int state = h.State;
    const bool first = previousHoldState_ != state;
    int next = state;
    switch (state) {
        case 0:
            if (DownFltPlanLeg(first, dt)) next = 9;
            break;
        case 9:
            if (TurningOntoUpLeg1(first, dt)) next = 1;
            break;
        case 1:
            if (TurningOntoUpLeg(first, dt)) next = 2;
            break;
        case 2:
            if (UpFltPlanLeg(first, dt)) next = 3;
            break;
        case 3:
            if (TurningOntoDnLeg(first, dt)) next = 0;
            break;
        case 6: next = TearDropEntry(dt); break;
        case 7: next = ParallelEntry(dt); break;
        case 4: h.ExitNow = 1; break;
        case 10: next = 3; break;
        default: break;  // 5, 8 and unknown states: nothing
    }
    holdCourse_ = h.CourseTarget;
    if (first && state >= 0 && state <= 10) routeLog_.Log("----------------------------HOLD:: %s", kStates[state].log);
    // Keeps the state just run, not the one to come, so that the next call sees a difference and
    // gives the new state its first step.
    previousHoldState_ = state;
    if (next != state) {
        lastStateTime_ = stateTimer_;
        stateTimer_ = 0.0;
    }
    h.State = next;
    stateTimer_ += dt;
    // Guards against a state whose end condition is not met. If the safety state is the present
    // one nothing changes, the timer runs on and the question is put again at each step.
    if (stateTimer_ > stateTimerLimit_ && stateTimerLimit_ > 0.0) {
        const int safe = GetSafetyHoldState(h.State);
        if (safe != h.State) {
            routeLog_.Log("CRouteManager::GetHoldCourse->++++ Envoked saftety hold state exit +++ at %f sec Change to %d from %d",
                          stateTimer_, safe, h.State);
            h.State = safe;
            stateTimer_ = 0.0;
        }
    }
    return holdCourse_;
}

// ---- Exit and state ----------------------------------------------------------------------------------

bool CRouteManager::IsInHold() const { return fmc_ && fmc_->Hold.InHold != 0; }

bool CRouteManager::IsHoldExitRequested() const {
    return fmc_ && to_ && to_->IsHoldType() && fmc_->Hold.ExitRequested != 0;
}

// A request is recorded even when the TO waypoint is no hold. It does not cause the exit by
// itself: CheckHoldExit raises ExitNow later, and withdrawing the request lowers it. The flag is
// stored before the refresh, which derives the entry kind from it.
void CRouteManager::SetHoldExit(bool flag) {
    if (!fmc_) return;
    fmc_->Hold.ExitRequested = flag ? 1 : 0;
    if (to_ && to_->IsHoldType()) {
        to_->SetHoldExit(flag ? 1 : 0);
        UpdateHoldPatern();
    }
    if (!flag) fmc_->Hold.ExitNow = 0;
}

// Acts on an exit already requested: puts back the full leg time that TurningOntoUpLeg may have
// cut to 25 seconds, then withdraws the request. The leg time goes first because SetHoldExit
// refreshes the pattern from it.
void CRouteManager::ImmediateHoldExit() {
    if (!fmc_ || !fmc_->Hold.ExitRequested || !to_ || !to_->IsHoldType()) return;
    to_->SetHoldLegTime(fmc_->FmsInput.standardAltitude > kHighHoldAltitude ? 90.0 : 60.0);
    SetHoldExit(false);
}

void CRouteManager::LeaveHold() {
    if (!fmc_) return;
    fmc_->Hold.State = 8;
    fmc_->Hold.InHold = 0;
    ResetHoldFlags();
}

int CRouteManager::GetHoldState() const { return fmc_ ? fmc_->Hold.State : 8; }

const char* CRouteManager::GetHoldStateText(char* out, int size) const {
    if (!out || size < 1) return out;
    const int s = GetHoldState();
    CopyText(out, s >= 0 && s <= 10 ? kStates[s].text : "", size);
    return out;
}

int CRouteManager::GetHoldCircuit() const { return fmc_ ? fmc_->Hold.Circuit : 0; }

void CRouteManager::GetHoldSteeringData(void* out) const {
    // Copies the leading part of the record, up to but not including TrackReceived, so the
    // caller's buffer must have room for that much.
    if (out && fmc_) std::memcpy(out, &fmc_->Hold, offsetof(HoldSteeringData, TrackReceived));
}

void CRouteManager::GetHoldEntryPath(void* out) const {
    // Four pairs of floats and the radius, 9 x 4 bytes. The caller's buffer is untyped, so a
    // change of layout has to stop the build here.
    static_assert(sizeof(HoldEntryPath) == 36);
    if (out) std::memcpy(out, &entryPath_, sizeof(entryPath_));
}

double CRouteManager::GetToHoldLegTime() const {
    const CWayPoint* w = GetNumberOfWayPoints() > 1 ? slots_[1] : nullptr;
    return w && w->IsHoldType() ? w->GetHoldLegTime() : -1.0;
}

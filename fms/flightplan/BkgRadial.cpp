/*
 * Searches the route for a point on a given radial of a fix, a little at a time, so that no single
 * call walks the whole plan. Service loads the state of one side and radial from the shared
 * record, and Run then calls Reset for a new request or OnWorking for a search under way. StartLeg
 * prepares the leg at cursor_, OnWorking moves the walker along it, and TestWalker compares the
 * walker with the radial. SetState publishes each outcome. The walk is kept once per object, not
 * per radial, so a search must end before another radial is served.
 */
#include "BkgRadial.h"

#include <cmath>

#include "CRouteManager.h"
#include "FmcSharedData.h"

namespace {
bool registered = false;
constexpr double kStep = 5000.0;
constexpr double kFarDistance = 750000.0;
constexpr double kNearDistance = 500000.0;
constexpr double kMaxLegLength = 500000.0;
constexpr double kRadialTolerance = 4.0;  // degrees

// The difference of two directions the short way round, 0..180.
double DirectionDifference(double a, double b) {
    // Directions 350 and 10 differ by 340, which is returned as 20; without this a radial near
    // north would be missed.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}
}  // namespace

BkgRadial::BkgRadial()
    : BkgnTask("%Z% KT-P-0001 KT-P-0001-02-7038 BkgRadial $Revision: 1.1 $",
               "%Z% KT-P-0001 KT-P-0001-02-7038 BkgRadialTask $Revision: 1.1 $"),
      side_(0),
      radialIndex_(0),
      walker_{0.0, 0.0},
      reference_{0.0, 0.0},
      legStart_{0.0, 0.0},
      legLength_(0.0),
      legCourse_(0.0),
      walked_(0.0),
      radial_(0.0),
      skipLeg_(false) {
    // Done in the body because the base constructor must first have copied both ident strings.
    RegisterTaskIdents(registered, "BkgRadial");
}

void BkgRadial::Service(int side, int radialIndex) {
    if (!enabled_ || !fmc_ || !route_ || side < 0 || side > 1 || radialIndex < 0 || radialIndex > 2) return;
    side_ = side;
    radialIndex_ = radialIndex;
    state_ = fmc_->FixInfo[side].Radial[radialIndex].State;
    Run();
}

// Writes the member and the shared record together: OnWorking tests state_ later in the same step,
// and the next Service reloads it from the record.
void BkgRadial::SetState(int state) {
    state_ = state;
    fmc_->FixInfo[side_].Radial[radialIndex_].State = state;
}

void BkgRadial::Reset() {
    count_ = route_->GetNumberOfWayPoints();
    cursor_ = 0;
    // Set before StartLeg, which may replace it with kFailed when slot 0 is empty or its leg is
    // unusable.
    SetState(kSearching);
    reference_ = {fmc_->FixInfo[side_].RefLongitude, fmc_->FixInfo[side_].RefLatitude};
    StartLeg();
}

void BkgRadial::StartLeg() {
    FixInfoRadial& out = fmc_->FixInfo[side_].Radial[radialIndex_];
    CWayPoint* w = route_->GetWayPoint(cursor_);
    if (!w) {
        SetState(kFailed);
        return;
    }
    CWayPoint* next = route_->GetWayPoint(cursor_ + 1);
    legStart_ = w->GetPosition();
    walker_ = legStart_;
    legLength_ = w->GetDistanceToNext();
    legCourse_ = route_->GetLegStartCourse(cursor_);
    // A negative course means that the route gave no start course, so the waypoint's own course is
    // used.
    if (legCourse_ < 0.0) legCourse_ = w->GetCourse();
    walked_ = 0.0;
    radial_ = out.Value;
    out.LegId = w->GetUniqueId();
    // Legs to or from a marker are passed over at the next step.
    skipLeg_ = w->IsRouteEndOrDisc() || (next && next->IsRouteEndOrDisc());
    // Leaves before the range checks, so that the length or course of a marker leg cannot fail the
    // search.
    if (skipLeg_) return;
    // Written as negated ranges so that a NaN length or course fails too.
    if (!(legLength_ >= 0.0 && legLength_ <= kMaxLegLength) || !(legCourse_ >= 0.0 && legCourse_ <= 360.0) ||
        walker_.latitude < -90.0)
        SetState(kFailed);
}

void BkgRadial::OnWorking() {
    if (skipLeg_ || GetGreatCircleDistance2(&walker_, &reference_) >= kFarDistance) {
        // The next leg: a far or passed-over leg takes one step.
        ++cursor_;
        StartLeg();
        return;
    }
    LonLat moved{};
    // Each point is computed from the leg's start, not from the previous point, so rounding errors
    // do not build up along the leg.
    if (ComputeDestination(&legStart_, legCourse_, walked_ + kStep, &moved)) {
        walker_ = moved;
        walked_ += kStep;
    }
    // The step that passes the end is not tested. On a 12 km leg the points at 5 and 10 km are
    // tested; the one at 15 km is replaced by the start of the next leg.
    if (walked_ >= legLength_) {
        count_ = route_->GetNumberOfWayPoints();
        ++cursor_;
        if (cursor_ > count_) {
            SetState(kFailed);
            return;
        }
        StartLeg();
        // Without this return TestWalker could turn a failure just set by StartLeg into kFound.
        if (state_ != kSearching || skipLeg_) return;
    }
    TestWalker();
}

void BkgRadial::TestWalker() {
    const bool valid = walker_.latitude > -90.0 && std::isfinite(walker_.latitude);
    // An invalid walker gets exactly the limit, which the strict comparison below rejects.
    const double d = valid ? GetGreatCircleDistance2(&reference_, &walker_) : kNearDistance;
    const bool near = d < kNearDistance;
    const double b = GetCourse2(&walker_, &reference_) * navgeog::kRadToDeg;
    // b points from the walker to the fix and r the opposite way. For radial 90 and a walker due
    // east of the fix, b is about 270 and r about 90, so r matches.
    const double r = Normalise360(b + 180.0);
    const bool onRadial =
        DirectionDifference(b, radial_) < kRadialTolerance || DirectionDifference(r, radial_) < kRadialTolerance;
    if (valid && near && onRadial) {
        FixInfoRadial& out = fmc_->FixInfo[side_].Radial[radialIndex_];
        out.Position = walker_;
        out.WalkedDistance = walked_;
        SetState(kFound);
    }
}

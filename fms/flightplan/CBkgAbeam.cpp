/*
 * Looks for the point abeam a fix, testing one leg of the route per call. Service copies the
 * side's state from the shared record, and Run leads to Reset on a request and to OnWorking while
 * searching. OnWorking takes the waypoints at cursor_ and the slot after it, computes the abeam
 * point and either stores it or leaves the cursor on the next leg. New states go only into the
 * shared record, so they take effect at the next Service.
 */
#include "CBkgAbeam.h"

#include <cmath>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
constexpr double kNearDistance = 500000.0;
constexpr const char* kFrame = "=================================================================";
}  // namespace

CBkgAbeam::CBkgAbeam()
    : BkgnTask("%Z% KT-P-0001 KT-P-0001-02-7038 BkgAbeam $Revision: 1.1 $",
               "%Z% KT-P-0001 KT-P-0001-02-7038 BkgAbeamTask $Revision: 1.1 $"),
      side_(0) {
    RegisterTaskIdents(registered, "CBkgAbeam");
}

void CBkgAbeam::Service(int side) {
    if (!enabled_ || !fmc_ || !route_ || side < 0 || side > 1) return;
    side_ = side;
    state_ = fmc_->FixInfo[side].AbeamState;
    Run();
}

void CBkgAbeam::Reset() {
    count_ = route_->GetNumberOfWayPoints();
    cursor_ = 0;
    fmc_->FixInfo[side_].AbeamState = kSearching;
}

// Ends the search: the state becomes kFailed, and later calls run the empty OnFailed until a new
// request is written.
void CBkgAbeam::Fail(const char* text) {
    log_.WriteLine(kFrame);
    log_.WriteLine(text);
    log_.WriteLine(kFrame);
    fmc_->FixInfo[side_].AbeamState = kFailed;
}

void CBkgAbeam::OnWorking() {
    FixInfoRecord& info = fmc_->FixInfo[side_];
    const int k = cursor_;
    CWayPoint* start = route_->GetWayPoint(k);
    if (!start) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam, NULL Start Waypoint ");
        return;
    }
    // This is the usual end of an unsuccessful search: the last waypoint has no successor, so the
    // search fails here.
    CWayPoint* end = route_->GetWayPoint(k + 1);
    if (!end) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam NULL End Waypoint");
        return;
    }
    AbeamRecord r{};
    r.p1 = start->GetPosition();
    r.p2 = end->GetPosition();
    // The fix is the third point; p1 and p2 are the ends of the leg.
    r.p3 = {info.RefLongitude, info.RefLatitude};
    ComputeAbeamPoint(&r);
    // A leg to or from a discontinuity or a route end is no leg of the route:
    // the discontinuity's place (88 N) would give abeam points anywhere.
    const bool marker = start->IsRouteEndOrDisc() || end->IsRouteEndOrDisc();
    const bool valid = !marker && r.result.latitude > -90.0 && std::isfinite(r.result.latitude);
    const LonLat startPosition = start->GetPosition();
    // An invalid point gets exactly the limit, so near comes out false and no distance is computed
    // from unusable coordinates.
    const double d = valid ? GetGreatCircleDistance2(&r.result, &startPosition) : kNearDistance;
    const bool near = std::fabs(d) < kNearDistance;
    count_ = route_->GetNumberOfWayPoints();
    if (k <= count_) {
        // The cursor moves on before the result is judged, so a rejected leg is not tried again.
        cursor_ = k + 1;
        log_.WriteLine(kFrame);
        log_.Log("CBkgAbeam::OnWorking->Looking between %s and %s Pos Val = %c Distance Val =%c", start->GetIdent(),
                 end->GetIdent(), BoolLetter(valid), BoolLetter(near));
        log_.WriteLine(kFrame);
        // Both tests must hold. A foot point 600 km from the leg's start is valid but not near,
        // and the search goes on with the next leg.
        if (valid && near) {
            info.AbeamPosition = r.result;
            info.AbeamDistance = d;
            info.AbeamStartId = start->GetUniqueId();
            info.AbeamEndId = end->GetUniqueId();
            info.AbeamState = kFound;
        }
    } else if (!valid) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam ");
    }
}

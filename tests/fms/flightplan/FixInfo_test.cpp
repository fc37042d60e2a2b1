// The FIX INFO searches: the abeam point of a reference fix and the
// crossings of its radials, run by the route manager's background tasks.
#include <cmath>

#include "PlanFixture.h"

using planfixture::AngleGap;
using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

// The foot of the perpendicular from p onto the geodesic a-b, by a
// golden-section search along GeographicLib's line.
LonLat Foot(const LonLat& a, const LonLat& b, const LonLat& p) {
    const GeographicLib::GeodesicLine line =
        planfixture::Sphere().InverseLine(a.latitude, a.longitude, b.latitude, b.longitude);
    auto distanceTo = [&](double s) {
        double lat, lon;
        line.Position(s, lat, lon);
        return Geodesic({lon, lat}, p);
    };
    double lo = 0.0, hi = line.Distance();
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    while (hi - lo > 1e-4) {
        const double c = hi - g * (hi - lo), d = lo + g * (hi - lo);
        if (distanceTo(c) < distanceTo(d)) hi = d; else lo = c;
    }
    double lat, lon;
    line.Position((lo + hi) / 2.0, lat, lon);
    return {lon, lat};
}

UserWayPointEntry User(const char* ident, double latitude, double longitude) {
    UserWayPointEntry e{};
    CopyText(e.ident, ident, sizeof(e.ident));
    e.latitude = latitude;
    e.longitude = longitude;
    return e;
}

}  // namespace

class FixInfoTest : public PlanTest {
protected:
    void Ask(int side, const LonLat& reference) {
        fmc.FixInfo[side].RefLatitude = reference.latitude;
        fmc.FixInfo[side].RefLongitude = reference.longitude;
    }

    // Runs the tasks until the state leaves the searching states; the number
    // of route-manager updates it took, -1 after the limit.
    int RunUntilAnswered(const int* state, int limit) {
        for (int n = 1; n <= limit; ++n) {
            route.RunBackgroundTasks();
            if (*state == BkgnTask::kFound || *state == BkgnTask::kFailed) return n;
        }
        return -1;
    }

    LonLat Position(const char* name) {
        NavAid n;
        route.GetDataBaseWayPointInfo(IndexOf(name), &n);
        return {n.longitude, n.latitude};
    }

    void UserPlan(std::initializer_list<LonLat> points) {
        route.ClearFlightPlan();
        int slot = 0;
        for (const LonLat& p : points) route.InsertLatLongWayPoint(slot++, User("U", p.latitude, p.longitude));
        route.MakeTemporaryPermanent();
        PlaceAircraft(route.GetWayPoint(0)->GetPosition());
        route.UpdateAllLegs();
    }
};

TEST_F(FixInfoTest, AbeamPointOfLambourneLiesOnBrookmansParkToTotri) {
    BuildEhamPlanWithLegs();
    const LonLat lam = Position("LAM");
    Ask(0, lam);
    fmc.FixInfo[0].AbeamState = BkgnTask::kRequested;

    // One leg every 17 updates: the first update starts the search, legs 0
    // (to the discontinuity, passed over), 1 (from it) and 2 follow.
    for (int n = 1; n < 52; ++n) route.RunBackgroundTasks();
    EXPECT_EQ(fmc.FixInfo[0].AbeamState, BkgnTask::kSearching);
    route.RunBackgroundTasks();
    ASSERT_EQ(fmc.FixInfo[0].AbeamState, BkgnTask::kFound);

    const CWayPoint* bpk = route.GetWayPoint(SlotOf("BPK"));
    const CWayPoint* totri = route.GetWayPoint(SlotOf("TOTRI"));
    EXPECT_EQ(fmc.FixInfo[0].AbeamStartId, bpk->GetUniqueId());
    EXPECT_EQ(fmc.FixInfo[0].AbeamEndId, totri->GetUniqueId());
    const LonLat foot = Foot(bpk->GetPosition(), totri->GetPosition(), lam);
    EXPECT_LT(Geodesic(fmc.FixInfo[0].AbeamPosition, foot), 1.0);
    EXPECT_NEAR(fmc.FixInfo[0].AbeamDistance, Geodesic(foot, bpk->GetPosition()), 1.0);
    EXPECT_EQ(fmc.FixInfo[1].AbeamState, BkgnTask::kIdle);  // the other side was not asked
}

TEST_F(FixInfoTest, AbeamSearchTakesLegsOnTheZeroMeridianAndFailsAtTheEnd) {
    UserPlan({{0.0, 50.0}, {0.0, 51.0}, {0.0, 52.0}});
    Ask(1, {0.2, 51.5});
    fmc.FixInfo[1].AbeamState = BkgnTask::kRequested;
    ASSERT_GT(RunUntilAnswered(&fmc.FixInfo[1].AbeamState, 200), 0);
    EXPECT_EQ(fmc.FixInfo[1].AbeamState, BkgnTask::kFound);
    EXPECT_LT(Geodesic(fmc.FixInfo[1].AbeamPosition, Foot({0.0, 51.0}, {0.0, 52.0}, {0.2, 51.5})), 1.0);

    Ask(1, {0.2, 53.0});  // beyond the last leg
    fmc.FixInfo[1].AbeamState = BkgnTask::kRequested;
    ASSERT_GT(RunUntilAnswered(&fmc.FixInfo[1].AbeamState, 200), 0);
    EXPECT_EQ(fmc.FixInfo[1].AbeamState, BkgnTask::kFailed);
}

TEST_F(FixInfoTest, DetlingRadialsNearNorthAreFoundEitherSideOfIt) {
    BuildEhamPlanWithLegs();
    const LonLat det = Position("DET");
    Ask(0, det);
    const double radials[3] = {0.0, 358.0, 2.0};
    for (int r = 0; r < 3; ++r) {
        fmc.FixInfo[0].Radial[r].Value = radials[r];
        fmc.FixInfo[0].Radial[r].State = BkgnTask::kRequested;
    }
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(radials[r]);
        ASSERT_GT(RunUntilAnswered(&fmc.FixInfo[0].Radial[r].State, 17 * 400), 0);
        ASSERT_EQ(fmc.FixInfo[0].Radial[r].State, BkgnTask::kFound);
        const FixInfoRadial& found = fmc.FixInfo[0].Radial[r];
        double bearing;
        Geodesic(det, found.Position, &bearing);
        EXPECT_LT(AngleGap(bearing, radials[r]), 4.0);
        EXPECT_LT(Geodesic(det, found.Position), 500000.0);
        // On the leg it names, at the distance walked.
        const CWayPoint* start = route.AcquireWayPoint(found.LegId);
        ASSERT_NE(start, nullptr);
        EXPECT_NEAR(Geodesic(start->GetPosition(), found.Position), found.WalkedDistance, 1.0);
    }
}

TEST_F(FixInfoTest, RadialStepJustWestOfNorthAnswersARadialJustEastOfIt) {
    // A leg eastward along 50.5 N, 55 km north of the reference: the walk of
    // 5-km steps from its start meets a step 1 km west of the reference's
    // meridian first, whose bearing 359 lies within 4 degrees of 002.
    const LonLat reference{10.5, 50.0};
    double lat, lon;
    planfixture::Sphere().Direct(50.5, 10.5, 270.0, 31000.0, lat, lon);
    UserPlan({{lon - 1.0, lat}, {lon, lat}, {lon + 1.0, lat}});
    Ask(1, reference);
    fmc.FixInfo[1].Radial[2].Value = 2.0;
    fmc.FixInfo[1].Radial[2].State = BkgnTask::kRequested;
    ASSERT_GT(RunUntilAnswered(&fmc.FixInfo[1].Radial[2].State, 17 * 400), 0);
    ASSERT_EQ(fmc.FixInfo[1].Radial[2].State, BkgnTask::kFound);
    double bearing;
    Geodesic(reference, fmc.FixInfo[1].Radial[2].Position, &bearing);
    EXPECT_GT(bearing, -4.0);
    EXPECT_LT(bearing, 0.0);  // west of north: the first step within 4 degrees
    EXPECT_NEAR(fmc.FixInfo[1].Radial[2].WalkedDistance, 30000.0, 1.0);
}

TEST_F(FixInfoTest, RadialSearchGivesUpOnALegLongerThan500Kilometres) {
    UserPlan({{2.0, 48.0}, {2.0, 49.0}, {2.0, 55.0}, {2.0, 55.5}});
    Ask(0, {3.0, 53.0});
    fmc.FixInfo[0].Radial[0].Value = 270.0;
    fmc.FixInfo[0].Radial[0].State = BkgnTask::kRequested;
    ASSERT_GT(RunUntilAnswered(&fmc.FixInfo[0].Radial[0].State, 17 * 400), 0);
    EXPECT_EQ(fmc.FixInfo[0].Radial[0].State, BkgnTask::kFailed);
}

// The leg update: lengths and courses of a real plan against geodesics on the
// sphere, the fly-by turn, times and distances.
#include <cmath>

#include "PlanFixture.h"

using planfixture::AngleGap;
using planfixture::CrossTrack;
using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

UserWayPointEntry User(const char* ident, const LonLat& p) {
    UserWayPointEntry e{};
    CopyText(e.ident, ident, sizeof(e.ident));
    CopyText(e.airway, " ", sizeof(e.airway));
    e.latitude = p.latitude;
    e.longitude = p.longitude;
    return e;
}

LonLat Direct(const LonLat& from, double azimuth, double distance) {
    double lat, lon;
    planfixture::Sphere().Direct(from.latitude, from.longitude, azimuth, distance, lat, lon);
    return {lon, lat};
}

}  // namespace

TEST_F(PlanTest, LegsOfTheEhamPlanAgreeWithGeodesicsOnTheSphere) {
    BuildEhamPlan();
    const LonLat aircraft = route.GetWayPoint(0)->GetPosition();
    PlaceAircraft(aircraft);
    fmc.FmsInput.fmgsPhase = 1;  // PREFLIGHT: distances from the start follow the legs
    route.UpdateAllLegs();

    double running = 0.0;
    int measured = 0;
    const CWayPoint* lastReal = route.GetWayPoint(0);
    for (int s = 1; s < route.GetNumberOfWayPoints(); ++s) {
        const CWayPoint* t = route.GetWayPoint(s);
        const CWayPoint* f = route.GetWayPoint(s - 1);
        SCOPED_TRACE(::testing::Message() << "leg " << f->GetIdent() << " - " << t->GetIdent() << " at slot " << s);
        if (t->IsRouteEndOrDisc()) {
            EXPECT_EQ(t->GetLegDistance(), 0.0);
            EXPECT_EQ(f->GetLegCourse(), 0.0);
        } else {
            // The active leg is measured from the aircraft, a leg after a
            // discontinuity from the last waypoint before it.
            const LonLat start = s == 1 ? aircraft : lastReal->GetPosition();
            double azimuthAtEnd;
            const double length = Geodesic(start, t->GetPosition(), nullptr, &azimuthAtEnd);
            EXPECT_NEAR(t->GetLegDistance(), length, 1.0);
            EXPECT_LT(AngleGap(f->GetLegCourse(), azimuthAtEnd), 1e-6);
            EXPECT_EQ(f->GetDistanceToNext(), t->GetLegDistance());
            running += length;
            lastReal = t;
            ++measured;
        }
        EXPECT_NEAR(t->GetDistanceFromAircraft(), running, 1.0);
        EXPECT_NEAR(t->GetDistanceFromStart(), running, 1.0);
        EXPECT_EQ(t->GetSlot(), s);
    }
    EXPECT_EQ(measured, 12);  // BPK .. PAM and EHAM
    EXPECT_TRUE(fmc.RouteDiscontinuity);
    EXPECT_TRUE(route.GetWayPoint(0)->IsFrozen());
    EXPECT_TRUE(route.GetWayPoint(1)->IsToFlag());
}

// The first leg with the aircraft 100 km north of the plan's first point:
// before the flight, on the ground, it runs from that point (the plan is
// predicted as it will be flown); on the ground in the take-off and in the
// air from the aircraft.
TEST_F(PlanTest, TheFirstLegRunsFromTheOriginOnlyBeforeTheFlight) {
    BuildLine(4);
    const LonLat origin = route.GetWayPoint(0)->GetPosition();
    const LonLat aircraft = Direct(origin, 0.0, 100000.0);
    struct Case {
        const char* name;
        std::uint32_t phase;
        std::uint8_t onGround;
        bool fromOrigin;
    };
    const Case cases[] = {{"preflight on the ground", 1, 1, true},
                          {"take-off on the ground", 2, 1, false},
                          {"climb", 3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceAircraft(aircraft);
        fmc.FmsInput.fmgsPhase = c.phase;
        fmc.FmsInput.airGround = c.onGround;
        route.UpdateAllLegs();
        const CWayPoint* to = route.GetWayPoint(1);
        const LonLat start = c.fromOrigin ? origin : aircraft;
        EXPECT_NEAR(to->GetLegDistance(), Geodesic(start, to->GetPosition(), nullptr, nullptr), 1.0);
        EXPECT_NEAR(route.FirstLegStart().latitude, start.latitude, 1e-9);
        EXPECT_NEAR(route.FirstLegStart().longitude, start.longitude, 1e-9);
    }
}

TEST_F(PlanTest, NinetyDegreeTurnLiesOnBothLegs) {
    // North along the meridian to T, then east: a right turn of 90 degrees.
    const LonLat x{2.0, 49.0}, a{2.0, 50.0}, t{2.0, 51.0};
    const LonLat n = Direct(t, 90.0, 100000.0);
    const struct Case {
        const char* what;
        int phase;
        double radius;  // speed^2 / (sin 30 x 1.15 x 9.8065) + 250
    } cases[] = {
        {"in cruise", 4, 120.0 * 120.0 / (0.5 * 1.15 * 9.8065) + 250.0},
        {"15 kt faster in descent", 5, (120.0 + 7.716684500781957) * (120.0 + 7.716684500781957) / (0.5 * 1.15 * 9.8065) + 250.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        route.ClearFlightPlan();
        int slot = 0;
        for (const auto& [ident, p] : {std::pair{"X", x}, std::pair{"A", a}, std::pair{"T", t}, std::pair{"N", n}})
            ASSERT_GT(route.InsertLatLongWayPoint(slot++, User(ident, p)), 0);
        route.MakeTemporaryPermanent();
        fmc.FmsInput.fmgsPhase = c.phase;
        route.GetWayPoint(1)->SetTgtVtas(120.0);
        route.UpdateAllLegs();

        const CWayPoint* f = route.GetWayPoint(1);
        EXPECT_NEAR(f->GetAuxValue4(), c.radius, 0.05);
        EXPECT_NEAR(f->GetTurnDistance(), c.radius, 0.05);  // tan 45: the distance is the radius
        EXPECT_TRUE(f->GetAuxFlag4());                        // a right turn
        EXPECT_NEAR(route.GetWayPoint(2)->GetLegWindowStart(), c.radius, 0.05);
        LonLat start{}, centre{}, end{};
        f->GetPositionBlock1(&start);
        f->GetPositionBlock2(&centre);
        f->GetPositionBlock3(&end);
        EXPECT_LT(std::fabs(CrossTrack(a, t, start)), 1.0);
        EXPECT_NEAR(Geodesic(start, t), c.radius, 1.0);
        EXPECT_LT(std::fabs(CrossTrack(t, n, end)), 1.0);
        EXPECT_NEAR(Geodesic(t, end), c.radius, 1.0);
        EXPECT_NEAR(Geodesic(centre, start), c.radius, 1.0);
        EXPECT_NEAR(Geodesic(centre, end), c.radius, 1.0);
    }
    EXPECT_NEAR(CRouteManager::ComputeTurnRadius(90.0, 120.0), 2803.8, 0.05);
}

// The turn at the TO waypoint is sized on the present ground speed as it is
// flown, at 30 degrees, in the descent too: without the 15 kt and the 250 m
// that the turns further on are planned with.
TEST_F(PlanTest, TheTurnAtTheToWaypointIsSizedAsItIsFlown) {
    const LonLat a{2.0, 50.0}, t{2.0, 51.0};
    const LonLat n = Direct(t, 90.0, 100000.0);
    route.ClearFlightPlan();
    int slot = 0;
    for (const auto& [ident, p] : {std::pair{"A", a}, std::pair{"T", t}, std::pair{"N", n}})
        ASSERT_GT(route.InsertLatLongWayPoint(slot++, User(ident, p)), 0);
    route.MakeTemporaryPermanent();
    PlaceAircraft(Direct(a, 0.0, 20000.0));
    fmc.FmsInput.fmgsPhase = 5;  // DESCENT
    fmc.FmsInput.irs[0].powered = 1;
    fmc.FmsInput.irs[0].groundSpeed = 120.0f;
    route.GetWayPoint(0)->SetTgtVtas(100.0);
    route.UpdateAllLegs();
    route.UpdateAllLegs();  // the TO flag of T, set by the pass before
    ASSERT_TRUE(route.GetWayPoint(1)->IsToFlag());
    const double flown = 120.0 * 120.0 / (0.5 * 1.15 * 9.8065);
    EXPECT_NEAR(route.GetWayPoint(0)->GetAuxValue4(), flown, 0.05);
    EXPECT_NEAR(route.GetWayPoint(0)->GetTurnDistance(), flown, 0.05);  // tan 45
}

TEST_F(PlanTest, NearReversalIsAnticipatedAsA150DegreeTurn) {
    // North to T, then back south-south-west: a 174-degree left turn. Taken as
    // it stands (R x tan 87 at an 18-degree bank) it would begin 94 km before
    // T, before the 111 km leg to T had flown much of itself, and sequence T
    // early; as 150 degrees it begins R(30) x tan 75 before it.
    const LonLat x{2.0, 49.0}, a{2.0, 50.0}, t{2.0, 51.0};
    const LonLat n = Direct(t, 186.0, 40000.0);
    route.ClearFlightPlan();
    int slot = 0;
    for (const auto& [ident, p] : {std::pair{"X", x}, std::pair{"A", a}, std::pair{"T", t}, std::pair{"N", n}})
        ASSERT_GT(route.InsertLatLongWayPoint(slot++, User(ident, p)), 0);
    route.MakeTemporaryPermanent();
    fmc.FmsInput.fmgsPhase = 4;
    route.GetWayPoint(1)->SetTgtVtas(120.0);
    route.UpdateAllLegs();
    const double radius = CRouteManager::ComputeTurnRadius(30.0, 120.0);
    const CWayPoint* f = route.GetWayPoint(1);
    EXPECT_NEAR(f->GetAuxValue4(), radius, 0.05);
    EXPECT_NEAR(f->GetTurnDistance(), radius * std::tan(75.0 * M_PI / 180.0), 1.0);
    EXPECT_FALSE(f->GetAuxFlag4());  // a left turn
}

TEST(LegTurns, SmallAndReversedCourseChangesFlyStraight) {
    const struct Case {
        const char* what;
        double outbound, inbound;
        bool turn;
        bool right;
        double included;
    } cases[] = {
        {"right angle right", 90.0, 0.0, true, true, 90.0},
        {"right angle left", 270.0, 0.0, true, false, 90.0},
        {"across north", 10.0, 350.0, true, true, 160.0},
        {"1.0 degree", 1.0, 0.0, false, false, 0.0},
        {"1.1 degrees", 1.1, 0.0, true, true, 178.9},
        {"179 degrees", 179.0, 0.0, true, true, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool right = false;
        double included = 0.0;
        EXPECT_EQ(CRouteManager::ComputeTurnAngle(&right, &included, c.outbound, c.inbound), c.turn);
        if (!c.turn) continue;
        EXPECT_EQ(right, c.right);
        EXPECT_NEAR(included, c.included, 1e-9);
    }
    // The 1.1-degree turn is shorter than 800 m and the 179-degree one has an
    // included angle below 2 degrees: both are flown straight.
    EXPECT_LT(CRouteManager::ComputeTurnRadius(178.9, 120.0) * std::tan(0.55 * 0.017453292519943295), 800.0);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(90.0, 0.9), 0.0);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(0.01, 120.0), 0.0);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(90.0, 5000.0), 75000.0);
}

TEST_F(PlanTest, RouteStartsAtThePlannedTakeOffTimeUntilTheClockReachesIt) {
    BuildEhamPlan();
    // The airspeeds the predictions give the legs: before the flight a leg
    // without one is not timed.
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) route.GetWayPoint(i)->SetTgtVtas(120.0);
    PlaceAircraft(route.GetWayPoint(0)->GetPosition());
    fmc.FmsInput.fmgsPhase = 1;
    fmc.PlannedTakeOffTime = 36000;  // 10:00
    fmc.FmsInput.clockTime = 35400;  // 09:50
    route.UpdateAllLegs();
    EXPECT_EQ(route.GetWayPoint(0)->GetEta(), 36000);
    EXPECT_STREQ(route.GetWayPoint(0)->GetEtaText(), "10:00");
    const CWayPoint* bpk = route.GetWayPoint(SlotOf("BPK"));
    EXPECT_GT(bpk->GetEta(), 36000);
    char text[32];
    EXPECT_FALSE(route.TakeMessage(text, sizeof(text)));

    fmc.FmsInput.clockTime = 36060;
    route.UpdateAllLegs();
    EXPECT_EQ(route.GetWayPoint(0)->GetEta(), 36060);
    ASSERT_TRUE(route.TakeMessage(text, sizeof(text)));
    EXPECT_STREQ(text, "CLK IS TAKEOFF TIME");
    route.UpdateAllLegs();
    EXPECT_FALSE(route.TakeMessage(text, sizeof(text)));
    // A leg from a waypoint the predictions left without an airspeed has
    // no time, nor has any leg after it.
    const int from = SlotOf("BPK") - 1;
    route.GetWayPoint(from)->SetTgtVtas(0.0);
    route.UpdateAllLegs();
    EXPECT_EQ(bpk->GetEta(), 0);
    EXPECT_EQ(route.GetWayPoint(route.GetNumberOfWayPoints() - 1)->GetEta(), 0);
    EXPECT_GE(route.GetWayPoint(from)->GetEta(), 36060) << "the waypoint itself keeps its time";
}

TEST_F(PlanTest, DistanceFromStartSetInFlightStaysWhenTheRouteChanges) {
    BuildEhamPlan();
    PlaceAircraft(route.GetWayPoint(0)->GetPosition());
    fmc.FmsInput.fmgsPhase = 4;  // CRUISE
    route.UpdateAllLegs();
    const double pam = route.GetWayPoint(SlotOf("PAM"))->GetDistanceFromStart();
    ASSERT_GT(pam, 300000.0);
    UserWayPointEntry detour{};
    CopyText(detour.ident, "DETOUR", sizeof(detour.ident));
    detour.latitude = 52.5;
    detour.longitude = 1.0;
    route.InsertLatLongWayPoint(SlotOf("REDFA"), detour);
    route.UpdateAllLegs();
    EXPECT_EQ(route.GetWayPoint(SlotOf("PAM"))->GetDistanceFromStart(), pam);

    fmc.FmsInput.fmgsPhase = 1;  // PREFLIGHT: it follows the legs again
    route.UpdateAllLegs();
    EXPECT_GT(route.GetWayPoint(SlotOf("PAM"))->GetDistanceFromStart(), pam + 1000.0);
}

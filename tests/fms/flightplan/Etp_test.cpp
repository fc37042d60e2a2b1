// The equi-time point: halfway in time between the origin and destination
// by the waypoints' ETAs, on its leg at the distance flown from the
// waypoint before it; refusals, removal and the times and distances.
#include <cmath>

#include "PlanFixture.h"

using planfixture::CrossTrack;
using planfixture::EhamPlanTest;
using planfixture::Geodesic;

namespace {

class EtpTest : public EhamPlanTest {
protected:
    void SetUp() override {
        EhamPlanTest::SetUp();
        // No discontinuities: the ETP needs a continuous route.
        route.DeleteDiscontinuitiesFrom(0);
        route.UpdateAllLegs();
        ASSERT_FALSE(route.HasDiscontinuity()) << Idents();
        fmc.OriginIndex = route.GetAirportManager().FindAirportIndex("EGLL");
        fmc.DestinationIndex = route.GetAirportManager().FindAirportIndex("EHAM");
        fmc.FmsInput.fmgsPhase = 1;
        route.SetReferenceWaypoint("EGLL", 0);
        route.SetReferenceWaypoint("EHAM", 1);
        ASSERT_EQ(fmc.EquiTimePoint.Reference[0].Set, 1);
        ASSERT_EQ(fmc.EquiTimePoint.Reference[1].Set, 1);
    }
    // ETAs at 230 m/s from 36000 s at the origin, along the legs.
    void SetEtas(double speed = 230.0) {
        double t = 36000.0;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route.GetWayPoint(i);
            if (i > 0) t += w->GetLegDistance() / speed;
            w->SetEta(static_cast<int>(t));
            w->SetTgtVtas(speed);
        }
    }
};

TEST_F(EtpTest, TheEtpLiesOnItsLegAtTheDistanceFlownFromTheWaypointBefore) {
    SetEtas();
    const int start = route.GetWayPoint(0)->GetEta();
    const int end = route.GetDestinationWayPoint()->GetEta();
    ASSERT_TRUE(route.ComputeEpt());
    const EquiTimePointData& e = fmc.EquiTimePoint;
    EXPECT_EQ(e.Time, start + (end - start) / 2);
    const int s = route.GetSlotOfUniqueId(e.WaypointId);
    ASSERT_GT(s, 0);
    const CWayPoint* etp = route.GetWayPoint(s);
    EXPECT_STREQ(etp->GetIdent(), "(ETP)");
    EXPECT_EQ(etp->GetType(), ETP_WAYPOINT);
    EXPECT_EQ(e.Exists, 1);
    // The insertion's leg update gives new ETAs: B's as set is taken again.
    const CWayPoint* b = route.GetWayPoint(s - 1);
    const CWayPoint* n = route.GetWayPoint(s + 1);
    SetEtas();
    EXPECT_LT(b->GetEta(), e.Time);
    EXPECT_GE(route.GetWayPoint(s)->GetEta(), e.Time) << "the ETP itself is on the far side";
    const double d = 230.0 * (e.Time - b->GetEta());
    EXPECT_NEAR(Geodesic(b->GetPosition(), etp->GetPosition()), d, 1.0);
    EXPECT_LT(std::fabs(CrossTrack(b->GetPosition(), n->GetPosition(), etp->GetPosition())), 1.0);
    EXPECT_STREQ(e.NextIdent, n->GetIdent());

    // Bearings, distances and times from the present position and the ETP.
    PlaceAircraft(route.GetWayPoint(0)->GetPosition());
    fmc.FmsInput.trueAirspeed = 230.0f;
    for (int r = 0; r < 2; ++r) {
        route.ComputeEtpDistance(r, false);
        route.ComputeEtpDistance(r, true);
        route.ComputeEtpBearing(r, false);
        route.ComputeEtpTime(r, false);
    }
    EXPECT_NEAR(e.Reference[0].Distance, 0.0, 1.0);
    EXPECT_NEAR(e.Reference[1].Time, e.Reference[1].Distance / 230.0, 1.0);
    route.UpdateEtpDistance();
    route.UpdateEtpTime();
    EXPECT_NEAR(e.Distance, Geodesic(route.GetWayPoint(0)->GetPosition(), etp->GetPosition()), 1.0);
    fmc.FmsInput.trueAirspeed = 0.5f;
    route.ComputeEtpTime(1, false);
    EXPECT_EQ(e.Reference[1].Time, 0);

    // Removed by an edit: no new ETP until the page clears the flag.
    route.DeleteThisWayPoint(e.WaypointId);
    EXPECT_EQ(e.RemovedByEdit, 1);
    route.UpdateEtp();
    EXPECT_EQ(route.GetFirstSlotOfType(ETP_WAYPOINT), -1);
    fmc.EquiTimePoint.RemovedByEdit = 0;
    SetEtas();
    route.UpdateEtp();
    EXPECT_GE(route.GetFirstSlotOfType(ETP_WAYPOINT), 0);
    EXPECT_EQ(e.RemovedByEdit, 0) << "the ETP's own recomputation is no edit";
}

// The ETP is taken out and put back at every pass over the plan. Its leg
// stays planned meanwhile: the fuel the planning gave the leg it lies on is
// shared between the waypoint before it and the ETP by their times, and
// comes back whole to the waypoint before when it goes, so the plan's leg
// fuel sums to the same trip before, after and between the moves. Before
// each removal a planning pass has given every leg its own fuel, the ETP's
// too, as the program's passes do while the ETP stands in the plan.
TEST_F(EtpTest, TheEtpsMovesKeepTheLegFuelOfItsLeg) {
    SetEtas();
    constexpr double kFlow = 2.0;  // kg/s
    // A planning pass: each leg's fuel by its time; the trip is their sum.
    const auto plan = [this] {
        double total = 0.0;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
            CWayPoint* w = route.GetWayPoint(i);
            w->SetLegFuelBurn(kFlow * w->GetTimeToNext());
            total += w->GetLegFuelBurn();
        }
        return total;
    };
    const auto sum = [this] {
        double total = 0.0;
        for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) total += route.GetWayPoint(i)->GetLegFuelBurn();
        return total;
    };
    double trip = plan();
    ASSERT_GT(trip, 1000.0);
    ASSERT_TRUE(route.ComputeEpt());
    for (int move = 0; move < 3; ++move) {
        SCOPED_TRACE(move);
        const int s = route.GetSlotOfUniqueId(fmc.EquiTimePoint.WaypointId);
        ASSERT_GT(s, 0);
        const CWayPoint* b = route.GetWayPoint(s - 1);
        const CWayPoint* etp = route.GetWayPoint(s);
        EXPECT_NEAR(sum(), trip, 0.01) << "with the ETP put in";
        EXPECT_NEAR(b->GetLegFuelBurn(), kFlow * b->GetTimeToNext(), 0.01) << b->GetIdent();
        EXPECT_NEAR(etp->GetLegFuelBurn(), kFlow * etp->GetTimeToNext(), 0.01);
        EXPECT_GT(etp->GetLegFuelBurn(), 10.0);
        trip = plan();
        ASSERT_GT(etp->GetLegFuelBurn(), 10.0) << "the planning gives the ETP's leg its fuel";
        route.RemoveEtp();
        EXPECT_NEAR(sum(), trip, 0.01) << "without the ETP";
        SetEtas();
        route.UpdateEtp();
        ASSERT_EQ(fmc.EquiTimePoint.Exists, 1);
    }
}

TEST_F(EtpTest, RefusalsLeaveNoEtp) {
    SetEtas();
    CWayPoint* end = route.GetDestinationWayPoint();
    const int start = route.GetWayPoint(0)->GetEta();
    const struct Case {
        int endEta;
        bool computed;
    } cases[] = {{start + 9, false}, {start + 10, true}, {start - 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endEta - start);
        end->SetEta(c.endEta);
        route.RemoveEtp();
        EXPECT_EQ(route.ComputeEpt(), c.computed);
        if (c.computed) {
            EXPECT_EQ(fmc.EquiTimePoint.Time, start + 5);
        }
    }
    route.RemoveEtp();
    route.InsertDiscontinuity(5);
    SetEtas();
    EXPECT_FALSE(route.ComputeEpt()) << "a discontinuity";

    // An airport that is neither origin, destination nor alternate is refused.
    route.SetReferenceWaypoint("EBBR", 1);
    EXPECT_STREQ(fmc.EquiTimePoint.Reference[1].Ident, "EHAM");
    route.SetReferenceWaypoint("REDFA", 1);
    EXPECT_STREQ(fmc.EquiTimePoint.Reference[1].Ident, "REDFA");
    EXPECT_EQ(fmc.EquiTimePoint.ReferenceIsAirport, 0);
    route.SetReferenceWaypoint("NOSUCH", 1);
    EXPECT_STREQ(fmc.EquiTimePoint.Reference[1].Ident, "REDFA");
}

TEST_F(EtpTest, SequencingTheEtpClearsTheReferencesAndTheFromEtpStays) {
    SetEtas();
    ASSERT_TRUE(route.ComputeEpt());
    const int id = fmc.EquiTimePoint.WaypointId;
    fmc.FmsInput.fmgsPhase = 4;
    while (route.GetToWayPoint()->GetUniqueId() != id) route.ConsumeWaypoint();
    route.ConsumeWaypoint();
    EXPECT_EQ(route.GetFromWayPoint()->GetUniqueId(), id);
    EXPECT_EQ(fmc.EquiTimePoint.Reference[0].Set, 0);
    EXPECT_EQ(fmc.EquiTimePoint.Reference[1].Set, 0);
    EXPECT_EQ(fmc.EquiTimePoint.Reference[0].WaypointId, -1);
    route.RemoveEtp();
    EXPECT_EQ(route.GetFromWayPoint()->GetUniqueId(), id) << "the FROM waypoint stays";
    EXPECT_FALSE(route.ComputeEpt());
}

}  // namespace

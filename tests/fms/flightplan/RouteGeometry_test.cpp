// Geometry on the flight plan: lateral offsets, crossing waypoints,
// positions along legs and the discontinuity clean-up.
#include <cmath>
#include <string>

#include "PlanFixture.h"

using planfixture::CrossTrack;
using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

// In metres. Positive is left, the sign CrossTrack also uses, so the two can be compared directly.
constexpr double kOffset = 18516.0;  // 10 NM to the left

// The position before any offset. Legs are measured between these points because GetPosition
// returns the shifted point once an offset is applied.
LonLat Base(const CWayPoint* w) { return {w->GetSavedLongitude(true), w->GetSavedLatitude(true)}; }

}  // namespace

using EhamPlan = planfixture::EhamPlanTest;

TEST_F(EhamPlan, OffsetMovesEachEnRouteWaypointLeftOfItsLegAndClearingPutsItBack) {
    const int sid = ReadProcedures("KPXSID.DAT", "EGLL", "27R", "BPK7F", "BPK");
    ASSERT_GE(sid, 0);
    ASSERT_TRUE(access.InsertSid(sid, &route));
    route.MakeTemporarySidPermanent();
    route.UpdateAllLegs();
    ASSERT_EQ(route.GetWayPoint(1)->GetType(), SID_WAYPOINT);
    // Slot 0 gets its offset by hand, so the check after ApplyOffsets shows that it was cleared,
    // not merely never set.
    route.GetWayPoint(0)->ApplyOffsetPosition({-0.5, 51.5});  // an offset FROM waypoint is cleared

    // An offset measured from the already shifted point would put the second pass about 37 km out,
    // far beyond the 1 m tolerance.
    for (int activation = 0; activation < 2; ++activation) {  // twice: the offset does not add up
        route.ApplyOffsets(kOffset);
        EXPECT_FALSE(route.GetWayPoint(0)->IsOffsetApplied());
        bool ended = false;
        int offset = 0;
        for (int s = 1; s < route.GetNumberOfWayPoints(); ++s) {
            const CWayPoint* w = route.GetWayPoint(s);
            SCOPED_TRACE(::testing::Message() << w->GetIdent() << " at slot " << s);
            // The route end fails the type test itself and sets the flag here, so waypoints behind
            // it must be unshifted whatever their type.
            if (ended || w->GetType() != STANDARD_WAYPOINT) {
                EXPECT_FALSE(w->IsOffsetApplied());
                EXPECT_EQ(w->GetLatitude(), w->GetSavedLatitude(true));
                ended = ended || w->GetType() == END_WAYPOINT;
                continue;
            }
            ASSERT_TRUE(w->IsOffsetApplied());
            // Relies on a slot following each standard waypoint ahead of the route end.
            const CWayPoint* next = route.GetWayPoint(s + 1);
            const LonLat here = w->GetPosition();
            // Distance alone would accept a shift in any direction; the cross-track check below
            // fixes the side.
            EXPECT_NEAR(Geodesic(Base(w), here), kOffset, 1.0);
            if (!next->IsRouteEndOrDisc())
                EXPECT_NEAR(CrossTrack(Base(w), Base(next), here), kOffset, 1.0);
            else  // before a discontinuity the route goes on as it arrived
                EXPECT_NEAR(CrossTrack(Base(route.GetWayPoint(s - 1)), Base(w), here), kOffset, 1.0);
            ++offset;
        }
        // Guards against a loop that passes because nothing was shifted. The count restarts with
        // each activation.
        EXPECT_EQ(offset, 11);
    }

    // A zero offset clears. The exact comparisons demand the saved coordinates themselves, not a
    // shift back that leaves rounding behind.
    route.ApplyOffsets(0.0);
    for (int s = 0; s < route.GetNumberOfWayPoints(); ++s) {
        const CWayPoint* w = route.GetWayPoint(s);
        EXPECT_FALSE(w->IsOffsetApplied()) << s;
        EXPECT_EQ(w->GetLatitude(), w->GetSavedLatitude(true)) << s;
        EXPECT_EQ(w->GetLongitude(), w->GetSavedLongitude(true)) << s;
    }
}

// ApplyOffsets is not called here: the shared flag and value alone must make UpdateAllLegs shift
// the new waypoint.
TEST_F(EhamPlan, NewWaypointsTakeAnActiveOffsetAtTheirNextLegUpdate) {
    fmc.OffsetActive = 1;
    fmc.Offset.Value = -kOffset;  // right of the route
    UserWayPointEntry e{};
    CopyText(e.ident, "LATE", sizeof(e.ident));
    e.latitude = 51.9;
    e.longitude = 2.0;
    // LATE takes the slot REDFA held, so slot + 1 is the waypoint its leg leads to.
    const int slot = SlotOf("REDFA");
    route.InsertLatLongWayPoint(slot, e);
    route.MakeTemporaryPermanent();
    route.UpdateAllLegs();
    const CWayPoint* late = route.GetWayPoint(slot);
    ASSERT_TRUE(late->IsOffsetApplied());
    EXPECT_NEAR(CrossTrack(Base(late), Base(route.GetWayPoint(slot + 1)), late->GetPosition()), -kOffset, 1.0);
}

TEST_F(EhamPlan, CrossingWaypointsLieOnTheirLegsWithinTheTolerance) {
    const struct Case {
        const char* what;
        double first;
        int count;
        bool latitude;
        const char* idents[5];
    } cases[] = {
        {"meridians 0 to 4 E", 0.0, 5, false, {"E000", "E001", "E002", "E003", "E004"}},
        {"parallel 52 N", 52.0, 1, true, {"N052"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Crossings left from the previous case would become neighbours of the new ones and change
        // the legs they are checked against.
        route.DeleteAllOfType(XING_WAYPOINT);
        ASSERT_EQ(route.InsertCrossingPoints(c.first, 1.0, c.count, c.latitude, true), c.count);
        for (int k = 0; k < c.count; ++k) {
            const int slot = SlotOf(c.idents[k]);
            // Also ensures that slot - 1 exists for the leg's start.
            ASSERT_GT(slot, 1) << c.idents[k];
            const CWayPoint* x = route.GetWayPoint(slot);
            const LonLat before = route.GetWayPoint(slot - 1)->GetPosition();
            const LonLat after = route.GetWayPoint(slot + 1)->GetPosition();
            EXPECT_EQ(x->GetType(), XING_WAYPOINT);
            EXPECT_EQ(x->GetDataBaseIndex(), 999999);
            EXPECT_LT(std::fabs(CrossTrack(before, after, x->GetPosition())), 1.0) << c.idents[k];
            const double value = c.first + k;
            // Two nautical miles in degrees. For latitude that is 2/60, or 0.033. A degree of
            // longitude shrinks with latitude: near 52 N it is about 37 NM, giving roughly 0.054.
            const double tolerance =
                c.latitude ? 2.0 / 60.0 : 2.0 / (MetresPerDegreeLongitude(before.latitude) * 0.0005400722438832728);
            EXPECT_LT(std::fabs((c.latitude ? x->GetLatitude() : x->GetLongitude()) - value), tolerance);
        }
    }
    // At most 20 at once; a value no searched leg crosses gives none.
    route.DeleteAllOfType(XING_WAYPOINT);
    // The 25 values asked for would run from -0.1 to 2.3.
    EXPECT_EQ(route.InsertCrossingPoints(-0.1, 0.1, 25, false, true), 20);
    EXPECT_EQ(route.InsertCrossingPoints(-0.2, 1.0, 1, false, true), 0);
    // NaN compares false with any number, so it has to end in -1 and not in a slot.
    EXPECT_EQ(route.ComputeXingPoint(std::nan(""), false), -1);
}

TEST_F(EhamPlan, PositionsAlongALegStayOnIt) {
    const int totri = SlotOf("TOTRI");
    const CWayPoint* bpk = route.GetWayPoint(totri - 1);
    const CWayPoint* t = route.GetWayPoint(totri);
    const double leg = t->GetLegDistance();
    LonLat p{};
    // The distance counts back from the waypoint in the given slot, so the whole leg length lands
    // on the one before it.
    ASSERT_TRUE(route.ComputeGeogPosition(totri, leg));
    route.GetComputedPosition(&p);
    EXPECT_LT(Geodesic(p, bpk->GetPosition()), 1.0);
    ASSERT_TRUE(route.ComputeGeogPosition(totri, 5000.0));
    route.GetComputedPosition(&p);
    EXPECT_NEAR(Geodesic(p, t->GetPosition()), 5000.0, 1.0);
    EXPECT_LT(std::fabs(CrossTrack(bpk->GetPosition(), t->GetPosition(), p)), 1.0);

    // The forward variant counts from the slot's own waypoint, so this is the same leg measured
    // from its other end.
    ASSERT_TRUE(route.ComputeGeogPositionFwd(totri - 1, 5000.0));
    route.GetComputedPosition(&p);
    EXPECT_NEAR(Geodesic(bpk->GetPosition(), p), 5000.0, 1.0);

    // One metre past the leg fails, and the stored result reads zero instead of keeping the
    // previous call's point.
    EXPECT_FALSE(route.ComputeGeogPosition(totri, leg + 1.0));
    route.GetComputedPosition(&p);
    EXPECT_EQ(p.latitude, 0.0);
    EXPECT_FALSE(route.ComputeGeogPosition(-1, 10.0));
    EXPECT_FALSE(route.ComputeGeogPosition(400, 10.0));
    EXPECT_EQ(route.FindWaypoint(-1.0), -1);
    EXPECT_EQ(route.FindWaypointFromStart(-1.0), -1);
}

TEST_F(PlanTest, OnlyRepeatedDiscontinuitiesAreDeleted) {
    Init("EGLL", "EHAM");
    route.DeleteDoubleDiscontinuities();
    EXPECT_EQ(Idents(), "EGLL --- EHAM ---");  // the lone one in slot 1 stays

    // Inserting at slot 2 pushes earlier entries back, so the fixes end up in reverse order.
    for (const char* fix : {"BPK", "TOTRI", "MATCH"}) route.InsertWayPoint(2, IndexOf(fix));
    // Slot 5 lies just behind BPK, so the two insertions form an adjacent pair.
    route.InsertDiscontinuity(5);
    route.InsertDiscontinuity(5);
    ASSERT_EQ(Idents(), "EGLL --- MATCH TOTRI BPK --- --- EHAM ---");
    route.DeleteDoubleDiscontinuities();
    EXPECT_EQ(Idents(), "EGLL --- MATCH TOTRI BPK --- EHAM ---");

    // From the given slot on, even a lone discontinuity goes; the one in slot 1 lies ahead of it
    // and stays.
    route.DeleteDiscontinuitiesFrom(2);
    EXPECT_EQ(Idents(), "EGLL --- MATCH TOTRI BPK EHAM ---");
}

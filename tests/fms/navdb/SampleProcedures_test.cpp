// The hand-written sample procedures as the build converts them: what each
// runway of EGLL offers, a departure, an arrival hold and a missed approach
// put into real plans, and every positioned leg at its database position.
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "PlanFixture.h"
#include "Terrain.h"

using planfixture::Geodesic;
using planfixture::PlanTest;

namespace {

// Lists the offered procedures as "name/transition", one entry per transition. A procedure that
// appears twice in the list stays twice, which the caller counts on.
std::vector<std::string> Names(CFltPlanAccess& access) {
    ProcedureName names[SidStarReader::kMaxNames];
    const int n = access.GetSidStarList(names, SidStarReader::kMaxNames);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        for (int t = 0; t < names[i].transitionCount; ++t)
            out.push_back(std::string(names[i].name) + "/" + names[i].transitions[t].name);
    return out;
}

}  // namespace

// A full designator, with or without "RW", selects one runway, while the bare number 27 takes in
// both 27L and 27R. BPK7F then appears twice, since its transitions differ between the two, but
// DET2J only once.
TEST_F(PlanTest, EachRunwayOfHeathrowOffersItsOwnDepartures) {
    const struct Case {
        const char* runway;
        std::vector<std::string> procedures;
    } cases[] = {
        {"27R", {"BPK7F/BPK", "BPK7F/TOTRI", "DET2J/DET"}},
        {"27L", {"BPK7F/BPK", "DET2J/DET"}},
        {"27", {"BPK7F/BPK", "BPK7F/TOTRI", "BPK7F/BPK", "DET2J/DET"}},
        {"09L", {"BPK7G/BPK", "DET2J/DET"}},
        {"RW09R", {"BPK7G/BPK", "DET2J/DET"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runway);
        ProcedureRequest request{};
        CopyText(request.path, (planfixture::kNavData + "/KPXSID.DAT").c_str(), sizeof(request.path));
        request.airport = "EGLL";
        request.runway = c.runway;
        ASSERT_TRUE(access.GetSidList(&request));
        std::vector<std::string> got = Names(access);
        // Multisets ignore the order of the list but still count repeats; plain sets would hide
        // the second BPK7F/BPK expected for 27.
        std::multiset<std::string> a(got.begin(), got.end()), b(c.procedures.begin(), c.procedures.end());
        EXPECT_EQ(a, b);
    }
}

TEST_F(PlanTest, DepartureFromSlotOneClimbsBeyondTheRunwayEnd) {
    Init("EGLL", "EHAM");
    const int sid = ReadProcedures("KPXSID.DAT", "EGLL", "27R", "BPK7F", "BPK");
    // The value returned by ReadProcedures is the index passed to the insert call; a negative one
    // means that the procedure was not found.
    ASSERT_GE(sid, 0);
    ASSERT_TRUE(access.InsertSid(sid, &route));
    EXPECT_EQ(Idents(), "EGLL 1500 BOVVA WATFO BPK --- EHAM ---");
    EXPECT_EQ(route.GetWayPoint(1)->GetType(), TEMP_SID_WAYPOINT);
    route.MakeTemporarySidPermanent();
    // Slot 0 is included: the departure airport becomes a SID waypoint together with the four
    // inserted legs.
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(route.GetWayPoint(s)->GetType(), SID_WAYPOINT) << s;

    // First leg: climb to 1500 ft, 0.6 x 3908 + 1500 - 83 = 3761.8 m beyond the far end of 27R on 269.7.
    RunwayManager runways;
    RunwayRecord r27r{};
    // This manager has read no file itself; the lookup works because all RunwayManager objects see
    // the same table.
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27R"), &r27r));
    EXPECT_NEAR(r27r.heading, 269.69, 1e-9);
    double lat, lon;
    // The far end is reached from the threshold of 27R along the runway heading for the runway
    // length. Direct returns latitude first, while LonLat takes longitude first, hence the swap in
    // the next statement.
    planfixture::Sphere().Direct(r27r.latitude, r27r.longitude, r27r.heading, r27r.length, lat, lon);
    const LonLat farEnd{lon, lat};
    const CWayPoint* climb = route.GetWayPoint(1);
    EXPECT_STREQ(climb->GetIdent(), "1500");
    double azimuth;
    // In numbers: 0.6 * 3908 = 2344.8, and 1500 ft less the elevation of 25.3 m, or 83.0 ft, adds
    // 1417.0. Each foot still to climb counts as one metre over the ground. The call also sets
    // azimuth, so it must precede the next check.
    EXPECT_NEAR(Geodesic(farEnd, climb->GetPosition(), &azimuth), 0.6 * 3908.0 + 1500.0 - 25.3 * 3.280839895, 0.1);
    EXPECT_LT(planfixture::AngleGap(azimuth, 269.69), 0.01);
    EXPECT_TRUE(climb->IsClimbToAltitudeLeg());
    EXPECT_EQ(climb->GetCodedLegCode(), 9);
    EXPECT_NEAR(climb->GetClimbToAltitude(), 1500 * 0.3048, 1e-6);
    EXPECT_TRUE(climb->IsFlyOver());
    EXPECT_EQ(climb->GetAltConstraintKind(), CSTR_ABOVE);

    const CWayPoint* bovva = route.GetWayPoint(2);
    EXPECT_TRUE(bovva->IsDirectToFixLeg());
    EXPECT_EQ(bovva->GetCodedLegTurn(), 1);  // right
    // Altitudes in the plan are metres: 7000 ft is 2133.6 m.
    EXPECT_NEAR(route.GetWayPoint(4)->GetTgtAlt(), 7000 * 0.3048, 0.01);
    EXPECT_EQ(route.GetWayPoint(4)->GetAltConstraintKind(), CSTR_BELOW);
}

// The hold takes a slot of its own directly before the fix, and the fix points back to it by
// unique id, so the two have to stay together.
TEST_F(PlanTest, ArrivalHoldThatEndsTheArrivalIsATemporaryHoldBeforeItsFix) {
    Init("EHAM", "EGLL");
    const int star = ReadProcedures("KPXSTAR.DAT", "EGLL", "27B", "LAM3A", "LAM");
    ASSERT_GE(star, 0);
    ASSERT_TRUE(access.InsertStar(star, &route));
    const int end = route.GetDestinationWaypointPlace();
    EXPECT_EQ(route.GetWayPoint(end)->GetIdent(), std::string("EGLL"));
    const int hold = route.GetFirstSlotOfType(TEMP_HOLD_WAYPOINT);
    // Fatal, because the slot before the hold is read next.
    ASSERT_GT(hold, 0);
    EXPECT_STREQ(route.GetWayPoint(hold - 1)->GetIdent(), "BRAIN");
    CWayPoint* h = route.GetWayPoint(hold);
    CWayPoint* fix = route.GetWayPoint(hold + 1);
    EXPECT_EQ(h->GetType(), TEMP_HOLD_WAYPOINT);
    EXPECT_STREQ(h->GetIdent(), "LAM");
    EXPECT_STREQ(h->GetAirway(), "C264^");
    EXPECT_EQ(fix->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(fix->GetAssociatedHoldId(), h->GetUniqueId());
    // The pattern: the magnetic 264 turned true, left-hand, 60 s at FL070, over the fix.
    EXPECT_NEAR(h->GetHold().GetCourse(), 264.0 + h->GetMagneticVariation(), 1e-9);
    EXPECT_TRUE(h->GetHoldTurnDirection());
    EXPECT_EQ(h->GetHoldLegTime(), 60.0);
    EXPECT_NEAR(h->GetHold().GetP0().latitude, fix->GetLatitude(), 1e-9);
    EXPECT_EQ(h->Core().geometry[56], 'L');
    // The fix is inserted once: its hold leg replaced the leg before it.
    int lams = 0;
    for (int s = 0; s < route.GetNumberOfWayPoints(); ++s) lams += std::string(route.GetWayPoint(s)->GetIdent()) == "LAM";
    EXPECT_EQ(lams, 2);  // the hold and its fix

    route.MakeTemporaryStarPermanent();
    // The conversion changes the types in place: h and fix were fetched before it and still refer
    // to the same two waypoints.
    EXPECT_EQ(h->GetType(), DATABASE_HOLD_WYPT);
    EXPECT_EQ(fix->GetType(), STAR_WAYPOINT);
}

// A hold in the middle of an arrival adds no hold waypoint. Its fix appears once, has no linked
// hold (-1), and the route continues to the next point.
TEST_F(PlanTest, ArrivalHoldInsideTheArrivalIsNoPartOfItsPath) {
    BuildEhamPlan();
    const int star = ReadProcedures("KPXSTAR.DAT", "EHAM", "18C", "PAM1A", "PAM");
    ASSERT_GE(star, 0);
    ASSERT_TRUE(access.InsertStar(star, &route));
    EXPECT_LT(route.GetFirstSlotOfType(TEMP_HOLD_WAYPOINT), 0);
    // ARTIP once, its hold leg in place of the leg before it, and on to SPY.
    int artips = 0, artip = -1;
    for (int s = 0; s < route.GetNumberOfWayPoints(); ++s)
        if (std::string(route.GetWayPoint(s)->GetIdent()) == "ARTIP") ++artips, artip = s;
    EXPECT_EQ(artips, 1);
    ASSERT_GT(artip, 0);
    EXPECT_EQ(route.GetWayPoint(artip)->GetType(), TEMP_STAR_WAYPOINT);
    EXPECT_EQ(route.GetWayPoint(artip)->GetAssociatedHoldId(), -1);
    // The fix keeps the arrival's "at or above FL100": an AT constraint there
    // would put the descent path 500 ft below FL100 at ARTIP.
    EXPECT_EQ(route.GetWayPoint(artip)->GetAltConstraintKind(), 2);
    EXPECT_NEAR(route.GetWayPoint(artip)->GetConstraintAlt(), 10000.0 * 0.3048, 1.0);
    EXPECT_STREQ(route.GetWayPoint(artip + 1)->GetIdent(), "SPY");
}

TEST_F(PlanTest, MissedApproachHoldsOverTheFixInsertedTwice) {
    BuildEhamPlan();
    ASSERT_EQ(ReadProcedures("Mapp.dat", "EHAM", "18C", "", "", true), 0);
    const int end = route.GetDestinationWaypointPlace();
    // Inserted one slot behind the destination, so the legs follow the airport in the plan.
    ASSERT_TRUE(access.InsertMapp(end + 1, &route));
    // LEKKO is expected twice: first as the fix of the hold in front of it, then as the missed
    // approach fix that closes the procedure.
    const struct Expected {
        const char* ident;
        int type;
    } plan[] = {{"EHAM", END_WAYPOINT},     {"EKROS", MAPP_WAYPOINT},     {"HOLD", MAPP_HOLD_WAYPOINT},
                {"LEKKO", MAPP_WAYPOINT},   {"LEKKO", MAPP_FIX_WAYPOINT}, {"---", END_OF_ROUTE_WAYPOINT}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const CWayPoint* w = route.GetWayPoint(end + i);
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->GetIdent(), plan[i].ident);
        EXPECT_EQ(w->GetType(), plan[i].type);
    }
    const CWayPoint* hold = route.GetWayPoint(end + 2);
    EXPECT_STREQ(hold->GetAirway(), "C357^");  // the procedure's magnetic course
    EXPECT_TRUE(hold->GetHoldTurnDirection());
    EXPECT_EQ(route.GetWayPoint(end + 3)->GetAssociatedHoldId(), hold->GetUniqueId());
    LonLat aux{};
    // The closing LEKKO has no second position, which the block reports as kNoAuxPosition.
    route.GetWayPoint(end + 4)->GetPositionBlock2(&aux);
    EXPECT_EQ(aux.latitude, kNoAuxPosition);
}

// Reads the converted procedure files as text and looks up each positioned leg by name in the
// waypoint database.
TEST_F(PlanTest, PositionedLegsLieExactlyOnTheirDatabaseWaypoints) {
    int checked = 0;
    for (const char* file : {"KPXSID.DAT", "KPXSTAR.DAT", "Mapp.dat"}) {
        std::ifstream in(planfixture::kNavData + "/" + file);
        std::string line;
        // The first line is a header, and lines starting with '[' are section titles; neither is a
        // leg.
        std::getline(in, line);
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '[') continue;
            std::vector<std::string> f;
            size_t start = 0;
            // The loop stores the fields that end in a comma and leaves start at the last one,
            // which is added afterwards. A leg line of 20 fields therefore has 19 commas.
            for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
                f.push_back(line.substr(start, comma - start));
            f.push_back(line.substr(start));
            ASSERT_EQ(f.size(), 20u) << line;
            for (const std::string& field : f) ASSERT_FALSE(field.empty()) << line;
            const double lat = std::stod(f[4]), lon = std::stod(f[5]);
            // A latitude beyond 89.99 marks a leg without a position of its own, so there is
            // nothing to look up.
            if (std::fabs(lat) > 89.99) continue;  // a coded leg
            int indices[10];
            const int n = route.GetWayPointManager().CountWayPoints(f[3].c_str(), indices, 10);
            bool found = false;
            for (int i = 0; i < 10 && n > 0 && !found; ++i) {
                NavAid record;
                // The comparison is exact on purpose: the file must carry enough digits to give
                // back the same doubles. Several waypoints can share a name, so one match among
                // them is enough.
                found = indices[i] >= 0 && route.GetDataBaseWayPointInfo(indices[i], &record) &&
                        record.latitude == lat && record.longitude == lon;
            }
            EXPECT_TRUE(found) << file << ": " << line;
            ++checked;
        }
    }
    // Guards against an empty pass: a file that cannot be opened gives no lines, and the loop
    // would then check nothing.
    EXPECT_GT(checked, 40);
}

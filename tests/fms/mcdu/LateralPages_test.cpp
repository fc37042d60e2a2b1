// The lateral pages on the real flight-management object and page manager,
// the captain's key record and the FMS input block written by the test, on
// plans of the sample navigation data: the list lines, NEXT WPT entries, the
// duplicate-ident choice, offsets, holds, DIR TO radials and abeam points,
// AIRWAYS ERASE; each against the screen block and the plan.
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "CWayPoint.h"
#include "FlightPlanRig.h"
#include "NavGeogFcns.h"
#include "WayPointManager.h"

namespace {
using fplantest::FlightPlanRig;

constexpr double kEarthRadius = 6378137.0;
// The factor is 1851.604, not the 1852 m of the international nautical mile, and the offset checks
// depend on it: L10 has to come out as 10 times this value, 18516.0413505 m, compared as an exact
// double.
constexpr double kMetresPerNm = 1851.60413505;

// Line-select keys count 1 to 6 down the left side and 7 to 12 down the right, so 12 is 6R; key n
// on the left belongs to screen row n - 1. Key 14 is the down arrow and 16 turns the flight plan
// to page B. Revise() takes such a key number, not a plan slot: from the top of the list,
// Revise(2) opens slot 1.
class LateralPages : public FlightPlanRig {
protected:
    // An empty plan and no offset, the aircraft back at its start.
    void Fresh() {
        // The case loops share one rig within a test body, so whatever one case leaves behind
        // would reach the next. The plan, the offset and the aircraft position are therefore all
        // put back before the key presses, and the two extra updates let the managers run on the
        // empty plan.
        Plan().ClearFlightPlan();
        // These flags stand outside the Offset record, so resetting that record would not clear an
        // applied offset or a pending plan.
        Data().OffsetActive = Data().OffsetSaved = Data().TemporaryPlan = 0;
        Data().Offset = OffsetData{};
        FlyAt(kLatitude, kLongitude, 45.0f);
        Clear();
        Function(0, 5);
        Step(2);
    }
    void ClearVerdict() {
        // Both the message and the scratch-pad state of side 0 are wiped, so a case that expects
        // an empty message tests its own entry and not the verdict of the one before.
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Data().ScratchPadState[0] = 0;
    }
    void AtDistanceFromTo(double metres) {
        // The aircraft on the far side of the TO waypoint's meridian is moved
        // along the latitude until the route manager's distance is right.
        waypoint to{};
        ASSERT_TRUE(Plan().GetWayPointInfo(1, &to));
        LonLat p{};
        const LonLat at{to.longitude, to.latitude};
        // The point lies on bearing 225 from slot 1, the reciprocal of the 45 handed to FlyAt. For
        // 8 NM the distance passed in is 8 * 1851.604 = 14812.8 m.
        ComputeDestination(&at, 225.0, metres, &p);
        FlyAt(p.latitude, p.longitude, 45.0f);
        // The offset entry is judged by the distance to the TO waypoint, so the object gets twelve
        // updates on the new position before a test opens the page.
        Step(12);
    }
};

// ---- The list ------------------------------------------------------------------------------------

TEST_F(LateralPages, ListLinesHeaderDiscontinuityWindAndMach) {
    BuildPlan({"BPK", "TOTRI", "MATCH"});
    EXPECT_EQ(Label(0), "         TIME   SPD/ALT ");
    Plan().InsertDiscontinuity(2);
    // The discontinuity takes slot 2 and pushes TOTRI to 3 and MATCH to 4, which is why MATCH is
    // fetched and checked on row 4.
    CWayPoint* match = Plan().GetWayPoint(4);
    ASSERT_NE(match, nullptr);
    // Page B turns the wind round and converts it to knots: 270 reads 090, and 10 m/s is 19.4 kt,
    // shown as 019.
    match->SetWind(10.0, 270.0);
    match->SetSpeedConstraint(0.78);
    match->SetAltConstraintKind(11);  // speed only
    Step(3);
    EXPECT_EQ(Data(2), "---F-PLN DISCONTINUITY--");
    ASSERT_EQ(Data(4).substr(0, 5), "MATCH");
    EXPECT_EQ(Data(4).substr(14, 5), "0.780");
    EXPECT_EQ(Data(4).substr(13, 1), "*");
    EXPECT_EQ(DataColours(4).substr(13, 1), "m");
    Key(16);  // page B
    EXPECT_EQ(Label(0), "         EFOB   WIND    ");
    EXPECT_EQ(Data(4).substr(16, 8), "090^/019");
}

TEST_F(LateralPages, HoldTurnLetterOnlyOffTheToLine) {
    BuildPlan({"BPK", "TOTRI", "MATCH"});
    // The hold is attached by the waypoint's unique id, not by its slot, so the id is looked up
    // first. Slot 2 is TOTRI.
    const int id = Plan().GetUniqueIdOfSlot(2);
    Plan().InsertHoldWayPointAt(id);
    Plan().MakeTemporaryPermanent();
    Plan().UpdateAllLegs();
    Step(3);
    const int holdSlot = Plan().GetFirstSlotOfType(1);
    // The first check needs the hold below the TO line, because on slot 1 the turn letter is left
    // blank.
    ASSERT_GT(holdSlot, 1);
    EXPECT_EQ(Data(holdSlot).substr(0, 6), "HOLD R") << "row " << holdSlot;
    // Cutting the slots between 1 and the hold brings the same hold up to slot 1, so the two
    // checks differ only in the line it stands on.
    Plan().CutBetween(holdSlot, 1);  // the hold becomes the TO waypoint
    Step(3);
    ASSERT_EQ(TypeOf(1), 1);
    EXPECT_EQ(Data(1).substr(0, 6), "HOLD  ");
}

TEST_F(LateralPages, FourWaypointsDoNotWrapFiveDo) {
    for (const bool five : {false, true}) {
        SCOPED_TRACE(five);
        Fresh();
        if (five) BuildPlan({"BPK", "TOTRI", "MATCH", "BRAIN"});
        else BuildPlan({"BPK", "TOTRI"});
        const int count = Plan().GetWayPointCount();
        // The limit applies to the plan's own count, which includes the FROM slot as well as the
        // idents passed to BuildPlan. The assertion makes sure that the two plans really lie on
        // either side of it.
        ASSERT_EQ(count > 4, five) << count;
        const std::string top = Data(0);
        // After count - 1 presses row 0 has moved from slot 0 to the last slot. Two more presses
        // then go past the end, where the long plan starts over and the short one stays put.
        for (int i = 0; i < count - 1; ++i) Key(14);
        const std::string last = Data(0);
        Key(14);
        Key(14);
        if (five) {
            EXPECT_EQ(Data(0), top) << "the index past the end shows the top again";
        } else {
            EXPECT_NE(last, top);
            EXPECT_EQ(Data(0), last) << "down stops at the last slot";
        }
    }
}

// ---- NEXT WPT and waypoint entry ---------------------------------------------------------------------

TEST_F(LateralPages, NextWaypointEntries) {
    struct Case {
        const char* text;
        const char* ident;  // of the point inserted after the revised waypoint, or null
        const char* message;
    };
    // A position is named LL01 and a place with a distance PD01. The crossing of two radials is
    // refused as not available, and an empty pad is a format error. A null ident marks the refused
    // entries, which must leave both page and plan as they were.
    const Case cases[] = {
        {"N5130.0/W00030.0", "LL01", ""},
        {"BPK/10", "PD01", ""},
        {"BPK/090-LAM/180", nullptr, "FCN NOT AVAILABLE"},
        {"", nullptr, "FORMAT ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        BuildPlan({"BPK", "TOTRI"});
        // Line key 2 is BPK in slot 1, so an accepted entry has to appear in slot 2 and push TOTRI
        // down.
        Revise(2);
        ASSERT_EQ(PageId(), 35);
        const int count = Plan().GetWayPointCount();
        ClearVerdict();
        Type(c.text);
        Press(0, 9);
        if (c.ident) {
            EXPECT_EQ(PageId(), 26);
            EXPECT_EQ(Ident(2), c.ident);
            EXPECT_EQ(TypeOf(2), 9) << "a temporary point";
            EXPECT_EQ(Plan().GetWayPointCount(), count + 1);
        } else {
            EXPECT_EQ(PageId(), 35);
            EXPECT_EQ(Plan().GetWayPointCount(), count);
            EXPECT_EQ(Message(), c.message);
        }
        Clear();
        Step();
    }
}

TEST_F(LateralPages, ThreeMatchesAreInsertedInTheCycleTheChooserReturnsAndReturnInsertsNothing) {
    const char* ident = nullptr;
    int matches[50];
    for (const char* candidate : {"CLN", "BLA", "CAM", "CHI", "CMP", "BUN", "HIG", "BOA", "DIK", "ANC", "GL",  "ML",
                                  "AS",  "AV",  "BZ",  "ILB", "ELB", "FFM", "EG",  "LT",  "HC",  "OA",  "KFT", "COA",
                                  "PY",  "LIN", "LNZ", "NV",  "NIK", "PAM", "PX",  "PRU", "PES", "PIS", "RIM", "RCH"}) {
        // The array is filled with -1 first so that entries the search does not write read as the
        // end of the list. Exactly three matches then means that index 2 is set and index 3 is
        // still negative.
        for (int& m : matches) m = -1;
        Plan().GetWayPointManager().FindWayPoints(candidate, matches, 50);
        if (matches[2] >= 0 && matches[3] < 0) {
            ident = candidate;
            break;
        }
    }
    ASSERT_NE(ident, nullptr) << "the sample data has an ident with three matches";
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        Fresh();
        BuildPlan({"BPK", "TOTRI"});
        Revise(2);
        Type(ident);
        Press(0, 9);
        Clear();
        Step();
        EXPECT_EQ(Title().find("DUPLICATE NAMES") != std::string::npos, true) << Title();
        // A negative slot means the ident is not in the plan; the chooser being open must not have
        // inserted anything yet.
        EXPECT_LT(Plan().GetSlotByName(ident), 0) << "nothing before the choice";
        // The key is written by hand because Press() would run a second update for the release.
        // The checks below see the plan after exactly one update, which proves that the choice is
        // carried out in that same cycle. Key 6 is RETURN and key 2 takes the second candidate.
        Keys(0).keyCode = cancel ? 6 : 2;
        Step();
        Keys(0).keyCode = 0;
        if (cancel) {
            EXPECT_LT(Plan().GetSlotByName(ident), 0) << "RETURN inserts nothing";
        } else {
            EXPECT_EQ(Plan().GetSlotByName(ident), 2) << "inserted in the chooser's cycle";
            EXPECT_EQ(Ident(2), ident);
            EXPECT_EQ(PageId(), 26);
        }
        Step();
    }
}

// ---- Offsets -------------------------------------------------------------------------------------

TEST_F(LateralPages, OffsetEntries) {
    struct Case {
        const char* text;
        double toNm;
        const char* message;
        double applied;  // m after 6R; NAN when nothing is pending
    };
    // The side letter may stand before or after the number; left is stored positive and right
    // negative. The same 10 NM to the right is refused 8 NM from the TO waypoint and taken at 12.
    // The 51L case is flown at 60 NM, so its refusal comes from the size of the offset and not
    // from the distance. Three digits are already a format error.
    const Case cases[] = {
        {"L10", 12.0, "", 18516.0413505},
        {"R10", 8.0, "ENTRY OUT OF RANGE", NAN},
        {"10R", 12.0, "", -18516.0413505},
        {"51L", 60.0, "OUT OF RANGE", NAN},
        {"0L", 12.0, "OUT OF RANGE", NAN},
        {"L100", 12.0, "FORMAT ERROR", NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        BuildPlan({"BPK", "TOTRI"});
        AtDistanceFromTo(c.toNm * kMetresPerNm);
        Revise(1);
        ASSERT_EQ(PageId(), 44);
        ClearVerdict();
        Key(2, c.text);
        EXPECT_EQ(Message(), c.message);
        // NAN compares unequal even to itself, so refused cases are recognised with isnan. For
        // them nothing may be pending, and INSERT is not pressed.
        if (std::isnan(c.applied)) {
            EXPECT_EQ(Data().Offset.Entered, 0);
            Clear();
            continue;
        }
        EXPECT_EQ(Data().Offset.Entered, 1);
        Key(12);
        EXPECT_EQ(PageId(), 26);
        EXPECT_EQ(Data().OffsetActive, 1);
        EXPECT_DOUBLE_EQ(Data().Offset.Value, c.applied);
    }
}

TEST_F(LateralPages, AppliedOffsetStaysActiveUnderAPendingOneAndADirectToCancelsIt) {
    BuildPlan({"BPK", "TOTRI"});
    AtDistanceFromTo(20.0 * kMetresPerNm);
    Revise(1);
    Key(2, "L10");
    Key(12);
    ASSERT_EQ(Data().OffsetActive, 1);
    Revise(1);
    // L10 is applied and R05 only pending from here on. The field shows the pending value in
    // yellow, while OffsetActive still speaks for the applied one.
    Key(2, "R05");
    EXPECT_EQ(Data().Offset.Entered, 1);
    EXPECT_EQ(Data().OffsetActive, 1) << "L10 is still applied";
    EXPECT_EQ(DataColours(1).substr(2, 3), "yyy");
    Key(2);  // an empty pad drops R05: L10 comes back
    EXPECT_EQ(Data().Offset.Entered, 0);
    EXPECT_EQ(std::string(Data().Offset.Text), "L10");
    EXPECT_EQ(DataColours(1).substr(2, 3), "ggg");
    // R05 is entered again so that the direct-to meets both a pending and an applied offset.
    Key(2, "R05");
    DirectTo("TOTRI");
    EXPECT_EQ(Data().OffsetActive, 0) << "the direct-to cancels the applied offset";
    EXPECT_EQ(Data().Offset.Value, 0.0);
}

// ---- HOLD ----------------------------------------------------------------------------------------

TEST_F(LateralPages, HoldEntries) {
    struct Case {
        int key;
        const char* text;
        const char* message;
    };
    // Both ends of the range 0.5 to 10 belong to it: 0.4 and 10.1 just miss. A course of 360 is
    // taken and 361 is not. The pair for key 2 comes last because the check after the loop relies
    // on it.
    const Case cases[] = {
        {3, "0.5", ""}, {3, "10", ""}, {3, "0.4", "TOO SHORT A HOLD"}, {3, "10.1", "TOO LONG A HOLD"},
        {1, "360", ""}, {1, "361", "ENTRY OUT OF RANGE"}, {1, "090X", "FORMAT ERROR"},
        {2, "L", ""},   {2, "LL", "FORMAT ERROR"},
    };
    // All cases run on one hold without Fresh(), so accepted values stay. The refused LL comes
    // after the accepted L, and the turn must still read L at the end.
    BuildPlan({"BPK", "TOTRI", "MATCH"});
    Revise(3);
    Key(3);
    ASSERT_EQ(PageId(), 67);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearVerdict();
        Key(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        Clear();
    }
    EXPECT_EQ(Data(1).substr(0, 1), "L");
}

TEST_F(LateralPages, InboundCourseReadsBackAsEnteredAndARevisitMakesNoSecondHold) {
    BuildPlan({"BPK", "TOTRI", "MATCH"});
    Revise(3);
    Key(3);
    ASSERT_EQ(PageId(), 67);
    for (const char* course : {"090", "271", "005"}) {
        // Each course must come back exactly, so a conversion between entry and display may not
        // lose a degree. Comparing as numbers ignores leading zeros: 005 and 5 are equal.
        Key(1, course);
        EXPECT_EQ(std::stoi(Data(0).substr(0, 3)), std::stoi(course)) << course;
    }
    // The count is taken while the hold is already in the plan but not yet inserted. INSERT keeps
    // that entry, so a second hold made by the later visit would show up as count + 1.
    const int count = Plan().GetWayPointCount();
    Key(12);  // INSERT
    ASSERT_EQ(PageId(), 26);
    int totri = -1;  // the fix itself, not the deceleration point named after it
    for (int s = 1; s < Plan().GetWayPointCount() && totri < 0; ++s)
        if (Ident(s) == "TOTRI" && TypeOf(s) == 6) totri = s;
    ASSERT_GT(totri, 0);
    // The slot becomes line key totri + 1 below, so it has to be on the first screen of the list.
    ASSERT_LT(totri, 5);
    Revise(totri + 1);
    ASSERT_EQ(PageId(), 35);
    Key(3);
    ASSERT_EQ(PageId(), 67);
    EXPECT_EQ(Plan().GetWayPointCount(), count) << "the hold of the first visit is shown";
    // A plain RETURN in place of ERASE and INSERT shows that the revisit opened no pending change.
    EXPECT_EQ(Data(5), "<RETURN                 ");
}

TEST_F(LateralPages, HoldAtTheFirstWaypointMakesAPposPointAhead) {
    BuildPlan({"BPK", "TOTRI"});
    Revise(1);
    ASSERT_EQ(PageId(), 44);
    Key(3);
    ASSERT_EQ(PageId(), 67);
    // The hold is asked for on the FROM line, so a point of type 41 is created to carry it. It has
    // to be ahead of BPK in the plan.
    const int slot = Plan().GetFirstSlotOfType(41);
    ASSERT_GE(slot, 1);
    EXPECT_GT(Plan().GetSlotByName("BPK"), slot) << "the PPOS point goes in before the old TO waypoint";
    EXPECT_EQ(Ident(slot), "PPOS");
    waypoint w{};
    ASSERT_TRUE(Plan().GetWayPointInfo(slot, &w));
    // LonLat takes longitude first. The new point must be 15000 m from the aircraft's start,
    // within a metre.
    const LonLat here{kLongitude, kLatitude}, there{w.longitude, w.latitude};
    EXPECT_NEAR(GetGreatCircleDistance(&here, &there), 15000.0, 1.0);
    EXPECT_NE(Title().find("COMPUTED HOLD AT"), std::string::npos);
}

TEST_F(LateralPages, PposHoldIsRefusedWithoutAValidHeading) {
    BuildPlan({"BPK", "TOTRI"});
    const int count = Plan().GetWayPointCount();
    // 999.9 is no possible heading. It is written before the page is opened, and without a
    // direction to place the point in, the plan must keep its count and its first waypoint.
    Input().heading = 999.9f;
    Revise(1);
    Key(3);
    EXPECT_EQ(Plan().GetWayPointCount(), count);
    EXPECT_NE(Ident(1), "PPOS");
}

// ---- DIR TO ---------------------------------------------------------------------------------------

TEST_F(LateralPages, RadialEntriesAndInterceptDiscontinuities) {
    struct Case {
        int key;  // 7 inbound, 8 outbound
        const char* text;
        const char* message;
        bool discontinuity;
    };
    // An inbound radial leads straight to the waypoint, while an outbound one leaves a
    // discontinuity in slot 2. The limits are those of a course, 360 included, and an empty pad is
    // refused.
    const Case cases[] = {
        {7, "360", "", false}, {7, "361", "ENTRY OUT OF RANGE", false}, {8, "", "FORMAT ERROR", false},
        {8, "090", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        BuildPlan({"BPK", "TOTRI", "MATCH"});
        Function(0, 1);
        Step();
        Key(4);  // row 4 lists slot 3
        ASSERT_EQ(std::string(Data().DirToText).substr(0, 5), "MATCH");
        ClearVerdict();
        Type(c.text);
        Press(0, c.key);
        Clear();
        Step(2);
        EXPECT_EQ(Message(), c.message);
        if (*c.message) continue;
        EXPECT_EQ(PageId(), 26);
        EXPECT_EQ(Ident(1), c.key == 7 ? "IN-BND" : "OUT-BND");
        // Type 4 is a discontinuity. Comparing the two truth values checks its presence for the
        // outbound case and its absence for the inbound one.
        EXPECT_EQ(TypeOf(2) == 4, c.discontinuity);
        if (c.key == 7) {
            EXPECT_EQ(Data().DirToWork[0], 0) << "360 is taken as 0";
        }
    }
}

TEST_F(LateralPages, AbeamPointsLieOnTheNewLegAtGeographicLibsFoot) {
    BuildPlan({"BPK", "TOTRI", "MATCH", "BRAIN", "DAGGA"});
    // The positions are copied before the direct-to, because afterwards these slots no longer hold
    // the original waypoints.
    LonLat before[4];
    for (int s = 1; s <= 4; ++s) {
        waypoint w{};
        ASSERT_TRUE(Plan().GetWayPointInfo(s, &w));
        before[s - 1] = {w.longitude, w.latitude};
    }
    Function(0, 1);
    Step();
    Key(6);  // row 6 lists slot 5, DAGGA
    ASSERT_EQ(std::string(Data().DirToText).substr(0, 5), "DAGGA");
    Key(2);  // WITH ABEAM PTS
    Step(2);
    ASSERT_EQ(PageId(), 26);
    // With flattening 0 the geodesics are great circles.
    const GeographicLib::Geodesic sphere(kEarthRadius, 0.0);
    waypoint target{};
    ASSERT_TRUE(Plan().GetWayPointInfo(Plan().GetSlotByName("DAGGA"), &target));
    const GeographicLib::GeodesicLine leg = sphere.InverseLine(kLatitude, kLongitude, target.latitude, target.longitude);
    for (const LonLat& p : before) {
        // The foot: the point of the leg nearest p, by golden-section search.
        double a = 0.0, b = leg.Distance();
        // Distance from p to the point s metres along the leg. It falls towards the foot and rises
        // behind it, which the search needs: each round drops the outer part beyond the worse of
        // two inner points and keeps 0.618 of the interval. 200 rounds go far below the one metre
        // tested.
        const auto far = [&](double s) {
            double lat, lon, d;
            leg.Position(s, lat, lon);
            sphere.Inverse(lat, lon, p.latitude, p.longitude, d);
            return d;
        };
        for (int i = 0; i < 200; ++i) {
            const double m1 = b - (b - a) * 0.6180339887, m2 = a + (b - a) * 0.6180339887;
            if (far(m1) < far(m2)) b = m2;
            else a = m1;
        }
        double lat, lon;
        leg.Position((a + b) / 2.0, lat, lon);
        double nearest = 1e9;
        // The nearest of all waypoints is taken, so the idents and order of the abeam points do
        // not matter. Slots without a position are passed over.
        for (int s = 1; s < Plan().GetWayPointCount(); ++s) {
            waypoint w{};
            if (!Plan().GetWayPointInfo(s, &w)) continue;
            double d;
            sphere.Inverse(lat, lon, w.latitude, w.longitude, d);
            nearest = std::fmin(nearest, d);
        }
        EXPECT_LT(nearest, 1.0) << p.latitude << " " << p.longitude;
    }
}

// ---- AIRWAYS ERASE -------------------------------------------------------------------------------

TEST_F(LateralPages, AirwaysEraseRemovesTheInsertedLegsSoTheNextToInsertsThemOnce) {
    BuildPlan({"BPK"});
    const int count = Plan().GetWayPointCount();
    Revise(2);
    Key(11);
    ASSERT_EQ(PageId(), 43);
    Key(1, "M185");
    Key(7, "BRAIN");
    // M185 from BPK to BRAIN brings in TOTRI, MATCH and BRAIN, hence three more. They are in the
    // plan as soon as the TO is entered, before INSERT.
    EXPECT_EQ(Plan().GetWayPointCount(), count + 3);
    Key(6);  // ERASE
    EXPECT_EQ(Plan().GetWayPointCount(), count);
    EXPECT_EQ(Data().TemporaryPlan, 0);
    Key(1, "M185");
    Key(7, "BRAIN");
    // Had ERASE left the first three in place, the count would now be six higher than at the
    // start.
    EXPECT_EQ(Plan().GetWayPointCount(), count + 3) << "TOTRI, MATCH, BRAIN once";
    Key(12);
    EXPECT_EQ(PageId(), 26);
}

}  // namespace

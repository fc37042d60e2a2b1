// The procedure reader on small files of its own: header matching, the name
// list, leg fields, coded legs built from the runway, the insertion rules,
// and the leg lines it refuses.
#include "SidStarReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CRouteManager.h"
#include "FmcSharedData.h"
#include "NavGeogFcns.h"
#include "RunwayManager.h"
#include "Terrain.h"
#include "TestSupport.h"
#include "TextFunctions.h"

namespace {

// One runway of an airport of its own: ZZZZ 09, 3000 m, 25 m above the sea,
// threshold 50 N 8 E, heading 090.
constexpr double kThresholdLatitude = 50.0;
// FarEnd starts from these two constants, while the reader takes the threshold from the row
// written in SetUpTestSuite. Both must give the same point, or the distance checks on the coded
// legs fail.
constexpr double kThresholdLongitude = 8.0;

// Builds one leg line of twenty comma-separated fields. The position brings its own comma and
// fills two of them, latitude first; sign and altitude are the 17th and 18th. The line ends with a
// newline, so one more newline after it leaves a blank line.
std::string Leg(const char* sequence, const char* name, const char* position, const char* terminator,
                const char* turn, const char* course, const char* sign, const char* altitude) {
    return std::string(sequence) + ",PROC,1," + name + "," + position + ",NAV," + terminator + "," + turn + "," +
           course + ",0,0,1.0,0,0,0," + sign + "," + altitude + ",0,0\n";
}

// GoogleTest builds a new fixture for each test, so the reader, the route and the directory start
// fresh, while the runway table is loaded once for the whole suite.
class ProcedureFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static testsupport::TempDir runways;
        testsupport::WriteFile(runways.File("KtRnwy.Dat"),
                               "runways\nZZZZ,09, ,3000.0,0.00,90.00,50.00000000,8.00000000,25.0,0.00\n");
        // The table object is gone when this function returns, yet the tests place legs from its
        // runway, so the rows it loads have to outlive it.
        RunwayManager table;
        table.ClearDataBase();
        ASSERT_TRUE(table.ReadDataBase(runways.File("KtRnwy.Dat").c_str())) << table.GetErrorText();
    }

    void SetUp() override {
        // The route is handed pointers to these two plain structs, so they are zeroed first;
        // otherwise it would start from indeterminate values.
        std::memset(&fmc, 0, sizeof(fmc));
        std::memset(&perf, 0, sizeof(perf));
        ASSERT_TRUE(route.InitialiseRouteManagement({&fmc, &perf}));
    }

    // Reads the text as a SID (or STAR) file for ZZZZ and the runway.
    bool Read(const std::string& text, const char* runway = "09", bool star = false) {
        testsupport::WriteFile(dir.File("proc.dat"), "first line\n" + text);
        // Resetting the request keeps the count of an earlier Read in the same test from passing
        // for the result of this one.
        request = ProcedureRequest{};
        CopyText(request.path, dir.File("proc.dat").c_str(), sizeof(request.path));
        request.airport = "ZZZZ";
        request.runway = runway;
        return star ? reader.ReadStars(&request) : reader.ReadSids(&request);
    }

    // Neither index is checked: both count from zero and must name a procedure and a leg that the
    // last Read produced.
    const ProcedureLeg& LegOf(int procedure, int leg) { return reader.GetProcedure(procedure)->legs[leg]; }

    testsupport::TempDir dir;
    ProcedureRequest request{};
    SidStarReader reader;
    FmcSharedData fmc;
    RoutePerfData perf;
    CRouteManager route;
};

// The point 3000 m along 090 from the threshold, from which the climb distance is measured. LonLat
// takes longitude first, the reverse of the order in the file.
LonLat FarEnd() {
    const LonLat threshold{kThresholdLongitude, kThresholdLatitude};
    LonLat end{};
    ComputeDestination(&threshold, 90.0, 3000.0, &end);
    return end;
}

}  // namespace

// A runway asked for without a side matches a header with any side, but a header without a side
// does not match a sided runway: RW27L serves 27, RW27 does not serve 27L. B stands for left and
// right, ALL matches in either case, and a closing bracket left on the field does no harm. An
// empty or null runway matches nothing.
TEST(ProcedureHeaders, RunwayFieldMatchesByNumberSideAndAll) {
    const struct Case {
        const char* header;
        const char* runway;
        bool match;
    } cases[] = {
        {"RW27L", "27L", true},   {"RW27L", "RW27L", true}, {"RW27L", "27", true},  {"RW27L", "27R", false},
        {"RW27", "27", true},     {"RW27", "27L", false},   {"RW27B", "27L", true}, {"RW27B", "27R", true},
        {"RW27B", "09L", false},  {"ALL", "09L", true},     {"All]", "27", true},   {"RW09C]", "09C", true},
        {"RW09C]", "09", true},   {"RW", "09", false},      {"RW27L", "", false},   {"RW27L", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SidStarReader::RunwayMatches(c.header, c.runway), c.match) << c.header << " / " << (c.runway ? c.runway : "null");
}

// Each header makes a procedure of its own, and the name list then groups them: 22 transitions of
// ALPHA1 and one of BRAVO1 give 23 procedures but two names.
TEST_F(ProcedureFile, NamesCollectTheirTransitions) {
    std::string text;
    for (int t = 0; t < 22; ++t) {
        text += "[ZZZZ/ALPHA1/RW09/T" + std::to_string(t) + "]\n";
        text += Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0") + "\n";
    }
    text += "[ZZZZ/BRAVO1/RW09/TX]\n" + Leg("010", "FIXB", "50.2,8.3", "TF", "-", "090", "0", "0");  // no blank line at the end
    ASSERT_TRUE(Read(text));
    EXPECT_EQ(request.procedureCount, 23);
    ProcedureName names[SidStarReader::kMaxNames];
    ASSERT_EQ(reader.GetProcedureList(names, SidStarReader::kMaxNames), 2);
    EXPECT_STREQ(names[0].name, "ALPHA1");
    EXPECT_EQ(names[0].transitionCount, 20);  // the 21st and 22nd are not added
    EXPECT_TRUE(names[0].severalTransitions);
    EXPECT_STREQ(names[0].transitions[1].name, "T1");
    // A transition leads back to its procedure by the position in reading order, so T1, the second
    // header, has index 1 and the BRAVO1 header index 22.
    EXPECT_EQ(names[0].transitions[1].procedureIndex, 1);
    EXPECT_STREQ(names[1].name, "BRAVO1");
    EXPECT_FALSE(names[1].severalTransitions);
    EXPECT_EQ(reader.GetProcedure(22)->legCount, 1);  // ended by the end of the file
}

// Altitudes are stored in metres: FL070 is 7000 ft or 2133.6 m, and a plain 3000 is feet, 914.4 m.
TEST_F(ProcedureFile, LegFieldsGiveAltitudesConstraintsCodesAndHolds) {
    const std::string text = "[ZZZZ/C1/RW09/C]\n" + Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "+", "FL070") +
                             Leg("020", "FIXB", "50.2,8.3", "CF", "R", "045", "0", "3000") +
                             Leg("030", "FIXC", "50.3,8.4", "HM", "L", "270", "-", "0") +
                             Leg("040", "RW09", "50.0,8.0", "TF", "-", "090", "0", "0") +
                             "040,too,few,fields\n";
    ASSERT_TRUE(Read(text));
    ASSERT_EQ(reader.GetProcedure(0)->legCount, 3);  // RW09 and the short line are no legs
    // The sign picks the constraint kind: + gives 2, - gives 4, and 0 with an altitude gives 3.
    // The third leg shows that - counts even when the altitude is 0. The turn codes are 0 for L, 1
    // for R and 2 for none.
    const struct Case {
        double altitude;
        int kind;
        int code;
        int turn;
    } cases[] = {{2133.6, 2, PATH_TO_FIX, 2}, {914.4, 3, PATH_CF, 1}, {0.0, 4, PATH_HM, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(LegOf(0, i).altitude, cases[i].altitude, 1e-6);
        EXPECT_EQ(LegOf(0, i).constraintKind, cases[i].kind);
        EXPECT_EQ(LegOf(0, i).pathCode, cases[i].code);
        EXPECT_EQ(LegOf(0, i).turnCode, cases[i].turn);
    }
    // The HM terminator makes the leg a hold, whose side comes from the turn field and whose
    // course is the file's 270 unchanged.
    EXPECT_TRUE(LegOf(0, 2).hold);
    EXPECT_TRUE(LegOf(0, 2).holdLeftTurn);
    EXPECT_EQ(LegOf(0, 2).holdCourse, 270.0);

    // An altitude of 0 with no sign is no constraint.
    ASSERT_TRUE(Read("[ZZZZ/C2/RW09/C]\n" + Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0")));
    EXPECT_EQ(LegOf(0, 0).constraintKind, 5);
}

// The position 99.0,999.0 marks a leg without a fix, so its place has to be computed. Each such
// leg starts where the leg before it ended, and the first one at the far end of the runway.
TEST_F(ProcedureFile, CodedDepartureLegsAreBuiltFromTheRunwayAndTheLegBefore) {
    const std::string text = "[ZZZZ/D1/RW09/D]\n" + Leg("010", "X", "99.0,999.0", "CA", "-", "120", "+", "01500") +
                             Leg("020", "X", "99.0,999.0", "VM", "L", "180", "0", "0") +
                             Leg("030", "X", "99.0,999.0", "CA", "-", "180", "+", "FL050") +
                             Leg("040", "X", "99.0,999.0", "CD", "-", "180", "0", "0") + "\n";
    ASSERT_TRUE(Read(text));
    ASSERT_EQ(reader.GetProcedure(0)->legCount, 3);  // CD is not built
    // Climb to 1500 ft on the runway heading: 0.6 x 3000 + 1500 - 82 = 3218 m beyond the far end.
    const LonLat farEnd = FarEnd();
    const ProcedureLeg& climb = LegOf(0, 0);
    // The name is the target altitude without its leading zero: 01500 becomes 1500.
    EXPECT_STREQ(climb.waypointName, "1500");
    EXPECT_TRUE(climb.climbTarget);
    EXPECT_EQ(climb.climbTargetFt, 1500);
    const LonLat p{climb.longitude, climb.latitude};
    // The feet still to climb, 1500 less the 82 ft of the threshold, count one for one as metres
    // on top of 0.6 of the runway length.
    EXPECT_NEAR(GetGreatCircleDistance(&farEnd, &p), 0.6 * 3000.0 + 1500.0 - 25.0 * 3.280839895, 0.01);
    // The leg's own course of 120 is not flown here: over 3218 m it would lower the latitude by
    // about 0.0145 degrees, far beyond this tolerance.
    EXPECT_NEAR(p.latitude, farEnd.latitude, 1e-4);  // on 090
    // A heading leg: 5 km on the heading plus the variation, named after it.
    const ProcedureLeg& heading = LegOf(0, 1);
    // The name carries the 180 of the file, not the heading after the variation has been added.
    EXPECT_STREQ(heading.waypointName, "HDG180");
    EXPECT_TRUE(heading.manualTermination);
    const LonLat h{heading.longitude, heading.latitude};
    EXPECT_NEAR(GetGreatCircleDistance(&p, &h), 5000.0, 0.01);
    // A flight-level climb target keeps its altitude.
    EXPECT_EQ(LegOf(0, 2).climbTargetFt, 5000);

    // In a STAR file a leg without a position is no leg; without the runway
    // the coded legs cannot be placed.
    ASSERT_TRUE(Read(text, "09", true));
    // The read itself succeeds, because the header matched; only the legs are missing.
    EXPECT_EQ(reader.GetProcedure(0)->legCount, 0);
    // ALL lets the header match runway 27, but the table has only runway 09 for ZZZZ, so there is
    // no far end to start from.
    ASSERT_TRUE(Read("[ZZZZ/D1/ALL/D]\n" + Leg("010", "X", "99.0,999.0", "CA", "-", "120", "+", "01500"), "27"));
    EXPECT_EQ(reader.GetProcedure(0)->legCount, 0);
}

// The intercept point depends on three legs: the climb gives its start, its own course the
// direction, and the following CF leg the fix and the inbound course to meet.
TEST_F(ProcedureFile, InterceptLegIsRefinedAcrossNorth) {
    // From the climb point north-west on 340 until the next leg's fix lies
    // ahead on its inbound course 000 (both magnetic): the course error crosses north.
    const LonLat fix{8.0345, 50.265};
    // The fix is written here as text and above as numbers; change both together, or the checks
    // measure from another point.
    const std::string text = "[ZZZZ/I1/RW09/I]\n" + Leg("010", "X", "99.0,999.0", "VA", "-", "090", "+", "01000") +
                             Leg("020", "X", "99.0,999.0", "CI", "L", "340", "0", "0") +
                             Leg("030", "FIXN", "50.265,8.0345", "CF", "-", "000", "0", "0") + "\n";
    ASSERT_TRUE(Read(text));
    ASSERT_EQ(reader.GetProcedure(0)->legCount, 3);
    const ProcedureLeg& intercept = LegOf(0, 1);
    EXPECT_STREQ(intercept.waypointName, "INTCPT");
    const LonLat q{intercept.longitude, intercept.latitude};
    Terrain terrain;
    // The file's course is magnetic and the computed one true, so the variation at the fix is
    // added before the two are compared.
    const double inbound = Normalise360(0.0 + terrain.GetMagVar(fix.latitude, fix.longitude));
    // Normalise180 keeps the difference small on both sides of north: an inbound course of 1
    // against 359 differs by 2, not by 358.
    EXPECT_LT(std::fabs(Normalise180(inbound - GetCourseRad(&q, &fix, 1) * navgeog::kRadToDeg)), 1.0);
    // The point must lie well before the fix, so an intercept placed close to the fix does not
    // pass.
    EXPECT_GT(GetGreatCircleDistance(&q, &fix), 15000.0);
}

// Two legs in a row to FIXA must become one waypoint, so the three legs give two waypoints.
TEST_F(ProcedureFile, RepeatedFixIsInsertedOnceByItsConstraint) {
    const struct Case {
        const char* what;
        const char* secondSign;
        const char* secondAltitude;
        int secondKind;
    } cases[] = {
        {"second without a constraint: the first stays", "0", "0", 5},
        {"second with a constraint: the second stays", "-", "4000", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one route; without clearing it the second would start from the
        // waypoints of the first.
        route.ClearFlightPlan();
        const std::string text = "[ZZZZ/S1/RW09/S]\n" + Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "+", "3000") +
                                 Leg("020", "FIXA", "50.1,8.2", "TF", "-", "090", c.secondSign, c.secondAltitude) +
                                 Leg("030", "FIXB", "50.2,8.3", "TF", "-", "045", "0", "0") + "\n";
        ASSERT_TRUE(Read(text));
        ASSERT_TRUE(reader.InsertProcedure(SidStarReader::kSid, 0, 0, &route));
        ASSERT_EQ(route.GetNumberOfWayPoints(), 2);
        EXPECT_STREQ(route.GetWayPoint(0)->GetIdent(), "FIXA");
        // Kind 5 is no constraint, so the + of the first leg, kind 2, is expected to survive;
        // otherwise the kind of the second leg replaces it.
        EXPECT_EQ(route.GetWayPoint(0)->GetAltConstraintKind(), c.secondKind == 5 ? 2 : c.secondKind);
        EXPECT_EQ(route.GetWayPoint(0)->GetType(), SID_WAYPOINT);
        EXPECT_EQ(route.GetWayPoint(1)->GetType(), TEMP_SID_WAYPOINT);
        EXPECT_EQ(route.GetWayPoint(1)->GetDataBaseIndex(), 30000);
    }
    // The 5 lies past the single procedure read as well as the two waypoints in the route. Like
    // the null route, it must give false.
    EXPECT_FALSE(reader.InsertProcedure(SidStarReader::kSid, 0, 5, &route));
    EXPECT_FALSE(reader.InsertProcedure(SidStarReader::kSid, 0, 0, nullptr));
}

// The request is filled by hand because Read would create the file first.
TEST_F(ProcedureFile, MissingFilesAndMissingProceduresAreReported) {
    request = ProcedureRequest{};
    CopyText(request.path, dir.File("none.dat").c_str(), sizeof(request.path));
    request.airport = "ZZZZ";
    request.runway = "09";
    EXPECT_FALSE(reader.ReadSids(&request));
    EXPECT_EQ(reader.ReadMapp(&request), 0);

    // The file opens and the airport fits, but its only header is for runway 27, so the read fails
    // with a count of zero.
    EXPECT_FALSE(Read("[ZZZZ/X1/RW27/X]\n" + Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0")));
    EXPECT_EQ(request.procedureCount, 0);
    EXPECT_NE(std::strstr(reader.GetErrorText(), "No Sid Found for ZZZZ and 09"), nullptr);

    std::string many;
    // Two procedures more than the reader holds. The read still succeeds with the first 40, so the
    // error text is the only sign that some were left out.
    for (int i = 0; i < 42; ++i) many += "[ZZZZ/P" + std::to_string(i) + "/RW09/P]\n" + Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0") + "\n";
    EXPECT_TRUE(Read(many));
    EXPECT_EQ(request.procedureCount, 40);
    EXPECT_NE(std::strstr(reader.GetErrorText(), "SID/STAR List exceeded >40< for ZZZZ"), nullptr);
}

TEST_F(ProcedureFile, LegLinesItCannotUseGiveNoLegAndAreNamedByTheirLine) {
    const std::string good = Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0");
    // Altitude is the 18th field, hence the minimum of eighteen. The last two cases use the same
    // leg text and differ only in the star flag, which decides the reason given.
    struct Case {
        const char* what;
        std::string leg;
        bool star;
        const char* reason;
    } cases[] = {
        {"a latitude north", Leg("020", "FIXB", "north,8.3", "TF", "-", "090", "0", "0"), false,
         RefusedLines::kNoPosition},
        {"an empty longitude", Leg("020", "FIXB", "50.2,", "TF", "-", "090", "0", "0"), false, RefusedLines::kNoPosition},
        {"ten fields", "020,PROC,1,FIXB,50.2,8.3,NAV,TF,-,090\n", false, "fewer than eighteen fields"},
        {"half a position", Leg("020", "FIXB", "50.2,999.0", "TF", "-", "090", "0", "0"), false,
         "a position with only its latitude or its longitude"},
        {"an arrival leg without a position", Leg("020", "FIXB", "99.0,999.0", "TF", "-", "090", "0", "0"), true,
         "an arrival or missed-approach leg without a position"},
        {"a coded leg of no known kind", Leg("020", "FIXB", "99.0,999.0", "TF", "-", "090", "0", "0"), false,
         "a leg without a position that is no DF, CA, VA, CI or VM leg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Line 1 the title, 2 the header, 3 the good leg, 4 the bad one, 5 another good one.
        const std::string text = "[ZZZZ/X1/RW09/X]\n" + good + c.leg + Leg("030", "FIXC", "50.3,8.4", "TF", "-", "090", "0", "0");
        ASSERT_TRUE(Read(text, "09", c.star));
        // The good legs on both sides of the bad line are kept, so one refusal does not end the
        // procedure.
        EXPECT_EQ(reader.GetProcedure(0)->legCount, 2);
        EXPECT_EQ(reader.GetRefusedLines().Count(), 1);
        EXPECT_EQ(reader.GetRefusedLines().First(), 4);
        EXPECT_STREQ(reader.GetRefusedLines().Reason(), c.reason);
        // The whole file, whatever the airport: the same line.
        ASSERT_TRUE(reader.CheckFile(dir.File("proc.dat").c_str(), c.star ? SidStarReader::kStar : SidStarReader::kSid));
        EXPECT_EQ(reader.GetCheckedProcedures(), 1);
        EXPECT_EQ(reader.GetRefusedLines().First(), 4);
    }
    // A runway line is left out on purpose, never refused.
    ASSERT_TRUE(Read("[ZZZZ/X1/RW09/X]\n" + Leg("005", "RW09", "50.0,8.0", "TF", "-", "090", "0", "0") + good));
    // The loop above ended with one refused line, so a count of zero also shows that a new read
    // starts its list afresh.
    EXPECT_EQ(reader.GetRefusedLines().Count(), 0);
    EXPECT_FALSE(reader.CheckFile(dir.File("none.dat").c_str(), SidStarReader::kSid));
}

// Leg lines that read but look damaged are taken as the file gives them (the
// pages fly what they read) and named by their line; the good ones are not.
TEST_F(ProcedureFile, DamagedLegLinesAreTakenAsTheyReadAndNamedByTheirLine) {
    const std::string good = Leg("010", "FIXA", "50.1,8.2", "TF", "-", "090", "0", "0");
    const std::string next = Leg("030", "FIXC", "50.3,8.4", "TF", "-", "090", "0", "0");
    std::string merged = Leg("020", "FIXB", "50.2,8.3", "TF", "-", "090", "0", "0");
    // Without its newline the line runs into the next: the last 0 and the 030 become one field,
    // which makes 39 fields.
    merged.pop_back();
    // The climb to 1500 is sound although its name begins with a digit, since the rule on names
    // holds only for a waypoint at a position.
    struct Case {
        const char* what;
        std::string leg;
        const char* damage;  // null: the line is sound
    } cases[] = {
        {"an altitude FL12M-p", Leg("020", "FIXB", "50.2,8.3", "TF", "-", "090", "-", "FL12M-p"),
         "the altitude is neither FLnnn nor feet"},
        {"an altitude of feet and letters", Leg("020", "FIXB", "50.2,8.3", "TF", "-", "090", "+", "03000ft"),
         "the altitude is neither FLnnn nor feet"},
        {"a waypoint 4RTIP", Leg("020", "4RTIP", "50.2,8.3", "TF", "-", "090", "0", "0"),
         "the name of a waypoint at a position does not begin with a letter"},
        {"two lines run together", merged + next, "more than twenty fields: two lines run together"},
        {"an altitude FL120", Leg("020", "FIXB", "50.2,8.3", "TF", "-", "090", "-", "FL120"), nullptr},
        {"an altitude of 03000 feet", Leg("020", "FIXB", "50.2,8.3", "TF", "-", "090", "+", "03000"), nullptr},
        {"a climb to 1500 without a position", Leg("020", "1500", "99.0,999.0", "CA", "-", "090", "+", "01500"),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read("[ZZZZ/X1/RW09/X]\n" + good + c.leg + next, "09", false));
        // The line of two run together still gives one leg, FIXB; the third leg comes from the
        // separate FIXC line after it.
        EXPECT_EQ(reader.GetProcedure(0)->legCount, 3);
        EXPECT_EQ(reader.GetRefusedLines().Count(), 0);
        ASSERT_TRUE(reader.CheckFile(dir.File("proc.dat").c_str(), SidStarReader::kSid));
        // The damage is looked up after CheckFile, while the refusals above come from the read for
        // one airport.
        EXPECT_EQ(reader.GetDamagedLines().Count(), c.damage ? 1 : 0);
        if (c.damage) {
            EXPECT_EQ(reader.GetDamagedLines().First(), 4);
            EXPECT_STREQ(reader.GetDamagedLines().Reason(), c.damage);
        }
    }
    // As read: FL12M-p is 1,200 ft.
    ASSERT_TRUE(Read("[ZZZZ/X1/RW09/X]\n" + good + cases[0].leg + next, "09", false));
    // The digits after FL count up to the first other character: 12 hundreds of feet, stored as
    // 365.76 m and turned back into feet here. The row is taken by its index, so it must stay
    // first in the table.
    EXPECT_NEAR(LegOf(0, 1).altitude * 3.280839895, 1200.0, 1.0);
}

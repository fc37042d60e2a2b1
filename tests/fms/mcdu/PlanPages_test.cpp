// The secondary-plan index, the vertical revision, the step altitudes and the
// alternate on the real flight-management object and page manager, with the
// sample company route EGLL_EHAM_CLN1 as the active plan.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "CFltPlanAccess.h"
#include "CPerformanceManager.h"
#include "CWayPoint.h"
#include "FlightPlanRig.h"

namespace {
using fplantest::FlightPlanRig;

// Shared base of the page fixtures in this file. It holds the helpers that open a page and look up
// a waypoint by ident. The derived fixtures call its SetUp first and then load the sample route
// themselves; the tests that use this class directly begin with LoadClean1.
class PlanPages : public FlightPlanRig {
protected:
    // The phases the predictions would give: climb to BRAIN, cruise DAGGA to
    // TULIP, descent from BASNO.
    void SetPhases() {
        // The split goes by slot index, not by ident: slots 0 to 3 climb, 4 to 8 cruise, 9 onward
        // descent. It fits only the plan LoadClean1 leaves, so another route or an extra waypoint
        // near the start would put the wrong phase on some of them.
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (CWayPoint* w = Plan().GetWayPoint(i))
                w->SetPhase(i <= 3 ? POF_CLIMB : (i <= 8 ? POF_CRUISE : POF_DESCENT));
        FmcSharedData& d = Data();
        d.CruiseFlightLevelText.Valid = d.CostIndex.Valid = d.Zfw.Valid = 1;
        d.CostIndex.Value = 30;
        // 35,000 ft in metres: 35,000 x 0.3048 = 10,668. Only the Valid flag of the cruise level
        // is set here, not its text, so a test that needs the level as text has to write it too.
        d.CruiseAltitude = 10668.0;
        Step(2);
        // An ASSERT in a helper ends the helper only. The test is marked failed but runs on, so
        // the first failure reported is the one to read.
        ASSERT_EQ(Data().PredictionsInvalid, 0);
    }
    // Returns the first slot with this ident, or -1. The callers use the result unchecked, so the
    // ident must be in the loaded plan. Look the slot up again after a change to the plan rather
    // than keeping it.
    int SlotOf(const char* ident) {
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (Ident(i) == ident) return i;
        return -1;
    }
    // VERT REV at a waypoint, entered as from the F-PLN page.
    void OpenVertRev(const char* ident) {
        // The slot is written between the two page changes: page 26 has finished its cycles and
        // page 50 has not yet begun, so VERT REV finds its waypoint from the first cycle on. Going
        // by way of page 26 also makes the call work when page 50 is already shown.
        fmc_->Mcdu(0).SetPageId(26);
        Step(2);
        Data().VerticalRevisionSlot = SlotOf(ident);
        fmc_->Mcdu(0).SetPageId(50);
        Step(2);
        ASSERT_EQ(PageId(), 50);
    }
    // A deletion needs both the flag in ClearSet and the text "CLR" with the key. The flag is
    // dropped before the last step, so that the next key press is an ordinary entry again.
    void ClearKey(int key) {
        Data().ClearSet[0] = 1;
        Key(key, "CLR");
        Data().ClearSet[0] = 0;
        Clear();
        Step();
    }
    // Both accessors return references to the live secondary plan, so a test can read the result
    // of a key press and also write entries straight into it.
    CRouteManager& SecPlan() { return fmc_->Secondary().route; }
    FmcSharedData& SecData() { return fmc_->Secondary().data; }
    // The slots of two plans: ident, type and position the same.
    static void ExpectSamePlan(CRouteManager& a, CRouteManager& b) {
        // Stops here if the counts differ, since comparing slot by slot would then run past the
        // shorter plan. Unique ids are left out of the comparison on purpose: a copied plan
        // carries ids of its own.
        ASSERT_EQ(a.GetNumberOfWayPoints(), b.GetNumberOfWayPoints());
        for (int i = 0; i < a.GetNumberOfWayPoints(); ++i) {
            waypoint x{}, y{};
            ASSERT_TRUE(a.GetWayPointInfo(i, &x)) << i;
            ASSERT_TRUE(b.GetWayPointInfo(i, &y)) << i;
            EXPECT_STREQ(x.ident, y.ident) << i;
            EXPECT_EQ(x.type, y.type) << i;
            // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so the position has to be
            // carried over in full double precision.
            EXPECT_DOUBLE_EQ(x.latitude, y.latitude) << i;
            EXPECT_DOUBLE_EQ(x.longitude, y.longitude) << i;
        }
    }
};

// ---- SEC INDEX ---------------------------------------------------------------------------------------

TEST_F(PlanPages, SecIndexCopiesDeletesAndActivatesTheSecondaryPlan) {
    LoadClean1();
    Function(0, 6);
    ASSERT_EQ(PageId(), 37);
    EXPECT_EQ(Title().substr(8, 9), "SEC INDEX");
    EXPECT_EQ(Data(0), "<-COPY ACTIVE      INIT>");
    // A colour string has one letter for each character of the text and a blank where the text is
    // blank. Here "cccccc cccccc" covers "<-COPY ACTIVE" and "wwwww" covers "INIT>".
    EXPECT_EQ(DataColours(0), "cccccc cccccc      wwwww");
    EXPECT_EQ(Data(1).substr(0, 10), "<SEC F-PLN");
    EXPECT_EQ(DataColours(1).substr(0, 10), "wwww wwwww");
    EXPECT_EQ(Data(2), std::string(24, ' '));
    // Nothing to delete or activate yet.
    Key(3);
    // Keys 1 to 6 are the left column from the top and 7 to 12 the right, while Data() counts
    // lines from 0. Keys 3 and 4 therefore belong to Data(2) and Data(3), the lines that later
    // offer DELETE and ACTIVATE.
    Key(4);
    EXPECT_EQ(PageId(), 37);
    EXPECT_EQ(SecPlan().GetNumberOfWayPoints(), 0);

    Key(1);
    ExpectSamePlan(Plan(), SecPlan());
    EXPECT_STREQ(SecData().FromTo.Text, "EGLL/EHAM");
    EXPECT_EQ(SecData().HelpText, Data().HelpText);
    // The copy's waypoints are numbered from kFirstSecondaryId upward, which tells them from those
    // of the active plan. Only the first slot is looked at.
    EXPECT_GE(SecPlan().GetWayPoint(0)->GetUniqueId(), CRouteManager::kFirstSecondaryId);

    // With its INIT entries the secondary plan is complete.
    SecData().CostIndex.Valid = 1;
    SecData().CruiseFlightLevelText.Valid = 1;
    SecData().Zfw.Valid = 1;
    // The page must run again to see the three flags. The prompts then change sides: INIT> leaves
    // the first line, PERF> appears on the second, and the DELETE and ACTIVATE lines open.
    Step(2);
    EXPECT_EQ(Data(0), "<-COPY ACTIVE           ");
    EXPECT_EQ(Data(1), "<SEC F-PLN         PERF>");
    EXPECT_EQ(Data(2).substr(0, 12), "<-DELETE SEC");
    EXPECT_EQ(Data(3).substr(0, 13), "*ACTIVATE SEC");
    EXPECT_EQ(DataColours(3).substr(0, 13), "aaaaaaaaa aaa");
    SaveScreen("sec-index");

    // The active plan changed, then the secondary one made active again.
    const int count = SecPlan().GetNumberOfWayPoints();
    // The active plan is emptied first, so the match after key 4 can only come from the
    // activation. The count was taken from the secondary plan beforehand, to show that activating
    // does not consume it.
    Plan().ClearFlightPlan();
    Step();
    Key(4);
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), count);
    ExpectSamePlan(SecPlan(), Plan());
    EXPECT_STREQ(Data().FromTo.Text, "EGLL/EHAM");
    EXPECT_EQ(Data().Zfw.Valid, 1);

    // Held down, a key acts once: 3L deletes and the page is back to its first lines.
    Keys(0).keyCode = 3;
    // The key code is written directly and left in place for three cycles, where Key() would be a
    // single press. Going back to 0 afterwards lets the page see the release.
    Step(3);
    Keys(0).keyCode = 0;
    Step(2);
    EXPECT_EQ(SecPlan().GetNumberOfWayPoints(), 0);
    EXPECT_EQ(SecData().Zfw.Valid, 0);
    EXPECT_EQ(Data(0), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), count);
}

TEST_F(PlanPages, SecIndexLeadsToTheSecondaryPages) {
    LoadClean1();
    Input().fmgsPhase = 1;  // preflight: in flight INIT gives way to FUEL PRED
    struct Case {
        int key;
        int page;
    } cases[] = {{2, 78}, {7, 76}};
    for (const Case& c : cases) {
        // The index is opened anew in each round, because the key before has led away from it.
        Function(0, 6);
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.key;
    }
    // Complete: 2R goes to the secondary PERF page, which in preflight
    // answers the secondary TAKE OFF page; 1R still to INIT.
    Function(0, 6);
    // The copy supplies the waypoints and the flags on the next line supply the INIT entries. As
    // in the test above, the flags are set after the copy, and 2R gets its PERF prompt once they
    // are valid.
    Key(1);
    SecData().CostIndex.Valid = SecData().CruiseFlightLevelText.Valid = SecData().Zfw.Valid = 1;
    for (const Case& c : {Case{8, 90}, Case{7, 76}}) {
        Function(0, 6);
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.key;
    }
}

}  // namespace

// ---- VERT REV ----------------------------------------------------------------------------------------

TEST_F(PlanPages, VertRevSpeedLimitWaitsForClbAndConstraintsShowByTransitionAltitude) {
    LoadClean1();
    SetPhases();
    OpenVertRev("TOTRI");
    EXPECT_EQ(Title().substr(16, 5), "TOTRI");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(16, 5), "ggggg");
    EXPECT_EQ(Label(1).substr(1, 11), "CLB SPD LIM");
    EXPECT_EQ(Data(4), "<WIND         STEP ALTS>");
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    // No slash: nothing.
    Key(2, "250");
    // Pending means typed but not yet assigned to climb or descent. A speed without an altitude
    // never gets that far, so the last line keeps its RETURN prompt.
    EXPECT_FALSE(fmc_->Mcdu(0).GetVerticalRevisionPage().IsSpeedLimitPending());
    Clear();
    Key(2, "250/10000");
    EXPECT_EQ(Data(1).substr(0, 9), "250/10000");
    EXPECT_EQ(DataColours(1).substr(0, 9), "ggggggggg");
    EXPECT_EQ(Data(5), "*CLB                DES*");
    EXPECT_EQ(DataColours(5), "aaaa                aaaa");
    SaveScreen("vert-rev");
    // The same key has two meanings. With a limit pending the last line reads "*CLB
    // DES*" in place of "<RETURN", so 6L now stores the climb limit and then goes back to page 26.
    Key(6);
    EXPECT_EQ(PageId(), 26);
    Step(4);
    // Stored in SI units: 250 kt x 0.5144 = 128.6 m/s, and 10,000 ft x 0.3048 = 3,048 m.
    EXPECT_NEAR(Data().SpeedLimits.ClimbSpeed, 128.6, 0.05);
    EXPECT_NEAR(Data().SpeedLimits.ClimbAltitude, 3048.0, 0.01);

    // Speed constraint: a Mach, then CLR.
    OpenVertRev("TOTRI");
    EXPECT_EQ(Data(2).substr(0, 5), "*[  ]");
    Key(3, ".78");
    EXPECT_EQ(Data(2).substr(0, 3), ".78");
    EXPECT_EQ(DataColours(2).substr(0, 3), "mmm");
    EXPECT_TRUE(Plan().GetWayPoint(SlotOf("TOTRI"))->HasSpeedConstraint());
    ClearKey(3);
    EXPECT_EQ(Data(2).substr(0, 5), "*[  ]");
    EXPECT_FALSE(Plan().GetWayPoint(SlotOf("TOTRI"))->HasSpeedConstraint());

    // Altitude constraints against the transition altitude (6,000 ft).
    ASSERT_NEAR(Data().TransitionAltitude, 1828.8, 0.1);
    // An entry with "+" gives kind 2, one with "-" kind 4 and one without a sign kind 3.
    struct Case {
        const char* entry;
        const char* shown;
        int kind;
    } cases[] = {{"FL120", "FL120", 3}, {"+5000", " 5000", 2}, {"-5000", " 5000", 4}, {"7000", "FL070", 3}};
    // Above 6,000 ft the level is shown as a flight level whatever way it was typed: "7000"
    // becomes 7000 / 100 = 70, padded to "FL070". At 5,000 ft it stays in feet, with a blank in
    // the first of the five columns; for that reason the colour check begins one column later than
    // the text check.
    for (const Case& c : cases) {
        Key(9, c.entry);
        EXPECT_EQ(Data(2).substr(18, 5), c.shown) << c.entry;
        EXPECT_EQ(DataColours(2).substr(19, 4), "mmmm") << c.entry;
        EXPECT_EQ(Plan().GetWayPoint(SlotOf("TOTRI"))->GetAltConstraintKind(), c.kind) << c.entry;
        EXPECT_EQ(Label(3).substr(15, 9), "ALT ERROR") << c.entry;
    }
    ClearKey(9);
    EXPECT_EQ(Data(2).substr(18, 5), "*[  ]");
}

TEST_F(PlanPages, VertRevConstantMachSegmentInTheCruise) {
    LoadClean1();
    SetPhases();
    OpenVertRev("CLN");
    EXPECT_EQ(Label(3).substr(0, 14), "MACH/START WPT");
    EXPECT_EQ(Data(3).substr(0, 9), "*[  ]/CLN");
    // Refusals store nothing.
    struct Refusal {
        const char* entry;
        const char* message;
    } refusals[] = {{".86", "ENTRY OUT OF RANGE"}, {".60", "ENTRY OUT OF RANGE"}, {"ABC", "FORMAT ERROR"},
                    {".78/PAM", "NOT ALLOWED"}, {".78/TOTRI", "NOT ALLOWED"}};
    CVerticalRevisionPage& page = fmc_->Mcdu(0).GetVerticalRevisionPage();
    // Calls the page's method directly, without a key press. The message is emptied before each
    // entry, so the text compared can only come from that entry. PAM and TOTRI are refused as
    // start because neither lies among the cruise waypoints, DAGGA to TULIP.
    for (const Refusal& r : refusals) {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        EXPECT_FALSE(page.EnterMachAndStart(r.entry)) << r.entry;
        EXPECT_STREQ(Data().TypeOneMessage[0].Text, r.message) << r.entry;
        EXPECT_EQ(Data().ConstantMach.MachSet, 0) << r.entry;
        EXPECT_EQ(Data().ConstantMach.StartSet, 0) << r.entry;
    }
    Data().TypeOneMessage[0] = TypeOneMessageEntry{};
    // With no start typed, the waypoint under revision becomes the start, here CLN. A stored Mach
    // and start then open the END WPT field on the right, seven columns wide.
    Key(4, ".78");
    EXPECT_DOUBLE_EQ(Data().ConstantMach.Mach, 0.78);
    EXPECT_STREQ(Data().ConstantMach.StartName, "CLN");
    EXPECT_EQ(Data(3).substr(0, 8), "0.78/CLN");
    EXPECT_EQ(Label(3).substr(16, 7), "END WPT");
    EXPECT_EQ(Data(3).substr(16, 7), "@@@@@@@");
    EXPECT_EQ(DataColours(3).substr(16, 7), "aaaaaaa");
    // A Mach alone changes only the Mach; the end waypoint closes the segment.
    EXPECT_TRUE(page.ChangeMachOrStart(".80"));
    EXPECT_STREQ(Data().ConstantMach.StartName, "CLN");
    // Now a Mach is already stored, so a refusal has something to spoil: .86 must leave the 0.80
    // in place.
    Key(4, ".86");
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "ENTRY OUT OF RANGE");
    EXPECT_DOUBLE_EQ(Data().ConstantMach.Mach, 0.80);
    Clear();
    Data().TypeOneMessage[0] = TypeOneMessageEntry{};
    // The end waypoint is held to the cruise just as the start is: PAM is refused and TULIP, the
    // last cruise waypoint, is taken.
    Key(10, "PAM");
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "NOT ALLOWED");
    Clear();
    Key(10, "TULIP");
    EXPECT_EQ(Data(3).substr(16, 5), "TULIP");
    // The segment includes both its ends. DAGGA, in the cruise but before CLN, has to stay
    // unmarked, as do the climb and descent waypoints.
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) {
        const std::string id = Ident(i);
        const bool inside = id == "CLN" || id == "ARTOV" || id == "REDFA" || id == "TULIP";
        EXPECT_EQ(Plan().GetWayPoint(i)->IsMachTarget(), inside) << id;
    }
    // CLR on 2L clears the segment.
    ClearKey(2);
    // The marks on the waypoints must go together with the stored Mach, or the plan would still
    // fly a segment the page no longer shows. The start field falls back to offering CLN.
    EXPECT_EQ(Data().ConstantMach.MachSet, 0);
    EXPECT_EQ(Data(3).substr(0, 9), "*[  ]/CLN");
    for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) EXPECT_FALSE(Plan().GetWayPoint(i)->IsMachTarget()) << i;
}

TEST_F(PlanPages, VertRevLinksByPhaseAndTheRunwayLayout) {
    LoadClean1();
    SetPhases();
    struct Case {
        const char* ident;
        int phase;
        int key;
        int page;
    } cases[] = {{"CLN", POF_CRUISE, 5, 63}, {"CLN", POF_CLIMB_LEVEL, 5, 61}, {"PAM", POF_DESCENT, 5, 62},
                 {"PAM", POF_DESCENT_LEVEL, 5, 62}, {"CLN", POF_CRUISE, 11, 51}, {"CLN", POF_CRUISE, 8, 74},
                 {"CLN", POF_CRUISE, 12, 26}};
    // The phase is put on the waypoint before the page opens, because 5L chooses the wind page by
    // it: 63 in cruise, 61 in climb, 62 in descent, with the level phases going with their climb
    // or descent. The rows build on one another: PAM keeps POF_DESCENT_LEVEL from its last row,
    // and the label check after the loop runs with that.
    for (const Case& c : cases) {
        Plan().GetWayPoint(SlotOf(c.ident))->SetPhase(c.phase);
        OpenVertRev(c.ident);
        Key(c.key);
        EXPECT_EQ(PageId(), c.page) << c.ident << " " << c.key;
    }
    OpenVertRev("PAM");
    EXPECT_EQ(Label(1).substr(1, 11), "DSC SPD LIM");
    // A runway waypoint: the climb speed limit only, no RETURN.
    Plan().GetWayPoint(SlotOf("BPK"))->SetType(RUNWAY_WAYPOINT);
    OpenVertRev("BPK");
    EXPECT_EQ(Label(1).substr(1, 11), "CLB SPD LIM");
    EXPECT_EQ(Label(2), std::string(24, ' '));
    EXPECT_EQ(Data(5), std::string(24, ' '));
    // The waypoint gone: the page stays blank to keys.
    const int slot = SlotOf("BPK");
    // The waypoint is taken out by its unique id while page 50 is open on it. The page must then
    // ignore a key rather than act on a waypoint that no longer exists.
    Plan().DeleteThisWayPoint(Plan().GetWayPoint(slot)->GetUniqueId());
    Step(2);
    Key(6);
    EXPECT_EQ(PageId(), 50);
}

// ---- STEP ALTS ---------------------------------------------------------------------------------------

class StepAltsPage : public PlanPages {
protected:
    // The order matters: the route has to be loaded before phases can be put on it, and the page
    // is opened last, once the legs are computed. SetPhases marks the cruise level valid but gives
    // it no text, so "FL350" is added here.
    void SetUp() override {
        PlanPages::SetUp();
        LoadClean1();
        SetPhases();
        CopyText(Data().CruiseFlightLevelText.Text, "FL350", sizeof Data().CruiseFlightLevelText.Text);
        Data().PerfPhaseWords[1] = 400;
        Step(40);  // the legs of the whole plan
        // TULIP is the last cruise waypoint, so a distance there shows the legs have been worked
        // out that far. If this fails, gtest does not run the test body at all.
        ASSERT_GT(Plan().GetWayPoint(SlotOf("TULIP"))->GetDistanceFromStart(), 10.0);
        fmc_->Mcdu(0).SetPageId(51);
        Step(2);
    }
    // Returns the message and empties its slot. An empty result means the entry was accepted.
    // Called once before a key, it throws away an old message so that the next call reports that
    // key alone.
    std::string Verdict() {
        std::string m = Data().TypeOneMessage[0].Text;
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        return m;
    }
    // Counts the step waypoints in the plan itself, up and down alike, so that the tests can hold
    // the plan against the lines in Data().Steps.
    int StepWaypointCount() {
        int n = 0;
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            n += TypeOf(i) == STEP_CLIMB_WAYPOINT || TypeOf(i) == STEP_DESCENT_WAYPOINT;
        return n;
    }
};

TEST_F(StepAltsPage, LevelsAgainstTheCruiseLevelAndTheLineBefore) {
    EXPECT_EQ(Title().substr(0, 22), " STEP ALTS FROM  FL350");
    EXPECT_EQ(Label(0), "STEP AT DIST/TIME    ALT");
    EXPECT_EQ(Data(0).substr(0, 7), "[     ]");
    EXPECT_EQ(Data(0).substr(19, 5), "[   ]");
    struct Case {
        const char* entry;
        const char* verdict;
    } cases[] = {{"CLN/FL355", "NOT ALLOWED"},   // within 999 ft of FL350
                 {"CLN/FL410", "STEP ABOVE MAX FL"},
                 {"PAM/FL370", "NOT ALLOWED"},   // a descent waypoint
                 {"CLN", "FORMAT ERROR"},        // no level yet
                 {"CLN/FLXYZ", "FORMAT ERROR"},
                 {"CLN/FL370", ""}};
    // The rows share one page and one plan. The accepted entry must come last, as it fills the
    // first line that the checks below read.
    for (const Case& c : cases) {
        Verdict();
        Key(1, c.entry);
        EXPECT_EQ(Verdict(), c.verdict) << c.entry;
        Clear();
    }
    const StepEntry& first = Data().Steps[0];
    EXPECT_STREQ(first.Place, "CLN");
    EXPECT_STREQ(first.LevelText, "FL370");
    // FL370 is 37,000 ft, and 37,000 x 0.3048 = 11,277.6 m.
    EXPECT_NEAR(first.Altitude, 11277.6, 0.01);
    EXPECT_EQ(StepWaypointCount(), 1);
    EXPECT_EQ(Data(0).substr(0, 3), "CLN");
    EXPECT_EQ(Data(0).substr(19, 5), "FL370");
    EXPECT_EQ(Data(0)[12], '/');
    // The second line opens with boxes; a step down, then no step up after it.
    EXPECT_EQ(Data(1).substr(8, 6), "/[   ]");
    Key(2, "ARTOV/FL330");
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Data().Steps[1].StepDown, 1);
    Clear();
    // FL350 is 2,000 ft above the FL330 of the line before, well clear of the 999 ft rule. It is
    // refused only because it would climb after a step down.
    Key(3, "TULIP/FL350");
    EXPECT_EQ(Verdict(), "NOT ALLOWED");
    EXPECT_EQ(Data().Steps[2].Valid, 0);
    Clear();
    // Without a cruise level nothing is taken.
    Data().CruiseFlightLevelText.Valid = 0;
    // 3R takes a level without a place. With the cruise level invalid there is nothing to compare
    // it with, so it is refused.
    Key(9, "FL370");
    EXPECT_EQ(Verdict(), "NOT ALLOWED");
}

TEST_F(StepAltsPage, DeletingMovesTheLinesUpAndTheStepWaypointsAreWatched) {
    // Three steps at cruise waypoints, entered in the order they are flown, so that the deletion
    // in the middle has a line below it to move.
    Key(1, "DAGGA/FL370");
    Clear();
    Key(2, "CLN/FL390");
    Clear();
    Key(3, "REDFA/FL370");
    Clear();
    ASSERT_EQ(StepWaypointCount(), 3);
    ASSERT_STREQ(Data().Steps[2].Place, "REDFA");
    // CLR on the second line: the third moves up, the boxes follow.
    ClearKey(2);
    EXPECT_STREQ(Data().Steps[1].Place, "REDFA");
    EXPECT_EQ(Data().Steps[2].Valid, 0);
    EXPECT_EQ(Data(1).substr(0, 5), "REDFA");
    // One empty line is offered after the last step and the lines below it stay blank. With two
    // steps left, the third line is the open one.
    EXPECT_EQ(Data(2).substr(0, 7), "[     ]");
    EXPECT_EQ(Data(3).substr(0, 7), "       ");
    EXPECT_EQ(StepWaypointCount(), 2);

    // A step waypoint taken out of the plan: "STEP DELETED".
    Verdict();
    // Removed from the plan behind the page's back, by the id kept in the step entry. The next
    // cycle finds the id gone, gives the message and drops the line.
    Plan().DeleteThisWayPoint(Data().Steps[1].WaypointId);
    Step();
    EXPECT_EQ(Verdict(), "STEP DELETED");
    EXPECT_EQ(Data().Steps[1].Valid, 0);
    // One flown goes silently.
    Plan().AcquireWayPoint(Data().Steps[0].WaypointId)->SetFrozen();
    fmc_->Mcdu(0).GetStepAltsPage().CheckDeletedSteps();
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Data().Steps[0].Valid, 0);
}

TEST_F(StepAltsPage, AStepWithinTwentyMilesShowsStepNow) {
    Key(1, "DAGGA/FL370");
    Clear();
    Step();
    // At 50 NM the step lies outside the twenty miles, so the line still shows its distance.
    EXPECT_EQ(Data(0).substr(7, 5), "   50");
    // The aircraft 15 NM before DAGGA.
    CWayPoint* dagga = Plan().GetWayPoint(SlotOf("DAGGA"));
    dagga->SetDistanceFromAircraft(15.0 * CMcduBasePage::kMetresPerNm);
    // Runs the page alone, with no key, instead of a full Step(), which could work out the
    // distance again and replace the 15 NM just set.
    fmc_->Mcdu(0).GetStepAltsPage().Process(0, "", 51);
    EXPECT_EQ(Data(0).substr(7, 8), "STEP NOW");
}

// ---- ALTERNATE and ALTN CO RTE -------------------------------------------------------------------------

class AlternatePage : public PlanPages {
protected:
    void SetUp() override {
        PlanPages::SetUp();
        LoadClean1();
        Input().fmgsPhase = 1;  // preflight: in flight INIT gives way to FUEL PRED
        waypoint destination{};
        // The title and the alternate's distance are taken from the destination, so the figures in
        // these tests hold only if that is EHAM.
        ASSERT_TRUE(Plan().GetDestinationWayPointInfo2(&destination));
        ASSERT_STREQ(destination.ident, "EHAM");
    }
    // The INIT alternate, then the ALTERNATE page as INIT opens it.
    void EnterAlternate(const char* ident) {
        // Writes the INIT field directly, then opens INIT before page 69, so that a later RETURN
        // has the INIT page to go back to.
        CopyText(Data().Altn.Text, ident, sizeof Data().Altn.Text);
        Data().Altn.Valid = 1;
        Function(0, 4);
        fmc_->Mcdu(0).SetPageId(69);
        Step(2);
        ASSERT_EQ(PageId(), 69);
    }
    // Gives the number of alternate waypoints and, if asked, the ident of the last one. With none
    // found the string keeps its old value, so the tests check the count before the ident.
    int AlternateWaypoints(std::string* ident = nullptr) {
        int n = 0;
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i)
            if (TypeOf(i) == ALTERNATE_WAYPOINT) {
                ++n;
                if (ident) *ident = Ident(i);
            }
        return n;
    }
};

TEST_F(AlternatePage, TheInitAlternateIsMeasuredFromTheDestinationAndInsertedOnce) {
    EnterAlternate("EDDF");
    EXPECT_EQ(Title().substr(8, 9), "EHAM/EDDF");
    EXPECT_EQ(fplantest::Colours(Shown().titleLine).substr(8, 9), "ccccccccc");
    EXPECT_EQ(Data(0).substr(0, 4), "NONE");
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    const AlternateData& a = Data().Alternate;
    // The INIT alternate is measured in its own record at kOtherRecord. The first list entry
    // carries the same ident, but its distance and track stay 0.
    const AlternateAirport& other = a.List[CAlternatePage::kOtherRecord];
    EXPECT_STREQ(other.Ident, "EDDF");
    EXPECT_EQ(other.Distance, 197);
    EXPECT_DOUBLE_EQ(other.Extra, 6895.0);
    EXPECT_EQ(other.Track, 132);  // at EHAM; the same great circle arrives at EDDF on 135
    EXPECT_STREQ(a.List[0].Ident, "EDDF");
    EXPECT_EQ(a.List[0].Distance, 0);
    EXPECT_EQ(a.List[0].Track, 0);
    EXPECT_EQ(a.Exists, 1);
    EXPECT_EQ(a.PageState, 2);
    std::string ident;
    EXPECT_EQ(AlternateWaypoints(&ident), 1);
    EXPECT_EQ(ident, "EDDF");
    // Shown again without a change: nothing inserted again.
    Key(6);
    EXPECT_EQ(PageId(), 2);
    EnterAlternate("EDDF");
    EXPECT_EQ(AlternateWaypoints(), 1);
    // A new alternate replaces the route; an unknown one leaves it.
    EnterAlternate("LFPG");
    EXPECT_EQ(AlternateWaypoints(&ident), 1);
    EXPECT_EQ(ident, "LFPG");
    Data().TypeOneMessage[0] = TypeOneMessageEntry{};
    // The first call runs with LFPG unchanged and the second with "ZZZZ", so the message can only
    // come from the new ident. Both the inserted waypoint and the selected record stay with LFPG.
    fmc_->Mcdu(0).GetAlternatePage().Process(0, "", 69, 2);
    CopyText(Data().Altn.Text, "ZZZZ", sizeof Data().Altn.Text);
    fmc_->Mcdu(0).GetAlternatePage().Process(0, "", 69, 2);
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(AlternateWaypoints(&ident), 1);
    EXPECT_EQ(ident, "LFPG");
    EXPECT_STREQ(Data().Alternate.Selected.Ident, "LFPG");
}

TEST_F(AlternatePage, AltnCoRouteListsTheRoutesToTheOtherAlternate) {
    const std::filesystem::path folder =
        std::filesystem::path(testsupport::PictureDir()) / ".." / "routes-altn-corte";
    // A folder left by a run that broke off would make copy_file fail, as it does not overwrite by
    // default.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Only the file name makes this an EHAM to EDDF route; the contents are still those of the
    // sample route. The name gives the page its airports and the "ALT1" it lists.
    std::filesystem::copy_file(std::filesystem::path(COMPANY_ROUTES_DIR) / "EGLL_EHAM_CLN1.Flp",
                               folder / "EHAM_EDDF_ALT1.Flp");
    auto* slots = reinterpret_cast<char*>(Bytes() + PathSlotArea::kOffset);
    // Points the company route folder in the shared path slots at the prepared one. This must be
    // done before page 70 opens, and the path has to fit kPathSlotSize.
    CopyText(slots + offsetof(PathSlotArea, companyRoutes), folder.string().c_str(), GenericBlock::kPathSlotSize);
    EnterAlternate("EDDF");
    fmc_->Mcdu(0).SetPageId(70);
    Step(2);
    EXPECT_EQ(Title().substr(0, 15), "   EHAM / EDDF ");
    EXPECT_EQ(Data(0).substr(0, 4), "ALT1");
    Key(12);
    EXPECT_EQ(PageId(), 69);
    EXPECT_STREQ(Data().AltnCoRoute.Text, "ALT1");
    // No route to another alternate: NONE, INSERT does nothing.
    EnterAlternate("LFPG");
    fmc_->Mcdu(0).SetPageId(70);
    Step(2);
    EXPECT_EQ(Data(0).substr(0, 4), "NONE");
    // With a route listed, this key inserted it and went back to page 69. With NONE it must stay
    // on page 70, and only RETURN leaves.
    Key(12);
    EXPECT_EQ(PageId(), 70);
    Key(6);
    EXPECT_EQ(PageId(), 69);
    std::filesystem::remove_all(folder);
}

// ---- FIX INFO ------------------------------------------------------------------------------------------

class FixInfoPage : public PlanPages {
protected:
    void SetUp() override {
        PlanPages::SetUp();
        LoadClean1();
        SetPhases();
        Step(40);
        fmc_->Mcdu(0).SetPageId(45);
        Step(2);
        ASSERT_EQ(PageId(), 45);
    }
    CFixInfoPage& Page() { return fmc_->Mcdu(0).GetFixInfoPage(); }
    // The page's cycle alone, so that the plan keeps the values a test gave it.
    void Cycle() { Page().Process(0, "", 45); }
};

TEST_F(FixInfoPage, ACrossingBeyondItsWaypointIsPredictedFromThatWaypoint) {
    EXPECT_EQ(Data(0).substr(0, 7), "@@@@@@@");
    EXPECT_EQ(Label(1), std::string(24, ' '));
    Key(1, "LAM");
    EXPECT_EQ(Data(0).substr(0, 3), "LAM");
    EXPECT_EQ(Label(1), " RADIAL   UTC  DTG  ALT ");
    EXPECT_EQ(Data(1).substr(1, 4), "[  ]");
    EXPECT_EQ(Data(4).substr(1, 3), "090");
    // The abeam 30 NM beyond CLN at 250 m/s.
    CWayPoint* cln = Plan().GetWayPoint(SlotOf("CLN"));
    // A reference into the page's own state. The test replaces the result of the search with a
    // chosen waypoint and distance, so that only the prediction is under test.
    CFixInfoPage::FixPrediction& abeam = Page().Fix(0).Abeam;
    abeam.WaypointId = cln->GetUniqueId();
    abeam.Beyond = 30.0 * CMcduBasePage::kMetresPerNm;
    cln->SetTgtVtas(250.0);
    cln->SetEta(10 * 3600);
    cln->SetDistanceFromAircraft(40.0 * CMcduBasePage::kMetresPerNm);
    // Predicted and target altitude are equal and the vertical speed is zero, so the altitude at
    // the crossing is the waypoint's own: 10,668 m, shown as FL350.
    cln->SetPredictedAlt(10668.0);
    cln->SetTgtAlt(10668.0);
    cln->SetVerticalSpeed(0.0);
    Cycle();
    ASSERT_EQ(abeam.Valid, 1);
    // 30 NM is 55,560 m, and at 250 m/s that takes 222 s. Added to 10:00:00 this gives 10:03:42,
    // shown as "1003". The distance to go is 40 + 30 = 70 NM.
    EXPECT_EQ(abeam.Time, 10 * 3600 + 222);
    EXPECT_NEAR(abeam.DistanceToGo * CMcduBasePage::kNmPerMetre, 70.0, 1e-9);
    EXPECT_EQ(Data(4).substr(9, 4), "1003");
    EXPECT_EQ(Data(4).substr(14, 4), "  70");
    EXPECT_EQ(Data(4).substr(19, 5), "FL350");
    EXPECT_EQ(Data(4)[0], '*');
    // The crossing at the waypoint itself, or its waypoint gone: dashes.
    struct Case {
        double beyond;
        int id;
    } cases[] = {{0.5, cln->GetUniqueId()}, {1000.0, 9999}};
    // Half a metre beyond counts as at the waypoint, and no waypoint has the id 9999. Either way
    // Valid, which was 1 above, must go back to 0.
    for (const Case& c : cases) {
        abeam.Beyond = c.beyond;
        abeam.WaypointId = c.id;
        Cycle();
        EXPECT_EQ(abeam.Valid, 0) << c.id;
        EXPECT_EQ(Data(4).substr(9, 14), "---- ---- ----") << c.id;
    }
}

TEST_F(FixInfoPage, AltitudesByEachRowsPhaseAndFailedSearchesOnce) {
    Key(1, "LAM");
    Key(2, "090");
    EXPECT_EQ(Data(1).substr(1, 3), " 90");
    EXPECT_EQ(Data(2).substr(1, 4), "[  ]");  // the second radial opens once the first is entered
    // 5,000 ft: below the origin's 6,000 ft, above the destination's transition altitude.
    CWayPoint* w = Plan().GetWayPoint(SlotOf("BASNO"));
    w->SetTgtVtas(200.0);
    w->SetPredictedAlt(1524.0);
    w->SetTgtAlt(1524.0);
    w->SetVerticalSpeed(0.0);
    CFixInfoPage::FixState& f = Page().Fix(0);
    // The radial and the abeam get the same waypoint and distance, so both rows must show the same
    // altitude in every phase.
    f.Radial[0].WaypointId = f.Abeam.WaypointId = w->GetUniqueId();
    f.Radial[0].Beyond = f.Abeam.Beyond = 1000.0;
    struct Case {
        int phase;
        const char* shown;
    } cases[] = {{POF_CLIMB, " 5000"}, {POF_CRUISE, " 5000"}, {POF_DESCENT, "FL050"}, {POF_APPROACH, "FL050"}};
    // 1,524 m is 5,000 ft. Climb and cruise go by the origin's transition altitude and show "
    // 5000"; descent and approach go by the destination's lower one and show "FL050".
    for (const Case& c : cases) {
        w->SetPhase(c.phase);
        Cycle();
        EXPECT_EQ(Data(1).substr(19, 5), c.shown) << c.phase;
        EXPECT_EQ(Data(4).substr(19, 5), c.shown) << c.phase;
    }
    // A failed search: the message once, the radial kept without "*".
    Data().FixInfo[0].Radial[0].State = 4;
    Data().TypeOneMessage[0] = TypeOneMessageEntry{};
    Cycle();
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "NO INTERSECTION FOUND");
    // State 4 is a failure not yet reported and 5 one already reported. The change from 4 to 5
    // keeps the next cycle from giving the message again.
    EXPECT_EQ(Data().FixInfo[0].Radial[0].State, 5);
    Data().TypeOneMessage[0] = TypeOneMessageEntry{};
    Cycle();
    EXPECT_STREQ(Data().TypeOneMessage[0].Text, "");
    EXPECT_EQ(Data(1).substr(0, 4), "  90");
}

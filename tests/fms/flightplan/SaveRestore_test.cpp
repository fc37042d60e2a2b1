// The plan in a saved situation: every kind of waypoint written and read
// back whole, the flight-management entries and naming counters, and lines
// that are short, damaged or out of range taken back only as far as they read.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "CMcduBasePage.h"
#include "PlanFixture.h"
#include "SettingsFileClass.h"
#include "TestSupport.h"

using planfixture::EhamPlanTest;
using planfixture::PlanTest;

namespace {

// Writes the fixture's plan to a settings file in a temporary directory and reads it into a second
// route manager with its own shared data, so that a value found there has come through the file.
// Cases about a whole plan run Save, then Restore, then compare the two managers slot by slot.
// Cases about single lines write their own text, mostly through RestoreOne, and look at what the
// reader accepts. The waypoint naming counters are the exception to the separation: they belong to
// CMcduBasePage and are shared by both sides, so a case must set them to something else before
// restoring.
class SaveRestoreTest : public EhamPlanTest {
protected:
    void SetUp() override {
        EhamPlanTest::SetUp();
        path_ = dir_.Path() + "/plan.ktf";
        // The records are cleared before the binding because the binding itself writes into them,
        // such as the -1 entries of the slot table. Clearing them afterwards would wipe that out.
        std::memset(&fmc2_, 0, sizeof(fmc2_));
        std::memset(&perf2_, 0, sizeof(perf2_));
        ASSERT_TRUE(restored_.InitialiseRouteManagement({&fmc2_, &perf2_}));
    }

    // The plan written as the flight-management object writes it.
    void Save() {
        SettingsFileClass file(path_.c_str(), SettingsFileClass::kWrite);
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with a missing or incomplete file.
        ASSERT_TRUE(file.IsOpen());
        file.WriteLine(" ");
        file.WriteLine("[FMGS_ACT]");
        route.StoreFlightPlan(&file);
        file.WriteLine(" ");
        file.WriteLine("[OTHER]");
        // A WAYPOINT0 in a section behind the plan's own. A reader that ran past the end of
        // FMGS_ACT would pick up NOTME.
        file.WriteLine("WAYPOINT0 = 1|X|NOTME|1.0|1.0|6|5|2|0|0|0|0|0|0|0");
        ASSERT_TRUE(file.CloseFile());
    }
    std::string Text() {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteText(const std::string& text) {
        // Opening the stream truncates the file, so each text replaces the one before. The stream
        // closes when the function returns, so the text is complete before a restore reads it.
        std::ofstream out(path_);
        out << text;
    }
    void Restore() { restored_.RestoreFlightPlan(path_.c_str(), "FMGS_ACT"); }
    // A one-waypoint section around the given value.
    void RestoreOne(const std::string& value, const std::string& extra = "") {
        // The extra text follows the waypoint within the same section, which is where a HOLD0 line
        // belongs.
        WriteText("[FMGS_ACT]\nWPTS = 1\nWAYPOINT0 = " + value + "\n" + extra);
        // Without clearing, a waypoint from the previous table row could remain and make a refused
        // line look accepted.
        restored_.ClearFlightPlan();
        Restore();
    }

    testsupport::TempDir dir_;
    std::string path_;
    FmcSharedData fmc2_;
    RoutePerfData perf2_;
    // Declared after fmc2_ and perf2_, whose addresses it is bound to, so it is destroyed before
    // them.
    CRouteManager restored_;
};

TEST_F(SaveRestoreTest, EveryKindOfWaypointComesBackWhole) {
    // A hold at REDFA, a climb-to-altitude leg, a direct-to-fix leg with turn
    // 1, constraints of altitude and speed, and a V2 point.
    CWayPoint* redfa = route.GetWayPoint(SlotOf("REDFA"));
    route.InsertHoldWayPointAt(redfa->GetUniqueId());
    // The hold goes in as a temporary one and is made permanent before saving. The last check of
    // this case expects no temporary waypoint in the restored plan.
    route.MakeTemporaryHoldPermanent();
    // The altitude is given in feet, and the file holds it in metres as well: 5000 ft * 0.3048 =
    // 1524 m. Both values are checked after the restore.
    route.GetWayPoint(SlotOf("TOTRI"))->SetClimbToAltitudeLeg(5000);
    route.GetWayPoint(SlotOf("MATCH"))->SetDirectToFixLeg(1);
    // 3657.6 m is 12000 ft.
    route.SetTgtAltConstraint(SlotOf("BRAIN"), 3657.6, false, false);
    route.GetWayPoint(SlotOf("CLN"))->SetTgtSpeed(128.6);
    // The fraction is there to be lost: target altitudes come back in whole metres, cut and not
    // rounded, so 10000.7 gives 10000 and not 10001.
    route.GetWayPoint(SlotOf("CLN"))->SetTgtAlt(10000.7);
    route.GetWayPoint(SlotOf("DAGGA"))->SetSpeedConstraint(120.0);
    route.GetWayPoint(SlotOf("DAGGA"))->SetTgtSpeed(120.0);
    route.GetWayPoint(SlotOf("ARTOV"))->SetType(V2_WAYPOINT);
    route.GetWayPoint(SlotOf("ARTOV"))->SetFlyOver();
    route.UpdateAllLegs();
    // The first four values differ from one another, so two counters swapped on the way through
    // the file would show.
    CMcduBasePage::SetWaypointCounters({3, 4, 7, 5, 0});
    fmc.CostIndex.Value = 45;
    CopyText(fmc.Origin, "EGLL", sizeof(fmc.Origin));
    CopyText(fmc.FlightNumber.Text, "KTP1", sizeof(fmc.FlightNumber.Text));
    fmc.FlightNumber.Valid = 1;
    // The three go-around altitudes each keep their own value.
    fmc.GaThrRedAlt = 457.2;
    fmc.GaAccAlt = 609.6;
    fmc.GaEoAccAlt = 914.4;
    // Table 1 is the cruise table. Entry 2 appears in the file as WND_CRZ2 followed by a letter
    // for the field, with the flag written as TRUE.
    fmc.Winds[1][2].Direction = 270.0;
    fmc.Winds[1][2].FlagP = 1;
    Save();

    const std::string text = Text();
    // The writer puts a tab between the key and the equals sign, while the hand-written sections
    // in the other cases use a blank. The reader has to accept both.
    EXPECT_NE(text.find("WPTS\t = "), std::string::npos);
    // Slot numbers are written without leading zeros, so the keys grow from one digit to two
    // between these waypoints.
    EXPECT_NE(text.find("WAYPOINT9 = "), std::string::npos);
    EXPECT_NE(text.find("WAYPOINT10 = "), std::string::npos);
    EXPECT_NE(text.find("|200.000000|5000.000000|1524.000000"), std::string::npos);
    EXPECT_NE(text.find("|220.000000|"), std::string::npos);
    EXPECT_NE(text.find("WND_CRZ2D = 270.000000"), std::string::npos);
    EXPECT_NE(text.find("WND_CRZ2P = TRUE"), std::string::npos);
    EXPECT_EQ(text.find("WND_CRZ2E"), std::string::npos);
    EXPECT_NE(text.find("HOLD"), std::string::npos);
    EXPECT_NE(text.find("ENDWPT = 1|"), std::string::npos);

    // The counters are not part of either route manager. Left at their old values, they would pass
    // the checks at the end even if the file were never read for them.
    CMcduBasePage::SetWaypointCounters({0, 0, 0, 0, 0});
    Restore();
    // This has to be an ASSERT: the loop uses the slots of the saved plan in the restored one, and
    // a shorter plan would give it null pointers. The saved text is printed on failure.
    ASSERT_EQ(restored_.GetNumberOfWayPoints(), route.GetNumberOfWayPoints()) << Text();
    for (int i = 0; i < route.GetNumberOfWayPoints(); ++i) {
        const CWayPoint* a = route.GetWayPoint(i);
        const CWayPoint* b = restored_.GetWayPoint(i);
        SCOPED_TRACE(testing::Message() << i << " " << a->GetIdent());
        EXPECT_STREQ(b->GetIdent(), a->GetIdent());
        EXPECT_EQ(b->GetType(), a->GetType());
        // Kind 0, which an origin gets from its leg record, is no constraint.
        EXPECT_EQ(b->GetAltConstraintKind(), a->GetAltConstraintKind() == 0 ? CSTR_NONE : a->GetAltConstraintKind());
        EXPECT_EQ(b->GetDataBaseIndex(), a->GetDataBaseIndex());
        // Values are written with six decimals, so one read back can be off by at most 0.0000005,
        // which is within this tolerance.
        EXPECT_NEAR(b->GetSavedLatitude(true), a->GetSavedLatitude(true), 1e-6);
        EXPECT_NEAR(b->GetSavedLongitude(true), a->GetSavedLongitude(true), 1e-6);
        EXPECT_NEAR(b->GetTgtSpeed(), a->GetTgtSpeed(), 1e-6);
        EXPECT_EQ(b->IsClimbToAltitudeLeg(), a->IsClimbToAltitudeLeg());
        EXPECT_EQ(b->IsDirectToFixLeg(), a->IsDirectToFixLeg());
        EXPECT_EQ(b->IsFlyOver(), a->IsFlyOver());
        // The altitude is compared only where the saved waypoint has a constraint to give it a
        // meaning.
        if (a->HasAltConstraint()) {
            EXPECT_NEAR(b->GetConstraintAlt(), a->GetConstraintAlt(), 1e-6);
        }
        if (a->IsHoldType()) {
            EXPECT_EQ(b->GetHoldCourse(), a->GetHoldCourse());
            EXPECT_EQ(b->GetHoldTurnDirection(), a->GetHoldTurnDirection());
            EXPECT_NEAR(b->GetHoldLegTime(), a->GetHoldLegTime(), 1e-9);
            EXPECT_NEAR(b->GetHold().GetR1().latitude, a->GetHold().GetR1().latitude, 1e-5);
            EXPECT_NEAR(b->GetHold().GetR1().longitude, a->GetHold().GetR1().longitude, 1e-5);
            EXPECT_EQ(b->GetHoldEntryKind(), a->GetHoldEntryKind());
        }
    }
    // SlotOf finds the slot in the saved plan. It serves for the restored plan too, because the
    // loop above has compared the idents slot by slot.
    const CWayPoint* totri = restored_.GetWayPoint(SlotOf("TOTRI"));
    EXPECT_EQ(totri->GetClimbToAltitudeFt(), 5000);
    EXPECT_NEAR(totri->GetClimbToAltitude(), 1524.0, 1e-6);
    EXPECT_EQ(restored_.GetWayPoint(SlotOf("MATCH"))->GetCodedLegTurn(), 1);
    EXPECT_EQ(restored_.GetWayPoint(SlotOf("CLN"))->GetTgtAlt(), 10000.0) << "whole metres";
    EXPECT_NEAR(restored_.GetWayPoint(SlotOf("DAGGA"))->GetSpeedConstraint(), 120.0, 1e-9);
    // The fix after the hold, not its deceleration point of the same name before it.
    const int holdId = restored_.GetUniqueIdByType(HOLD_WAYPOINT);
    const int holdSlot = restored_.GetSlotOfUniqueId(holdId);
    EXPECT_STREQ(restored_.GetWayPoint(holdSlot + 1)->GetIdent(), "REDFA");
    EXPECT_EQ(restored_.GetWayPoint(holdSlot + 1)->GetAssociatedHoldId(), holdId);
    EXPECT_NE(restored_.GetWayPoint(holdSlot - 1)->GetAssociatedHoldId(), holdId);
    EXPECT_EQ(fmc2_.CostIndex.Value, 45);
    // This case sets only the value before saving, yet the restored entry must also be marked
    // valid.
    EXPECT_EQ(fmc2_.CostIndex.Valid, 1);
    EXPECT_STREQ(fmc2_.Origin, "EGLL");
    EXPECT_EQ(fmc2_.FromTo.Valid, 1);
    // The flight number comes back as an entry INIT A shows.
    EXPECT_STREQ(fmc2_.FlightNumber.Text, "KTP1");
    EXPECT_EQ(fmc2_.FlightNumber.Valid, 1);
    EXPECT_DOUBLE_EQ(fmc2_.GaThrRedAlt, 457.2);
    EXPECT_DOUBLE_EQ(fmc2_.GaAccAlt, 609.6);
    EXPECT_DOUBLE_EQ(fmc2_.GaEoAccAlt, 914.4);
    EXPECT_DOUBLE_EQ(fmc2_.Winds[1][2].Direction, 270.0);
    EXPECT_EQ(fmc2_.Winds[1][2].FlagP, 1);
    // Raised by a restore that found its file. With a missing file it stays 0, as the last case in
    // this file checks.
    EXPECT_EQ(fmc2_.PlanRestored, 1);
    const WaypointCounters& c = CMcduBasePage::GetWaypointCounters();
    EXPECT_EQ(c.LatLong, 3);
    EXPECT_EQ(c.PlaceBearingDistance, 4);
    EXPECT_EQ(c.PlaceDistanceCrossing, 7);
    EXPECT_EQ(c.PlaceDistance, 5);
    EXPECT_EQ(restored_.GetFirstSlotOfType(TEMPORAY_WAYPOINT), -1);
}

// A constraint that the predictions found they could not meet is saved as it
// was entered, and comes back as a constraint the predictions judge again:
// saved as UNABLE, BRAIN's at-or-below FL120 came back UNABLE, with neither
// its kind nor its altitude, for good.
TEST_F(SaveRestoreTest, AnUnableConstraintIsSavedAsItWasEntered) {
    route.SetTgtAltConstraint(SlotOf("BRAIN"), 3657.6, false, true);
    // The kind is read back before it is overwritten, so the comparison after the restore is with
    // what the entry itself produced.
    CWayPoint* brain = route.GetWayPoint(SlotOf("BRAIN"));
    const int entered = brain->GetAltConstraintKind();
    // The entry has to be at-or-below to begin with, or the case would not show that this kind
    // survives.
    ASSERT_EQ(entered, CSTR_BELOW);
    // Takes the place of the predictions' verdict. Only the kind changes here, and the restored
    // waypoint must have both the entered kind and its 3657.6 m.
    brain->SetAltConstraintKind(CSTR_UNABLE);
    Save();
    Restore();
    const CWayPoint* back = restored_.GetWayPoint(SlotOf("BRAIN"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAltConstraintKind(), entered);
    EXPECT_NEAR(back->GetConstraintAlt(), 3657.6, 1e-6);
}

// A full wind table comes back whole: the fifth wind of each table is saved
// too (and only then); a damaged count is kept within the table.
TEST_F(SaveRestoreTest, FullWindTablesAndDamagedCountsComeBackWithinTheTable) {
    for (int phase = 0; phase < 3; ++phase) {
        // The cruise table counts four winds although the loop fills five levels in every table.
        // What keeps the fifth one out of the file is therefore the count and not an empty entry.
        fmc.WindCount[phase] = phase == 1 ? 4 : 5;
        // Each level is unique: the fifth climb wind is 1000 * (0 + 4 + 1) = 5000 and the fifth
        // descent wind 1000 * (20 + 4 + 1) = 25000. A mix-up of tables or entries would change the
        // number.
        for (int e = 0; e < 5; ++e) fmc.Winds[phase][e].Level = 1000.0 * (phase * 10 + e + 1);
    }
    Save();
    const std::string text = Text();
    EXPECT_NE(text.find("WND_CLB4F = 5000.000000"), std::string::npos);
    EXPECT_EQ(text.find("WND_CRZ4"), std::string::npos) << "four cruise winds: no fifth group";
    EXPECT_NE(text.find("WND_DES4F = 25000.000000"), std::string::npos);
    Restore();
    EXPECT_EQ(fmc2_.WindCount[0], 5);
    EXPECT_DOUBLE_EQ(fmc2_.Winds[0][4].Level, 5000.0);
    EXPECT_DOUBLE_EQ(fmc2_.Winds[2][4].Level, 25000.0);
    // The level of 15000 set for this entry was not saved, so the cleared record keeps its 0.
    EXPECT_DOUBLE_EQ(fmc2_.Winds[1][4].Level, 0.0);

    struct Case {
        const char* count;
        int expected;
    } cases[] = {{"99", 5}, {"-3", 0}, {"2", 2}};
    // 99 is held to the table's size of 5 and -3 to 0. The 2 is read after the 0, so it cannot be
    // left over from the row before.
    for (const Case& c : cases) {
        WriteText(std::string("[FMGS_ACT]\nWND_CLB  = ") + c.count + "\n");
        Restore();
        EXPECT_EQ(fmc2_.WindCount[0], c.expected) << c.count;
    }
}

TEST_F(SaveRestoreTest, LinesThatDoNotReadAddNothingAndShortLinesGiveWhatTheyHold) {
    // Fields are counted from 0 at each bar: 0 is the version, 1 the airway, 2 the ident, 3 and 4
    // the position, 5 the type, 8 the target altitude, 9 the speed and 11 the constraint altitude.
    // The accepted short line ends at field 10, the refused one at field 5. The text nan needs a
    // row of its own because the C number readers accept it as a value, and comparing it with a
    // limit is false on both sides.
    const struct Case {
        const char* what;
        const char* value;
        bool restored;
    } cases[] = {
        {"whole", "1|UL9|WPT01|51.5|1.5|6|3|3|3000.9|120.5|130000|2500|0|0|0", true},
        {"short of the last four fields", "1|UL9|WPT01|51.5|1.5|6|3|3|3000|120.5|130000", true},
        {"another version", "2|UL9|WPT01|51.5|1.5|6|3|3|3000|120|130000|2500|0|0|0", false},
        {"too short", "1|UL9|WPT01|51.5|1.5|6", false},
        {"latitude not a number", "1|UL9|WPT01|nan|1.5|6|3|3|3000|120|130000|2500|0|0|0", false},
        {"latitude out of range", "1|UL9|WPT01|95|1.5|6|3|3|3000|120|130000|2500|0|0|0", false},
        {"unknown type", "1|UL9|WPT01|51.5|1.5|99|3|3|3000|120|130000|2500|0|0|0", false},
        {"type not a number", "1|UL9|WPT01|51.5|1.5|x|3|3|3000|120|130000|2500|0|0|0", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreOne(c.value);
        EXPECT_EQ(restored_.GetNumberOfWayPoints(), c.restored ? 1 : 0);
        // A refused line must not leave a placeholder in the plan either.
        EXPECT_EQ(restored_.GetSlotByName("DUMMY"), -1);
        if (!c.restored) continue;
        const CWayPoint* w = restored_.GetWayPoint(0);
        EXPECT_STREQ(w->GetIdent(), "WPT01");
        EXPECT_STREQ(w->GetAirway(), "UL9");
        EXPECT_EQ(w->GetAltConstraintKind(), CSTR_AT);
        // The whole line has 3000.9 and the short one 3000, and both give 3000. Without field 11
        // the constraint altitude falls back on this same field 8, hence the 3000 expected below
        // for the short line.
        EXPECT_EQ(w->GetTgtAlt(), 3000.0);
        EXPECT_NEAR(w->GetTgtSpeed(), 120.5, 1e-9);
        // The constraint altitude is field 11: absent on the short line.
        EXPECT_DOUBLE_EQ(w->GetConstraintAlt(), std::string(c.what) == "whole" ? 2500.0 : 3000.0);
    }
}

// The approach's two points as a saved situation writes them: the ILS
// intercept point keeps the approach speed it flies (lost, the predictions
// ended before it), the destination runway its AT constraint at the
// threshold, 3.35 m below sea level, which field 8 holds; its field 11 is
// its geometry (read as a constraint of 52.36 m).
TEST_F(SaveRestoreTest, TheApproachsPointsKeepTheirSpeedAndConstraint) {
    // Fields 8 and 11 hold the same altitude here. The constraint keeps its decimals, unlike a
    // standard waypoint's target altitude, which is cut to whole metres.
    RestoreOne("1|C182^|CF18R|52.488225|4.723379|15|3|5|646.647200|87.455800|130000|646.647200|0.000000|0.000000|0."
               "000000");
    const CWayPoint* intercept = restored_.GetWayPoint(0);
    ASSERT_NE(intercept, nullptr);
    // Both speeds must come from field 9 of the line.
    EXPECT_NEAR(intercept->GetTgtVtas(), 87.4558, 1e-6);
    EXPECT_NEAR(intercept->GetTgtSpeed(), 87.4558, 1e-6);
    EXPECT_NEAR(intercept->GetConstraintAlt(), 646.6472, 1e-6);

    // Field 11 repeats the latitude of field 3, so for this type the constraint has to come from
    // field 8. That altitude is negative and still a real one, so a reader must not treat values
    // below zero as absent.
    RestoreOne("1||EHAM18R|52.362652|4.711994|10|3|1|-3.352800|120.894724|99998|52.362652|4.711994|52.328458|4.708905");
    const CWayPoint* runway = restored_.GetWayPoint(0);
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(runway->GetAltConstraintKind(), CSTR_AT);
    EXPECT_NEAR(runway->GetConstraintAlt(), -3.3528, 1e-6);
    EXPECT_NEAR(runway->GetSavedLatitude(true), 52.362652, 1e-6);
}

TEST_F(SaveRestoreTest, CountsAndHoldLinesAreBounded) {
    // A huge count reads at most 249 slots.
    std::string text = "[FMGS_ACT]\nWPTS = 1000000\n";
    // 260 lines are written, more than the plan can take, so the bound itself ends the reading and
    // not a lack of lines. Idents and longitudes differ from point to point, the longitudes
    // running from 0.01 to 2.60 degrees.
    for (int i = 0; i < 260; ++i)
        text += "WAYPOINT" + std::to_string(i) + " = 1| |P" + std::to_string(i) + "|51.5|" +
                std::to_string(0.01 * (i + 1)) + "|6|5|3|0|0|130000|0|0|0|0\n";
    WriteText(text);
    Restore();
    EXPECT_EQ(restored_.GetNumberOfWayPoints(), CRouteManager::kMaxWayPoints);

    // Hold lines: whole, short, with a bad letter or a bad course.
    const std::string hold = "1| |HOLD|52.1|2.5|1|5|6|0|120.894723845584|999999";
    // Counted from 0, field 7 of a hold line is the turn letter and field 15 the course. A line
    // that ends at field 16 is still read, one that ends at field 15 is refused as a whole.
    const struct Case {
        const char* what;
        const char* line;
        bool read;
        bool left;
    } cases[] = {
        {"whole, left", "HOLD0 = REDFA|0|0|0|0|0|0|L|0|0|0|0|0|0|0|73.5|2842.0|2", true, true},
        {"whole, right", "HOLD0 = REDFA|0|0|0|0|0|0|R|0|0|0|0|0|0|0|73.5|2842.0|2", true, false},
        {"a bad letter reads as right", "HOLD0 = REDFA|0|0|0|0|0|0|Q|0|0|0|0|0|0|0|73.5|2842.0|2", true, false},
        {"no status", "HOLD0 = REDFA|0|0|0|0|0|0|L|0|0|0|0|0|0|0|73.5|2842.0", true, true},
        {"short", "HOLD0 = REDFA|0|0|0|0|0|0|L|0|0|0|0|0|0|0|73.5", false, false},
        {"course not a number", "HOLD0 = REDFA|0|0|0|0|0|0|L|0|0|0|0|0|0|0|abc|2842.0|2", false, false},
        {"course out of range", "HOLD0 = REDFA|0|0|0|0|0|0|L|0|0|0|0|0|0|0|720|2842.0|2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreOne(hold, std::string(c.line) + "\n");
        // A hold line that does not read costs the waypoint only its hold data: the waypoint
        // itself stays in the plan.
        ASSERT_EQ(restored_.GetNumberOfWayPoints(), 1);
        const CWayPoint* w = restored_.GetWayPoint(0);
        // The course is cut to whole degrees, 73.5 to 73. After a refused line it is 0 and the
        // turn is to the right, even where the line itself had an L.
        EXPECT_EQ(w->GetHoldCourse(), c.read ? 73 : 0);
        EXPECT_EQ(w->GetHoldTurnDirection(), c.left);
        if (c.read) {
            EXPECT_EQ(w->GetHoldLegTime(), 60.0);
        }
    }
}

TEST_F(SaveRestoreTest, AnAlternateAirportInThePlanBecomesThePlansAlternate) {
    // The order matters: the route end closes the main route at the last slot, and the alternate's
    // part is added after it. The name EBBR is given only through Alternate.Selected, which is
    // filled before the two calls that add this part.
    route.InsertRouteEnd(route.GetNumberOfWayPoints());
    CopyText(fmc.Alternate.Selected.Ident, "EBBR", sizeof(fmc.Alternate.Selected.Ident));
    fmc.Alternate.Selected.Latitude = 50.9;
    fmc.Alternate.Selected.Longitude = 4.48;
    route.InsertAlternateOrigin();
    route.AddAlnernateWayPoint();
    Save();
    Restore();
    EXPECT_GE(restored_.GetFirstSlotOfType(ALTERNATE_WAYPOINT), 0);
    EXPECT_GE(restored_.GetFirstSlotOfType(END_OF_ALTN_RTE_WPT), 0) << "the missing end marker is added";
    EXPECT_EQ(fmc2_.Alternate.Set, 1);
    EXPECT_STREQ(fmc2_.Alternate.NameA, "EBBR");
    EXPECT_EQ(fmc2_.Alternate.Kind, 2);
    // The record was cleared in SetUp, so at least 1 means that an index was really set.
    EXPECT_GE(fmc2_.Alternate.IndexA, 1);
}

TEST_F(SaveRestoreTest, NamingCountersAreKeptWithinTheirRange) {
    // 25 is held to 19 and -3 to 0, while 7 lies within the range and is kept. The remaining
    // counters have no line.
    WriteText("[FMGS_ACT]\nLL_INDEX = 25\nPBD_INDEX = -3\nPDX_INDEX = 7\nWPTS = 0\n");
    // Starting from 4 shows that an absent line sets its counter to 0 and does not leave it alone.
    CMcduBasePage::SetWaypointCounters({4, 4, 4, 4, 4});
    Restore();
    const WaypointCounters& c = CMcduBasePage::GetWaypointCounters();
    EXPECT_EQ(c.LatLong, 19);
    EXPECT_EQ(c.PlaceBearingDistance, 0);
    EXPECT_EQ(c.PlaceDistanceCrossing, 7);
    EXPECT_EQ(c.PlaceDistance, 0) << "absent reads as 0";
    EXPECT_EQ(c.Fifth, 0);
}

TEST_F(SaveRestoreTest, NothingHappensWithoutAFile) {
    // Storing to a null file must simply return.
    route.StoreFlightPlan(nullptr);
    const int count = restored_.GetNumberOfWayPoints();
    restored_.RestoreFlightPlan((dir_.Path() + "/missing.ktf").c_str(), "FMGS_ACT");
    EXPECT_EQ(restored_.GetNumberOfWayPoints(), count);
    EXPECT_EQ(fmc2_.PlanRestored, 0);
}

}  // namespace

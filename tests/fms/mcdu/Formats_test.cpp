// Data formats, line builders and the route and airport services of the base
// page on the sample navigation data.
#include <gtest/gtest.h>

#include <string>

#include "AirportManager.h"
#include "McduFixture.h"
#include "NavGeogFcns.h"
#include "RunwayManager.h"

namespace {
using mcdutest::Cells;
using mcdutest::McduPageTest;

// Each test calls the page's own methods through page_ and reads back what they drew, so no key
// press is involved in these checks. Results come from four places: return values, the screen
// cells, the shared data_ block, and the message, help text and state a refused entry leaves
// behind.
class FormatsTest : public McduPageTest {
protected:
    std::string Label(int row) { return Cells(Screen().labelLines[row]); }
    std::string DataRow(int row) { return Cells(Screen().dataLines[row]); }
    // Writes the pair as if it had been entered, then splits it before checking it. Tests can call
    // this repeatedly, and the page compares the new pair with the previous one.
    void FromTo(const char* pair) {
        CopyText(data_->FromTo.Text, pair, 25);
        data_->FromTo.Valid = 1;
        page_.SplitFromTo();
        page_.CheckFromTo();
    }
};

TEST_F(FormatsTest, AltitudesTurnIntoFlightLevelsAboveTheTransition) {
    // 1219.2 m is exactly 4,000 ft, equal to the transition, and still reads as feet; 1220.0 m is
    // just above and becomes FL040. The switch therefore needs an altitude strictly above the
    // transition. Feet are padded to five characters, so zero is four blanks and a 0.
    struct Case {
        double metres, transition;
        const char* text;
    } cases[] = {{1219.2, 1219.2, " 4000"}, {1220.0, 1219.2, "FL040"}, {152.4, 1219.2, "  500"},
                 {0.0, 1219.2, "    0"},   {10668.0, 1524.0, "FL350"}};
    for (const Case& c : cases) {
        char text[16];
        CMcduBasePage::FormatAltitudeOrFl(text, sizeof text, c.metres, c.transition);
        EXPECT_STREQ(text, c.text) << c.metres;
    }
    // The last digit is cut to zero, not rounded: 12345 gives 12340 and 5 gives 0. Values too
    // large for five digits stop at 99990.
    struct Digits {
        double feet;
        const char* text;
    } digits[] = {{123456, "99990"}, {12345, "12340"}, {5, "    0"}, {99999, "99990"}};
    for (const Digits& d : digits) {
        char text[8];
        CMcduBasePage::FormatAltitudeDigits(text, sizeof text, d.feet);
        EXPECT_STREQ(text, d.text) << d.feet;
    }
    EXPECT_STREQ(page_.FormatSpeedMach(0.78, 8000.0), ".78");
    // The speed goes in as metres per second and comes out in knots: 128.6 m/s is 249.98 kt, shown
    // as 250.
    EXPECT_STREQ(page_.FormatSpeedMach(128.6, 0.0), "250");
}

TEST_F(FormatsTest, RouteTextsAreLaidOutFourItemsALine) {
    // The ROUTE= prefix and everything after the line break are dropped. Nine items remain, so
    // four to a line makes three lines, the last holding END alone. Each item is right-aligned in
    // six columns, which fills the 24-column screen.
    EXPECT_EQ(page_.BuildRouteLines("ROUTE=EGLL|CPT|UL9|STU|UL9|BAKUR|UN14|EHAM|END\nJUNK"), 3);
    EXPECT_STREQ(page_.GetRouteLine(0), "  EGLL   CPT   UL9   STU");
    EXPECT_STREQ(page_.GetRouteLine(2), "   END");
    std::string many;
    for (int i = 0; i < 100; ++i) many += "W" + std::to_string(i) + "|";
    // A hundred items would need 25 lines, but the builder stops at 20. Empty items between
    // separators count for nothing.
    EXPECT_EQ(page_.BuildRouteLines(many.c_str()), 20);
    EXPECT_EQ(page_.BuildRouteLines("||||"), 0);
    page_.BuildRouteLines("A|B|C|D|E|F|G|H|I|J|K|L");
    EXPECT_EQ(page_.ShowRouteLines(1, 3, 0), 3);
    EXPECT_EQ(DataRow(1).substr(0, 6), "     A");
    EXPECT_EQ(Label(2).substr(0, 6), "     E");
    EXPECT_EQ(DataRow(2).substr(0, 6), "     I");
}

TEST_F(FormatsTest, FromToFindsBothAirportsOrNamesTheUnknownOne) {
    FromTo("EGLL/EHAM");
    AirportRecord egll{}, eham{};
    ASSERT_TRUE(airports_.GetAirportInfo("EGLL", &egll));
    ASSERT_TRUE(airports_.GetAirportInfo("EHAM", &eham));
    // LonLat takes the longitude first, unlike the usual latitude and longitude order; swapping
    // them would give a wrong distance without a compile error.
    const LonLat a{egll.longitude, egll.latitude}, b{eham.longitude, eham.latitude};
    EXPECT_DOUBLE_EQ(data_->OriginDestinationDistance, GetGreatCircleDistance2(&a, &b));
    EXPECT_GT(data_->OriginDestinationDistance, 350000.0);
    EXPECT_EQ(data_->RouteOctant, 2);
    EXPECT_EQ(data_->OriginDestinationValid, 1);
    EXPECT_DOUBLE_EQ(data_->RefLatitude.Value, egll.latitude);
    EXPECT_EQ(Message(), "");
    // An unknown origin: its message, the upper right lamp, CO RTE cleared.
    data_->CoRoute.Valid = 1;
    FromTo("ZZZZ/EHAM");
    EXPECT_EQ(Message(), "ZZZZ NOT IN DATA BASE");
    EXPECT_EQ(Screen().rightLampCode, 1);
    EXPECT_EQ(data_->CoRoute.Valid, 0);
    // The same pair again does nothing.
    ClearVerdict();
    // The message was cleared just before, so an empty one here shows that the check did not run
    // again for an unchanged pair.
    FromTo("ZZZZ/EHAM");
    EXPECT_EQ(Message(), "");
}

TEST_F(FormatsTest, NavaidsAndRunwaysOfTheDataBase) {
    page_.SetScratchPad("LON");
    EXPECT_TRUE(page_.CheckNavaidEntry(page_.GetScratchPadEntry()));
    page_.SetScratchPad("QQQ");
    EXPECT_FALSE(page_.CheckNavaidEntry(page_.GetScratchPadEntry()));
    EXPECT_EQ(Message(), "QQQ NOT IN DATA BASE");
    EXPECT_EQ(State(), 1);

    RunwayManager runways;
    RunwayRecord runway{};
    // The search key is the airport ident joined directly to the runway name. The assertion stops
    // the test before an unfilled record is drawn.
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27L"), &runway));
    EXPECT_STREQ(page_.ShowNavaidLine(runway, "ILS27L", 1), "ILS27L");
    EXPECT_EQ(DataRow(1).substr(0, 7), "{ILS27L");
    // Colours step in fours with size bits below: 6 is green 4 plus 2, and 22 is cyan 20 plus 2.
    // Cell 0 holds the bracket, so cell 1 is the first letter of the name.
    EXPECT_EQ(Screen().dataLines[1][1].attribute, 6) << "green while selected";
    EXPECT_EQ(Label(2).substr(9, 11), " ILL/109.50");
    page_.ShowNavaidLine(runway, "ILS09R", 1);
    EXPECT_EQ(Screen().dataLines[1][1].attribute, 22) << "cyan otherwise";
}

TEST_F(FormatsTest, LatitudesAndLongitudesOfZeroAreSouthAndWest) {
    page_.ShowLatitude(0, 0, 4, 0.0, true);
    page_.ShowLongitude(1, 0, 4, 0.0, true);
    // The fraction 0.508333 times 60 gives the 30.5 minutes. Only values above zero get N or E,
    // which is why exact zeros read S and W.
    page_.ShowLatitude(2, 0, 4, 51.50833333333333, true);
    page_.ShowLongitude(3, 10, 4, 0.0, false);
    EXPECT_EQ(DataRow(0).substr(0, 8), "00^00.0S");
    EXPECT_EQ(DataRow(1).substr(0, 9), "000^00.0W");
    EXPECT_EQ(DataRow(2).substr(0, 8), "51^30.5N");
    EXPECT_EQ(Screen().dataLines[2][3].attribute, 4) << "minutes small";
    EXPECT_EQ(DataRow(3).substr(10, 9), "---^--.--");
}

TEST_F(FormatsTest, CrossingEntriesAreCheckedBeforeThePlan) {
    struct Case {
        const char* entry;
        const char* message;
        const char* help;
    } cases[] = {{"45/5/3", "FORMAT ERROR", "Expected an Entry of [N,S,E,W]XXX/Y/Z"},
                 {"E185/5/3", "ENTRY OUT OF RANGE", "Longitude limited to +/- 180"},
                 {"N95/5/3", "ENTRY OUT OF RANGE", "Latitude limited to +/- 90"},
                 {"N45/0/3", "ENTRY OUT OF RANGE", "Xing Step size between 1 and 20 degrees"},
                 {"N45/21/3", "ENTRY OUT OF RANGE", "Xing Step size between 1 and 20 degrees"},
                 {"N45/5/21", "ENTRY OUT OF RANGE", "limited to 20 in this Aid"},
                 {"N45/5", "FORMAT ERROR", "Expected an Entry of"}};
    for (const Case& c : cases) {
        // Each entry breaks one rule, and the previous verdict is cleared so that a leftover
        // message cannot satisfy the next case.
        ClearVerdict();
        EXPECT_FALSE(page_.CreateCrossingWaypoints(c.entry)) << c.entry;
        EXPECT_EQ(Message(), c.message) << c.entry;
        EXPECT_NE(Help().find(c.help), std::string::npos) << c.entry << ": " << Help();
    }
    // A valid entry without a plan creates nothing.
    ClearVerdict();
    EXPECT_FALSE(page_.CreateCrossingWaypoints("N45/5/3"));
    EXPECT_EQ(Message(), "NO WAYPOINTS CREATED");
    EXPECT_EQ(State(), 2);
}

TEST_F(FormatsTest, CruiseEntriesAndWaypointCounters) {
    // A temperature without a sign is taken as negative, so 15 is stored as -15, and the missing
    // level leaves that field invalid.
    page_.ParseCrzFlTemp("/15");
    EXPECT_EQ(data_->CruiseTemp.Value, -15);
    EXPECT_EQ(data_->CruiseFlightLevelText.Valid, 0);
    page_.ParseCrzFlTemp("FL350/-25");
    EXPECT_EQ(data_->CruiseTemp.Value, -25);
    EXPECT_STREQ(data_->CruiseFlightLevelText.Text, "FL350");
    EXPECT_EQ(data_->CrzFlEntryState, 100);
    // The two halves are judged separately: the level is refused while 99 is still stored as -99.
    page_.ParseCrzFlTemp("FL500/99");
    EXPECT_STREQ(data_->CruiseFlightLevelText.Text, "FL350") << "a refused level stays";
    EXPECT_EQ(data_->CruiseTemp.Value, -99);

    // The counters are static, so they do not belong to one page object. Each request advances its
    // counter before returning it, so 3 yields 4 and 19 yields 20, and the order of the calls
    // below matters.
    CMcduBasePage::SetWaypointCounters({25, 3, -4, 19, 0});
    EXPECT_EQ(CMcduBasePage::GetWaypointCounters().LatLong, 19);
    EXPECT_EQ(CMcduBasePage::GetWaypointCounters().PlaceDistanceCrossing, 0);
    EXPECT_EQ(CMcduBasePage::NextWaypointNumber(4), 20);
    EXPECT_EQ(CMcduBasePage::NextWaypointNumber(4), 0) << "past 20";
    EXPECT_EQ(CMcduBasePage::NextWaypointNumber(2), 0);
    EXPECT_EQ(CMcduBasePage::NextWaypointNumber(1), 4);
    // The reset zeroes the counter, hence the next number is 1.
    page_.ResetPage();
    EXPECT_EQ(CMcduBasePage::NextWaypointNumber(1), 1);
}

TEST_F(FormatsTest, WeightFuelAndSpeedFields) {
    page_.ShowZfw(1, 0);
    EXPECT_EQ(DataRow(1).substr(0, 5), "@@@.@");
    EXPECT_EQ(Screen().dataLines[1][0].attribute, 26);
    data_->Zfw = DoubleEntry{1, 0, 150.04};
    page_.ShowZfw(1, 0);
    EXPECT_EQ(DataRow(1).substr(0, 6), " 150.0");
    // The fuel is shown in thousands with one decimal, 5000.0 as 5.0, while the missing time keeps
    // its dashes.
    data_->AlternateFuel = FuelTimeEntry{5000.0, 1, 0, 0};
    page_.ShowAlternateFuelTime(2);
    EXPECT_EQ(DataRow(2).substr(0, 11), "  5.0./----");
    EXPECT_EQ(Screen().dataLines[2][2].attribute, 22) << "cyan, entered by the crew";
    EXPECT_EQ(Screen().dataLines[2][6].attribute, 16) << "no time: white";
    data_->CharacteristicSpeeds[0][0] = 0.0;
    // Digits are put there first so that the blanks prove a zero speed erases the field rather
    // than leaving it untouched.
    page_.Write(0, 9, "999", 4, true);
    page_.ShowSpeedColumn1(0);
    EXPECT_EQ(DataRow(0).substr(9, 3), "   ");
    data_->CharacteristicSpeeds[0][0] = 128.6;
    page_.ShowSpeedColumn1(0);
    EXPECT_EQ(DataRow(0).substr(9, 3), "250");
    // A secondary-plan page shows cyan brackets, never amber boxes.
    data_->Zfw.Valid = 0;
    page_.SetSecondary();
    page_.ShowZfw(3, 0);
    EXPECT_EQ(DataRow(3).substr(0, 5), "[   ]");
    EXPECT_EQ(Screen().dataLines[3][0].attribute, 22);
}

TEST_F(FormatsTest, ProcedureSelectionsClearWhatDependsOnThem) {
    ASSERT_TRUE(page_.SelectProcedureList(1));
    EXPECT_FALSE(page_.SelectProcedureList(2));
    ASSERT_TRUE(page_.SelectProcedureList(1));
    page_.ClearProcedureSelection(1);
    ProcedureSelectionEntry* e = page_.GetSelectionRecord()->Entries;
    EXPECT_EQ(e[1].KindCode, 3);
    // The entries are filled by hand: 0 is the runway, 2 the SID and 3 its transition. Choosing
    // another runway must empty the other two, since they depend on it.
    page_.MarkProcedureName("27L", e[0]);
    page_.MarkProcedureName("CPT3F", e[2]);
    page_.MarkProcedureName("CPT", e[3]);
    page_.ChangeProcedureSelection(1, e[2], "CPT3F");
    EXPECT_EQ(e[2].Temporary, 0) << "the same SID again changes nothing";
    // Blanks in the listed name are ignored in the comparison.
    EXPECT_TRUE(CMcduBasePage::IsProcedureSelected(e[2], "CPT 3F"));
    page_.ChangeProcedureSelection(1, e[0], "09R");
    EXPECT_STREQ(e[0].Name, "09R");
    EXPECT_EQ(e[0].Temporary, 1);
    EXPECT_STREQ(e[2].Name, "");
    EXPECT_STREQ(e[3].Name, "");
    // Temporary alone is yellow, selected wins with green, and an entry with neither is cyan.
    EXPECT_EQ(CMcduBasePage::ProcedureColour(e[0]), 8);
    e[0].Selected = 1;
    EXPECT_EQ(CMcduBasePage::ProcedureColour(e[0]), 4) << "temporary and selected";
    EXPECT_EQ(CMcduBasePage::ProcedureColour(e[2]), 20);
    // A restored arrival: runway, STAR, transition and via, all selected.
    const char texts[5][7] = {"27", "LAM3A", "-", "LAM", "BNN"};
    // The stored order differs from the entry order: the via is the fifth text but entry 1, the
    // STAR the second text but entry 2, and the transition the fourth text but entry 3. The dash
    // in the third text reaches none of the four.
    std::memcpy(data_->ArrivalTexts, texts, sizeof texts);
    data_->ArrivalExist = 1;
    page_.LoadStoredProcedureNames(0);
    ProcedureSelectionEntry* a = page_.GetSelectionRecord()->Entries;
    EXPECT_STREQ(a[0].Name, "27");
    EXPECT_STREQ(a[1].Name, "BNN");
    EXPECT_STREQ(a[2].Name, "LAM3A");
    EXPECT_STREQ(a[3].Name, "LAM");
    EXPECT_EQ(a[1].Selected, 1);
}

TEST_F(FormatsTest, ListsScrollWithinTheirWindow) {
    page_.SetListScroll(14, 0, 4, 6);
    EXPECT_EQ(CMcduBasePage::GetListWindow(0).FirstLine, 0) << "a short list does not move";
    EXPECT_EQ(CMcduBasePage::GetListWindow(0).Lines[5], 5);
    // Key 14 moves the list down. Ten lines in a window of six allow a first line of at most 10 -
    // 6 = 4, so the extra presses have no effect; key 13 likewise stops at 0.
    for (int i = 0; i < 8; ++i) page_.SetListScroll(14, 0, 10, 6);
    EXPECT_EQ(CMcduBasePage::GetListWindow(0).FirstLine, 4);
    EXPECT_EQ(Screen().moreLinesFlag, 1);
    for (int i = 0; i < 8; ++i) page_.SetListScroll(13, 0, 10, 6);
    EXPECT_EQ(CMcduBasePage::GetListWindow(0).FirstLine, 0);
    // Unlike the window scroll, this one wraps: moving up from 0 lands on the limit, 4.
    EXPECT_EQ(page_.ScrollListWrap(13, 0, 4), 4);
    page_.ResetListScroll();
    EXPECT_EQ(CMcduBasePage::GetListScrollPosition(0), 0);
    EXPECT_EQ(Screen().moreLinesFlag, 0);
}

}  // namespace

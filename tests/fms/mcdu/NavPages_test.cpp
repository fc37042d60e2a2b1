// The navigation pages on the real flight-management object and page manager
// with the sample navigation data: the DUPLICATE NAMES choice, RADIO NAV
// navaids and ILS, PROG bearing and distance, position update and accuracy,
// REPORT after a sequencing, GPS MONITOR, RTA and its days, the equi-time
// point references and the airway insertion; each against the screen block,
// the flight-management record and the plan.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "CAirwaysPage.h"
#include "CChooseNavAidPage.h"
#include "CRtaPage.h"
#include "CWayPoint.h"
#include "FlightPlanRig.h"
#include "FmsTargetBlock.h"
#include "LogFileClass.h"
#include "NavAid.h"
#include "WayPointManager.h"

namespace {
using fplantest::FlightPlanRig;

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadius = 6378137.0;
constexpr double kMetresPerNm = 1851.60413505;

// The font size is one bit of the attribute, separate from the colour, so the tests can ask for it
// on its own.
bool Large(const McduCell& c) { return (c.attribute & mcducolour::kLargeFont) != 0; }

// The debug log of this process, written from the first call on.
std::string LogSoFar() {
    // Both statics are made on the first call and live until the process ends; the log, built
    // second, is destroyed before the folder that holds it. Every call returns the whole file so
    // far, so a test notes the length before an action and cuts there afterwards to see just the
    // new lines. Without an open log the text is empty.
    static testsupport::TempDir folder;
    static LogFileClass log(folder.File("navpages.log").c_str());
    LogFileClass::Enable(true);
    return LogFileClass::IsLogOpen() ? testsupport::ReadFile(LogFileClass::GetLogFileName()) : std::string();
}

// Haversine distance on the plan's sphere, metres.
double SphereDistance(double lat1, double lon1, double lat2, double lon2) {
    // The result is independent of the page's own arithmetic. One degree of latitude gives
    // 111319.5 m, which is 60.12 of the miles used here.
    const double r = kPi / 180.0;
    const double a = std::pow(std::sin((lat2 - lat1) * r / 2), 2) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2.0 * kEarthRadius * std::asin(std::sqrt(a));
}

class NavPages : public FlightPlanRig {
protected:
    void SetUp() override {
        FlightPlanRig::SetUp();
        // These bytes are written after the base SetUp so that its preparation of the block cannot
        // overwrite them.
        Bytes()[52668] = Bytes()[52669] = 0;  // no NAV back-up
    }
    void ClearVerdict() {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Data().ScratchPadState[0] = 0;
        std::memset(help_, 0, sizeof help_);
        // The record's HelpText is pointed at this fixture's buffer here, so a test that reads
        // help_ has to call ClearVerdict() first. The pointer is set again on each call; the
        // buffer is emptied so that an old text cannot satisfy a later check.
        Data().HelpText = help_;
    }
    void Page(int functionKey) {
        // The function key takes one update for the press and one for the release; two more let
        // the new page draw itself before its cells are read.
        Function(0, functionKey);
        Step(2);
    }
    void RadNav() { Page(7); }
    void Prog() { Page(2); }
    std::vector<std::string> Idents() {
        std::vector<std::string> v;
        // The index in the result is the plan slot, with the FROM entry at 0.
        for (int i = 0; i < Plan().GetNumberOfWayPoints(); ++i) v.push_back(Ident(i));
        return v;
    }
    NavAid Record(int index) {
        // The record starts zeroed, so an index for which nothing is filled in reads as latitude
        // 0.0. The scrolling test uses that to pass over such entries.
        NavAid r{};
        Plan().GetWayPointManager().GetWayPointInfo(index, &r);
        return r;
    }
    char help_[501] = {};
};

// ---- DUPLICATE NAMES ------------------------------------------------------------------------------

TEST_F(NavPages, TwoVorsOfOneIdentAreListedNearestFirstWithoutScrollAndTheChoiceIsStored) {
    FlyAt(51.47, -0.45, 45.0f);  // EGLL
    RadNav();
    Key(1, "VES");
    SaveScreen("duplicate-names-ves");
    ASSERT_NE(Title().find("DUPLICATE NAMES"), std::string::npos) << Title();
    EXPECT_EQ(Label(0).substr(5), "NM  LAT/LONG  FREQ ");
    EXPECT_EQ(Label(0).substr(0, 5), "  399");  // VESTA, NM from EGLL
    // VESTA (55 N, Denmark) is nearer London than ASTURIAS (43 N, Spain).
    EXPECT_EQ(Data(0), "VES     55N/008E  116.60");
    EXPECT_EQ(Data(1), "VES     43N/006W  112.40");
    for (int row = 2; row < 5; ++row) EXPECT_EQ(Data(row), std::string(24, ' ')) << row;
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    // The down arrow does not scroll a list of two.
    Key(14);
    EXPECT_EQ(Data(0).substr(8, 4), "55N/");
    Key(1);
    Step(2);
    EXPECT_NE(Title().find("RADIO NAV"), std::string::npos) << Title();
    EXPECT_STREQ(Data().RadNav[0].Ident, "VES");
    EXPECT_NEAR(Data().RadNav[0].Frequency, 116.60, 1e-9);
    EXPECT_EQ(Data().RadNav[0].Manual, 1);
    EXPECT_EQ(Data(0).substr(0, 11), "VES /116.60");
    EXPECT_EQ(DataColours(0).substr(0, 11), "ccc ccccccc");
    // Cell 5 is the first digit of the frequency, right behind the slash.
    EXPECT_TRUE(Large(Shown().dataLines[0][5]));
}

TEST_F(NavPages, ThreeNdbsOfOneIdentOnAdfOneAndReturnCancels) {
    RadNav();
    Key(5, "KD");
    ASSERT_NE(Title().find("DUPLICATE NAMES"), std::string::npos) << Title();
    int shown = 0;
    for (int row = 0; row < 5; ++row)
        if (Data(row).substr(0, 2) == "KD") ++shown;
    // Five rows can show candidates; three must be filled and the fourth blank.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Data(3), std::string(24, ' '));
    Key(6);  // RETURN
    Step(2);
    EXPECT_NE(Title().find("RADIO NAV"), std::string::npos) << Title();
    // Entries 0 and 1 of RadNav are the two VORs and entry 2 is ADF 1. RETURN must leave it unset
    // although the ident had already been typed.
    EXPECT_EQ(Data().RadNav[2].Set, 0);
}

TEST_F(NavPages, ALongListScrollsUntilItsLastCandidateIsOnTheFifthRow) {
    // The test drives its own page object directly, without the page manager, but binds it to side
    // 0 of the same block so that the usual screen helpers read its output.
    CChooseNavAidPage page;
    WayPointManager& navAids = Plan().GetWayPointManager();
    ASSERT_TRUE(page.Initialise(Bytes(), 0, &Data(), &navAids));
    // Five rows are visible, so the furthest first row is count - 5, and 0 for short lists: 8
    // candidates stop at 3, where rows 0 to 4 show candidates 3 to 7.
    struct Case {
        int count;
        int lastFirst;
    } cases[] = {{8, 3}, {5, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::int32_t candidates[CChooseNavAidPage::kCandidates];
        // The candidate list ends at the first -1, so the whole array is preset and the loop below
        // overwrites just the first count entries with records that have a position.
        for (std::int32_t& x : candidates) x = -1;
        for (int i = 0, found = 0; found < c.count && i < 200; ++i)
            if (Record(i).latitude != 0.0) candidates[found++] = i;
        page.ResetScroll();
        page.SetReference(51.47, -0.45);
        // Twelve presses are more than any of the lists needs, so the scroll must stop at its
        // limit by itself. An arrow is neither a choice nor a cancellation, hence kNone.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(page.Process(14, &navAids, candidates), CChooseNavAidPage::kNone);
        EXPECT_EQ(page.GetFirstShown(), c.lastFirst);
        // Row 0 is always a candidate, the last one is on the last filled row.
        EXPECT_NE(Data(0).substr(0, 3), "   ");
        // With 2 candidates the last filled row is 1 and row 2 must be blank; with 5 or 8 the last
        // candidate is on row 4 and there is no row below it to check.
        const int lastRow = c.count < 5 ? c.count - 1 : 4;
        EXPECT_NE(Data(lastRow).substr(8, 4), "    ");
        if (lastRow < 4) { EXPECT_EQ(Data(lastRow + 1), std::string(24, ' ')); }
        for (int i = 0; i < 12; ++i) page.Process(13, &navAids, candidates);
        EXPECT_EQ(page.GetFirstShown(), 0);
        EXPECT_EQ(page.Process(6, &navAids, candidates), CChooseNavAidPage::kCancelled);
    }
}

// ---- RADIO NAV courses ----------------------------------------------------------------------------

// The VOR courses (2L, 2R) and the ILS course (4L): digits from 1 to 359 are
// taken; a letter gives FORMAT ERROR; 0 and 360 leave the course without a message.
TEST_F(NavPages, CoursesTakeDigitsAndRefuseALetterWithFormatError) {
    RadNav();
    struct Case {
        int key;
        const char* text;
        const char* message;
        int course;
    } cases[] = {
        {2, "123", "", 123},   {2, "12A", "FORMAT ERROR", 45},  {2, "0", "", 45},  {2, "360", "", 45},
        {8, "359", "", 359},   {8, "C90", "FORMAT ERROR", 45},  {4, "271", "", 271}, {4, "27R", "FORMAT ERROR", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.key));
        // All three courses start at 45 in each case. An entry that is refused or ignored is
        // recognised by the 45 still being there.
        Data().RadNav[0].Course = Data().RadNav[1].Course = 45;
        Data().Ils.IlsCourse = 45;
        ClearVerdict();
        Key(c.key, c.text);
        EXPECT_EQ(Message(), c.message);
        const int course = c.key == 2 ? Data().RadNav[0].Course : c.key == 8 ? Data().RadNav[1].Course : Data().Ils.IlsCourse;
        EXPECT_EQ(course, c.course);
    }
}

// ---- RADIO NAV ILS --------------------------------------------------------------------------------

TEST_F(NavPages, IlsEntriesAtTheOrigin) {
    Input().fmgsPhase = 1;
    FlyAt(51.47, -0.45, 270.0f);
    Input().fmgsPhase = 1;
    // The origin is EGLL and the aircraft stands there, so the entries below are resolved against
    // the runways of that airport.
    CopyText(Data().Origin, "EGLL", sizeof Data().Origin);
    RadNav();
    struct Case {
        const char* text;
        const char* message;
        const char* ident;
        bool runwayOfEgll;
    } cases[] = {
        {"ILL/109.50", "", "ILL", true},
        {"ILL/110.30", "DBASE ERROR ILL 110.30", nullptr, false},
        {"/109.50", "", nullptr, true},
        {"ILLXX", "FORMAT ERROR", nullptr, false},
        {"ILL/99.0", "ENTRY OUT OF RANGE", nullptr, false},
        {"IXYZ", "IXYZ NOT IN DBASE", nullptr, false},
        {"I-L/109.50", "FORMAT ERROR", nullptr, false},
        {"ILL/109/50", "FORMAT ERROR", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Data().Ils = IlsTuning{};
        // The runway index starts at -1, so the index read back below has to come from the entry
        // itself.
        Data().Ils.IlsMInd = -1;
        ClearVerdict();
        Key(3, c.text);
        EXPECT_EQ(Message(), c.message);
        // An entry is stored exactly when it gives no message.
        EXPECT_EQ(Data().Ils.IlsSet != 0, c.message[0] == '\0');
        if (c.ident) { EXPECT_STREQ(Data().Ils.IlsIdent, c.ident); }
        if (!c.runwayOfEgll) continue;
        RunwayRecord runway{};
        ASSERT_TRUE(fmc_->Mcdu(0).GetRadNavPage().IsBound());
        // This manager reads no database of its own: the runway table is shared by the whole
        // process and was loaded by the rig.
        RunwayManager runways;
        ASSERT_TRUE(runways.GetRunwayRecord(Data().Ils.IlsMInd, &runway));
        EXPECT_STREQ(runway.airport, "EGLL");
        // 109.50 serves both ends of this runway, so either is accepted here; the case with the
        // ident is narrowed to 27L below.
        EXPECT_TRUE(std::string(runway.runway) == "27L" || std::string(runway.runway) == "09R") << runway.runway;
        EXPECT_NEAR(Data().Ils.IlsFrequency, 109.50, 1e-9);
        if (std::string(c.text) == "ILL/109.50") {
            EXPECT_STREQ(runway.runway, "27L");
            // Magnetic: the true heading of 269.7 with the local variation.
            EXPECT_GE(Data().Ils.IlsCourse, 265);
            EXPECT_LE(Data().Ils.IlsCourse, 275);
            EXPECT_EQ(Data(2).substr(0, 11), "ILL /109.50");
        }
    }
    // A frequency with no runway near the aircraft is tuned by hand.
    FlyAt(10.0, 100.0, 0.0f);
    Step(2);
    Data().Ils = IlsTuning{};
    ClearVerdict();
    Key(3, "/109.50");
    EXPECT_EQ(Message(), "109.50 NOT IN DBASE");
}

// ---- PROG -------------------------------------------------------------------------------------------

TEST_F(NavPages, ProgBearingAndDistanceFollowTheAircraftAndClrResetsThem) {
    Prog();
    ASSERT_EQ(PageId(), 4);
    EXPECT_EQ(Data(3).substr(0, 11), " --- / ----");
    EXPECT_EQ(Data(3).substr(16, 7), "[     ]");
    Key(10, "LON");
    SaveScreen("prog-brg-dist");
    // The count of 1 makes sure that LON is a single entry; otherwise the page would open the name
    // choice instead of taking the ident. Its record then supplies the position for the expected
    // distance.
    const NavAid lon = [&] {
        int list[4];
        EXPECT_EQ(Plan().GetWayPointManager().CountWayPoints("LON", list, 4), 1);
        return Record(list[0]);
    }();
    // Both positions lie north of LON: about 3.8 NM for the first and 42.9 NM for the second.
    // Moving the aircraft without a new entry shows that the line is computed again on each
    // update.
    for (double latitude : {51.55, 52.20}) {
        FlyAt(latitude, -0.45, 45.0f);
        Step(2);
        const double nm = SphereDistance(latitude, -0.45, lon.latitude, lon.longitude) / kMetresPerNm;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%5.1f", nm);
        const std::string line = Data(3);
        ASSERT_NE(line.find('/'), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.find('/') + 1, 5), expected) << line;
        EXPECT_EQ(line.substr(17, 3), "LON");
        EXPECT_EQ(DataColours(3).substr(17, 3), "ggg");
        // South of the aircraft.
        const int bearing = std::stoi(line.substr(3, line.find('/') - 3));
        // LON lies slightly west of the aircraft as well, so the true bearing from the nearer
        // position is about 189. The margin of 15 covers this and the magnetic variation.
        EXPECT_NEAR(bearing, 180, 15) << line;
    }
    // In descent: the levels give way to dashes and the VDEV, rounded to 50 ft.
    Input().fmgsPhase = 5;
    Step(2);
    Data().DescentMonitor.Valid = 1;
    // The deviation is stored in metres. 160 ft is 3.2 steps of 50 ft, which rounds to 3 steps and
    // shows as 150.
    Data().DescentMonitor.Deviation = 160.0 * 0.3048;
    Prog();
    SaveScreen("prog-descent");
    EXPECT_EQ(Data(0).substr(2, 13), "----    -----");
    EXPECT_EQ(Data(1).substr(10, 5), "VDEV ");
    // Prog() runs several updates, during which the monitor may be computed anew. The expected
    // figure is therefore taken from the record as it now stands, and the check is made just while
    // it is valid.
    if (Data().DescentMonitor.Valid) {
        EXPECT_NEAR(std::stoi(Data(1).substr(16, 4)), std::lround(Data().DescentMonitor.Deviation / 0.3048 / 50.0) * 50,
                    0.5)
            << Data(1);
    }
    EXPECT_EQ(Label(2), std::string(24, ' ')) << "no UPDATE AT in descent";
    Key(10, "CLR");
    EXPECT_EQ(Data(3).substr(0, 11), " --- / ----");
    EXPECT_EQ(Data(3).substr(16, 7), "[     ]");
    ClearVerdict();
    Key(10, "QQQ");
    EXPECT_EQ(Message(), "QQQ NOT IN DATA BASE");
}

TEST_F(NavPages, ProgUpdateAtRequestsTheAlignmentAndRequiredAccuracyIsChecked) {
    Prog();
    EXPECT_EQ(Label(2).substr(0, 12), "   UPDATE AT");
    Key(3, "LON");
    EXPECT_EQ(Label(2).substr(0, 20), "   CONFIRM UPDATE AT");
    // The position shows degrees and minutes: 51.487222 is 51 degrees 29.2 minutes and 0.466667 is
    // 28.0 minutes.
    EXPECT_EQ(Data(2), "5129.2N/00028.0W LON*   ");
    // Typing the place just proposes the update. The request is made when 3R confirms it, after
    // which the field returns to its first state.
    EXPECT_EQ(Data().AlignIrsRequest, 0);
    Key(9);
    EXPECT_NEAR(Data().RefLatitude.Value, 51.487222, 1e-5);
    EXPECT_NEAR(Data().RefLongitude.Value, -0.466667, 1e-5);
    EXPECT_EQ(Data().AlignIrsRequest, 1);
    EXPECT_EQ(Label(2).substr(0, 12), "   UPDATE AT");
    struct Case {
        const char* text;
        const char* message;
        bool stored;
    } cases[] = {{"0.05", "OUT OF RANGE", false}, {"99.5", "OUT OF RANGE", false},
                 {"1.A", "FORMAT ERROR", false},  {"99.0", "", true}, {"0.1", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag is cleared for each case so that a value stored earlier cannot pass for this
        // one. Both limits are accepted, 0.1 and 99.0.
        Data().RnpEntered = 0;
        ClearVerdict();
        Key(6, c.text);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Data().RnpEntered != 0, c.stored);
        if (c.stored) { EXPECT_NEAR(Data().Rnp, std::atof(c.text), 1e-9); }
    }
    // This reads what the last case of the table stored, so 0.1 has to stay at the end.
    EXPECT_EQ(Data(5).substr(0, 3), "0.1");
    EXPECT_TRUE(Large(Shown().dataLines[5][0]));
}

// ---- REPORT and GPS MONITOR ---------------------------------------------------------------------------

TEST_F(NavPages, ReportShowsTheOverflownWaypointWithTheWindFromWhereItBlows) {
    BuildPlan({"BPK", "TOTRI", "MATCH"});
    Prog();
    Key(2);  // REPORT
    Step(2);
    ASSERT_EQ(PageId(), 47);
    // Nothing has been overflown yet, so the first row is blank and the wind field shows just its
    // slash.
    EXPECT_EQ(Data(0), std::string(24, ' '));
    EXPECT_EQ(Data(3), "           /            ");
    // The input gives the direction the wind blows to, and the report turns it round: 90 becomes
    // 270. The speed is given in m/s, so 20 kt is divided by 1.94384.
    Input().windDirection = 90.0f;
    Input().windSpeed = 20.0f / 1.94384f;
    Input().outsideAirTemperature = -12.0f;
    // Fuel is in kilograms and is reported in tonnes: 45300 reads 45.3.
    Input().totalFuelQuantity = 45300.0f;
    Input().clockTime = 1700000000u;  // 22:13:20 UTC
    // The new inputs get two updates before the waypoint is sequenced, because the report keeps
    // the values that hold at that moment.
    Step(2);
    // Sequencing BPK fills the overflown row and moves TOTRI and MATCH into the two rows after it.
    Plan().ConsumeWaypoint();
    Step(2);
    SaveScreen("report-after-bpk");
    EXPECT_EQ(Data(0).substr(0, 3), "BPK");
    EXPECT_EQ(Data(0).substr(12, 5), "22:13");
    EXPECT_EQ(Data(3).substr(0, 4), " -12");
    EXPECT_EQ(Data(3).substr(8, 7), "270/ 20");
    EXPECT_EQ(Data(3).substr(20, 4), "45.3");  // ten tonnes and more fit too
    EXPECT_EQ(Data(1).substr(0, 5), "TOTRI");
    EXPECT_EQ(Data(2).substr(0, 5), "MATCH");
}

TEST_F(NavPages, GpsMonitorShowsEachReceiverWhileValid) {
    Input().gps1Valid = 1;
    Input().gps2Valid = 0;
    Input().navigationValid = 1;
    // A track of -90 has to be shown as 270, so negative angles are brought into the range of a
    // compass.
    for (FmsIrsRecord& irs : Input().irs) irs.track = -90.0f;
    Step(2);
    // The page is opened by its id instead of by keys; the side's subsystem is set first so that
    // its screen shows this page.
    Data().McduSubsystem[0] = 1;
    fmc_->Mcdu(0).SetPageId(65);
    Step(2);
    ASSERT_NE(Title().find("GPS MONITOR"), std::string::npos) << Title();
    SaveScreen("gps-monitor");
    EXPECT_EQ(Data(1).substr(0, 3), "270");
    // The second receiver is invalid: its position shows dashes and the row below it stays blank.
    EXPECT_EQ(Data(3).substr(0, 8), "--^--.--");
    EXPECT_EQ(Data(4), std::string(24, ' '));
    ClearVerdict();
    Clear();
    Press(0, 3);
    EXPECT_EQ(Message(), "NOT ALLOWED");
}

// ---- RTA --------------------------------------------------------------------------------------------

TEST_F(NavPages, RtaTimeLandsOnTheDayNearestThePredictedTime) {
    // 20000 whole days after the epoch is a midnight, so the times of day below can be added
    // directly in seconds.
    constexpr long long day = 86400LL * 20000;  // a midnight
    // The entered time has no date, so the day that brings it closest to the prediction is chosen.
    // With a prediction of 23:50, 00:05 on the same day would be 23 h 45 min early but on the next
    // day 15 min late. The second case is the mirror image across midnight.
    struct Case {
        long long eta;
        int entered;
        long long expected;
    } cases[] = {
        {day + 23 * 3600 + 50 * 60, 5 * 60, day + 86400 + 5 * 60},              // 000500 the next day
        {day + 10 * 60, 23 * 3600 + 55 * 60, day - 86400 + 23 * 3600 + 55 * 60},  // 235500 the day before
        {day + 12 * 3600, 12 * 3600 + 30, day + 12 * 3600 + 30},
    };
    for (const Case& c : cases) EXPECT_EQ(CRtaPage::NearestTimeOfDay(c.eta, c.entered), c.expected) << c.eta;
}

TEST_F(NavPages, RtaWaypointEntriesAndTheEstimatedTakeOffTime) {
    // On the ground and standing still: the estimated take-off time at the end of this test is
    // entered in preflight.
    Input().fmgsPhase = 1;
    Input().airGround = 1;
    Input().groundSpeed = 0.0f;
    Step(2);
    Page(4);  // INIT
    Key(7, "EGLL/EHAM");
    for (const char* ident : {"TOTRI", "MATCH"}) {
        const int index = Plan().GetWayPointManager().FindWayPoint(ident);
        ASSERT_GE(Plan().InsertWayPoint(Plan().GetNumberOfWayPoints() - 1, index), 0) << ident;
    }
    Plan().UpdateAllLegs();
    Data().McduSubsystem[0] = 1;
    fmc_->Mcdu(0).SetPageId(74);
    Step(2);
    ASSERT_NE(Title().find("RTA"), std::string::npos) << Title();
    SaveScreen("rta-empty");
    ClearVerdict();
    Key(1, "ZZZZZ");
    EXPECT_EQ(Message(), "NOT ALLOWED");
    // The message is the same NOT ALLOWED for different causes, so the help text is what tells
    // which check refused the entry.
    EXPECT_NE(std::string(help_).find("not in the flight plan"), std::string::npos) << help_;
    // The destination's runway end is refused with its type's name.
    CWayPoint* origin = Plan().GetDestinationWayPoint();
    ASSERT_NE(origin, nullptr);
    ASSERT_NE(origin->GetType(), 0);
    ClearVerdict();
    Key(1, origin->GetIdent());
    EXPECT_NE(std::string(help_).find(std::string("of type ") + origin->GetTypeText() + " not allowed for RTA"),
              std::string::npos)
        << help_;
    // Neither the unknown ident nor the destination may have set anything.
    EXPECT_EQ(Data().Rta.RtaSet, 0);
    ClearVerdict();
    Key(1, "TOTRI");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Data().Rta.RtaSet, 1);
    EXPECT_EQ(Data(0).substr(1, 5), "TOTRI");
    // The plus sign selects the kind of constraint, stored as 4, and is kept in front of the
    // displayed time.
    Key(7, "+120000");
    EXPECT_EQ(Data().Rta.Kind, 4);
    EXPECT_EQ(Data(0).substr(15, 9), "+12:00:00");
    SaveScreen("rta-set");
    CWayPoint* totri = Plan().GetWayPoint(Plan().GetSlotByName("TOTRI"));
    ASSERT_NE(totri, nullptr);
    EXPECT_TRUE(totri->HasTimeConstraint());
    // An error of two hours shows its sign and the cap of 59:19; a met one nothing.
    totri->SetTimeConstraint(totri->GetEta() + 7200, 2);
    Step(2);
    EXPECT_EQ(Label(2).substr(15, 9), "RTA ERROR");
    EXPECT_EQ(Data(2).substr(17, 6), "+59:19");
    EXPECT_EQ(DataColours(2).substr(17, 6), "aaaaaa");
    // Ten seconds count as met, so the error field must be blank and not show a small number.
    totri->SetTimeConstraint(totri->GetEta() + 10, 2);
    Step(2);
    EXPECT_EQ(Data(2).substr(17, 6), "      ");
    // Changing the waypoint takes the time away from the old one, in the plan as well as in the
    // record; the new waypoint starts without a time.
    Key(1, "MATCH");
    EXPECT_EQ(Message(), "RTA DELETED");
    EXPECT_FALSE(totri->HasTimeConstraint());
    EXPECT_EQ(Data().Rta.RtaTimeSet, 0);
    EXPECT_EQ(Data(0).substr(1, 5), "MATCH");
    // The ETT in preflight: a time already passed today is tomorrow's.
    Input().clockTime = 86400u * 20000 + 10 * 3600;  // 10:00
    Step(2);
    Key(12, "090000");
    EXPECT_EQ(Data().Rta.EttTime, 86400 * 20001 + 9 * 3600);
    Key(12, "110000");
    EXPECT_EQ(Data().Rta.EttTime, 86400 * 20000 + 11 * 3600);
    EXPECT_EQ(Data(5).substr(15, 9), " 11:00:00");
}

// ---- EQUI-TIME POINT --------------------------------------------------------------------------------

TEST_F(NavPages, EquiTimePointReferencesInPlanOrder) {
    BuildPlan({"BPK", "TOTRI", "MATCH", "CLN", "PAM"});
    Data().McduSubsystem[0] = 1;
    fmc_->Mcdu(0).SetPageId(59);
    Step(2);
    ASSERT_NE(Title().find("EQUI-TIME POINT"), std::string::npos) << Title();
    EXPECT_EQ(Data(0).substr(0, 6), "[    ]");
    Key(1, "PAM");
    EXPECT_EQ(Data(0).substr(0, 3), "PAM");
    EXPECT_EQ(Label(1).substr(0, 16), "TRU WIND ETP TO ");
    // Times only in cruise: the rig climbs.
    EXPECT_EQ(Data(0).substr(19, 4), "----");
    EXPECT_NE(Data(0).substr(8, 4), "----");
    ClearVerdict();
    // BPK comes before PAM in the plan, so it cannot be the second reference while PAM is the
    // first. The entry is refused and the reference stays unset.
    Key(3, "BPK");
    EXPECT_STREQ(help_, "Waypoint BPK behind Ref 1 ");
    EXPECT_EQ(Data().EquiTimePoint.Reference[1].Set, 0);
    ClearVerdict();
    Key(3, "XYZZY");
    EXPECT_STREQ(help_, "Waypoint XYZZY not in flight plan");
    // Both references in order, and an ETP 10 NM before MATCH (placed here
    // as the route manager would place it).
    Key(1, "BPK");
    Key(3, "PAM");
    EXPECT_EQ(Data().EquiTimePoint.Reference[1].Set, 1);
    EquiTimePointData& e = Data().EquiTimePoint;
    e.Inhibit = 1;
    e.Exists = 1;
    // LonLat takes longitude first: 0.2 west, 51.9 north.
    e.Position = LonLat{-0.2, 51.9};
    CopyText(e.NextIdent, "MATCH", sizeof e.NextIdent);
    e.DistanceAfter = 10.0 * kMetresPerNm;
    Step(2);
    SaveScreen("equi-time-point");
    EXPECT_EQ(Label(4).substr(10, 12), "ETP LOCATION");
    // The distance is stored as a positive 10 NM and shown with a minus sign, because the point
    // lies before MATCH.
    EXPECT_EQ(Data(4).substr(9, 14), "MATCH   /-10.0");
    EXPECT_EQ(Data(5).substr(0, 5), "(ETP)");
    EXPECT_NE(Data(1).substr(8, 4), "    ") << "bearing from the ETP to BPK";
}

// ---- AIRWAYS ------------------------------------------------------------------------------------------

TEST_F(NavPages, AirwayToFixInsertsTheSegmentAfterTheRevisedWaypointAndRunsReversed) {
    // The expected list runs from BPK to DAGGA, so it checks the order of the segment and also
    // that the waypoints on both sides of it stay where they were. The second case flies the same
    // airway backwards.
    struct Case {
        const char* revised;
        const char* to;
        std::vector<std::string> expected;
    } cases[] = {
        {"CLN", "PAM", {"BPK", "CLN", "ARTOV", "REDFA", "TULIP", "BASNO", "PAM", "DAGGA"}},
        {"PAM", "CLN", {"BPK", "PAM", "BASNO", "TULIP", "REDFA", "ARTOV", "CLN", "DAGGA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.revised);
        Plan().ClearFlightPlan();
        BuildPlan({"BPK", c.revised, "DAGGA"});
        // Line key 3 is slot 2, the waypoint in the middle, so the inserted ones begin at slot 3.
        Revise(3);
        Key(11);
        ASSERT_EQ(PageId(), 43);
        Key(1, "UL620");
        const std::size_t logged = LogSoFar().size();
        Key(7, c.to);
        // One log line per inserted waypoint, the slots counting up from the
        // one behind the revised waypoint.
        const std::string log = LogSoFar().substr(logged);
        // The first two expected names were in the plan already. For i = 0 in the first case the
        // line is ARTOV into slot 3, and for i = 4 it is PAM into slot 7.
        for (int i = 0; i < 5; ++i) {
            const std::string line = "Inserting " + c.expected[2 + i] + " into slot " + std::to_string(3 + i);
            EXPECT_NE(log.find(line), std::string::npos) << line;
        }
        const std::vector<std::string> plan = Idents();
        // The comparison starts at BPK, because the plan has a FROM entry ahead of it.
        const auto bpk = std::find(plan.begin(), plan.end(), "BPK");
        ASSERT_LE(bpk + 8, plan.end());
        EXPECT_EQ(std::vector<std::string>(bpk, bpk + 8), c.expected);
        Key(12);  // INSERT
        EXPECT_EQ(PageId(), 26);
    }
}

TEST_F(NavPages, AirwayInsertionStopsWhereThePlanIsFull) {
    BuildPlan({"BPK", "CLN", "DAGGA"});
    // Fill the plan behind DAGGA, then free one slot.
    const int bpk = Plan().GetWayPointManager().FindWayPoint("BPK");
    // A negative result from the insertion marks the full plan, so the capacity need not be known
    // here.
    while (Plan().InsertWayPoint(Plan().GetNumberOfWayPoints() - 1, bpk) >= 0) {
    }
    const int full = Plan().GetNumberOfWayPoints();
    // One of the fillers near the end is deleted, which leaves room for exactly one waypoint while
    // BPK, CLN and DAGGA keep their slots.
    Plan().DeleteWayPointAtSlot(full - 2);
    Plan().UpdateAllLegs();
    Step(2);
    ASSERT_EQ(Plan().GetNumberOfWayPoints(), full - 1);
    Revise(3);
    Key(11);
    ASSERT_EQ(PageId(), 43);
    Key(1, "UL620");
    const std::size_t logged = LogSoFar().size();
    Key(7, "PAM");
    const std::string log = LogSoFar().substr(logged);
    // The segment needs five slots and one is free: ARTOV takes slot 3, and REDFA fails at slot 4.
    // The insertion must end there instead of trying TULIP, which could leave a gap in the airway.
    EXPECT_NE(log.find("Could not insert REDFA into slot 4: insertion stopped"), std::string::npos) << log.size();
    EXPECT_EQ(log.find("Inserting TULIP"), std::string::npos);
    // The one accepted waypoint brings the plan back to its full count, and DAGGA still follows
    // the inserted part.
    EXPECT_EQ(Plan().GetNumberOfWayPoints(), full);
    const int cln = Plan().GetSlotByName("CLN");
    EXPECT_EQ(Ident(cln + 1), "ARTOV");
    EXPECT_EQ(Ident(cln + 2), "DAGGA");
}

TEST_F(NavPages, ALongToNameEndsAtTheLastColumn) {
    CAirwaysPage page;
    RunwayManager runways;
    // The page is bound by hand to the same plan and record as the rig, so its field can be drawn
    // alone without any key presses.
    const CMcduBasePage::BindRecord bind{0,        0,       &Data(), &Plan().GetWayPointManager(), &Plan().GetAirportManager(),
                                         &runways, &Plan(), &fmc_->Active().performance};
    ASSERT_TRUE(page.Initialise(Bytes(), bind));
    for (const char* name : {"ABCDEFGHI", "ABCDEFGH", "ABCDEFG"}) {
        SCOPED_TRACE(name);
        // The line is wiped before each name. The names get shorter, so cells left from the longer
        // one would otherwise remain in front of the next.
        std::memset(Screen(0).dataLines[0], 0, sizeof Screen(0).dataLines[0]);
        Data().AirwayRows[0][0].Valid = 1;
        TextEntry& to = Data().AirwayRows[0][1];
        to.Valid = 1;
        CopyText(to.Text, name, sizeof to.Text);
        page.ShowToField(0);
        const std::string line = Data(0);
        const int length = static_cast<int>(std::strlen(name));
        // Names of up to 7 characters start at column 17. Longer ones move left so that they end
        // in column 23: 9 characters start at 15 and 8 at 16.
        const int column = length > 7 ? 24 - length : 17;
        EXPECT_EQ(line.substr(column, length), name) << line;
    }
}

}  // namespace

// The PERF pages on the real flight-management object and page manager with
// the sample navigation data: the page of each FMGS phase, TAKE OFF at EGLL
// with its acceleration altitudes, flaps and V speeds, CLB with the approach
// phase activation through the phase machine, the CRZ cabin rate, the DES
// speed entry, APPR's QNH, minima and wind, and the constant-Mach entries of
// VERT REV.
#include <cmath>
#include <string>

#include "CApproachPage.h"
#include "CAtmosphere.h"
#include "CPerfGaPage.h"
#include "CPerformancePage.h"
#include "CTakeOffPage.h"
#include "CPhaseOfFlight.h"
#include "CVerticalRevisionPage.h"
#include "CWayPoint.h"
#include "FlightPlanRig.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"
#include "RunwayManager.h"

namespace {
using fplantest::FlightPlanRig;

bool Large(const McduCell& c) { return (c.attribute & mcducolour::kLargeFont) != 0; }

class PerfPages : public FlightPlanRig {
protected:
    void SetUp() override {
        FlightPlanRig::SetUp();
        Data().HelpText = help_;
        SetPhase(1);
        Input().airGround = 1;
        Input().groundSpeed = 0.0f;
        Step(2);
        Function(0, 4);  // INIT
        Step(2);
        Key(7, "EGLL/EHAM");
        Function(0, 4);
        Key(6, "FL350");
        ASSERT_NEAR(Data().CruiseAltitude, 10668.0, 0.1);
    }
    void SetPhase(std::uint32_t phase) {
        Input().fmgsPhase = phase;
        SetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase, phase);
    }
    void Perf() {
        Function(0, 3);
        Step(2);
    }
    void ClearVerdict() {
        Data().TypeOneMessage[0] = TypeOneMessageEntry{};
        Clear();
    }
    std::string Help() { return Data().HelpText ? std::string(Data().HelpText) : std::string(); }
    const McduCell& Cell(int row, int column) { return Shown().dataLines[row][column]; }

    char help_[CMcduBasePage::kHelpTextSize + 1] = {};
};

TEST_F(PerfPages, PerfKeyGivesThePageOfThePhaseOnEitherPlan) {
    CPerformancePage active, secondary;
    ASSERT_TRUE(active.Initialise(block_, 0, &Data()));
    ASSERT_TRUE(secondary.Initialise(block_, 0, &Data()));
    secondary.SetSecondary();
    struct Case {
        std::uint32_t phase;
        int active, secondary;
    } cases[] = {{0, 18, 90}, {1, 18, 90}, {2, 18, 90}, {3, 19, 91}, {4, 20, 92},
                 {5, 21, 93}, {6, 22, 94}, {7, 73, 95}, {8, 18, 90}, {9, 10000, 10000}};
    for (const Case& c : cases) {
        Data().FmsInput.fmgsPhase = c.phase;
        EXPECT_EQ(active.Process(0, "", 53), c.active) << c.phase;
        EXPECT_EQ(secondary.Process(0, "", 100), c.secondary) << c.phase;
    }
    // Through the panel's PERF key in preflight.
    Perf();
    EXPECT_EQ(PageId(), 18);
}

TEST_F(PerfPages, TakeOffAtEgllShowsItsLinesAndAccelerationAltitudes) {
    Perf();
    ASSERT_EQ(PageId(), 18);
    SaveScreen("perf-takeoff");
    EXPECT_EQ(Title().substr(8, 8), "TAKE OFF");
    EXPECT_EQ(Label(0), "V1    FLP RETR       RWY");
    EXPECT_EQ(Label(1), "VR    SLT RETR  TO SHIFT");
    EXPECT_EQ(Label(2), "V2    CLEAN    FLAPS/THS");
    EXPECT_EQ(Label(3), "TRANS ALT   FLEX TO TEMP");
    EXPECT_EQ(Label(4), "THR RED/ACC  ENG OUT ACC");
    EXPECT_EQ(Data(5), "<TO DATA          PHASE>");
    EXPECT_EQ(Data(0).substr(0, 9), "@@@    F=");
    EXPECT_EQ(DataColours(0).substr(0, 3), "aaa");
    EXPECT_EQ(Data(2).substr(15), "[ ]/[ ]  ");
    EXPECT_EQ(Data(3).substr(19), "[  ]&");
    // EGLL at 83 ft: 1500 ft above it, truncated to tens, small.
    EXPECT_EQ(Data(4), "1580/1580           1580");
    EXPECT_FALSE(Large(Cell(4, 0)));

    struct Case {
        const char* entry;
        const char* shown;
        bool thrRedLarge, accLarge;
    } cases[] = {
        {"300", "480/1580", true, false},      // raised to 400 ft above the airport
        {"40000", "31080/31080", true, true},  // lowered to 31000 ft above it, ACC follows
        {"2000/800", "2000/2000", true, true},  // ACC never below THR RED
        {"CLR", "1580/1580", false, false},    // the default over the airport, not 1500 ft
        {"/3000", "1580/3000", false, true},
        {"12A", "1580/3000", false, true},  // refused: nothing changes
    };
    for (const Case& c : cases) {
        ClearVerdict();
        Key(5, c.entry);
        EXPECT_EQ(Data(4).substr(0, std::string(c.shown).size()), c.shown) << c.entry;
        EXPECT_EQ(Large(Cell(4, 0)), c.thrRedLarge) << c.entry;
        EXPECT_EQ(Large(Cell(4, static_cast<int>(std::string(c.shown).find('/')) + 1)), c.accLarge) << c.entry;
    }
    EXPECT_EQ(Message(), "FORMAT ERROR");
    EXPECT_NEAR(Data().ThrRedAlt, 25.3 + 457.2, 0.1);
    // ENG OUT ACC below THR RED is raised to it.
    Key(11, "1000");
    EXPECT_EQ(Data(4).substr(20), "1580");
    EXPECT_TRUE(Large(Cell(4, 23)));
}

// RWY shows the departure runway's name, whatever the departure page put
// in front of it for its list (an approach aid, or blanks for a plain runway).
TEST_F(PerfPages, TakeOffRwyShowsTheRunwayNameOfTheDeparture) {
    Data().FromTo.Valid = 1;
    struct Case {
        const char* departure;
        const char* shown;
    } cases[] = {{"ILS27R", "27R"}, {"RNV09L", "09L"}, {"   23R", "23R"}, {"27L", "27L"}, {"ILS", "ILS"}, {"", "   "}};
    for (const Case& c : cases) {
        CopyText(Data().DepartureTexts[0], c.departure, sizeof Data().DepartureTexts[0]);
        Perf();
        ASSERT_EQ(PageId(), 18);
        EXPECT_EQ(Data(0).substr(21), c.shown) << c.departure;
    }
}

TEST_F(PerfPages, TakeOffFlapsThsAndVSpeeds) {
    Perf();
    struct Case {
        const char* entry;
        const char* shown;  // from column 15
        int setting;
        const char* message;
    } cases[] = {
        {"1/UP1.0", " 1 /UP1.0", 2, ""},
        {"/DN0.5", " 1 /DN0.5", 2, ""},  // THS alone
        {"3", " 3 /DN0.5", 4, ""},
        {"4/UP1.0", " 3 /DN0.5", 4, "FORMAT ERROR"},  // no flap lever position 4
        {"F1/UP1.0", " 3 /DN0.5", 4, "FORMAT ERROR"},
        {"0", " 0 /DN0.5", 1, ""},
    };
    for (const Case& c : cases) {
        ClearVerdict();
        Key(9, c.entry);
        EXPECT_EQ(Data(2).substr(15), c.shown) << c.entry;
        EXPECT_EQ(Data().TakeOffFlaps, c.setting) << c.entry;
        EXPECT_EQ(Message(), c.message) << c.entry;
    }
    ClearVerdict();
    Key(1);  // nothing to enter: no message
    EXPECT_EQ(Message(), "");
    ClearVerdict();
    Key(1, "99");
    EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
    EXPECT_NE(Help().find("Value of 99 too low"), std::string::npos);
    EXPECT_EQ(Data().V1Set, 0);
    ClearVerdict();
    Key(1, "145");
    EXPECT_EQ(Data().V1, 145);
    EXPECT_EQ(Data(0).substr(0, 3), "145");
    EXPECT_EQ(DataColours(0).substr(0, 3), "ccc");
    Key(10, "55");
    EXPECT_EQ(Data(3).substr(19), " 55 &");
    // In TAKEOFF the V speeds show cyan without boxes and take no entry.
    SetPhase(2);
    Step(2);
    Key(2, "150");
    EXPECT_EQ(Data().VrSet, 0);
    EXPECT_EQ(Data(1).substr(0, 3), "  0");
    EXPECT_EQ(DataColours(1).substr(2, 1), "c");
    // CLIMB gives the CLB page.
    SetPhase(3);
    Step(3);
    EXPECT_EQ(PageId(), 19);
}

TEST_F(PerfPages, ClimbActivatesTheApproachPhaseOnTheSecondPress) {
    SetPhase(3);
    Input().airGround = 0;
    // Past the 2-second pulse of the new cruise level, which would turn APPROACH back into CLIMB.
    Step(600);
    ASSERT_EQ(GetField<std::uint8_t>(block_, 95361), 0);
    Perf();
    ASSERT_EQ(PageId(), 19);
    const std::string title = fplantest::Colours(Shown().titleLine);
    EXPECT_NE(title.find('g'), std::string::npos);
    EXPECT_EQ(title.find('w'), std::string::npos);
    EXPECT_EQ(Data(1).substr(11), "PRED TO FL350");
    EXPECT_EQ(Data(5), "{APPR PHASE       PHASE>");
    Key(6);
    EXPECT_EQ(PageId(), 19);
    SaveScreen("perf-climb-confirm");
    EXPECT_EQ(Data(5).substr(0, 13), "*CONFIRM APPR");
    EXPECT_EQ(DataColours(5).substr(0, 13), "aaaaaaaa aaaa");
    // An entry in the scratch pad is refused, the flag kept.
    ClearVerdict();
    Type("ABC");
    Press(0, 6);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    Clear();
    Step();
    Key(6);
    EXPECT_EQ(PageId(), 22);
    // The request becomes the FMS's 2-second output, which the phase machine takes.
    Step(CDualFmc::kTaskSlots);
    ASSERT_EQ(GetField<std::uint8_t>(block_, 95366), 1);
    CPhaseOfFlight phase(block_);
    phase.Iterate(4.0 / 60.0);
    EXPECT_EQ(GetField<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 6u);
}

// A message standing in the scratch pad, as the panel shows it there, is no
// entry: ACTIVATE APPR PHASE asks for its confirmation and activates, and an
// entry field offered the message neither takes it nor refuses it.
TEST_F(PerfPages, AMessageInTheScratchPadIsNoEntry) {
    SetPhase(3);
    Input().airGround = 0;
    Step(600);
    Perf();
    ASSERT_EQ(PageId(), 19);
    // The new cruise level typed on INIT A in preflight stands on the line.
    const std::string message = Shown().messageText;
    ASSERT_EQ(message, "NEW CRZ ALT FL350");
    Type(message.c_str());
    const std::string preselect = Data(3);
    Press(0, 4);  // PRESEL offered the message
    Step();
    EXPECT_EQ(Data(3), preselect);
    EXPECT_EQ(std::string(Shown().messageText), message) << "no refusal in its place";
    Press(0, 6);
    Step();
    EXPECT_EQ(Data(5).substr(0, 13), "*CONFIRM APPR");
    EXPECT_EQ(std::string(Shown().messageText), message);
    Press(0, 6);
    Step();
    EXPECT_EQ(PageId(), 22);
}

TEST_F(PerfPages, ClimbPreselectionAndDerate) {
    Perf();
    Key(12);  // NEXT PHASE: CLB
    ASSERT_EQ(PageId(), 19);
    EXPECT_EQ(Data(3).substr(0, 4), "*[ ]");
    EXPECT_EQ(Data(4).substr(19, 4), "[ ]*");
    Key(4, ".78");
    EXPECT_EQ(Data(3).substr(0, 3), ".78");
    EXPECT_EQ(DataColours(3).substr(0, 3), "ggg");
    Key(4, "250");
    EXPECT_EQ(Data(3).substr(0, 3), "250");
    Key(11, "D2");
    EXPECT_EQ(Data(4).substr(20), "D2  ");
    ClearVerdict();
    Key(8, "FL450");
    EXPECT_EQ(Message(), "OUT OF RANGE");
    Key(8, "FL390");  // above the cruise level: the level
    EXPECT_EQ(Data(1).substr(19), "FL350");
    Key(8, "FL200");
    EXPECT_EQ(Data(1).substr(19), "FL200");
}

TEST_F(PerfPages, CruiseCabinRateAndDescentSpeed) {
    Perf();
    Key(12);
    Key(12);
    ASSERT_EQ(PageId(), 20);
    EXPECT_EQ(Data(3).substr(15), "-350FT/MN");
    struct Case {
        const char* entry;
        const char* shown;
        const char* message;
    } cases[] = {{"500", "-500", ""}, {"50", "-500", "OUT OF RANGE"}, {"CLR", "-350", ""}};
    for (const Case& c : cases) {
        ClearVerdict();
        Key(10, c.entry);
        EXPECT_EQ(Data(3).substr(15, 4), c.shown) << c.entry;
        EXPECT_EQ(Message(), c.message) << c.entry;
    }
    Key(12);
    ASSERT_EQ(PageId(), 21);
    EXPECT_EQ(Data(1).substr(11), "PRED TO FL350");
    // 280 kt at the T/D (none yet: 10000 m) as a Mach number.
    ASSERT_EQ(Plan().GetTodSlot(), 0);  // none
    Key(3, "280");
    CAtmosphere atmosphere;
    const double mach = atmosphere.TasToMach(atmosphere.CasToTas(280 * 0.5144456333854638, 10000.0), 10000.0);
    EXPECT_TRUE(fmc_->Active().performance.IsDescentSpeedSelected());
    EXPECT_NEAR(fmc_->Active().performance.GetDescentMach(), mach, 1e-9);
    Key(3, ".82");
    EXPECT_NEAR(fmc_->Active().performance.GetDescentMach(), 0.82, 1e-9);
    Key(3, "CLR");  // back to the managed descent speed
    EXPECT_FALSE(fmc_->Active().performance.IsDescentSpeedSelected());
    Key(3, ".82");
    // In DESCENT the speed takes no entry.
    SetPhase(5);
    Step(2);
    ClearVerdict();
    Key(3, "300");
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_NEAR(fmc_->Active().performance.GetDescentMach(), 0.82, 1e-9);
}

TEST_F(PerfPages, ApproachQnhMinimaAndWind) {
    Data().DestinationElevation = 2000.0;  // a destination 6,562 ft high
    SetPhase(6);
    Input().airGround = 0;
    Step(2);
    Perf();
    ASSERT_EQ(PageId(), 22);
    SaveScreen("perf-approach");
    EXPECT_EQ(Label(0), "QNH    FLP RETR    FINAL");
    EXPECT_EQ(Data(1).substr(19, 4), "[  ]");
    EXPECT_EQ(Data(2).substr(19, 4), "[  ]");
    struct Case {
        int key;
        const char* entry;
        int row;
        int column;
        const char* shown;
        const char* message;
    } cases[] = {
        {1, "29.92", 0, 0, "29.92", ""},
        {1, "28.05", 0, 0, "29.92", "OUT OF RANGE"},
        {8, "8000", 1, 19, "8000", ""},   // within 5000 ft of the airport
        {8, "20000", 1, 19, "11561", ""},  // 5000 ft above the airport
        {8, "1000", 1, 19, "6561", ""},    // not below the airport
        {9, "NO", 2, 19, "NO", ""},
        {3, "270/120", 2, 0, "270^/99", ""},
        {3, "090/0", 2, 0, "[ ]/[ ]", ""},
        {2, "-5", 1, 0, " -5&", ""},
    };
    for (const Case& c : cases) {
        ClearVerdict();
        Key(c.key, c.entry);
        EXPECT_EQ(Data(c.row).substr(c.column, std::string(c.shown).size()), c.shown) << c.entry;
        EXPECT_EQ(Message(), c.message) << c.entry;
    }
    EXPECT_EQ(Data().QnhValue, 1013);
    EXPECT_DOUBLE_EQ(Data().Mda, -1.0);  // DH entered after it
    EXPECT_EQ(Data(1).substr(19, 4), "[  ]");
    ClearVerdict();
    Key(6);
    EXPECT_EQ(Message(), "NOT ALLOWED");
    // Without QNH: brackets beyond 180 NM of the destination, boxes within.
    Data().QnhSet = 0;
    RunwayManager runways;
    CApproachPage page;
    CDualFmc::Plan& plan = fmc_->Active();
    ASSERT_TRUE(page.Initialise(block_, {0, 0, &plan.data, &plan.route.GetWayPointManager(),
                                         &plan.route.GetAirportManager(), &runways, &plan.route, &plan.performance}));
    for (double distance : {400000.0, 333000.0}) {
        Data().TotalRouteDistance = distance;
        page.Process(0, "", 22);
        EXPECT_EQ(Data(0).substr(0, 4), distance > 333288.8 ? "[  ]" : "@@@@") << distance;
        EXPECT_EQ(DataColours(0)[0], 'a') << distance;
    }
}

TEST_F(PerfPages, GoAroundAltitudesFollowTheDestination) {
    SetPhase(7);
    Input().airGround = 0;
    Data().DestinationElevation = 304.8;  // 1,000 ft
    Step(2);
    Perf();
    ASSERT_EQ(PageId(), 73);
    SaveScreen("perf-go-around");
    EXPECT_EQ(Label(0), "       FLP RETR         ");
    EXPECT_EQ(Label(4), "THR RED/ACC  ENG OUT ACC");
    EXPECT_EQ(Data(4), "2500/2500           2500");
    EXPECT_EQ(Data(5), "{APPR PHASE       PHASE>");
    struct Case {
        const char* entry;
        const char* shown;
    } cases[] = {{"1200", "1400/2500"}, {"40000", "32000/32000"}, {"CLR", "2500/2500"}};
    for (const Case& c : cases) {
        Key(5, c.entry);
        EXPECT_EQ(Data(4).substr(0, std::string(c.shown).size()), c.shown) << c.entry;
    }
    ClearVerdict();
    Key(1);  // lines 1 to 4 take nothing
    EXPECT_EQ(Message(), "NOT ALLOWED");
}

// The secondary plan's TAKE OFF and GO AROUND: brackets for missing V speeds,
// no ENG OUT ACC.
TEST_F(PerfPages, SecondaryPagesShowBracketsAndNoEngineOutAltitude) {
    CDualFmc::Plan& plan = fmc_->Secondary();
    RunwayManager runways;
    const CMcduBasePage::BindRecord binding{0, 1, &plan.data, &plan.route.GetWayPointManager(),
                                            &plan.route.GetAirportManager(), &runways, &plan.route,
                                            &plan.performance};
    CTakeOffPage takeOff;
    ASSERT_TRUE(takeOff.Initialise(block_, binding));
    takeOff.ResetPage();
    takeOff.Process(0, "", 90);
    EXPECT_EQ(Title().substr(6, 12), "SEC TAKE OFF");
    EXPECT_EQ(Data(0).substr(0, 4), "[  ]");
    EXPECT_EQ(DataColours(0)[0], 'c');
    EXPECT_EQ(Data(4).substr(13), "           ");
    CPerfGaPage goAround;
    ASSERT_TRUE(goAround.Initialise(block_, binding));
    goAround.ResetPage();
    goAround.Process(0, "", 95);
    EXPECT_EQ(Title().substr(6, 12), "SEC GO AROUN");
    EXPECT_EQ(Data(4).substr(13), "           ");
    EXPECT_EQ(Label(4).substr(13), "           ");
}

TEST_F(PerfPages, ConstantMachEntriesCheckTheCruisePart) {
    CVerticalRevisionPage& page = fmc_->Mcdu(0).GetVerticalRevisionPage();
    ASSERT_GE(Plan().GetNumberOfWayPoints(), 3);
    Plan().GetWayPoint(0)->SetPhase(POF_CRUISE);
    Plan().GetWayPoint(2)->SetPhase(POF_DESCENT);
    ConstantMachSegment& cms = Data().ConstantMach;
    EXPECT_TRUE(page.EnterMachAndStart(".78/EGLL"));
    EXPECT_DOUBLE_EQ(cms.Mach, 0.78);
    EXPECT_STREQ(cms.StartName, "EGLL");
    // A Mach with its slash names no waypoint: the start stays.
    EXPECT_TRUE(page.ChangeMachOrStart(".80/"));
    EXPECT_DOUBLE_EQ(cms.Mach, 0.80);
    EXPECT_STREQ(cms.StartName, "EGLL");
    ClearVerdict();
    EXPECT_FALSE(page.ChangeMachOrStart(".60"));
    EXPECT_EQ(Message(), "ENTRY OUT OF RANGE");
    ClearVerdict();
    EXPECT_FALSE(page.EnterEnd("EHAM"));
    EXPECT_EQ(Message(), "NOT ALLOWED");
    EXPECT_EQ(cms.EndSet, 0);
}

}  // namespace

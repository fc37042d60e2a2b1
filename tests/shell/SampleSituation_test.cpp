// The sample installation's ready-to-fly situation in the main dialog: it
// loads both plans and the INIT and PERF entries; Save names the file from
// the plan; Auto T/O takes the plan's departure runway; the T/D reposition
// enters the cruise at the point the plan gives; Map and V Profile hand the
// flight-management object over.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AfcsFields.h"
#include "BaseDisplay.h"
#include "CDataScreenDisplay.h"
#include "CMcduBasePage.h"
#include "Canvas.h"
#include "FlightModelOutputArea.h"
#include "PhaseOfFlightOut.h"
#include "PlanTextEdits.h"
#include "PlanWaypoint.h"
#include "CVerticalProfileDlg.h"
#include "VerticalProfilePlot.h"
#include "WeightsData.h"
#include "WeightsEditor.h"
#include "Picture.h"
#include "CDualFmc.h"
#include "FlightPlanViewData.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "McduKeyRecord.h"
#include "McduScreenBlock.h"
#include "RepoDialogData.h"
#include "RunwayManager.h"
#include "SamplePlan.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SampleSituationFixture.h"
#include "SimManagerOwner.h"
#include "TextFunctions.h"
#include "TextInPicture.h"

namespace {

class PlanDialogs : public InstructorDialogs {
public:
    FlightPlanViewData map{}, profile{};
    WeightsData weights;
    RepoResult reposition{};
    bool inAir = false;
    SimManager::AirRepositionRecord air{};
    Result RunMap(FlightPlanViewData& r) override {
        map = r;
        return kOk;
    }
    Result RunVerticalProfile(FlightPlanViewData& r) override {
        profile = r;
        return kOk;
    }
    Result RunWeights(WeightsData& r) override {
        weights = r;
        return kCancel;
    }
    Result RunRepositions(RepoDialogData& r) override {
        if (inAir && r.Sim) r.Sim->RepositionInAir(air);
        r.Result = reposition;
        return kOk;
    }
};

class SampleSituationTest : public SampleSituationShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartAndLoadSample(&dialogs_);
    }
    CRouteManager& Route() { return fmc_->Active().route; }
    FmcSharedData& Data() { return fmc_->Active().data; }
    std::string Idents() {
        std::string s;
        for (int i = 0; i < Route().GetNumberOfWayPoints(); ++i) s += std::string(" ") + Route().GetWayPoint(i)->GetIdent();
        return s;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    }
    // Running with the sample's weights for ten seconds, V Profile opened:
    // the plan as the window reads it.
    std::vector<PlanWaypoint> RunAndOpenVerticalProfile() {
        Steps(50);
        for (int press = 0; press < 3 && static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze]; ++press) {
            dialog_->OnStateButton();
            Steps(5);
        }
        Steps(600);
        dialog_->OnVerticalProfile();
        EXPECT_EQ(dialogs_.profile.Fmc, fmc_);
        std::vector<PlanWaypoint> plan;
        for (int i = 0; i < dialogs_.profile.WaypointCount; ++i) plan.push_back(ReadPlanWaypoint(fmc_, i));
        return plan;
    }

    PlanDialogs dialogs_;
};
}  // namespace

TEST_F(SampleSituationTest, LoadsThePlanAndTheEntriesOnTheRunway) {
    const std::string idents = Idents();
    const std::size_t bpk = idents.find(" BPK"), cln = idents.find(" CLN"), pam = idents.find(" PAM"),
                      eham = idents.find(" EHAM");
    ASSERT_NE(bpk, std::string::npos) << idents;
    EXPECT_LT(bpk, cln) << idents;
    EXPECT_LT(cln, pam) << idents;
    EXPECT_LT(pam, eham) << idents;
    EXPECT_STREQ(Data().Origin, "EGLL");
    EXPECT_STREQ(Data().Destination, "EHAM");
    EXPECT_NEAR(Data().CruiseAltitude, kSampleCruiseLevel * 100.0 * 0.3048, 1.0);
    EXPECT_STREQ(Data().CruiseFlightLevelText.Text, "FL310");
    EXPECT_EQ(Data().CostIndex.Value, 50);
    EXPECT_NEAR(Data().Zfw.Value, 170.0, 1e-9);
    EXPECT_NEAR(Data().BlockFuel.Value, 40.0, 1e-9);
    EXPECT_EQ(Data().V2, 155);
    // On the threshold of the plan's departure runway.
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "EGLL27R");
    EXPECT_NEAR(Field<double>(block_, flight_model_out::kLatitude), Route().GetWayPoint(0)->GetLatitude(), 1e-6);
    EXPECT_NEAR(Field<double>(block_, flight_model_out::kLongitude), Route().GetWayPoint(0)->GetLongitude(), 1e-6);
    EXPECT_EQ(Field<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 1u);
}

// The data screen's take-off card with the flight-management object of the
// loaded situation as its source: the plan's runway and its length, and the
// V-speeds of the card's weight table.
TEST_F(SampleSituationTest, TheTakeOffCardShowsThePlansRunwayAndSpeeds) {
    Steps(50);
    // Running, the weights of the load in the aircraft.
    for (int press = 0; press < 3 && static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze]; ++press) {
        dialog_->OnStateButton();
        Steps(5);
    }
    for (int i = 0; i < 2000 && std::fabs(Field<float>(block_, 91060) - 210000.0f) > 500.0f; ++i) Steps(1);
    EXPECT_STREQ(fmc_->GetTakeOffDataText(), "EGLL27R");
    draw::Picture picture{220, 260};
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    display.SetDCAndBlock(&canvas, block_);
    display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    DisplayHeadPlacement p;
    p.scale = 0.4625;
    p.left = p.top = 4;
    p.right = 214;
    p.bottom = 254;
    p.display = &display;
    p.block = block_;
    CDataScreenDisplay screen;
    ASSERT_TRUE(screen.Initialise(p, 9));
    screen.SetSource(fmc_);
    screen.Update();
    const auto line = [&](int n) {
        const char* text = static_cast<const char*>(block_) + GenericBlock::DebugLineOffset(n);
        return std::string(text, strnlen(text, GenericBlock::kDebugLineSize));
    };
    EXPECT_EQ(line(2), "RNWY ... EGLL27R");
    const std::string length = line(3);
    ASSERT_EQ(length.rfind("LENGTH ... ", 0), 0u) << length;
    EXPECT_GT(std::atoi(length.c_str() + 11), 2000) << length;
    // 170 t without fuel and 40 t of fuel, less what the engines and the APU
    // burn: the speeds of the rows either side of 210 t.
    EXPECT_EQ(line(6).substr(0, 16), "GROSS WGHT ... 2") << line(6);
    const std::string speeds = line(8) + "|" + line(9) + "|" + line(10);
    EXPECT_TRUE(speeds == "  V1 ... 148|  VR ... 158|  V2 ... 161" || speeds == "  V1 ... 153|  VR ... 163|  V2 ... 168")
        << speeds;
    // A plan loaded without a departure has no take-off data.
    std::string text = testsupport::ReadFile(SampleSituation());
    const std::size_t exist = text.find("DEPART_EXIST = TRUE");
    ASSERT_NE(exist, std::string::npos);
    text.replace(exist, 19, "DEPART_EXIST = FALSE");
    const std::string copy = dir_.File("Log/NO_DEPARTURE_0.ktf");
    testsupport::WriteFile(copy, text);
    ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(copy.c_str(), *dialog_));
    screen.Update();
    EXPECT_EQ(line(2), "RNWY ... ----");
    EXPECT_EQ(line(3), "LENGTH ... 0m");
    // Loaded again with its departure, then the INIT data reset of a new
    // plan: the old runway's data go with it.
    const std::string sample = dir_.File("Log/" + std::filesystem::path(SampleSituation()).filename().string());
    ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(sample.c_str(), *dialog_));
    screen.Update();
    EXPECT_EQ(line(2), "RNWY ... EGLL27R");
    fmc_->Mcdu(0).ResetInitData();
    screen.Update();
    EXPECT_EQ(line(2), "RNWY ... ----");
}

TEST_F(SampleSituationTest, SaveNamesTheFileFromThePlanAndKeepsBothSections) {
    dialog_->OnSaveScenario();
    char to[16] = {};
    CopyText(to, Route().GetWayPoint(1)->GetIdent(), sizeof to);
    const std::string name = "EGLL_EHAM_PREFLT_" + std::string(to) + "_" + std::to_string(fmc_->GetFrameCounter()) + ".ktf";
    const std::string saved = dir_.File("Log/" + name);
    ASSERT_TRUE(std::filesystem::exists(saved)) << name;
    const std::string text = testsupport::ReadFile(saved);
    EXPECT_NE(text.find("[FMGS_ACT]"), std::string::npos);
    EXPECT_NE(text.find("[FMGS_SEC]"), std::string::npos);
    EXPECT_NE(text.find("COST_IDX = 50"), std::string::npos);
}

TEST_F(SampleSituationTest, AutoTakeOffTakesTheDepartureRunwayOfThePlan) {
    double runway[3] = {};
    ASSERT_TRUE(dialog_->GetAircraftModel().GetDepartureRunway(runway, 0));
    EXPECT_NEAR(runway[0], Route().GetWayPoint(0)->GetLatitude(), 1e-9);
    EXPECT_NEAR(runway[1], Route().GetWayPoint(0)->GetLongitude(), 1e-9);
    const double course = std::fmod(runway[2] + 360.0, 360.0);
    EXPECT_NEAR(course, 270.0, 10.0) << "westward off 27R";
    Steps(20);
    SetField<double>(block_, ShellField::kV2, 155.0);
    ShellField::SetByte(block_, ShellField::kParkBrake, 0);
    view_.messages.clear();
    dialog_->OnAutoTakeoff();
    EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
    EXPECT_EQ(dialog_->GetPilotModel().GetState(), 2) << "take-off armed";
}

// Auto T/O with a loaded plan whose departure runway the runway table
// lacks (the sample with 27R renamed 27X): refused, naming the runway. (It
// stood the aircraft on the plan's first waypoint, with no elevation.)
TEST_F(SampleSituationTest, AutoTakeOffRefusesARunwayTheRunwayTableLacks) {
    std::string file = testsupport::ReadFile(SampleSituation());
    for (std::size_t at = file.find("EGLL27R"); at != std::string::npos; at = file.find("EGLL27R", at))
        file.replace(at, 7, "EGLL27X");
    for (std::size_t at = file.find("DEPART_RNWY = 27R"); at != std::string::npos; at = file.find("DEPART_RNWY = 27R", at))
        file.replace(at, 17, "DEPART_RNWY = 27X");
    const std::string path = dir_.File("Log/UnknownRunway.ktf");
    testsupport::WriteFile(path, file);
    ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_));
    ASSERT_STREQ(Route().GetWayPoint(0)->GetIdent(), "EGLL27X");
    Steps(20);
    SetField<double>(block_, ShellField::kV2, 155.0);
    ShellField::SetByte(block_, ShellField::kParkBrake, 0);
    view_.messages.clear();
    dialog_->OnAutoTakeoff();
    ASSERT_EQ(view_.messages.size(), 1u);
    EXPECT_EQ(view_.messages[0].text,
              "MCDU Departure runway EGLL27X is not in the runway database\nPlease choose another runway\non the MCDU "
              "Departure Page");
    EXPECT_EQ(dialog_->GetPilotModel().GetState(), 0) << "no take-off armed";
}

// A situation saved once the plan had sequenced its runway (the sample
// without its WAYPOINT0 line: the SID's 1500 is then FROM), loaded: the
// plan's take-off data name its runway still, from ORIG and DEPART_RNWY as
// the DEPARTURE page writes it in any of its forms, and the take-off
// position is that runway's threshold, not 1500; with no DEPART_RNWY there is
// none. (The take-off data were "----" and the take-off position 1500's.)
TEST_F(SampleSituationTest, ALoadedPlanThatHasSequencedItsRunwayKeepsItForTheTakeOff) {
    const std::string whole = testsupport::ReadFile(SampleSituation());
    const std::size_t first = whole.find("WAYPOINT0 = "), rnwy = whole.find("DEPART_RNWY = 27R");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(rnwy, std::string::npos);
    ASSERT_LT(rnwy, first) << "DEPART_RNWY before the waypoint lines";
    RunwayManager runways;
    RunwayRecord egll{};
    ASSERT_TRUE(runways.GetRunwayRecord(runways.FindRunway("EGLL27R"), &egll));
    const struct Case {
        const char* departRunway;
        const char* takeOffData;
    } cases[] = {{"27R", "EGLL27R"}, {"   27R", "EGLL27R"}, {"ILS27R", "EGLL27R"}, {"", "----"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("DEPART_RNWY = '") + c.departRunway + "'");
        std::string file = whole;
        file.erase(first, file.find('\n', first) + 1 - first);  // after DEPART_RNWY: erased first
        file.replace(rnwy, 17, std::string("DEPART_RNWY = ") + c.departRunway);
        const std::string path = dir_.File("Log/Sequenced.ktf");
        testsupport::WriteFile(path, file);
        ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_));
        ASSERT_STREQ(Route().GetWayPoint(0)->GetIdent(), "1500");
        EXPECT_STREQ(fmc_->GetTakeOffDataText(), c.takeOffData);
        double at[4] = {};
        const bool position = dialog_->GetAircraftModel().GetTakeOffPosition(at, 0);
        EXPECT_EQ(position, c.departRunway[0] != 0);
        if (!position) continue;
        EXPECT_DOUBLE_EQ(at[0], egll.latitude);
        EXPECT_DOUBLE_EQ(at[1], egll.longitude);
        EXPECT_DOUBLE_EQ(at[2], egll.heading);
        EXPECT_DOUBLE_EQ(at[3], egll.elevation);
    }
}

TEST_F(SampleSituationTest, MapAndVerticalProfileGetTheFlightManagementObject) {
    dialog_->OnMaps();
    dialog_->OnVerticalProfile();
    EXPECT_EQ(dialogs_.map.Fmc, fmc_);
    EXPECT_EQ(dialogs_.profile.Fmc, fmc_);
    EXPECT_EQ(dialogs_.map.WaypointCount, Route().GetNumberOfWayPoints());
    EXPECT_GT(dialogs_.profile.WaypointCount, 10);
}

// An In Air reposition while the inertial references are still aligning on
// the ground: in the air they could never align (the motion restarts the
// alignment), so they are put there aligned, as in flight.
TEST_F(SampleSituationTest, AnInAirRepositionLeavesTheInertialReferencesAligned) {
    Steps(50);
    for (int press = 0; press < 3 && static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze]; ++press) {
        dialog_->OnStateButton();
        Steps(5);
    }
    Steps(100);
    ASSERT_EQ(Data().FmsInput.irs[0].irsValid, 0) << "aligning on the ground";
    dialogs_.inAir = true;
    dialogs_.air = {51.5, -0.8, 270.0, 1524.0, 40000.0, 121.0, 2.0, 0.0, 0.0, 0.0};  // 5000 ft
    dialogs_.reposition = RepoResult{};
    dialogs_.reposition.Altitude = 5000.0;
    dialogs_.reposition.Speed = 220.0;
    dialogs_.reposition.Heading = 270.0;
    dialog_->OnRepositions();
    int valid = 0;
    for (int i = 0; i < 600; ++i) {
        Steps(1);
        if (Data().FmsInput.irs[0].irsValid) ++valid;
        else valid = 0;
    }
    EXPECT_GT(valid, 400) << "aligned soon after the reposition, and staying so";
    EXPECT_GT(Field<double>(block_, GenericBlock::kFlightModelOutputArea), 1000.0) << "in the air";
}

// At the sample's own cruise level its plan has a cruise: a T/C and a T/D
// (a cruise shorter than five minutes would get no T/D), and the T/C and
// T/D repositions enter the cruise at the points of the plan.
TEST_F(SampleSituationTest, TopOfClimbAndDescentRepositionsEnterTheCruiseOfThePlan) {
    Steps(50);  // the load's reset completes, frozen
    // The state button, as the instructor runs the simulation on.
    for (int press = 0; press < 3 && static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze]; ++press) {
        dialog_->OnStateButton();
        Steps(5);
    }
    ASSERT_EQ(static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze], 0) << "running";
    for (int i = 0; i < 400 && fmc_->Active().performance.GetCalculationCount() == 0; ++i) Steps(1);
    for (int i = 0; i < 2000 && !fmc_->HasTod(); ++i) Steps(1);
    EXPECT_TRUE(fmc_->HasToc());
    ASSERT_TRUE(fmc_->HasTod()) << "no cruise at FL" << kSampleCruiseLevel << ":" << Idents();
    EXPECT_LT(Route().GetTocSlot(), Route().GetTodSlot()) << Idents();

    // T/C: to the first cruise waypoint after the T/C.
    const int toc = Route().GetTocSlot();
    const CWayPoint* cruise = Route().GetWayPoint(toc + 1);
    ASSERT_NE(cruise, nullptr);
    ASSERT_EQ(cruise->GetPhase(), POF_CRUISE) << Idents();
    const int before = Route().GetUniqueIdOfSlot(toc);
    dialogs_.reposition = RepoResult{};
    dialogs_.reposition.TocRequested = 1;
    CopyText(dialogs_.reposition.WaypointIdent, cruise->GetIdent(), sizeof dialogs_.reposition.WaypointIdent);
    view_.messages.clear();
    dialog_->OnRepositions();
    EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
    EXPECT_EQ(Field<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 4u) << "CRUISE";
    EXPECT_EQ(Route().GetUniqueIdOfSlot(0), before) << "the waypoint before the chosen one is FROM";
    EXPECT_STREQ(Route().GetWayPoint(1)->GetIdent(), dialogs_.reposition.WaypointIdent);
    EXPECT_TRUE(dialog_->IsPositionFrozen());

    // T/D: the waypoint before it becomes FROM.
    for (int i = 0; i < 400 && !fmc_->HasTod(); ++i) Steps(1);
    ASSERT_TRUE(fmc_->HasTod());
    CDualFmc::RepositionData data{};
    ASSERT_TRUE(fmc_->GetTodRepositionData(&data));
    const int beforeTod = Route().GetUniqueIdOfSlot(Route().GetTodSlot() - 1);
    dialogs_.reposition = RepoResult{};
    dialogs_.reposition.TodRequested = 1;
    dialog_->OnRepositions();
    EXPECT_TRUE(view_.messages.empty()) << (view_.messages.empty() ? "" : view_.messages[0].text);
    EXPECT_EQ(Field<std::uint32_t>(block_, phase_of_flight::kFmgsPhase), 4u);
    EXPECT_EQ(Route().GetUniqueIdOfSlot(0), beforeTod) << "the waypoint before the T/D is FROM";
}

namespace {
// The captain's MCDU of the headless program, worked through its key record
// and read from its screen block, the program running and both MCDUs supplied.
class CaptainMcdu {
public:
    CaptainMcdu(CVeltraneDlg& dialog)
        : dialog_(dialog),
          g_(static_cast<unsigned char*>(dialog.GetBlock())),
          keys_(reinterpret_cast<McduKeyRecord*>(g_ + McduKeyRecord::kWideBodyOffset)),
          screen_(reinterpret_cast<const McduScreenBlock*>(g_ + McduScreenBlock::kOffset)) {}
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            g_[afcs_fields::kFmsSupplies] = g_[afcs_fields::kFmsSupplies + 1] = 1;
            g_[GenericBlock::kTotalFreeze] = 0;
            SetField<std::int32_t>(g_, GenericBlock::kSimStateWord, 3);
            dialog_.IterateStep(dialog_.GetStepTime());
        }
    }
    void Lsk(int key, const char* text = "") { Press(&McduKeyRecord::keyCode, key, text); }
    void Function(int key) { Press(&McduKeyRecord::functionKey, key, ""); }
    static std::string Cells(const McduCell* line) {
        std::string text;
        for (int i = 0; i < 24; ++i) text += line[i].character ? line[i].character : ' ';
        return text;
    }
    std::string Title() const { return Cells(screen_->titleLine); }
    std::string Data(int row) const { return Cells(screen_->dataLines[row]); }
    // "hh:mm" in minutes of the day, -1 for anything else.
    static int Minutes(const std::string& hhmm) {
        return hhmm.size() == 5 && hhmm[2] == ':' && std::isdigit(static_cast<unsigned char>(hhmm[0]))
                   ? std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2))
                   : -1;
    }
    // A time of day read after a reference: past midnight it counts on into the next day.
    static int After(int minutes, int reference) { return minutes >= 0 && minutes < reference - 720 ? minutes + 1440 : minutes; }
    // The F-PLN rows one at a time, the plan scrolled up under row 0 until
    // the end of the plan: every time at or after the one before; the last
    // time, the rows read.
    int ExpectRisingTimes(std::string* rows) {
        int previous = -1;
        for (int row = 0; row < 60; ++row) {
            const std::string line = Data(0);
            *rows += line + "\n";
            if (line.find("END OF F-PLN") != std::string::npos) break;
            const int t = After(Minutes(line.substr(8, 5)), previous);
            if (t >= 0) {
                EXPECT_GE(t, previous) << "row " << row << " of\n" << *rows;
                previous = t;
            }
            Lsk(14);
        }
        return previous;
    }
    // The DEST line on ten looks a second apart: ident and distance the same,
    // the time moving on at most a minute with the clock (in preflight the plan
    // starts at the clock). Returns the first look.
    std::string ExpectSteadyDestination() {
        const std::string first = Data(5);
        for (int look = 1; look < 10; ++look) {
            Run(60);
            const std::string dest = Data(5);
            EXPECT_EQ(dest.substr(0, 8) + dest.substr(13), first.substr(0, 8) + first.substr(13)) << "look " << look;
            const int start = Minutes(first.substr(8, 5));
            EXPECT_LE(After(Minutes(dest.substr(8, 5)), start) - start, 1) << "look " << look;
        }
        return first;
    }

private:
    void Press(std::int32_t McduKeyRecord::*field, int key, const char* text) {
        CopyText(keys_->scratchPadText, text, sizeof keys_->scratchPadText);
        keys_->*field = key;
        Run(10);
        keys_->*field = 0;
        Run(10);
    }
    CVeltraneDlg& dialog_;
    unsigned char* g_;
    McduKeyRecord* keys_;
    const McduScreenBlock* screen_;
};
constexpr int kInitKey = 4, kFlightPlanKey = 5;

// Great-circle sum of the plan's legs from its first waypoint up to its end
// or its first discontinuity, in NM.
double LegsNm(CRouteManager& route) {
    const double rad = 3.14159265358979323846 / 180.0;
    double metres = 0.0;
    for (int i = 1; i < route.GetNumberOfWayPoints(); ++i) {
        const CWayPoint* a = route.GetWayPoint(i - 1);
        const CWayPoint* b = route.GetWayPoint(i);
        if (b->IsDiscontinuity() || b->GetType() == 7) break;
        const double dLat = (b->GetLatitude() - a->GetLatitude()) * rad, dLon = (b->GetLongitude() - a->GetLongitude()) * rad;
        const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                         std::cos(a->GetLatitude() * rad) * std::cos(b->GetLatitude() * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
        metres += 2.0 * 6371008.8 * std::asin(std::sqrt(h));
    }
    return metres / 1852.0;
}
}  // namespace

// The F-PLN page of the loaded situation as the crew reads it: every time
// rises along the plan; the DEST line gives the time of the plan's last
// leg and the great-circle sum of its legs, and the same on ten looks a
// second apart while nobody enters anything.
TEST_F(SampleSituationTest, TheFlightPlanTimesRiseAndTheDestinationLineHoldsTheSumOfTheLegs) {
    CaptainMcdu mcdu(*dialog_);
    mcdu.Run(100);
    mcdu.Lsk(1);  // <FMC
    mcdu.Function(kFlightPlanKey);
    ASSERT_NE(mcdu.Title().find("FROM"), std::string::npos) << mcdu.Title();
    mcdu.Run(60 * 30);  // a few passes of the plan's legs, the predictions' pseudo waypoints in
    ASSERT_GT(Route().GetNumberOfWayPoints(), 10);
    std::string rows;
    const int last = mcdu.ExpectRisingTimes(&rows);
    const std::string dest = mcdu.ExpectSteadyDestination();
    EXPECT_EQ(dest.substr(0, 4), "EHAM") << dest;
    EXPECT_NEAR(std::stoi(dest.substr(14, 4)), LegsNm(Route()), 1.5) << dest;
    const int eta = CaptainMcdu::After(CaptainMcdu::Minutes(dest.substr(8, 5)), last);
    EXPECT_GE(eta, last) << dest;
    EXPECT_LE(eta, last + 1) << dest << ": the time of the plan's last leg\n" << rows;
}

// A new user's plan at the start position: the company route and its SID
// typed in, no weights and no fuel. The predictions lack their inputs: the
// speed and altitude columns show dashes, no waypoint after the FROM line
// has a time (none is timed at a default speed), and the DEST line holds on
// every look.
class NewUserPlanTest : public ShellTest {};

TEST_F(NewUserPlanTest, ACompanyRouteAndSidWithoutWeightsShowDashesAndRisingTimes) {
    std::filesystem::create_directories(dir_.File("routes"));
    for (const auto& e : std::filesystem::directory_iterator(testsupport::BinaryDir() + "/navdata-sample/routes"))
        std::filesystem::copy_file(e.path(), dir_.File("routes/" + e.path().filename().string()));
    ASSERT_NO_FATAL_FAILURE(StartInstallation());
    CaptainMcdu mcdu(*dialog_);
    mcdu.Run(600);
    mcdu.Lsk(1);  // <FMC
    mcdu.Function(kInitKey);
    mcdu.Lsk(1, "CLN1");
    mcdu.Run(60);
    ASSERT_EQ(mcdu.Data(0), "CLN1           EGLL/EHAM");
    // DEPARTURE from the F-PLN's FROM line: runway 27R (3L), the SID BPK7F, INSERT.
    mcdu.Function(kFlightPlanKey);
    mcdu.Lsk(1);
    mcdu.Lsk(1);
    mcdu.Run(120);
    ASSERT_NE(mcdu.Data(2).find("ILS27R"), std::string::npos) << mcdu.Data(2);
    EXPECT_STREQ(dialog_->GetAircraftModel().GetFmc()->GetTakeOffDataText(), "----") << "no runway chosen yet";
    mcdu.Lsk(3);
    mcdu.Run(120);
    ASSERT_NE(mcdu.Data(1).find("BPK7F"), std::string::npos) << mcdu.Data(1);
    // The chosen runway is the plan's take-off data, the data screen's card reads them.
    EXPECT_STREQ(dialog_->GetAircraftModel().GetFmc()->GetTakeOffDataText(), "EGLL27R");
    EXPECT_GT(dialog_->GetAircraftModel().GetFmc()->GetTakeOffRunwayLength(), 2000.0);
    mcdu.Lsk(2);
    mcdu.Lsk(12);
    mcdu.Function(kFlightPlanKey);
    mcdu.Run(60 * 15);
    ASSERT_EQ(mcdu.Data(0).substr(0, 7), "EGLL27R") << mcdu.Data(0);
    std::string rows;
    const int last = mcdu.ExpectRisingTimes(&rows);
    EXPECT_NE(rows.find("BPK     "), std::string::npos) << rows;
    EXPECT_NE(rows.find("---/ -----"), std::string::npos) << "no speeds or altitudes without weights\n" << rows;
    EXPECT_NE(rows.find("BPK     -----"), std::string::npos) << "no times without weights\n" << rows;
    EXPECT_GE(last, 0) << "the FROM line's time\n" << rows;
    const std::string dest = mcdu.ExpectSteadyDestination();
    EXPECT_EQ(dest.substr(0, 4), "EHAM") << dest;
    EXPECT_EQ(dest.substr(8, 5), "-----") << dest << "\n" << rows;
}

// Auto T/O with a new user's plan: typed in on INIT (the company route
// CLN1, EGLL/EHAM), it has no runway to stand the aircraft on and refuses,
// saying so, until 27R is chosen on the DEPARTURE page; then it asks for
// the V2 that nobody has entered. (It stood the aircraft on the plan's first
// waypoint, EGLL's reference point, and asked for V2 only.)
TEST_F(NewUserPlanTest, AutoTakeOffRefusesUntilTheDepartureRunwayIsChosen) {
    std::filesystem::create_directories(dir_.File("routes"));
    for (const auto& e : std::filesystem::directory_iterator(testsupport::BinaryDir() + "/navdata-sample/routes"))
        std::filesystem::copy_file(e.path(), dir_.File("routes/" + e.path().filename().string()));
    ASSERT_NO_FATAL_FAILURE(StartInstallation());
    CaptainMcdu mcdu(*dialog_);
    mcdu.Run(600);
    mcdu.Lsk(1);  // <FMC
    mcdu.Function(kInitKey);
    mcdu.Lsk(1, "CLN1");
    mcdu.Run(60);
    ASSERT_EQ(mcdu.Data(0), "CLN1           EGLL/EHAM");
    const auto autoTakeOff = [&] {
        view_.messages.clear();
        dialog_->OnAutoTakeoff();
        return view_.messages.empty() ? std::string() : view_.messages[0].text;
    };
    EXPECT_EQ(autoTakeOff(),
              "MCDU Departure runway not known\nPlease enter departure information\non the MCDU Departure Page");
    // DEPARTURE from the F-PLN's FROM line: runway 27R (3L).
    mcdu.Function(kFlightPlanKey);
    mcdu.Lsk(1);
    mcdu.Lsk(1);
    mcdu.Run(120);
    ASSERT_NE(mcdu.Data(2).find("ILS27R"), std::string::npos) << mcdu.Data(2);
    mcdu.Lsk(3);
    mcdu.Run(120);
    ASSERT_STREQ(dialog_->GetAircraftModel().GetFmc()->GetTakeOffDataText(), "EGLL27R");
    EXPECT_EQ(autoTakeOff(), "V2 speed not known\nPlease enter V speeds information\non the MCDU Take off performance Page");
}

// The sample installation's keys: gear G, toe brakes B, flaps 0 to 4, speed brake Q W E R T,
// the left thrust lever Z X C V N and the right one on the keypad 1 to 5.
TEST_F(SampleSituationTest, TheSampleKeysWorkTheLeversAndTheBrakes) {
    Steps(50);
    struct Case {
        int code;
        std::size_t field;
        double expected;  // the field after the press
        bool byte;
    } cases[] = {
        {'C', ShellField::kThrustLeverDemand1, 59.9, false},  {0x63, ShellField::kThrustLeverDemand2, 59.9, false},
        {'N', ShellField::kThrustLeverDemand1, 100.0, false}, {0x65, ShellField::kThrustLeverDemand2, 100.0, false},
        {'X', ShellField::kThrustLeverDemand1, 0.0, false},   {0x62, ShellField::kThrustLeverDemand2, 0.0, false},
        {'2', 97751, 1.0, true},                              {'0', 97749, 1.0, true},
        {'R', 97804, 3.0, false},                             {'W', 97804, 1.0, false},  // lever positions: 0 armed, 1 retracted
    };
    for (const Case& c : cases) {
        dialog_->OnKeyDown(c.code);
        Steps(30);
        dialog_->OnKeyUp(c.code);
        Steps(30);  // past the key-repeat hold-off
        const double value = c.byte ? Field<std::uint8_t>(block_, c.field)
                                    : c.field == 97804 ? Field<std::int32_t>(block_, c.field) : Field<double>(block_, c.field);
        EXPECT_NEAR(value, c.expected, 1e-9) << "key 0x" << std::hex << c.code;
    }
    // The toe brakes while B is held, none once it is let go.
    dialog_->OnKeyDown('B');
    Steps(10);
    EXPECT_GT(Field<double>(block_, 88360), 0.5);
    dialog_->OnKeyUp('B');
    Steps(10);
    EXPECT_EQ(Field<double>(block_, 88360), 0.0);
    const std::uint8_t gear = Field<std::uint8_t>(block_, 97495);
    dialog_->OnKeyDown('G');
    Steps(10);
    dialog_->OnKeyUp('G');
    Steps(30);
    EXPECT_NE(Field<std::uint8_t>(block_, 97495), gear) << "the gear lever moved";
}

// The sample's plan with its first fifteen waypoint lines cut to three fields,
// and with every value of its plan's keys 1e308: the load names what it left
// out or held, and keeps every waypoint line that still reads.
TEST_F(SampleSituationTest, ADamagedPlanKeepsEveryWaypointLineThatReads) {
    const std::string whole = testsupport::ReadFile(SampleSituation());
    const int planned = Route().GetNumberOfWayPoints();
    const std::size_t plan = whole.find("[FMGS_ACT]"), end = whole.find("[FMGS_SEC]");
    const std::string cut = WaypointsCutToThreeFields(whole, plan, 15);
    const std::string huge = PlanNumbersAs1e308(whole, plan, end);
    struct Case {
        const char* what;
        std::string file;
        const char* message;
        int waypoints;
    } cases[] = {
        {"fifteen lines cut", cut, "[FMGS_ACT] WAYPOINT14 = ", planned - 15},
        {"every number 1e308", huge, "[FMGS_ACT] WPTS = 1e308 is out of range: ", planned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_.File("Log/Damaged.ktf");
        testsupport::WriteFile(path, c.file);
        ASSERT_TRUE(dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_));
        std::string problems;
        for (const std::string& p : dialog_->GetScenarioFile()->GetLoadProblems()) problems += p + "\n";
        EXPECT_NE(problems.find(c.message), std::string::npos) << problems;
        EXPECT_EQ(Route().GetNumberOfWayPoints(), c.waypoints) << Idents() << "\n" << problems;
        EXPECT_LE(Data().CruiseAltitude, CMcduBasePage::kHighestFlightLevelFeet * CMcduBasePage::kMetresPerFoot);
        EXPECT_LE(Data().Zfw.Value, CMcduBasePage::WideBodyLimits().WeightMax);
    }
}

// V Profile of the sample plan, running with its weights: the constraints of
// the departure (entered in whole feet, stored in metres) are labelled with
// the feet entered, and the scroll bar ends where the plan's last waypoint is
// in view, not far beyond it in white.
TEST_F(SampleSituationTest, VerticalProfileLabelsTheConstraintsAsEnteredAndScrollsToThePlansEnd) {
    const std::vector<PlanWaypoint> plan = RunAndOpenVerticalProfile();
    ASSERT_EQ(dialogs_.profile.Fmc, fmc_);
    draw::Picture picture(CVerticalProfileDlg::kWidth, CVerticalProfileDlg::kHeight);
    draw::Canvas canvas(&picture);
    canvas.FillSolidRect(draw::Rect{0, 0, CVerticalProfileDlg::kWidth, CVerticalProfileDlg::kHeight},
                         draw::Rgb(212, 208, 200));
    VerticalProfilePlot plot;
    plot.Paint(canvas, CVerticalProfileDlg::kArea, plan);
    ASSERT_TRUE(picture.SavePng(testsupport::PictureDir() + "/sample-vertical-profile-labels.png"));

    // The departure's constraints on the first screen, each label at the
    // box's top left (the box at the constraint's altitude): of the feet
    // entered and the foot below, the text that stands there.
    const char* const candidates[] = {"1500", "1499", "4000", "3999", "5000", "4999", "7000", "6999"};
    std::vector<std::string> labelled;
    for (int i = 0; i < static_cast<int>(plan.size()) && plot.TargetPoint(i).x < CVerticalProfileDlg::kArea.right; ++i) {
        const PlanWaypoint& w = plan[i];
        if (!w.HasAltConstraint || w.ConstraintKind < 2 || w.ConstraintKind > 4 || w.TgtAlt <= 0.0) continue;
        const int c = plot.Baseline() -
                      static_cast<int>(w.ConstraintAlt * VerticalProfilePlot::kFeetPerMetre * plot.PixelsPer1000Ft() / 1000.0);
        const char* best = "";
        double bestCoverage = 0.85;
        for (const char* text : candidates) {
            const double coverage = testsupport::TextCoverage(picture, VerticalProfilePlot::TextFont(),
                                                              plot.TargetPoint(i).x + 5, c - 10, text);
            if (coverage > bestCoverage) {
                best = text;
                bestCoverage = coverage;
            }
        }
        labelled.push_back(best);
    }
    EXPECT_EQ(labelled, (std::vector<std::string>{"1500", "4000", "5000", "7000"}));

    // The window's range: at its end the plan's last waypoint stands whole in
    // view; a step less leaves it cut. The sample's plan is about two screens.
    plot.Layout(CVerticalProfileDlg::kArea, dialogs_.profile.WaypointCount);
    const int width = CVerticalProfileDlg::kArea.right - CVerticalProfileDlg::kArea.left;
    const int last = std::min(dialogs_.profile.WaypointCount, VerticalProfilePlot::kMaxWaypoints) - 1;
    ASSERT_GT(last, 10);
    EXPECT_LT(plot.ScrollMax(), 40);
    plot.Scroll(VerticalProfilePlot::kThumbPosition, 1000);
    EXPECT_EQ(plot.ScrollPosition(), plot.ScrollMax());
    plot.Paint(canvas, CVerticalProfileDlg::kArea, plan);
    ASSERT_TRUE(picture.SavePng(testsupport::PictureDir() + "/sample-vertical-profile-end.png"));
    EXPECT_LE(plot.TargetPoint(last).x + plot.ColumnWidth(), width) << plan[last].Name;
    plot.Scroll(VerticalProfilePlot::kLineLeft, 0);
    plot.Paint(canvas, CVerticalProfileDlg::kArea, plan);
    EXPECT_GT(plot.TargetPoint(last).x + plot.ColumnWidth(), width) << plan[last].Name;
}

// Running with the sample's weights: V Profile's picture (the window's own
// drawing at the window's size) carries the target and predicted profiles
// over every leg of the plan to the destination, and Weights shows the
// plan's route distance.
TEST_F(SampleSituationTest, VerticalProfileAndWeightsShowTheWholePlan) {
    const std::vector<PlanWaypoint> plan = RunAndOpenVerticalProfile();
    ASSERT_EQ(dialogs_.profile.Fmc, fmc_);
    int destination = -1;
    for (int i = 0; i < static_cast<int>(plan.size()); ++i)
        if (std::strcmp(plan[i].Name, "EHAM") == 0) destination = i;
    ASSERT_GT(destination, 10);
    for (int i = 1; i < destination; ++i) {
        EXPECT_GT(plan[i].TgtAlt, 0.0) << plan[i].Name;
        EXPECT_GT(plan[i].PredictedAlt, 0.0) << plan[i].Name;
        EXPECT_GT(plan[i].DistanceToNext, 0.0) << plan[i].Name;
    }
    draw::Picture picture(CVerticalProfileDlg::kWidth, CVerticalProfileDlg::kHeight);
    VerticalProfilePlot plot;
    for (int screen = 0; screen * 10 < destination; ++screen) {
        draw::Canvas canvas(&picture);
        canvas.FillSolidRect(draw::Rect{0, 0, CVerticalProfileDlg::kWidth, CVerticalProfileDlg::kHeight},
                             draw::Rgb(212, 208, 200));
        plot.Paint(canvas, CVerticalProfileDlg::kArea, plan);
        ASSERT_TRUE(picture.SavePng(testsupport::PictureDir() + "/sample-vertical-profile-" + std::to_string(screen) +
                                    ".png"));
        // The predicted profile (grey) over every leg on the screen up to the destination.
        const int width = (CVerticalProfileDlg::kArea.right - CVerticalProfileDlg::kArea.left) / 10;
        for (int leg = 0; leg < destination; ++leg) {
            const int from = std::max(leg * width - plot.Offset() + 1, 0);
            const int to = std::min((leg + 1) * width - plot.Offset(), CVerticalProfileDlg::kArea.right);
            if (to - from < width / 2) continue;
            int grey = 0;
            for (int x = from; x < to; ++x)
                for (int y = CVerticalProfileDlg::kArea.top; y < CVerticalProfileDlg::kArea.bottom; ++y)
                    grey += picture.GetPixel(x, y) == draw::Rgb(110, 110, 110);
            EXPECT_GT(grey, 0) << "after " << plan[leg].Name;
        }
        for (int line = 0; line < 10; ++line) plot.Scroll(VerticalProfilePlot::kLineRight, 0);
    }

    dialog_->OnWeights();
    EXPECT_NEAR(dialogs_.weights.RouteDistance, fmc_->GetTotalRouteDistance(), 1.0);
    EXPECT_GT(fmc_->GetTotalRouteDistance(), 250.0 * 1852.0);
    WeightsEditor editor(dialogs_.weights);
    editor.Open();
    EXPECT_EQ(editor.Text(WeightsEditor::kRouteDistance),
              std::to_string(static_cast<int>((fmc_->GetTotalRouteDistance() *
                                                          WeightsEditor::kNauticalMilesPerMetre))) + " nm");
}

// The sample installation's ready-to-fly situation in the main dialog: it
// loads both plans and the INIT and PERF entries; Save names the file from
// the plan; Auto T/O takes the plan's departure runway; the T/D reposition
// enters the cruise at the point the plan gives; Map and V Profile hand the
// flight-management object over.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "CDualFmc.h"
#include "FlightPlanViewData.h"
#include "GenericBlockMap.h"
#include "InstructorDialogs.h"
#include "RepoDialogData.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SampleSituationFixture.h"
#include "SimManagerOwner.h"
#include "TextFunctions.h"

namespace {

class PlanDialogs : public InstructorDialogs {
public:
    FlightPlanViewData map{}, profile{};
    RepoResult reposition{};
    Result RunMap(FlightPlanViewData& r) override {
        map = r;
        return kOk;
    }
    Result RunVerticalProfile(FlightPlanViewData& r) override {
        profile = r;
        return kOk;
    }
    Result RunRepositions(RepoDialogData& r) override {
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
    EXPECT_NEAR(Data().CruiseAltitude, 10668.0, 1.0);
    EXPECT_EQ(Data().CostIndex.Value, 50);
    EXPECT_NEAR(Data().Zfw.Value, 170.0, 1e-9);
    EXPECT_NEAR(Data().BlockFuel.Value, 40.0, 1e-9);
    EXPECT_EQ(Data().V2, 155);
    // On the threshold of the plan's departure runway.
    EXPECT_STREQ(Route().GetWayPoint(0)->GetIdent(), "EGLL27R");
    EXPECT_NEAR(Field<double>(block_, GenericBlock::kLatitude), Route().GetWayPoint(0)->GetLatitude(), 1e-6);
    EXPECT_NEAR(Field<double>(block_, GenericBlock::kLongitude), Route().GetWayPoint(0)->GetLongitude(), 1e-6);
    EXPECT_EQ(Field<std::uint32_t>(block_, GenericBlock::kFmgsPhase), 1u);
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

TEST_F(SampleSituationTest, MapAndVerticalProfileGetTheFlightManagementObject) {
    dialog_->OnMaps();
    dialog_->OnVerticalProfile();
    EXPECT_EQ(dialogs_.map.Fmc, fmc_);
    EXPECT_EQ(dialogs_.profile.Fmc, fmc_);
    EXPECT_EQ(dialogs_.map.WaypointCount, Route().GetNumberOfWayPoints());
    EXPECT_GT(dialogs_.profile.WaypointCount, 10);
}

// At FL350 the hop to EHAM has under five minutes of cruise and no T/D
// before the cruise phase; the crew re-plans FL250, and the T/C and T/D
// repositions enter the cruise at the points of the plan.
TEST_F(SampleSituationTest, TopOfClimbAndDescentRepositionsEnterTheCruiseOfThePlan) {
    Steps(50);  // the load's reset completes, frozen
    // The state button, as the instructor runs the simulation on.
    for (int press = 0; press < 3 && static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze]; ++press) {
        dialog_->OnStateButton();
        Steps(5);
    }
    ASSERT_EQ(static_cast<unsigned char*>(block_)[GenericBlock::kTotalFreeze], 0) << "running";
    for (int i = 0; i < 400 && fmc_->Active().performance.GetCalculationCount() == 0; ++i) Steps(1);
    EXPECT_TRUE(fmc_->HasToc());
    EXPECT_FALSE(fmc_->HasTod()) << "under five minutes of cruise at FL350";
    Data().CruiseAltitude = 7620.0;
    CopyText(Data().CruiseFlightLevelText.Text, "FL250", sizeof Data().CruiseFlightLevelText.Text);
    for (int i = 0; i < 2000 && !fmc_->HasTod(); ++i) Steps(1);
    ASSERT_TRUE(fmc_->HasTod()) << Idents();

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
    EXPECT_EQ(Field<std::uint32_t>(block_, GenericBlock::kFmgsPhase), 4u) << "CRUISE";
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
    EXPECT_EQ(Field<std::uint32_t>(block_, GenericBlock::kFmgsPhase), 4u);
    EXPECT_EQ(Route().GetUniqueIdOfSlot(0), beforeTod) << "the waypoint before the T/D is FROM";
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

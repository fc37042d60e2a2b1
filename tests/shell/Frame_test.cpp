// The frame function and the model step of a started dialog: steps per
// frame by rate, the real-time loop at its rate, the first steps, the
// housekeeping copies and the step's checks.
#include <cmath>

#include "DebugPageArea.h"
#include "AfcsFields.h"
#include "FlightModelOutputArea.h"
#include "MalfunctionRecord.h"
#include "PhaseOfFlightOut.h"
#include "RTLoopClock.h"
#include "RadioPanelDataArea.h"
#include "RealTimeLoop.h"
#include "ShellFields.h"
#include "ShellFixture.h"
#include "SimManagerOwner.h"
#include "TerrainBlockMap.h"
#include "TerrainOut.h"
#include "VisualBlockMap.h"

namespace {
// Time that passes only when the loop reads or sleeps; the loop is told to
// stop once the given time has passed.
class SteppedClock : public RTLoopClock {
public:
    SteppedClock(RTLoop* loop, double seconds) : loop_(loop), limit_(static_cast<std::int64_t>(seconds * 1e9)) {}
    bool CounterFrequency(std::int64_t& frequency) override {
        frequency = 1000000000;
        return true;
    }
    std::int64_t ReadCounter() override {
        now_ += 1000;
        if (now_ >= limit_ && loop_) loop_->Stop();
        return now_;
    }
    std::int64_t ReadMilliseconds() override { return now_ / 1000000; }
    void Sleep(double seconds) override { now_ += static_cast<std::int64_t>(seconds * 1e9); }

private:
    RTLoop* loop_;
    std::int64_t limit_;
    std::int64_t now_ = 0;
};

class FrameTest : public ShellTest {
protected:
    void StartSample() {
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    }
    void* block_ = nullptr;
};
}  // namespace

TEST_F(FrameTest, FrameRunsItsModelStepsByTheRateWord) {
    StartSample();
    struct Case {
        std::int32_t rate;
        std::uint32_t steps;
        int variant;
    } cases[] = {{20, 3, 20}, {30, 2, 30}, {50, 1, 50}, {60, 1, 60}, {40, 2, 30}, {0, 2, 30}};
    for (const Case& c : cases) {
        SetField<std::int32_t>(block_, GenericBlock::kIterationRate, c.rate);
        const std::uint32_t before = dialog_->GetStepCounter();
        const double time = dialog_->GetSimulationTime();
        dialog_->IterateFrame();
        EXPECT_EQ(dialog_->GetStepCounter() - before, c.steps) << c.rate;
        EXPECT_EQ(dialog_->GetCurrentRate(), c.variant) << c.rate;
        EXPECT_NEAR(dialog_->GetSimulationTime() - time, c.steps / 60.0, 1e-12) << c.rate;
        EXPECT_EQ(Field<std::uint32_t>(block_, GenericBlock::kModelStepCounter), dialog_->GetStepCounter());
    }
}

TEST_F(FrameTest, StartRunsTheLoopAtTheIterationRate) {
    struct Case {
        std::int32_t rate;
        int stepsPerFrame;
    } cases[] = {{20, 3}, {50, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        FreshInstallation();
        SetIniValue("Options.ini", "IterationRate", std::to_string(c.rate));
        Start();
        ASSERT_FALSE(dialog_->StartupFailed());
        RealTimeLoop* loop = dialog_->GetRealTimeLoop();
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->GetIterationRate(), c.rate);
        SteppedClock clock(loop, 2.0);
        loop->SetClock(&clock);
        dialog_->OnStateButton();  // START: runs until the clock stops the loop
        EXPECT_EQ(dialog_->GetRealTimeLoop(), nullptr);

        const double frames = static_cast<double>(dialog_->GetStepCounter()) / c.stepsPerFrame;
        EXPECT_NEAR(frames, 2.0 * c.rate, 1.0);
        void* block = dialog_->GetBlock();
        EXPECT_EQ(Field<std::uint32_t>(block, GenericBlock::kModelStepCounter), dialog_->GetStepCounter());
        // Every step advances 1/60 s: at 50 Hz the simulation runs at 50/60 of real time.
        EXPECT_NEAR(dialog_->GetSimulationTime(), 2.0 * c.rate * c.stepsPerFrame / 60.0, 0.06);
        EXPECT_DOUBLE_EQ(Field<double>(block, GenericBlock::kSimulationTime), dialog_->GetSimulationTime());
        EXPECT_EQ(Field<std::int32_t>(block, GenericBlock::kSimStateWord), 2);  // frozen by the first step
    }
}

TEST_F(FrameTest, FirstStepFreezesAndTheNextOnesWarmUp) {
    StartSample();
    SetField<std::int32_t>(block_, ShellField::kMalfunctionUpIndex, 55);
    Steps(1);
    EXPECT_FALSE(dialog_->IsFirstStart());
    EXPECT_EQ(Field<std::int32_t>(block_, GenericBlock::kSimStateWord), 2);
    EXPECT_EQ(Field<std::int32_t>(block_, ShellField::kMalfunctionUpIndex), 0);
    EXPECT_EQ(Field<std::int32_t>(block_, ShellField::kMalfunctionDownIndex), 109);
    Steps(18);  // steps 2 to 19
    EXPECT_EQ(dialog_->GetCrashHoldOff(), 500);
    EXPECT_EQ(Field<double>(block_, GenericBlock::kSimulationTime), 0.0);
    EXPECT_EQ(dialog_->GetKeyboardHoldOff(), 0);
    Steps(1);  // step 20, the first full one
    EXPECT_EQ(dialog_->GetCrashHoldOff(), 499);
    EXPECT_EQ(dialog_->GetKeyboardHoldOff(), -1);
    EXPECT_DOUBLE_EQ(Field<double>(block_, GenericBlock::kSimulationTime), 20.0 / 60.0);
    // The terrain exchange ran: status and position in the terrain block.
    void* terrain = dialog_->GetTerrainBlock();
    EXPECT_EQ(Field<std::int32_t>(terrain, TerrainBlock::kRunStatus), TerrainBlock::kStatusRunning);
    EXPECT_EQ(Field<double>(terrain, TerrainBlock::kLatitude), Field<double>(block_, flight_model_out::kLatitude));
    EXPECT_EQ(Field<double>(terrain, TerrainBlock::kHeading), Field<double>(block_, flight_model_out::kPubHeading));
    EXPECT_EQ(Field<std::int32_t>(dialog_->GetVisualBlock(), VisualBlock::kRunStatus), VisualBlock::kStatusRunning);
}

TEST_F(FrameTest, RotatingMalfunctionIndicesWrap) {
    StartSample();
    Steps(1);
    std::vector<std::int32_t> up;
    std::vector<std::int32_t> down;
    for (int i = 0; i < 112; ++i) {
        Steps(1);
        up.push_back(Field<std::int32_t>(block_, ShellField::kMalfunctionUpIndex));
        down.push_back(Field<std::int32_t>(block_, ShellField::kMalfunctionDownIndex));
    }
    EXPECT_EQ(up[109], 110);
    EXPECT_EQ(up[110], 0);
    EXPECT_EQ(down[108], 0);
    EXPECT_EQ(down[109], 109);
}

TEST_F(FrameTest, RadioPanelCopySelectsTheChannelOfTheSelectionWord) {
    StartSample();
    auto* radio = GenericBlock::AreaAt<RadioPanelDataArea>(block_);
    const std::uint32_t frequencies[6] = {118000, 121500, 131725, 8891, 11279, 1234};
    for (int i = 0; i < 6; ++i) radio->channel[i].frequency = frequencies[i];
    for (int i = 0; i < 14; ++i) radio->panel[1][i] = static_cast<std::uint8_t>(0xA0 + i);

    struct Case {
        std::uint16_t word;
        std::uint32_t value;
    } cases[] = {{0, 118000}, {1, 121500}, {2, 131725}, {3, 8891}, {4, 11279}, {7, 1234}, {5, 0}, {6, 0},
                 {9, 0}};  // 9: the value is left as the word before (6) gave it
    auto* record = static_cast<unsigned char*>(dialog_->GetVisualBlock()) + VisualBlock::kRadioPanelRecords + 16;
    for (const Case& c : cases) {
        radio->SetSelection(1, c.word);
        dialog_->CopyRadioPanel(1);
        EXPECT_EQ(Field<std::uint32_t>(record, 0), c.value) << c.word;
        EXPECT_EQ(Field<std::uint16_t>(record, 4), c.word);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(record[6 + i], 0xA0 + 2 + i);
    }
}

TEST(LeverText, DetentsAndPositions) {
    struct Case {
        double percent;
        int detent;
        const char* text;
    } cases[] = {{0, 0, "R_MAX"}, {0, 1, "R_IDLE"}, {0, 2, "IDLE"}, {67.9, 3, "67%"}, {0, 4, "MCT"},
                 {0, 5, "TOGA"},  {0, 6, "CL"},     {12.2, 9, "12%"}, {50, 10, "XX"},  {50, 11, "XX"}};
    for (const Case& c : cases) EXPECT_EQ(CVeltraneDlg::FormatLeverText(c.percent, c.detent), c.text);
}

TEST_F(FrameTest, CrashNeedsTerrainMoreThanTenMetresAboveAndNoHoldOff) {
    StartSample();
    Steps(25);
    struct Case {
        double terrain, altitude;
        int holdOff;
        std::uint8_t reposition;
        int state;
    } cases[] = {
        {110.0, 100.0, 0, 0, 2},     // exactly 10 m: no crash
        {110.01, 100.0, 0, 0, 1},    // crash
        {200.0, 100.0, 5, 0, 2},     // held off
        {200.0, 100.0, 0, 1, 2},     // reposition requested
    };
    for (const Case& c : cases) {
        dialog_->SetSimState(2);
        SetField<double>(block_, terrain_out::kTerrainAltitude, c.terrain);
        SetField<double>(block_, flight_model_out::kAltitude, c.altitude);
        SetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress, c.reposition);
        dialog_->SetCrashHoldOff(c.holdOff);
        dialog_->CheckCrash();
        EXPECT_EQ(Field<std::int32_t>(block_, GenericBlock::kSimStateWord), c.state) << c.terrain;
    }
}

TEST_F(FrameTest, SpeedFactorIsKeptInRangeAndOnlyInCruise) {
    StartSample();
    struct Case {
        std::int32_t phase;
        double factor, result;
        bool unchecked;
    } cases[] = {{3, 3.0, 1.0, true}, {4, 7.0, 5.0, false}, {4, 0.5, 1.0, false}, {2, 0.5, 1.0, false},
                 {4, 2.5, 2.5, false}};
    for (const Case& c : cases) {
        view_.checks.clear();
        SetField<std::int32_t>(block_, phase_of_flight::kFmgsPhase, c.phase);
        SetField<double>(block_, GenericBlock::kSpeedFactor, c.factor);
        dialog_->LimitSpeedFactor();
        EXPECT_EQ(Field<double>(block_, GenericBlock::kSpeedFactor), c.result) << c.factor;
        EXPECT_EQ(view_.checks.count(CVeltraneDlg::kSpeedUpCheck) == 1, c.unchecked) << c.factor;
    }
}

TEST_F(FrameTest, AutoSaveFailureIsShownAfterTheFrameNotInsideTheStep) {
    WriteInstallation();
    SetIniValue("Options.ini", "AUTO_SAVE", "true");
    SetIniValue("Options.ini", "IterationRate", "60");
    // The log folder does not exist: every save fails.
    SetIniValue("Z26.ini", "LogFilePath", "NoSuchFolder");
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    void* block = dialog_->GetBlock();
    ASSERT_EQ(Field<std::uint8_t>(block, ShellField::kAutoSave), 1);
    while (dialog_->GetStepCounter() < 1000) dialog_->IterateFrame();
    EXPECT_TRUE(view_.messages.empty());
    std::size_t frameStart = view_.log.size();
    dialog_->IterateFrame();  // step 1001: the first automatic save
    ASSERT_EQ(view_.messages.size(), 2u);
    EXPECT_EQ(view_.messages[0].caption, "::OpenScenarioFile");
    EXPECT_EQ(view_.messages[1].text, "Unable to save scenario sorry");
    // Both boxes come after the frame's redraw and statistics.
    std::size_t lastFrameCall = frameStart;
    for (std::size_t i = frameStart; i < view_.log.size(); ++i)
        if (view_.log[i].rfind("message", 0) != 0) lastFrameCall = i;
    EXPECT_LT(lastFrameCall, view_.messages[0].order);
    EXPECT_TRUE(dialog_->GetDeferredMessages().empty());
    // The next save is still scheduled, 300 s of steps later.
    EXPECT_EQ(dialog_->GetNextAutoSave(), 1001 + 60 * 60 * 5);
}

TEST_F(FrameTest, AutoSaveWritesTheScenarioAtStep1001AndThenEvery300Seconds) {
    WriteInstallation();
    SetIniValue("Options.ini", "AUTO_SAVE", "true");
    SetIniValue("Options.ini", "IterationRate", "60");
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    while (dialog_->GetStepCounter() < 1000) dialog_->IterateFrame();
    EXPECT_FALSE(std::filesystem::exists(dir_.File("Log/AutoSave.ktf")));
    dialog_->IterateFrame();  // step 1001
    const std::string text = testsupport::ReadFile(dir_.File("Log/AutoSave.ktf"));
    EXPECT_EQ(text.rfind("Scenario Created :: Log\\AutoSave.ktf\n \n[FCU_DATA]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n \n \n[AIRCAFT]"), std::string::npos);
    EXPECT_NE(text.find("[ENVIROMENT]"), std::string::npos);
    EXPECT_EQ(dialog_->GetNextAutoSave(), 1001 + 18000);
    EXPECT_TRUE(view_.messages.empty());
}

TEST_F(FrameTest, FullStepsDriveTheMalfunctionLampAndTheDebugPage) {
    StartSample();
    // An active malfunction in the last record slot: the lamp turns red at lamp count 1.
    SetField<std::uint8_t>(block_, MalfunctionRecords::ActiveOffset(119), 1);
    auto* page = GenericBlock::AreaAt<DebugPageArea>(block_);
    page->selectedPage = 11;
    page->selectedSubPage = 2;
    Steps(19);
    EXPECT_EQ(view_.pictures.count(CVeltraneDlg::kLamp), 0u);
    auto written = [page] {
        int n = 0;
        for (int i = 1; i < GenericBlock::kDebugLineCount; ++i) n += page->lines[i][0] != '\0';
        return n;
    };
    EXPECT_EQ(written(), 0);
    Steps(1);  // the first full step
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kLamp], 160);
    EXPECT_EQ(std::string(page->lines[0]).rfind("PROGRAM DATA", 0), 0u);
    EXPECT_GT(written(), 0);
    // The lamp goes grey at count 311 once nothing is active.
    SetField<std::uint8_t>(block_, MalfunctionRecords::ActiveOffset(119), 0);
    Steps(309);
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kLamp], 160);
    Steps(1);
    EXPECT_EQ(view_.pictures[CVeltraneDlg::kLamp], 170);
}

// An AP push-button held while the pilot model flies the rotation: the step
// in which the push reaches the autopilot finds the stick let go, so the
// flight controls report it in neutral; with the push over and no
// autopilot engaged the pilot model holds the stick out of neutral again.
TEST_F(FrameTest, TheFlyingPilotModelLetsGoOfTheStickBeforeTheStepThatSeesAnApPush) {
    constexpr std::size_t kFcuExternal = 97512, kAp1Button = 97517, kStickOutOfNeutral = 44449;
    StartSample();
    Steps(30);
    // Rotating on the ground: the stick comes back to its 40 % (no VR entered).
    dialog_->GetPilotModel().SetState(PilotModel::kRotation);
    Steps(60);
    ASSERT_EQ(dialog_->GetPilotModel().GetState(), PilotModel::kRotation);
    ASSERT_EQ(Field<std::uint8_t>(block_, kStickOutOfNeutral), 1);
    // The push as an external cockpit writes it (the panel then leaves the record to it).
    SetField<std::uint8_t>(block_, kFcuExternal, 1);
    SetField<std::uint8_t>(block_, kAp1Button, 1);
    Steps(1);
    EXPECT_EQ(Field<std::uint8_t>(block_, kStickOutOfNeutral), 0);
    SetField<std::uint8_t>(block_, kAp1Button, 0);
    SetField<std::uint8_t>(block_, kFcuExternal, 0);
    if (!Field<std::uint8_t>(block_, afcs_fields::kAutopilot1Engaged)) {
        Steps(2);
        EXPECT_EQ(Field<std::uint8_t>(block_, kStickOutOfNeutral), 1);
    }
}

// The end of simulation: the situation, the stop status in the visual and
// terrain blocks, the running flags, the detach, and the ways in.
#include "ShellFields.h"
#include "ShellFixture.h"
#include "TerrainBlockMap.h"
#include "VisualBlockMap.h"

namespace {
class StopTest : public ShellTest {
protected:
    void StartSample() {
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    }
};
}  // namespace

TEST_F(StopTest, CloseBeforeStartEndsOnceAndDetaches) {
    StartSample();
    // Raw views of the blocks, outside the users counters.
    SharedBlock generic, visual, terrain;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    void* v = Peek(visual, CVisShm::kName, VisualBlock::kSize);
    void* t = Peek(terrain, CTrnShm::kName, TerrainBlock::kSize);
    ASSERT_TRUE(g && v && t);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);

    dialog_->OnClose();
    EXPECT_TRUE(dialog_->IsEnded());
    EXPECT_EQ(dialog_->GetRealTimeLoop(), nullptr);  // the loop never ran: deleted here
    EXPECT_EQ(dialog_->GetBlock(), nullptr);
    EXPECT_FALSE(dialog_->EndSimulation());

    EXPECT_EQ(Field<std::int32_t>(v, VisualBlock::kRunStatus), VisualBlock::kStatusStopped);
    EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kRunStatus), TerrainBlock::kStatusStopped);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kMainProgramUp), 1);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kMainInitComplete), 1);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kSimulationEnded), 1);
    for (void* view : {g, v, t}) EXPECT_NE(view, nullptr);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    EXPECT_EQ(Field<std::uint32_t>(v, VisualBlock::kUsersCounter), 0u);
    EXPECT_EQ(Field<std::uint32_t>(t, TerrainBlock::kUsersCounter), 0u);

    const std::string situation = testsupport::ReadFile(dir_.File("Log/LastFlight.ktf"));
    EXPECT_EQ(situation.rfind("Scenario Created :: Log\\LastFlight.ktf\n", 0), 0u) << situation;
    EXPECT_NE(situation.find("[AIRCAFT]"), std::string::npos);
    EXPECT_NE(situation.find("[ENVIROMENT]"), std::string::npos);
    EXPECT_NE(situation.find("[FMGS_ACT]"), std::string::npos) << "both flight plans";
    EXPECT_NE(situation.find("[FMGS_SEC]"), std::string::npos);

}

TEST_F(StopTest, StopWhileRunningAsksFirstAndNoKeepsRunning) {
    StartSample();
    for (int i = 0; i < 5; ++i) dialog_->IterateFrame();
    ASSERT_GT(dialog_->GetStepCounter(), 0u);

    view_.confirmAnswer = false;
    dialog_->OnStart();  // the hidden START after the first step
    EXPECT_EQ(view_.confirmations, 1);
    EXPECT_FALSE(dialog_->IsStopped());
    const std::uint32_t steps = dialog_->GetStepCounter();
    dialog_->IterateFrame();
    EXPECT_GT(dialog_->GetStepCounter(), steps);

    view_.confirmAnswer = true;
    dialog_->OnStart();
    EXPECT_TRUE(dialog_->IsStopped());
    EXPECT_TRUE(dialog_->IsEnded());
    EXPECT_TRUE(std::filesystem::exists(dir_.File("Log/LastFlight.ktf")));
    // Stopped: no frame runs and the state button does nothing.
    const std::uint32_t after = dialog_->GetStepCounter();
    dialog_->IterateFrame();
    dialog_->OnStateButton();
    EXPECT_EQ(dialog_->GetStepCounter(), after);
}

TEST_F(StopTest, LogEndsWithTheStopLineWhenLoggingIsOn) {
    WriteInstallation();
    // A live block with the debug-logging option set, as the option dialog leaves it.
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    SetField<std::uint8_t>(early.GetView(), ShellField::kDebugLogging, 1);
    Start();
    ASSERT_FALSE(dialog_->StartupFailed());
    dialog_->OnClose();
    const std::string log = testsupport::ReadFile(dir_.File("Log/Veltrane_LogFile.txt"));
    EXPECT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    EXPECT_NE(log.find("\n*=+=+=+==+="), std::string::npos);
    EXPECT_NE(log.find("Z 26-200 Log File"), std::string::npos);
    EXPECT_NE(log.find(std::string("**     Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]     **"),
              std::string::npos);
    const std::size_t stop = log.rfind("Log file stopped at :  ");
    ASSERT_NE(stop, std::string::npos);
    EXPECT_EQ(log.find('\n', log.find('\n', stop) + 1), log.size() - 1);  // the last line (and its blank)
    // The early attachment is still counted, the dialog's two are gone.
    EXPECT_EQ(Field<std::uint32_t>(early.GetView(), GenericBlock::kUsersCounter), 1u);
}

// A scenario load ends its reset whatever the file holds and whatever state
// the state button showed before it: a refused aircraft section leaves the
// aircraft where it was and the simulator in the state a load gives.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SampleSituationFile.h"
#include "ShellFixture.h"
#include "SimManager.h"
#include "SimManagerOwner.h"

namespace {

// The sample with its aircraft values replaced by ones the loader refuses.
std::string WithRefusedAircraft(std::string text) {
    auto replace = [&](const std::string& key, const std::string& value) {
        const std::size_t at = text.find("\n" + key + " ");
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + " = " + value);
    };
    replace("ALT", "1e308");
    replace("SPD", "-1e308");
    replace("HDG", "inf");
    return text;
}

class ScenarioLoadStatesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteInstallation();
        Start();
        ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
        block_ = dialog_->GetBlock();
        const std::string sample = SampleSituation();
        ASSERT_FALSE(sample.empty()) << "no saved situation in the sample's log folder";
        good_ = dir_.File("Log/Good.ktf");
        bad_ = dir_.File("Log/Refused.ktf");
        std::filesystem::copy_file(sample, good_);
        testsupport::WriteFile(bad_, WithRefusedAircraft(testsupport::ReadFile(sample)));
        Steps(30);  // the first step freezes, as START does
        ASSERT_EQ(State(), SimManager::kFrozen);
    }
    int State() const { return Field<std::int32_t>(block_, GenericBlock::kSimStateWord); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) dialog_->IterateStep(dialog_->GetStepTime());
    }
    // Model steps until the reset is over, at most 40 s of simulated time (a
    // reset the models do not finish is ended after 30 s).
    bool ResetEnds() {
        for (int i = 0; i < 40 * 60; ++i) {
            Steps(1);
            if (State() != SimManager::kResetting) return true;
        }
        return false;
    }
    bool Load(const std::string& path) { return dialog_->GetScenarioFile()->LoadScenario(path.c_str(), *dialog_); }

    void* block_ = nullptr;
    std::string good_, bad_;
};

// Each state the state button shows while the simulation runs, then a load
// of the file whose aircraft section is refused. The load's own model step
// ends the reset of an aircraft on the ground before the load freezes the
// position: FROZEN, or POS FRZ when the position was frozen already.
TEST_F(ScenarioLoadStatesTest, ARefusedAircraftSectionEndsItsResetFromEveryState) {
    struct Case {
        const char* name;
        int state;
        int after;  // the state the load ends in
    };
    const Case cases[] = {
        {"FROZEN", SimManager::kFrozen, SimManager::kFrozen},
        {"RUNNING", SimManager::kNormal, SimManager::kFrozen},
        {"POS FRZ", SimManager::kPositionFrozen, SimManager::kPositionFrozen},
        {"CRASHED", SimManager::kCrashed, SimManager::kPositionFrozen},
        {"RESETTING", SimManager::kResetting, SimManager::kPositionFrozen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RUN, then the good sample twice: POS FRZ on the runway.
        if (State() != SimManager::kNormal) dialog_->OnStateButton();
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        ASSERT_EQ(State(), SimManager::kPositionFrozen);
        if (c.state == SimManager::kFrozen || c.state == SimManager::kNormal) dialog_->OnStateButton();  // RUN
        if (c.state == SimManager::kFrozen) dialog_->OnStateButton();                                      // PAUSE
        if (c.state == SimManager::kCrashed) dialog_->GetSimManager()->ChangeState(SimManager::kCrashed);
        Steps(300);  // five seconds in the state
        const double latitude = Field<double>(block_, flight_model_out::kLatitude);
        const double longitude = Field<double>(block_, flight_model_out::kLongitude);
        if (c.state == SimManager::kResetting) {
            // A reposition into the air, its trim still running.
            dialog_->GetSimManager()->RepositionInAir({latitude, longitude, 270.0, 1500.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
            Steps(2);
        }
        ASSERT_EQ(State(), c.state);

        view_.messages.clear();
        ASSERT_TRUE(Load(bad_));
        EXPECT_TRUE(view_.HasMessageContaining("[AIRCAFT] HDG = inf is not a number")) << "the refusal is reported";
        ASSERT_TRUE(ResetEnds()) << "stuck in RESETTING";
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(Field<std::uint8_t>(block_, GenericBlock::kPositionFreeze), 1);
        // Left where it was: the refused section moved nothing.
        EXPECT_NEAR(Field<double>(block_, flight_model_out::kLatitude), latitude, 1e-6);
        EXPECT_NEAR(Field<double>(block_, flight_model_out::kLongitude), longitude, 1e-6);

        // A good file after it loads as ever; the state button then runs the aircraft.
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        EXPECT_EQ(State(), SimManager::kPositionFrozen);
        dialog_->OnStateButton();
        Steps(2);
        ASSERT_EQ(State(), SimManager::kNormal);
    }
}

// A situation saved in the air at no speed: the flight model puts the
// aircraft on the ground at every step and never ends the reposition; the
// reset ends in its time all the same.
TEST_F(ScenarioLoadStatesTest, AResetTheModelsDoNotFinishEndsInItsTime) {
    // The sample stands on the runway with SPD = 0.
    std::string text = testsupport::ReadFile(good_);
    const std::size_t at = text.find("GND    = TRUE");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 13, "GND    = FALSE");
    const std::string still = dir_.File("Log/Still.ktf");
    testsupport::WriteFile(still, text);
    dialog_->OnStateButton();  // RUN
    ASSERT_TRUE(Load(still));
    ASSERT_EQ(State(), SimManager::kResetting);
    EXPECT_TRUE(ResetEnds()) << "stuck in RESETTING";
    EXPECT_EQ(State(), SimManager::kPositionFrozen);
    EXPECT_EQ(Field<std::uint8_t>(block_, GenericBlock::kRepositionInProgress), 0);
}

}  // namespace

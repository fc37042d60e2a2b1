// A scenario load ends its reset whatever the file holds and whatever state
// the state button showed before it: a refused aircraft section leaves the
// aircraft where it was and the simulator in the state a load gives. A load
// made at any step of the start is the file's aircraft.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "ScenarioFile.h"
#include "ShellFields.h"
#include "SampleSituationFile.h"
#include "ShellFixture.h"
#include "SimManager.h"
#include "SimManagerOwner.h"
#include "WeatherOutputArea.h"
#include "Z26_ClockOut.h"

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
// position: FROZEN from every state, the position freeze of the situation
// before (a reset's POS FRZ, or a load's) gone with it; but for a load made
// inside a reset, which keeps the reset's.
TEST_F(ScenarioLoadStatesTest, ARefusedAircraftSectionEndsItsResetFromEveryState) {
    struct Case {
        const char* name;
        int state;
    };
    const Case cases[] = {
        {"FROZEN", SimManager::kFrozen},     {"RUNNING", SimManager::kNormal},      {"POS FRZ", SimManager::kPositionFrozen},
        {"CRASHED", SimManager::kCrashed},   {"RESETTING", SimManager::kResetting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RUN, then the good sample twice: FROZEN on the runway, then RUN.
        if (State() != SimManager::kNormal) dialog_->OnStateButton();
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        ASSERT_EQ(State(), SimManager::kFrozen);
        dialog_->OnStateButton();
        ASSERT_EQ(State(), SimManager::kNormal);
        SimManager& manager = *dialog_->GetSimManager();
        if (c.state == SimManager::kFrozen) dialog_->OnStateButton();  // PAUSE
        if (c.state == SimManager::kCrashed) manager.ChangeState(SimManager::kCrashed);
        if (c.state == SimManager::kPositionFrozen) {
            // A reset onto the ground where the aircraft stands, its position
            // frozen as the Repositions dialog's reset freezes it.
            manager.RepositionOnGround({Field<double>(block_, flight_model_out::kLatitude),
                                        Field<double>(block_, flight_model_out::kLongitude), 270.0,
                                        Field<double>(block_, flight_model_out::kAltitude), 20000.0, -100.0});
            manager.SetFreeze(SimManager::kPositionFreeze, true);
            ASSERT_TRUE(ResetEnds());
        }
        Steps(300);  // five seconds in the state
        const double latitude = Field<double>(block_, flight_model_out::kLatitude);
        const double longitude = Field<double>(block_, flight_model_out::kLongitude);
        if (c.state == SimManager::kResetting) {
            // A reposition into the air, its trim still running, its position
            // frozen as the Repositions dialog freezes it.
            manager.RepositionInAir({latitude, longitude, 270.0, 1500.0, 20000.0, 130.0, 0.0, 0.0, 0.0, 0.0});
            manager.SetFreeze(SimManager::kPositionFreeze, true);
            Steps(2);
        }
        ASSERT_EQ(State(), c.state);

        view_.messages.clear();
        ASSERT_TRUE(Load(bad_));
        EXPECT_TRUE(view_.HasMessageContaining("[AIRCAFT] HDG = inf is not a number")) << "the refusal is reported";
        ASSERT_TRUE(ResetEnds()) << "stuck in RESETTING";
        // Inside a reset (which the Load button refuses) the reset's own freeze holds.
        EXPECT_EQ(State(), c.state == SimManager::kResetting ? SimManager::kPositionFrozen : SimManager::kFrozen);
        EXPECT_EQ(Field<std::uint8_t>(block_, GenericBlock::kPositionFreeze), 1);
        // Left where it was: the refused section moved nothing.
        EXPECT_NEAR(Field<double>(block_, flight_model_out::kLatitude), latitude, 1e-6);
        EXPECT_NEAR(Field<double>(block_, flight_model_out::kLongitude), longitude, 1e-6);

        // A good file after it loads as ever; the state button then runs the aircraft.
        ASSERT_TRUE(Load(good_));
        ASSERT_TRUE(ResetEnds());
        EXPECT_EQ(State(), SimManager::kFrozen);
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

// The sample's values replaced: each key of the table by its value.
std::string WithValues(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [key, value] : values) {
        std::size_t at = text.find("\n" + key);
        while (at != std::string::npos && text.find_first_of(" \t=", at + 1) != at + 1 + key.size())
            at = text.find("\n" + key, at + 1);
        if (at == std::string::npos) return {};
        const std::size_t end = text.find('\n', at + 1);
        text.replace(at + 1, end - at - 1, key + " = " + value);
    }
    return text;
}

// START, RUN, and a LOAD after a number of the program's steps: in the
// warm-up, whose steps run no model and would swallow the load's own step,
// before the weather's first step, and after the start. One second after RUN
// the aircraft is the file's however early the load came: on the ground in
// FROZEN, in the air flying at the file's speed and height over its terrain,
// with the file's flight time and wind factor, not the start's.
TEST_F(ScenarioLoadStatesTest, ALoadAtAnyStepOfTheStartIsTheFilesAircraft) {
    const std::string sample = testsupport::ReadFile(good_);
    const std::vector<std::pair<std::string, std::string>> common = {
        {"FLT_TIME", "500.0"}, {"S_FACTOR", "0.25"}, {"TERRAIN", "25.3"}};
    for (const bool inAir : {false, true}) {
        std::vector<std::pair<std::string, std::string>> values = common;
        if (inAir) values.insert(values.end(), {{"GND", "FALSE"}, {"ALT", "1524.0"}, {"SPD", "120.0"}});
        const std::string text = WithValues(sample, values);
        ASSERT_FALSE(text.empty());
        for (const int step : {2, 19, 21, 40}) {
            SCOPED_TRACE(std::string(inAir ? "in the air" : "on the ground") + ", loaded after step " +
                         std::to_string(step));
            FreshInstallation();
            Start();
            ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
            block_ = dialog_->GetBlock();
            const std::string file = dir_.File("Log/Early.ktf");
            testsupport::WriteFile(file, text);
            Steps(1);  // START's first step: FROZEN
            dialog_->OnStateButton();  // RUN
            Steps(step - 1);
            ASSERT_EQ(State(), SimManager::kNormal);
            // The clock runs on through the reset's steps.
            const double loaded = Field<double>(block_, GenericBlock::kSimulationTime);
            ASSERT_TRUE(Load(file));
            ASSERT_TRUE(ResetEnds()) << "stuck in RESETTING";
            if (!inAir) {
                EXPECT_EQ(State(), SimManager::kFrozen);
            }
            // RUN: from FROZEN to POS FRZ (the load froze the position), then to RUNNING.
            for (int press = 0; press < 3 && State() != SimManager::kNormal; ++press) {
                dialog_->OnStateButton();
                Steps(1);
            }
            ASSERT_EQ(State(), SimManager::kNormal);
            Steps(60);
            const double time = Field<double>(block_, clock_out::kFlightTime);
            EXPECT_GE(time, 500.0 - 0.1);
            EXPECT_LE(time, 500.0 + Field<double>(block_, GenericBlock::kSimulationTime) - loaded + 0.1);
            EXPECT_NEAR(Field<double>(block_, weather_out::kEnvSFactor), 0.25, 1e-9);
            EXPECT_NEAR(Field<double>(block_, weather_out::kEnvTerrain), 25.3, 3.0);
            if (inAir) {
                EXPECT_NEAR(Field<double>(block_, flight_model_out::kTrueAirspeed), 120.0, 5.0);
                EXPECT_NEAR(Field<double>(block_, flight_model_out::kAltitude), 1524.0, 60.0);
                EXPECT_EQ(Field<std::uint8_t>(block_, GenericBlock::kGroundReposition), 0)
                    << "the start's ground placement still asked for";
            }
        }
    }
}

}  // namespace

/*
 * Checks the start-up sequence of the environment model and the way it shares its work over a
 * cycle of 16 calls. Initialise creates the clock, weather and terrain models and announces each
 * one with a banner text and a pause. After that Iterate advances a counter, and the counter
 * decides whether the clock or the weather runs in that call. The pauses are caught by a hook that
 * records them in file-level variables.
 */
#include "EnvironmentModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BannerLink.h"
#include "EnvironmentBlock.h"
#include "SimulationTime.h"
#include "StartupPause.h"
#include "Terrain.h"
#include "TerrainOut.h"
#include "Weather.h"
#include "WeatherOutputArea.h"

namespace {

using namespace GenericBlock;

struct Pause {
    int milliseconds;
    std::string detail;
};
std::vector<Pause> pauses;
// The hook is a plain function without a context argument, so it finds the block through this
// pointer.
void* pauseBlock = nullptr;

// Copies the banner text at the moment of the pause, because the next model's announcement
// replaces it in the block.
void RecordPause(int milliseconds) {
    char text[1100];
    pauses.push_back({milliseconds, GetTextField(pauseBlock, kBannerDetailText, 1024, text)});
}

class EnvironmentModelTest : public EnvironmentBlockTest {
protected:
    void SetUp() override {
        EnvironmentBlockTest::SetUp();
        pauses.clear();
        pauseBlock = block_;
        SetStartupPause(RecordPause);
    }
    void TearDown() override {
        // The hook goes first, so that no pause can read the block through pauseBlock once the
        // base fixture has torn down.
        SetStartupPause(nullptr);
        EnvironmentBlockTest::TearDown();
    }
};

TEST_F(EnvironmentModelTest, InitialiseAnnouncesTimeWeatherAndTerrain) {
    BannerLink banner(block_);
    EnvironmentModel environment;
    ASSERT_TRUE(environment.Initialise(&banner, block_));
    ASSERT_EQ(pauses.size(), 3u);
    EXPECT_EQ(pauses[0].detail, "Environment Model Init -> Time Model");
    EXPECT_EQ(pauses[1].detail, "Environment Model Init -> Weather Model");
    EXPECT_EQ(pauses[2].detail, "Environment Model Init -> Terrain Model");
    for (const Pause& p : pauses) EXPECT_EQ(p.milliseconds, 250);
    EXPECT_NE(environment.GetClock(), nullptr);
    EXPECT_NE(environment.GetWeather(), nullptr);
    EXPECT_NE(environment.GetTerrain(), nullptr);
    EXPECT_EQ(D(terrain_out::kTerrainAltitude), 93.75);
}

TEST_F(EnvironmentModelTest, ClockAndWeatherRunOnTheirStepsOfTheCycle) {
    Set(kSpeedFactor, 1.0);
    EnvironmentModel environment;
    ASSERT_TRUE(environment.Initialise(nullptr, block_));
    const double dt = 1.0 / 60.0;
    int clockUpdates = 0, weatherRuns = 0;
    double elapsed = environment.GetClock()->GetElapsed();
    double ramp = environment.GetWeather()->GetStrengthRamp();
    for (int step = 1; step <= 32; ++step) {
        // The counter is advanced before it is used, so the first call works at counter 1 and
        // counter 0 first comes up at call 16.
        environment.Iterate(dt);
        const int counter = environment.GetCycleCounter();
        EXPECT_EQ(counter, step % 16);
        const bool clocked = environment.GetClock()->GetElapsed() != elapsed;
        const bool weathered = environment.GetWeather()->GetStrengthRamp() != ramp;
        EXPECT_EQ(clocked, counter <= 3) << step;
        EXPECT_EQ(weathered, counter >= 4 && counter <= 7) << step;
        if (clocked) {
            // The clock runs in 4 of 16 calls and moves on by four steps each time, which keeps it
            // level with real time over a full cycle.
            EXPECT_NEAR(environment.GetClock()->GetElapsed() - elapsed, 4 * dt, 1e-12);
        }
        clockUpdates += clocked;
        weatherRuns += weathered;
        elapsed = environment.GetClock()->GetElapsed();
        ramp = environment.GetWeather()->GetStrengthRamp();
        if (step == 15) {
            EXPECT_EQ(clockUpdates, 3);  // the first cycle starts at counter 1
            EXPECT_EQ(weatherRuns, 4);
        }
    }
    EXPECT_EQ(clockUpdates, 3 + 4 + 1);  // calls 16 to 19 and 32 are counters 0 to 3 and 0
    EXPECT_EQ(weatherRuns, 8);
    EXPECT_NEAR(environment.GetClock()->GetElapsed(), 8 * 4 * dt, 1e-12);
}

TEST_F(EnvironmentModelTest, CalmStandardDayAndIterateBeforeInitialise) {
    EnvironmentModel environment;
    environment.Iterate(1.0 / 60.0);  // no models yet: nothing to run
    // Also called before the models exist, where it must do no harm; the values are checked only
    // after the second call below.
    environment.SetCalmStandardDay();
    ASSERT_TRUE(environment.Initialise(nullptr, block_));
    environment.GetWeather()->TakeClockValues(0);
    environment.SetCalmStandardDay();
    EXPECT_EQ(D(weather_out::kEnvSFactor), 0.05);
    // 101325 Pa and 288.15 K are the sea level values of the standard atmosphere.
    EXPECT_EQ(environment.GetWeather()->GetPressureAt(45, 0), 101325.0);
    EXPECT_EQ(environment.GetWeather()->GetTemperatureAt(45, 0), 288.15);
}

}  // namespace

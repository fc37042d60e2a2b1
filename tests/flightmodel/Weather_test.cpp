/*
 * Runs the weather model on the shared block and checks its sea level climate, its winds, the
 * limits on its settings and its handling of a loaded situation. SetUp fixes the clock values,
 * since the expected pressures, temperatures and upper wind speeds are built from them. Place
 * supplies what the flight model and terrain would write, Run advances the filters and ramps, and
 * Out or the getters give the result. Several checks need thousands of cycles, because the height
 * blend and the sea level values settle slowly.
 */
#include "FlightModelOutputArea.h"
#include "TerrainOut.h"
#include "Weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "EnvironmentBlock.h"
#include "WeatherOutputArea.h"

namespace {

using namespace GenericBlock;

// Builds the time without regard to the host's time zone, which mktime would apply, so hours and
// months come out as written everywhere. The year field counts from 1900 and the month field from
// 0.
std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

class WeatherTest : public EnvironmentBlockTest {
protected:
    void SetUp() override {
        EnvironmentBlockTest::SetUp();
        weather_ = new Weather(block_);
        // Clock values: hour 8, minute 30, day 10, second 20.
        weather_->TakeClockValues(Utc(2020, 3, 10, 8, 30, 20));
    }
    void TearDown() override {
        // The model goes before the base class tears down, since it works on the fixture's block.
        delete weather_;
        EnvironmentBlockTest::TearDown();
    }

    // Altitude and height above terrain are set independently, so a test can ask for the strong
    // upper wind of 11000 m and a height of 300 m at the same time.
    void Place(double latitude, double longitude, double altitude, double height, double groundSpeed) {
        Set(flight_model_out::kLatitude, latitude);
        Set(flight_model_out::kLongitude, longitude);
        Set(flight_model_out::kAltitude, altitude);
        Set(terrain_out::kHeightAboveTerrain, height);
        Set(kGroundSpeed, groundSpeed);
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) weather_->Iterate();
    }
    const WeatherOutputArea& Out() const { return *AreaAt<WeatherOutputArea>(static_cast<const void*>(block_)); }

    Weather* weather_ = nullptr;
};

TEST_F(WeatherTest, SeaLevelConditionsFollowPlaceSeasonAndHour) {
    struct Case {
        double latitude, longitude;
        std::time_t local;
        double temperature, pressure;
    };
    // The four clock values add 680 Pa to each expected pressure.
    const double clockPressure = 10.0 * (8 + 30 + 10 + 20);
    // First case worked through: 20.5 * 1.0001 - 3.33 + 0 + 2 + 273.15 gives 292.32 K, and 680 +
    // 0.9871 * 101325 gives about 100698 Pa. The -3.33 is day minus minute, divided by 6, from the
    // clock values.
    const Case cases[] = {
        // To(45) 20.5, LonVar(0) 1.0001, 14 h: 0, July: +2; LatLon(45) 0.9871.
        {45, 0, Utc(2021, 7, 15, 14, 0, 0), 20.5 * 1.0001 + (10 - 30) / 6.0 + 0 + 2 + 273.15,
         clockPressure + 0.9871 * 101325},
        // Southern latitudes: To(|-30|) 28 and LatLon's first value.
        {-30, 0, Utc(2021, 7, 15, 14, 0, 0), 28 * 1.0001 + (10 - 30) / 6.0 + 2 + 273.15,
         clockPressure + 1.0028 * 101325},
        // High latitude in January at 3 h: -10 and -8; LonVar(90) 1.101.
        {60, 90, Utc(2021, 1, 20, 3, 0, 0), 5 * 1.101 + (10 - 30) / 6.0 - 10 - 8 + 273.15,
         clockPressure + 0.9757 * 101325},
        // May evening at low latitude: -7 and -0.8.
        {30, -45, Utc(2021, 5, 1, 20, 0, 0), 28 * 1.0 + (10 - 30) / 6.0 - 7 - 0.8 + 273.15,
         clockPressure + 0.9925 * 101325},
    };
    for (const Case& c : cases) {
        // Hour and month of the climate come from this field, not from the clock values taken in
        // SetUp. The queries answer directly, without a cycle in between.
        Set<std::int32_t>(kSimLocalTime, static_cast<std::int32_t>(c.local));
        EXPECT_NEAR(weather_->GetTemperatureAt(c.latitude, c.longitude), c.temperature, 1e-9) << c.latitude;
        EXPECT_NEAR(weather_->GetPressureAt(c.latitude, c.longitude), c.pressure, 1e-6) << c.latitude;
    }
}

TEST_F(WeatherTest, StandardDayConvergesThroughTheFilters) {
    Set<std::int32_t>(kSimLocalTime, static_cast<std::int32_t>(Utc(2021, 7, 15, 14, 0, 0)));
    Place(10, 0, 0, 0, 0);
    Run(3000);
    // Makes sure there is a distance to cover; otherwise the return to 288.15 below would prove
    // nothing.
    EXPECT_GT(std::fabs(Out().seaLevelTemperature - 288.15), 1.0);  // moved towards the climate
    weather_->SetStandardAtmosphere();
    Run(12000);
    EXPECT_NEAR(Out().seaLevelTemperature, 288.15, 0.01);
    EXPECT_NEAR(Out().seaLevelPressure, 101325.0, 0.5);
}

TEST_F(WeatherTest, WindComesFromItsDirectionAndTheAirMovesAway) {
    // Upper wind only (high above the terrain), full strength.
    Place(0, 0, 11000, 5000, 0);
    weather_->SetWindFactor(1.0);
    // With day 10 and latitude 0 this is 39.
    const double speed = 20 + 10 + 9;  // 20 + day + (90 - |lat|)/10
    struct Case {
        double from, north, east;
    };
    // Direction is where the wind comes from, so the components are minus cosine and minus sine:
    // from 240 degrees, 0.5 * 39 = 19.5 north and 0.866 * 39 = 33.8 east.
    const Case cases[] = {{0, -1, 0}, {90, 0, -1}, {240, 0.5, std::sqrt(3.0) / 2}, {270, 0, 1}};
    for (const Case& c : cases) {
        // The speed of 0 given here does not last: the cycles below replace it with the computed
        // 39. The direction stays because it is fixed on the next line.
        weather_->SetUpperWind(c.from, 0);
        weather_->SetFixedWindDirection(c.from, true);
        Run(1001);  // published with the strength ramp at 1
        ASSERT_DOUBLE_EQ(weather_->GetStrengthRamp(), 1.0);
        EXPECT_NEAR(Out().windDirection, c.from, 1e-9);
        EXPECT_NEAR(Out().windSpeed, speed, 1e-9);
        EXPECT_NEAR(Out().windNorth, c.north * speed, 1e-9) << c.from;
        EXPECT_NEAR(Out().windEast, c.east * speed, 1e-9) << c.from;
        EXPECT_EQ(Out().windDown, 0.0);
    }
}

TEST_F(WeatherTest, HeightAboveTerrainBlendsSurfaceAndUpperWind) {
    weather_->SetWindFactor(1.0);
    weather_->SetSurfaceWind(90, 10);
    weather_->SetUpperWind(90, 0);
    weather_->SetFixedWindDirection(90, true);
    const double upper = 39.0;
    struct Case {
        double height, groundSpeed, speed;
    };
    // At a height of 1000 the blend is one half, so 5 + 19.5 = 24.5. At 300 the surface wind
    // counts alone and is scaled by ground speed: 0, 5 and 10 for ground speeds 0, 10 and 30.
    const Case cases[] = {
        {300, 30, 10},                   // surface wind alone
        {1000, 30, 0.5 * 10 + 0.5 * upper},  // half and half
        {2000, 30, upper},               // upper wind alone
        {300, 10, 5},                    // surface wind faded in with ground speed
        {300, 0, 0},
    };
    for (const Case& c : cases) {
        Place(0, 0, 11000, c.height, c.groundSpeed);
        Run(15000);  // the height filter settles
        EXPECT_NEAR(Out().windSpeed, c.speed, 0.01) << c.height << " " << c.groundSpeed;
        // The published surface wind ignores both the height blend and the fade with ground speed,
        // which act on the resulting wind alone.
        EXPECT_NEAR(Out().surfaceWindSpeed, 10.0, 1e-9);  // as set, times the ramp
        EXPECT_EQ(Out().surfaceWindDirection, 90.0);
    }
    Place(0, 0, 0, 5000, 30);
    Run(10);
    EXPECT_EQ(weather_->GetUpperWindSpeed(), 0.0);  // no upper wind at altitude 0
}

TEST_F(WeatherTest, BlendedDirectionTurnsTheShortWayRound) {
    weather_->SetWindFactor(1.0);
    weather_->SetSurfaceWind(10, 10);
    weather_->SetUpperWind(350, 0);
    weather_->SetFixedWindDirection(350, true);
    Place(0, 0, 11000, 1000, 30);
    Run(15000);
    ASSERT_NEAR(weather_->GetBlend(), 0.5, 1e-3);
    const double d = Out().windDirection;
    // A plain mean of 10 and 350 would be 180. The blend should end near north, and since 359.98
    // is as good as 0.02, the distance is measured on both sides of the wrap.
    EXPECT_LT(std::fmin(d, 360.0 - d), 0.05) << d;  // not 180
    EXPECT_GE(d, 0.0);
    EXPECT_LE(d, 360.0);
}

TEST_F(WeatherTest, SettingsAreLimited) {
    struct Case {
        double factor, stored;
    };
    for (const Case& c : {Case{1.5, 1.0}, Case{-2, 0.0}, Case{0.25, 0.25},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        // A NaN factor is stored as 0, so it switches the wind off and does not spread into the
        // speeds.
        weather_->SetWindFactor(c.factor);
        EXPECT_EQ(Out().windFactor, c.stored) << c.factor;
    }
    weather_->SetFixedWindDirection(400, true);
    EXPECT_EQ(weather_->GetFixedWindDirection(), 360.0);
    EXPECT_TRUE(weather_->IsFixedWindDirection());
    // Releasing the fixed direction drops the given angle: 0 is stored, not 123.
    weather_->SetFixedWindDirection(123, false);
    EXPECT_EQ(weather_->GetFixedWindDirection(), 0.0);
    EXPECT_FALSE(weather_->IsFixedWindDirection());

    weather_->SetUpperWind(400, 300);
    // Here the upper limit is 359, while the fixed direction above may reach 360.
    EXPECT_EQ(weather_->GetUpperWindDirection(), 359.0);
    EXPECT_EQ(weather_->GetUpperWindSpeed(), 200.0);

    double direction = 0, speed = 0;
    weather_->SetSurfaceWind(-5, 60);
    weather_->GetSurfaceWind(direction, speed);
    EXPECT_EQ(direction, 0.0);
    // Surface wind stops at 50, upper wind at 200.
    EXPECT_EQ(speed, 50.0);

    weather_->SetSeaLevelPressure(110000);
    EXPECT_EQ(Out().seaLevelPressure, 103000.0);
    weather_->SetSeaLevelTemperature(400);
    EXPECT_EQ(Out().seaLevelTemperature, 330.0);
}

TEST_F(WeatherTest, LoadedSituationIsHeldAndItsWindFadesIn) {
    Place(45, 0, 11000, 300, 30);
    Run(1000);
    Set<std::uint8_t>(kSituationLoaded, 1);
    Set(kRequestedPO, 90000.0);
    Set(kRequestedTO, 250.0);
    Set(kRequestedWDir, 200.0);
    Set(kRequestedWSpd, 30.0);
    Set(kRequestedSDir, 120.0);
    Set(kRequestedSSpd, 12.0);
    // While the flag is set the ramp stays at its start value, so after five cycles it is still
    // 0.001 and the fade-in begins when the flag drops.
    Run(5);  // the flag stays set for several cycles
    Set<std::uint8_t>(kSituationLoaded, 0);
    // The requested 90000 lies under the lower limit and is raised to 97000; the temperature of
    // 250 is in range and taken as it is.
    EXPECT_EQ(Out().seaLevelPressure, 97000.0);
    EXPECT_EQ(Out().seaLevelTemperature, 250.0);
    EXPECT_EQ(weather_->GetFilterTimeStep(), 5e-6);
    EXPECT_DOUBLE_EQ(weather_->GetStrengthRamp(), 0.001);
    double direction = 0, speed = 0;
    weather_->GetSurfaceWind(direction, speed);
    EXPECT_EQ(direction, 120.0);
    EXPECT_EQ(speed, 12.0);  // the situation's wind, not a ramped-down remnant

    Run(1000);
    EXPECT_DOUBLE_EQ(weather_->GetStrengthRamp(), 1.0);
    EXPECT_NEAR(Out().surfaceWindSpeed, 12.0, 1e-9);
    // The almost stopped filters still hold the imposed sea level.
    EXPECT_NEAR(Out().seaLevelPressure, 97000.0, 30.0);
    EXPECT_NEAR(Out().seaLevelTemperature, 250.0, 0.5);
    // The step starts tiny, so the climate barely pulls at the loaded values, and grows by 1e-7
    // per cycle: after 1000 cycles it is 1.05e-4.
    EXPECT_NEAR(weather_->GetFilterTimeStep(), 5e-6 + 1000 * 1e-7, 1e-12);
}

TEST_F(WeatherTest, QueriesGiveTheBlendedOrTheUpperWind) {
    weather_->SetWindFactor(0.5);
    weather_->SetSurfaceWind(90, 10);
    Place(0, 0, 0, 300, 30);
    Run(15000);
    // The -7 is a marker: the query must leave that field as the caller set it.
    WeatherRecord r{0, 0, -7.0, 0, 0};
    weather_->GetWeatherAt(0, 0, 11000, &r);
    EXPECT_EQ(r.unused, -7.0);
    EXPECT_NEAR(r.windSpeed, weather_->GetWindSpeed() * 0.5, 1e-12);
    EXPECT_EQ(r.windDirection, weather_->GetWindDirection());
    EXPECT_EQ(r.seaLevelTemperature, weather_->GetModelTemperature());
    weather_->GetWeatherAt2(0, 0, 11000, &r);
    // 39 * 0.5 * 0.5 = 9.75. The speed belongs to the altitude passed in, 11000, since at the
    // placed altitude of 0 there would be no upper wind.
    EXPECT_NEAR(r.windSpeed, 39.0 * 0.5 * 0.5, 1e-9);  // upper speed (factor in it) times the factor
    EXPECT_EQ(r.windDirection, weather_->GetUpperWindDirection());
}

TEST_F(WeatherTest, BadInputKeepsThePublishedWeatherFiniteAndInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double latitude, longitude, altitude, height, groundSpeed, factor;
    };
    const Case cases[] = {
        {nan, nan, nan, nan, nan, nan}, {inf, -inf, inf, -inf, inf, inf},
        {90, 180, 30000, 0, 300, 1},    {-90, -180, -2000, 1e308, -5, -1},
    };
    weather_->SetSurfaceWind(nan, nan);
    weather_->SetFixedWindDirection(nan, true);
    for (const Case& c : cases) {
        Place(c.latitude, c.longitude, c.altitude, c.height, c.groundSpeed);
        // Written straight into the block, so the limits of SetWindFactor do not apply and the
        // model meets the raw value.
        Set(weather_out::kEnvSFactor, c.factor);
        Run(50);
        Set<std::uint8_t>(kSituationLoaded, 1);
        // The case's numbers serve again as situation requests, so the third one asks for a
        // pressure of 30000, a temperature of 0 and a wind of 300.
        Set(kRequestedPO, c.altitude);
        Set(kRequestedTO, c.height);
        Set(kRequestedWSpd, c.groundSpeed);
        Run(2);
        Set<std::uint8_t>(kSituationLoaded, 0);
        Run(50);
        // Reads the area as twelve consecutive doubles starting at the sea level pressure, so
        // reordering its fields changes what is checked and which one index 5 skips.
        const double* v = &Out().seaLevelPressure;
        for (int k = 0; k < 12; ++k) {
            if (k == 5) continue;  // the wind factor is this test's own input
            EXPECT_TRUE(std::isfinite(v[k])) << "field " << k << " case " << c.latitude;
        }
        EXPECT_GE(Out().seaLevelPressure, 97000.0);
        EXPECT_LE(Out().seaLevelPressure, 103000.0);
        EXPECT_GE(Out().windDirection, 0.0);
        EXPECT_LE(Out().windDirection, 360.0);
    }
}

}  // namespace

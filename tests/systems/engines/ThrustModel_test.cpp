/*
 * Feeds the thrust model density, flight speed, N1 and EGT and compares the thrust and its
 * intermediate values with hand calculations. Each test initialises its own model from one
 * parameter set, and each Compute replaces the values that GetValue and GetRecord then report. The
 * cases cover full and low fan speed, flight faster than the core jet, and an EGT below absolute
 * zero.
 */
#include "ThrustModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ThrustModel Trent() {
    const double p[ThrustModel::kParameterCount] = {5.0, 4.792, 1200.0, 200.0, 214.0, 1.03,
                                                    1.35, 1.1, 100.0, 24.0, 0.7};
    ThrustModel m;
    m.Initialise(p);
    return m;
}

// The array order is fixed: density, speed, N1, EGT in degrees C.
double Compute(ThrustModel& m, double density, double speed, double n1, double egt) {
    const double in[4] = {density, speed, n1, egt};
    return m.Compute(in);
}

TEST(ThrustModel, FullFanSpeedAtSeaLevelStatic) {
    ThrustModel m = Trent();
    const double thrust = Compute(m, 1.225, 0.0, 100.0, 600.0);
    EXPECT_DOUBLE_EQ(m.GetValue(33), 1200.0);
    // The two flows share the 1200: a fifth, 240, goes through the core and 960 past it.
    EXPECT_DOUBLE_EQ(m.GetValue(17), 960.0);
    EXPECT_DOUBLE_EQ(m.GetValue(23), 240.0);
    EXPECT_NEAR(m.GetValue(18), 214.1, 1e-9);
    const double sound = std::sqrt(873.15 * 287.0 * 1.4);
    EXPECT_NEAR(m.GetValue(24), 0.7 * sound, 1e-9);
    // Each flow times its jet speed: 960 x 214.1 + 240 x 414.6, about 305,000.
    EXPECT_NEAR(thrust, 960.0 * 214.1 + 240.0 * 0.7 * sound, 1e-6);

    double record[ThrustModel::kRecordSize];
    record[31] = -1.0;
    m.GetRecord(record);
    EXPECT_EQ(record[0], 5.0);
    EXPECT_EQ(record[31], -1.0);  // not written
    EXPECT_EQ(record[32], 1200.0);
    // GetValue and the record count differently: 1200 is GetValue(33) but record[32], and
    // record[33] is the thrust.
    EXPECT_EQ(record[33], thrust);
    EXPECT_EQ(record[35], 1.35);
}

TEST(ThrustModel, LowFanSpeedHighFlightSpeedAndRamDrag) {
    ThrustModel m = Trent();
    Compute(m, 0.6125, 0.0, 20.0, 300.0);
    EXPECT_EQ(m.GetValue(27), 0.0);
    EXPECT_DOUBLE_EQ(m.GetValue(33), 100.0);  // 200 x the density ratio 0.5
    EXPECT_DOUBLE_EQ(m.GetValue(18), 0.1);

    Compute(m, 1.225, 500.0, 100.0, 600.0);
    EXPECT_EQ(m.GetValue(37), 1.0);
    EXPECT_DOUBLE_EQ(m.GetValue(39), 1.1);
    // At 600 degrees the core jet leaves at about 414.6, less than the 500 flown.
    EXPECT_LT(m.GetValue(26), 0.0);  // the core jet is slower than the flight speed
}

TEST(ThrustModel, ThrustRisesWithFlightSpeedAtLowSpeedAndFallsWithDensity) {
    ThrustModel m = Trent();
    const double still = Compute(m, 1.225, 0.0, 100.0, 600.0);
    const double moving = Compute(m, 1.225, 100.0, 100.0, 600.0);
    EXPECT_GT(moving, still);
    const double high = Compute(m, 0.458, 100.0, 100.0, 600.0);
    // With speed, N1 and EGT fixed, thrust is proportional to density, here a ratio of 0.374.
    EXPECT_NEAR(high / moving, 0.458 / 1.225, 1e-12);
    EXPECT_TRUE(std::isfinite(Compute(m, 1.225, 0.0, 100.0, -400.0)));  // below absolute zero
}

}  // namespace

// The performance tables of both models and the speed calculator: the band
// blends, the ends of every axis, the unit conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PerfSpeedCalc.h"
#include "Z26_PerformanceTables.h"
#include "Z26_PerformanceTablesRev14.h"

namespace {

constexpr double kKt = 0.5144456333854638;  // m/s per knot
constexpr double kFt = 0.3048;              // m per foot
constexpr double kFpm = 0.00508;            // m/s per ft/min
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Z26_PerformanceTablesRev14& Wide() {
    static Z26_PerformanceTablesRev14 t;
    return t;
}
Z26_PerformanceTables& Narrow() {
    static Z26_PerformanceTables t;
    return t;
}

}  // namespace

TEST(PerformanceTables, ClimbAndDescentRatesBlendTheSpeedBands) {
    struct Case {
        const char* what;
        bool narrow;
        bool climb;
        double knots, weight, feet, expectedFpm;
    };
    const Case cases[] = {
        {"wide 225 kt halfway 200/250", false, true, 225, 100000, 10000, (6900 + 6800) / 2.0},
        {"wide 175 kt: 200 kt alone", false, true, 175, 100000, 10000, 6900},
        {"wide 500 kt: 450 kt alone", false, true, 500, 100000, 10000, 8000},
        {"wide 100 t above 80 t (the table's own)", false, true, 200, 100000, 0, 9200},
        {"wide weight held at 250 t", false, true, 250, 400000, 40000, 0},
        {"wide altitude held at 40,000 ft", false, true, 200, 40000, 60000, 600},
        {"wide descent 275 kt", false, false, 275, 150000, 20000, (1600 + 1750) / 2.0},
        {"narrow climb 300 kt x 0.8", true, true, 300, 60000, 10000, 0.8 * (3700 + 4000) / 2.0},
        {"narrow descent 225 kt", true, false, 225, 50000, 0, (1200 + 2300) / 2.0},
        {"narrow descent 450 kt = 350 kt", true, false, 450, 90000, 40000, 3200},
        {"narrow descent 400 kt", true, false, 400, 90000, 40000, 3200},
    };
    for (const Case& c : cases) {
        const PerformanceQuery q{c.feet * kFt, c.knots * kKt, c.weight, 1.0};
        const double rate = c.narrow ? (c.climb ? Narrow().GetClimbRate(q) : Narrow().GetDescentRate(q))
                                     : (c.climb ? Wide().GetClimbRate(q) : Wide().GetDescentRate(q));
        EXPECT_NEAR(rate, c.expectedFpm * kFpm, 1e-3) << c.what;
    }
    // The scale multiplies; a speed that is no number takes the lowest band.
    EXPECT_NEAR(Wide().GetDescentRate({0.0, 200 * kKt, 40000, 0.95}), 0.95 * 1000 * kFpm, 1e-9);
    EXPECT_NEAR(Wide().GetClimbRate({0.0, kNaN, 40000, 1.0}), 6000 * kFpm, 1e-9);
    EXPECT_TRUE(std::isfinite(Wide().GetClimbRate({kNaN, kNaN, kNaN, 1.0})));
}

TEST(PerformanceTables, FuelFlowBlendsTheWeightBandsAndHoldsTheMach) {
    struct Case {
        const char* what;
        double tonnes, feet, mach, expectedKgPerHourPerEngine;
    };
    const Case cases[] = {
        {"150 t halfway 140/160", 150, 36000, 0.75, (1980 + 2290) / 2.0},
        {"100 t: the 140 t table", 100, 36000, 0.75, 1980},
        {"300 t: the 240 t table", 300, 25000, 0.85, 3200},
        {"220 t halfway 200/240", 220, 30000, 0.65, (2830 + 3750) / 2.0},
        {"Mach 0.3 read as 0.4, held at 0.65", 140, 25000, 0.3, 2140},
        {"Mach 0.9 read as 0.86, held at 0.85", 140, 25000, 0.9, 2500},
        {"altitude held at 40,000 ft", 140, 45000, 0.75, 1980},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Wide().GetFuelFlow(c.tonnes * 1000.0, c.feet * kFt, c.mach),
                    c.expectedKgPerHourPerEngine * 2.0 / 3600.0, 1e-6)
            << c.what;
    // The narrow-body bands hold the same values: weight plays no part.
    EXPECT_NEAR(Narrow().GetFuelFlow(60000, 30000 * kFt, 0.7), 1400 * 2.0 / 3600.0, 1e-6);
    EXPECT_DOUBLE_EQ(Narrow().GetFuelFlow(60000, 30000 * kFt, 0.7), Narrow().GetFuelFlow(90000, 30000 * kFt, 0.7));
    EXPECT_TRUE(std::isfinite(Wide().GetFuelFlow(kNaN, kNaN, kNaN)));
}

TEST(PerformanceTables, SpeedsStallAndLevels) {
    // Stall: flap 40 read as 32, 100 t held at 120 t.
    EXPECT_NEAR(Wide().GetVs1g(40, 100000), 93 * kKt, 1e-9);
    EXPECT_NEAR(Wide().GetVs1g(22, 190000), 107 * kKt, 1e-9);
    // The narrow-body stall adds the altitude increment: 58 kt at 40,000 ft.
    EXPECT_NEAR(Narrow().GetStallSpeed(20, 60000, 40000 * kFt), (110 + 58) * kKt, 1e-6);
    EXPECT_NEAR(Narrow().GetStallSpeed(20, 60000), 110 * kKt, 1e-9);
    // F speed in knots, +15 with the flag.
    EXPECT_DOUBLE_EQ(Narrow().GetSpeedPlus15(false, 60000), 143.0);
    EXPECT_DOUBLE_EQ(Narrow().GetSpeedPlus15(true, 65000), 148.5 + 15.0);
    EXPECT_DOUBLE_EQ(Narrow().GetSSpeed(30000), 152.0);
    EXPECT_NEAR(Wide().GetSpeedPlus10(175000), (219 + 10) * kKt, 1e-9);
    EXPECT_DOUBLE_EQ(Wide().GetClimbSpeed(300000), 300.0);
    EXPECT_DOUBLE_EQ(Wide().GetOptimumLevel(100000, 50), 345.0);
    EXPECT_DOUBLE_EQ(Wide().GetOptimumLevel(40000, 200), 390.0);
    EXPECT_DOUBLE_EQ(Wide().GetCruiseMach(150000, 32500), (0.78 + 0.8) / 2.0);
    EXPECT_DOUBLE_EQ(Wide().GetDescentMach(250000, 40000), 0.74);
    EXPECT_DOUBLE_EQ(Narrow().GetDescentMach(70000, 10000), 0.73);
}

TEST(PerfSpeedCalc, BaseSpeedIncrementAndMinimum) {
    PerfSpeedCalc calc;
    // Sea level ISA: 0.4714 sqrt(70000 / 1.225).
    calc.Calculate({70000.0, 0.0, 15.0, 0.0, 13});
    EXPECT_NEAR(calc.GetBaseSpeed(), 112.69, 0.01);
    EXPECT_EQ(calc.GetAltitudeIncrement(), 0.0);
    EXPECT_NEAR(calc.GetTas(), 112.69, 0.01);
    EXPECT_NEAR(calc.GetCas(), 112.69, 0.01);
    // Above 14,500 m the increment stays at 10.909 m/s.
    calc.Calculate({70000.0, 16000.0, -56.5, 0.0, 13});
    EXPECT_NEAR(calc.GetAltitudeIncrement(), 10.909, 0.001);
    EXPECT_NEAR(calc.GetTas(), calc.GetBaseSpeed() + 10.909, 0.001);
    EXPECT_GT(calc.GetMach(), 0.3);
    // A minimum above the candidate: the minimum plus 2 m/s as CAS.
    EXPECT_NEAR(calc.Calculate({70000.0, 3000.0, -4.5, 150.0, 13}), 152.0, 1e-6);
    // Type 6 has no base speed; bad inputs stay finite.
    calc.Calculate({70000.0, 0.0, 15.0, 0.0, 6});
    EXPECT_EQ(calc.GetBaseSpeed(), 0.0);
    EXPECT_TRUE(std::isfinite(calc.Calculate({kNaN, kNaN, kNaN, kNaN, 13})));
    EXPECT_TRUE(std::isfinite(calc.GetMach()));
}

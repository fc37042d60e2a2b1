// The scales of the E/WD gauges as numbers: N1, EGT and EPR drawing angles,
// the dial geometry, the slat/flap travel tables and the fuel-flow rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Dial.h"
#include "DisplayEpr.h"
#include "DisplayEprFf.h"
#include "DisplayFf.h"
#include "DisplayN1Data.h"
#include "EgtDial.h"
#include "Z26Lfi.h"
#include "Z26N1Dial.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One table row: the input and the result expected for it. The input is also streamed into the
// failure message to tell which row failed.
struct Case {
    double in;
    double out;
};
}  // namespace

// The results are whole degrees with the fraction dropped, hence the exact comparison. 80 % gives
// -65 - 60 * 2.2778 = -201.7, or 158.3 after a full turn, so 158. Values under 20 % and NaN rest
// at the start.
TEST(GaugeScales, WideBodyN1DialRunsLinearlyOverTheTop) {
    // 20 % at the start (-65), 2.2778 degrees per percent, across the top
    // between 70 and 71 %, and on past the end of the scale without limit.
    for (const Case& c : {Case{20, -65}, Case{40, -110}, Case{60, -156}, Case{70, -178}, Case{71, 178}, Case{80, 158},
                          Case{100, 112}, Case{110, 90}, Case{120, 67}, Case{5, -65}, Case{kNaN, -65}})
        EXPECT_EQ(Z26N1Dial::N1ToAngleDegrees(c.in), c.out) << c.in;
}

// Angles fall as N1 rises and jump from -180 to 180 at the top, so 80 % at -180 and 90 % at 160
// are 20 degrees apart, not 340. The last piece therefore turns 2 degrees per percent.
TEST(GaugeScales, N1ReadoutAngleHasThreePieces) {
    DisplayN1Data gauge;
    for (const Case& c : {Case{0, 0}, Case{20, -69.16}, Case{50, -125.0}, Case{80, -180}, Case{90, 160}, Case{100, 140}})
        EXPECT_NEAR(gauge.N1ToAngle(c.in), c.out, 0.05) << c.in;
}

// The wide scale is one straight line of 0.15 degrees per degree: 920 gives -90 - 138 = -228,
// written as 132. The narrow one is not: 0 to 300 turns 65 degrees, 300 to 700 turns 100, and the
// last 100 turn 35.
TEST(GaugeScales, EgtAnglesOfBothPresentations) {
    for (const Case& c : {Case{0, -90}, Case{300, -135}, Case{600, 180}, Case{920, 132}, Case{1200, 90}})
        EXPECT_NEAR(EgtDial::WideEgtToAngle(c.in), c.out, 1e-9) << c.in;
    // The narrow-body scale holds the value to 0 .. 800 first.
    for (const Case& c : {Case{0, -50}, Case{300, -115}, Case{700, 145}, Case{800, 110}, Case{2000, 110}, Case{-5, -50}})
        EXPECT_NEAR(EgtDial::NarrowEgtToAngle(c.in), c.out, 1e-9) << c.in;
}

TEST(GaugeScales, EprAngleRunsClockwiseFromTheLowerLeft) {
    // One EPR unit is 225 degrees, starting from -45 at 0.8. At 2.3 that is -45 - 337.5 = -382.5,
    // brought back into range as -22.5.
    for (const Case& c : {Case{0.8, -45}, Case{1.0, -90}, Case{1.4, 180}, Case{1.8, 90}, Case{1.9, 67.5}, Case{2.3, -22.5}})
        EXPECT_NEAR(DisplayEpr::EprToAngle(c.in), c.out, 1e-9) << c.in;
    for (const Case& c : {Case{1.0, 0.3}, Case{1.15, 0.5}, Case{1.5, 0.9}, Case{0.5, 0.1}, Case{3.0, 1.3}})
        EXPECT_NEAR(DisplayEpr::EprToDialValue(c.in), c.out, 1e-9) << c.in;
}

// With a range of 100 about (100, 100) and a radius of 50, a value of 25 is a quarter turn and
// lands at (150, 100); y grows downwards, so 50 is at the bottom.
TEST(GaugeScales, DialPlacesValuesClockwiseFromItsStart) {
    DialRecord r;
    r.centreX = 100;
    r.centreY = 100;
    r.radius = 50;
    r.maximum = 100.0;
    const Dial dial(r);
    struct PointCase {
        double value;
        int x, y;
    };
    // Zero and the full range share the top point because the sweep is a whole turn. Negative, NaN
    // and infinite values are also placed there, so the caller gets a usable point for each of
    // them.
    for (const PointCase& c : {PointCase{25, 150, 100}, PointCase{50, 100, 150}, PointCase{0, 100, 50},
                               PointCase{-10, 100, 50}, PointCase{100, 100, 50}, PointCase{kNaN, 100, 50},
                               PointCase{kInf, 100, 50}}) {
        draw::Point p;
        dial.ValueToPoint(c.value, p);
        EXPECT_EQ(p.x, c.x) << c.value;
        EXPECT_EQ(p.y, c.y) << c.value;
    }
    // A range that is not positive becomes 0.1.
    for (double maximum : {0.0, -5.0, kNaN}) {
        r.maximum = maximum;
        EXPECT_DOUBLE_EQ(Dial(r).GetRange(), 0.1) << maximum;
    }
    // An uninitialised dial leaves the point alone.
    const Dial none;
    // 7 and 8 are marker values: any write to the point would show.
    draw::Point p{7, 8};
    none.ValueToPointAtRadius(50, p, 10);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
}

// Travel is in percent, interpolated from a table and held at both ends: flap 40 stays at the 100
// reached at 32, and -3 stays at 0. NaN gives 0, and infinity gives 0 too, not the 100 an upper
// limit alone would produce.
TEST(GaugeScales, SlatAndFlapTravelTables) {
    Z26Lfi lfi;
    for (const Case& c : {Case{0, 0}, Case{8, 40}, Case{11, 50}, Case{32, 100}, Case{40, 100}, Case{-3, 0}, Case{kNaN, 0}})
        EXPECT_NEAR(lfi.FlapTravel(c.in), c.out, 1e-9) << c.in;
    for (const Case& c : {Case{16, 40}, Case{18, 55}, Case{23, 100}, Case{25, 100}, Case{-1, 0}, Case{kInf, 0}})
        EXPECT_NEAR(lfi.SlatTravel(c.in), c.out, 1e-9) << c.in;
}

// Both readouts go in steps of ten, but one rounds to the nearest and the other drops the units:
// 826 shows 830 on one and 820 on the other, while 824 shows 820 on both.
TEST(GaugeScales, FuelFlowRoundingOfBothReadouts) {
    struct FlowCase {
        float in;
        int rounded, truncated;
    };
    for (const FlowCase& c : {FlowCase{15.0f, 20, 10}, FlowCase{14.9f, 10, 10}, FlowCase{7000.0f, 7000, 7000},
                              FlowCase{824.0f, 820, 820}, FlowCase{826.0f, 830, 820}}) {
        EXPECT_EQ(DisplayFf::Rounded(c.in), c.rounded) << c.in;
        EXPECT_EQ(DisplayEprFf::Truncated(c.in), c.truncated) << c.in;
    }
    // Out of range and not a number saturate instead of overflowing.
    EXPECT_EQ(DisplayFf::Rounded(1e30f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DisplayEprFf::Truncated(-1e30f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(DisplayFf::Rounded(std::numeric_limits<float>::quiet_NaN()), 0);
}

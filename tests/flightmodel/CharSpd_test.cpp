/*
 * Checks the characteristic speeds that ComputeSpeeds derives from weight, flaps, slats, Mach,
 * spoilers and angle of attack. Flaps and slats give a configuration number, that number and the
 * weight give a stall speed from the wide or narrow body tables, and the output speeds are
 * multiples of the stall speed. VLS alone also takes the Mach and speed brake increments checked
 * here. A new CharSpd uses the wide body tables until ClearWideBody is called. Speeds are in m/s,
 * while the expected table values are written in knots and converted.
 */
#include "CharSpd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kKnot = 0.5144456333854638;

CharSpdInputs Inputs(double weight, double flap, double slat, double mach) {
    CharSpdInputs in{};
    in.weight = weight;
    in.flapAngle = flap;
    in.slatAngle = slat;
    in.mach = mach;
    return in;
}

TEST(CharSpd, ConfigurationAndFactorFollowFlapsAndSlats) {
    struct Case {
        double flap, slat, configuration, factor;
    };
    // The configuration is the flap angle plus a quarter of the slat angle: 20 + 23 / 4 = 25.75.
    // With flaps at -5 and slats at 40 the slat part is cut from 10 to 8, and the sum of 3 is
    // raised to 8.
    const Case cases[] = {
        {0, 0, 0, 1.23},        // clean
        {0, 16, 4, 1.18},       // slats only
        {8, 16, 12, 1.13},      // flaps exactly 8
        {20, 23, 25.75, 1.23},  // flaps down
        {32, 23, 32, 1.23},     // 37.75 limited to 32
        {-5, 40, 8, 1.18},      // slat part limited to 8; at least the slat part
    };
    CharSpd c;
    for (const Case& k : cases) {
        CharSpdOutputs out{};
        c.ComputeSpeeds(Inputs(200000, k.flap, k.slat, 0.3), out);
        EXPECT_DOUBLE_EQ(c.GetConfiguration(), k.configuration) << k.flap << "/" << k.slat;
        const double vs = c.GetVs1gWide(k.configuration, 200000);
        EXPECT_DOUBLE_EQ(out.vStall, vs);
        EXPECT_DOUBLE_EQ(out.vls, k.factor * vs) << k.flap << "/" << k.slat;
        EXPECT_DOUBLE_EQ(out.v123, 1.23 * vs);
        EXPECT_DOUBLE_EQ(out.v110, 1.1 * vs);
        EXPECT_DOUBLE_EQ(out.v094, 0.94 * vs);
        EXPECT_EQ(out.reserved, 0.0);
    }
}

TEST(CharSpd, StallSpeedFollowsWeightAndAngleOfAttack) {
    CharSpd c;
    // Clean at 200 t: 146 kt; at 280 t and more: 179 kt; below 120 t: 135 kt.
    EXPECT_NEAR(c.GetVs1gWide(0, 200000), 146 * kKnot, 1e-9);
    EXPECT_NEAR(c.GetVs1gWide(0, 300000), 179 * kKnot, 1e-9);
    EXPECT_NEAR(c.GetVs1gWide(0, 100000), 135 * kKnot, 1e-9);
    EXPECT_NEAR(c.GetVs1gWide(40, 200000), 105 * kKnot, 1e-9);  // flaps held at 32
    // This point lies midway between two configurations and two weights, so the result is the mean
    // of four table values: (129.5 + 119) / 2 = 124.25 kt.
    EXPECT_NEAR(c.GetVs1gWide(11, 210000), (0.5 * (126 + 133) + 0.5 * (116 + 122)) / 2 * kKnot, 1e-9);
    EXPECT_EQ(c.GetVs1g(0, 200000, 12000), c.GetVs1gWide(0, 200000));  // wide body: no altitude

    CharSpdOutputs base{}, raised{};
    c.ComputeSpeeds(Inputs(180000, 0, 0, 0.3), base);
    CharSpdInputs in = Inputs(180000, 0, 0, 0.3);
    // The increment goes into the stall speed before the margins are applied, so V094 rises by
    // 0.94 * 1.6 = 1.504 m/s and not by the full 1.6.
    in.alphaRate = 2.0;
    c.ComputeSpeeds(in, raised);
    EXPECT_NEAR(raised.vStall - base.vStall, 1.6, 1e-9);
    EXPECT_NEAR(raised.v094 - base.v094, 0.94 * 1.6, 1e-9);
    in.alphaRate = 0.0;
    in.alpha = 10.0;
    c.ComputeSpeeds(in, raised);
    EXPECT_NEAR(raised.vStall - base.vStall, 1.0, 1e-9);
}

TEST(CharSpd, VlsAddsMachAndSpeedBrakeIncrementsWithinItsLimits) {
    CharSpd c;
    CharSpdOutputs low{}, out{};
    c.ComputeSpeeds(Inputs(150000, 0, 0, 0.3), low);
    struct Case {
        double mach, left, right, increment;
    };
    // Increments are in m/s on top of VLS at Mach 0.3 with spoilers in. Spoilers at 5 and 0.5 add
    // nothing, while 5 on both sides adds 1.0.
    const Case cases[] = {
        {0.5, 0, 0, 0}, {0.65, 0, 0, 12.5}, {0.95, 0, 0, 27}, {0.3, 5, 0.5, 0}, {0.3, 5, 5, 1.0},
    };
    for (const Case& k : cases) {
        CharSpdInputs in = Inputs(150000, 0, 0, k.mach);
        in.leftSpoiler = k.left;
        in.rightSpoiler = k.right;
        c.ComputeSpeeds(in, out);
        EXPECT_NEAR(out.vls - low.vls, k.increment, 1e-9) << k.mach << " " << k.left << " " << k.right;
    }
    // Heavy, fast and pitching up: held at 330 kt.
    CharSpdInputs in = Inputs(280000, 0, 0, 0.9);
    in.alphaRate = 50.0;
    c.ComputeSpeeds(in, out);
    EXPECT_DOUBLE_EQ(out.vls, 169.767059);
}

TEST(CharSpd, NarrowBodyTablesTakeTheAltitude) {
    CharSpd c;
    c.ClearWideBody();
    EXPECT_NEAR(c.GetVs1gNarrow(20, 60000, 0), 110 * kKnot, 1e-9);
    // The altitude argument is in metres, so 40000 ft is divided by 3.280839895. The altitude adds
    // 58 kt to the 110 kt found at zero.
    EXPECT_NEAR(c.GetVs1gNarrow(20, 60000, 40000 / 3.280839895), (110 + 58) * kKnot, 1e-9);
    EXPECT_NEAR(c.GetVs1gNarrow(0, 45000, 5000 / 3.280839895), (111 + 5) * kKnot, 1e-9);
    EXPECT_EQ(c.GetVs1g(20, 60000, 3048), c.GetVs1gNarrow(20, 60000, 3048));
    EXPECT_EQ(c.GetVs1gNoAltitude(20, 60000), c.GetVs1gNarrow(20, 60000, 0));
    CharSpdOutputs out{};
    // 32 + 40 / 4 = 42 is limited to 40; the wide body would stop at 32.
    c.ComputeSpeeds(Inputs(60000, 32, 40, 0.3), out);
    EXPECT_DOUBLE_EQ(c.GetConfiguration(), 40.0);  // slat part up to 10, configuration up to 40
    EXPECT_NEAR(out.vStall, 105 * kKnot, 1e-9);
    c.SetWideBody();
    EXPECT_EQ(c.GetVs1gNoAltitude(20, 200000), c.GetVs1gWide(20, 200000));
}

TEST(CharSpd, ConstructedValuesAndBadInputs) {
    CharSpd c;
    EXPECT_EQ(c.GetOutputs().vls, -1.0);
    EXPECT_EQ(c.GetOutputs().v094, -1.0);
    EXPECT_EQ(c.GetOutputs().reserved, 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf}) {
        // All nine inputs are bad at once, and the same object serves each pass, so a value kept
        // from one pass would show up in the next.
        CharSpdInputs in{bad, bad, bad, bad, bad, bad, bad, bad, bad};
        CharSpdOutputs out{};
        c.ComputeSpeeds(in, out);
        for (double v : {out.vls, out.v123, out.v110, out.vStall, out.v094}) EXPECT_TRUE(std::isfinite(v)) << bad;
        EXPECT_GT(out.vStall, 0.0);
    }
}

}  // namespace

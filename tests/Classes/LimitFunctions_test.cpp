/*
 * Checks the numeric helpers at their edges: clamps, range and bit tests, fractions, a rate
 * limiter, timers and a backlash model. Most are called with plain values, but the timers and
 * Backlash keep their state in variables the caller passes in, so in those tests the order of the
 * calls is part of what is checked.
 */
#include "LimitFunctions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Limits, Clamps) {
    // Two rows pass the limits reversed, min 10 and max 0: 5 is above max and gives 0, while -5 is
    // not above max but is below min and gives 10. The upper limit is thus decided first. NaN ends
    // at min.
    struct Case {
        double min, x, max, result;
    } cases[] = {{0, 5, 10, 5}, {0, 10, 10, 10}, {0, -1, 10, 0}, {10, 5, 0, 0}, {10, -5, 0, 10}, {0, kNaN, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Limit(c.min, c.x, c.max), c.result) << c.min << " " << c.x << " " << c.max;
        EXPECT_EQ(LimitFloat(static_cast<float>(c.min), static_cast<float>(c.x), static_cast<float>(c.max)),
                  static_cast<float>(c.result));
        EXPECT_EQ(LimitFloatValue(c.min, static_cast<float>(c.x), c.max), c.result);
    }
    EXPECT_EQ(LimitInt(0, 100001, 100000), 100000);
    EXPECT_EQ(LimitInt(-5, -7, 5), -5);
    EXPECT_EQ(LimitInt(1, 1000, 1000000000), 1000);

    // The arguments here are value, upper limit, lower limit, unlike Limit; NaN gives the lower
    // limit.
    EXPECT_EQ(Clamp(5, 10, 0), 5);
    EXPECT_EQ(Clamp(0, 10, 0), 0);
    EXPECT_EQ(Clamp(12, 10, 0), 10);
    EXPECT_EQ(Clamp(kNaN, 10, 0), 0);
}

TEST(Limits, RangesAndBits) {
    EXPECT_TRUE(IsInRangeInt(1, 1, 1));
    EXPECT_FALSE(IsInRangeInt(1, 2, 1));
    EXPECT_TRUE(IsInRange(0, 10, 10));
    EXPECT_FALSE(IsInRange(0, 10.000001, 10));
    EXPECT_FALSE(IsInRange(0, kNaN, 10));

    // An empty mask counts as not set, even against a word with all bits on.
    EXPECT_FALSE(AllBitsSet(0xFFFFFFFFu, 0));
    EXPECT_TRUE(AllBitsSet(0x80000003u, 0x80000001u));
    EXPECT_FALSE(AllBitsSet(0x00000003u, 0x80000001u));
    EXPECT_TRUE(AllBitsSetInt(0xFFFF0005u, 0x0005));
    EXPECT_FALSE(AllBitsSetInt(0x00050000u, 0x0005));  // high half ignored
    uint16_t word = 0x0300;
    EXPECT_TRUE(AllBitsSetInWord(&word, 0x0100));
    EXPECT_FALSE(AllBitsSetInWord(&word, 0x0401));
    EXPECT_FALSE(AllBitsSetInWord(nullptr, 0x0100));
    EXPECT_TRUE(AllBitsSetByte(0x81, 0x80));
    EXPECT_FALSE(AllBitsSetByte(0x81, 0));
}

TEST(Limits, Fractions) {
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    // A whole of zero gives 1.0 for both functions, so here the two do not add up to one.
    EXPECT_EQ(FractionOf(5, 0), 1.0);
    EXPECT_EQ(RemainingFractionOf(5, 0), 1.0);
    EXPECT_EQ(FractionOf(15, 10), 1.0);
    EXPECT_EQ(FractionOf(-3, 10), 0.0);
    EXPECT_DOUBLE_EQ(FractionOf(2.5, 10), 0.25);
    EXPECT_DOUBLE_EQ(RemainingFractionOf(2.5, 10), 0.75);

    EXPECT_EQ(CrossFade(1.0, 3.0, 0.0, 2.0), 3.0);
    EXPECT_EQ(CrossFade(1.0, 3.0, 2.0, 2.0), 1.0);
    EXPECT_EQ(CrossFade(1.0, 3.0, 5.0, 2.0), 1.0);
    // Position 1 of 2 is halfway between 3.0 at the start and 1.0 at the end; a zero range counts
    // as the end.
    EXPECT_EQ(CrossFade(1.0, 3.0, 1.0, 2.0), 2.0);
    EXPECT_EQ(CrossFade(1.0, 3.0, 1.0, 0.0), 1.0);
}

TEST(Limits, RateLimit) {
    RateRecord record{2.0, -2.0, 0.5};
    // The largest step is rate times interval, 2.0 x 0.5 = 1.0, so a target of 10 is approached by
    // 1.0 from 0.
    EXPECT_DOUBLE_EQ(RateLimit(10, 0, record), 1.0);
    EXPECT_DOUBLE_EQ(RateLimit(-10, 0, record), -1.0);
    EXPECT_DOUBLE_EQ(RateLimit(0.4, 0, record), 0.4);
    EXPECT_DOUBLE_EQ(RateLimit(-0.4, 0, record), -0.4);
    EXPECT_DOUBLE_EQ(RateLimit(3, 3, record), 3.0);
    RateRecord still{2.0, -2.0, 0.0};
    // A zero interval gives 0.0, not the current value 5.
    EXPECT_EQ(RateLimit(10, 5, still), 0.0);
}

TEST(Limits, ConfirmAndHoldTimers) {
    double timer = 0.0;
    EXPECT_FALSE(ConfirmTimer(false, 1.0, timer, 0.5));
    EXPECT_EQ(timer, 1.0);
    // The timer runs 1.0, 0.5, 0.0, -0.5 and confirms once it is below zero. The query has to come
    // first, as ConfirmTimer changes the timer.
    const bool expected[] = {false, false, true};
    for (bool e : expected) {
        EXPECT_EQ(WouldConfirmTimerExpire(true, 1.0, timer, 0.5), e);
        EXPECT_EQ(ConfirmTimer(true, 1.0, timer, 0.5), e);
    }
    EXPECT_EQ(timer, -0.5);
    EXPECT_FALSE(ConfirmTimer(false, 1.0, timer, 0.5));  // reloaded
    EXPECT_EQ(timer, 1.0);

    double hold = 0.0;
    EXPECT_TRUE(HoldTimer(true, 1.0, hold, 0.5));
    EXPECT_TRUE(WouldHoldTimerRun(false, 1.0, hold, 0.5));
    EXPECT_EQ(hold, 1.0);  // the query stores nothing
    EXPECT_TRUE(HoldTimer(false, 1.0, hold, 0.5));
    EXPECT_EQ(hold, 0.5);
    // The hold already ends at exactly zero.
    EXPECT_FALSE(HoldTimer(false, 1.0, hold, 0.5));
    EXPECT_EQ(hold, 0.0);
}

TEST(Limits, BacklashTakesUpThePlayBeforeMoving) {
    BacklashRecord r{};
    r.width = 1.0;
    r.gain = 2.0;
    r.lowerEdge = -0.5;
    r.upperEdge = 0.5;
    r.state = 0;
    // One record carries over between steps. At the reversal from 0.8 to 0.7 the output is (0.7 -
    // 0.5) x 2 = 0.4, then held.
    struct Step {
        double x;
        double output;
        uint32_t state;
    } steps[] = {
        {0.3, 0.0, 0},   // inside the band: output held
        {0.6, 0.0, 3},   // beyond the upper edge: state changes, output from the next call
        {0.8, 0.6, 3},   // driving the upper edge: (0.8 - 0.5) x 2
        {0.7, 0.4, 0},   // reversal: band [-0.3, 0.7], output of this call
        {0.0, 0.4, 0},   // inside
        {-0.4, 0.4, 2},  // below the lower edge
        {-0.6, -0.2, 2},  // (-0.6 + 0.5) x 2
    };
    for (const Step& s : steps) {
        EXPECT_NEAR(Backlash(s.x, r), s.output, 1e-12) << s.x;
        EXPECT_EQ(r.state, s.state) << s.x;
        EXPECT_EQ(r.previousInput, s.x);
    }
    // An unknown state holds the last output and becomes 1.
    r.state = 7;
    EXPECT_NEAR(Backlash(5.0, r), -0.2, 1e-12);
    EXPECT_EQ(r.state, 1u);
}

}  // namespace

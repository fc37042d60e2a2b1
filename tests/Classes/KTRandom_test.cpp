/*
 * Tests the table values, scaled samples and held noise of KTRandom. NextSampleFrom turns a given
 * draw into a table value, while GetSample gives the same draw scaled to 0 to 1; fixed seeds make
 * the other tests repeatable.
 */
#include "KTRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(KTRandomTest, TableValueOfADraw) {
    KTRandom random;
    // The k values fit the whole-number quotient 32767 / (draw + 1), then its remainder by 73:
    // draw 447 gives 32767 / 448 = 73, hence 0.
    EXPECT_DOUBLE_EQ(random.NextSampleFrom(0), 0.474);  // k = 32767, reduced to 63
    EXPECT_DOUBLE_EQ(random.GetSample(), 0.0);
    EXPECT_DOUBLE_EQ(random.NextSampleFrom(447), 0.05);  // k = 73, reduced to 0
    EXPECT_DOUBLE_EQ(random.NextSampleFrom(32767), 0.05);  // k = 0
    EXPECT_DOUBLE_EQ(random.GetSample(), 1.0);
    EXPECT_DOUBLE_EQ(random.NextSampleFrom(16383), 0.951);  // k = 1
    EXPECT_DOUBLE_EQ(random.NextSampleFrom(448), 0.059);    // k = 72
}

TEST(KTRandomTest, SamplesStayWithinZeroToOne) {
    std::srand(7);
    KTRandom random;
    for (int n = 0; n < 2000; ++n) {
        const double v = random.NextSample();
        ASSERT_GE(v, 0.046);
        ASSERT_LE(v, 0.991);
        ASSERT_GE(random.GetSample(), 0.0);
        ASSERT_LE(random.GetSample(), 1.0);
    }
}

TEST(KTRandomTest, NoiseIsHeldForItsPeriod) {
    std::srand(11);
    KTRandom random;
    // With period 3 the first two calls give 0 and the third draws.
    EXPECT_DOUBLE_EQ(random.Noise(3, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(random.Noise(3, 2.0), 0.0);
    const double third = random.Noise(3, 2.0);
    EXPECT_DOUBLE_EQ(third, 2.0 * random.GetSample());
    EXPECT_DOUBLE_EQ(random.Noise(3, 2.0), third);
    EXPECT_DOUBLE_EQ(random.Noise(3, 2.0), third);
    bool changed = false;
    // Several rounds, since a new draw may equal the old one.
    for (int n = 0; n < 10 && !changed; ++n) {
        for (int k = 0; k < 2; ++k) random.Noise(3, 2.0);
        changed = random.Noise(3, 2.0) != third;
    }
    EXPECT_TRUE(changed);
}

TEST(KTRandomTest, PeriodZeroDrawsEveryCall) {
    std::srand(3);
    KTRandom random;
    int changes = 0;
    double last = random.Noise(0, 1.0);
    for (int n = 0; n < 50; ++n) {
        const double v = random.Noise(0, 1.0);
        EXPECT_DOUBLE_EQ(v, random.GetSample());
        changes += v != last;
        last = v;
    }
    EXPECT_GT(changes, 40);
}

TEST(KTRandomTest, ShorterPeriodStillDraws) {
    std::srand(5);
    KTRandom random;
    for (int n = 0; n < 5; ++n) random.Noise(100, 1.0);
    // The counter stands beyond 2, so a test for equality with the period would miss it.
    random.Noise(2, 1.0);  // counter already past the new period
    EXPECT_GT(random.GetSample(), 0.0);
}

}  // namespace

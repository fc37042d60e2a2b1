/*
 * Tests KtDelay against a simulated clock, a zeroed block whose time field the tests set in whole
 * seconds. Start attaches the delay to the block and notes its time; later queries read the block
 * again, so it has to outlive the delay's use.
 */
#include "KtDelay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "BlockField.h"
#include "GenericBlockMap.h"

namespace {

struct Clock {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize, 0);
    void* Block() { return block.data(); }
    void Set(std::int32_t seconds) { SetField<std::int32_t>(Block(), GenericBlock::kSimUtcTime, seconds); }
};

TEST(KtDelayTest, RunningAndElapsedAroundTheDuration) {
    Clock clock;
    clock.Set(100);
    KtDelay delay;
    delay.Start(clock.Block());
    EXPECT_EQ(delay.GetStart(), 100);
    for (int now = 100; now <= 106; ++now) {
        clock.Set(now);
        // The last second still counts as running: from 100 with duration 5, 105 runs and 106 has
        // elapsed.
        EXPECT_EQ(delay.Running(5), now <= 105) << now;
        EXPECT_EQ(delay.Elapsed(5), now > 105) << now;
        EXPECT_EQ(delay.Expired(5), delay.Elapsed(5));
        EXPECT_EQ(delay.Running(0), now == 100) << now;
    }
}

TEST(KtDelayTest, WindowIsInclusive) {
    Clock clock;
    clock.Set(100);
    KtDelay delay(clock.Block());
    delay.Restart();
    for (int now = 101; now <= 105; ++now) {
        clock.Set(now);
        EXPECT_EQ(delay.InWindow(2, 4), now >= 102 && now <= 104) << now;
    }
}

TEST(KtDelayTest, DetachedDelayAnswersFalse) {
    KtDelay delay;
    EXPECT_FALSE(delay.IsAttached());
    // Even a negative duration, long past on an attached delay, gives false here.
    EXPECT_FALSE(delay.Elapsed(-10));
    EXPECT_FALSE(delay.Running(10));
    EXPECT_FALSE(delay.InWindow(-10, 10));
    delay.Restart();
    EXPECT_EQ(delay.GetStart(), 0);
    Clock clock;
    clock.Set(50);
    delay.Start(clock.Block());
    EXPECT_TRUE(delay.IsAttached());
    EXPECT_TRUE(delay.Running(0));
}

TEST(KtDelayTest, LongDurationsDoNotWrap) {
    Clock clock;
    clock.Set(2000000000);
    KtDelay delay;
    delay.Start(clock.Block());
    // 2000000000 + 2147483647 does not fit in 32 bits; a wrapped sum would look elapsed.
    EXPECT_TRUE(delay.Running(std::numeric_limits<std::int32_t>::max()));
    EXPECT_FALSE(delay.Elapsed(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

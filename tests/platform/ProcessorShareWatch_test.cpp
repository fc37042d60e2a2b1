// The share of a processor a thread used over whole windows of wall time, and
// the one report of a window over the limit.
#include "ProcessorShareWatch.h"

#include "Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using platform::ProcessorShareWatch;

TEST(ProcessorShareWatch, FiresOnceForTheFirstWholeWindowOverTheLimit) {
    ProcessorShareWatch watch(1.0, 0.8);
    EXPECT_FALSE(watch.Sample(10.0, 5.0));  // the first sample only starts a window
    EXPECT_FALSE(watch.Sample(10.5, 5.5));  // half a window, all of it busy
    EXPECT_FALSE(watch.Sample(11.0, 5.6));  // a whole window at 60 %
    EXPECT_DOUBLE_EQ(watch.LastShare(), 0.6);
    EXPECT_FALSE(watch.Sample(11.9, 6.5));
    EXPECT_TRUE(watch.Sample(12.0, 6.5));   // 90 % over this window
    EXPECT_NEAR(watch.LastShare(), 0.9, 1e-9);
    EXPECT_FALSE(watch.Sample(14.0, 8.5)) << "it fires once";
    EXPECT_TRUE(watch.Fired());
}

// Only the samples that start or end a window are asked for: fed at those
// alone, the watch gives what it gives when fed at every frame.
TEST(ProcessorShareWatch, IsDueOnlyWhereASampleStartsOrEndsAWindow) {
    ProcessorShareWatch every(1.0, 0.8), due(1.0, 0.8);
    const auto cpu = [](double wall) { return wall < 12.0 ? 0.5 * wall : 6.0 + 0.9 * (wall - 12.0); };
    int asked = 0;
    for (int frame = 0; frame <= 5 * 60; ++frame) {
        const double wall = 10.0 + frame / 60.0;
        const bool fired = every.Sample(wall, cpu(wall));
        if (!due.Due(wall)) continue;
        ++asked;
        EXPECT_EQ(due.Sample(wall, cpu(wall)), fired) << wall;
        EXPECT_DOUBLE_EQ(due.LastShare(), every.LastShare()) << wall;
    }
    EXPECT_TRUE(due.Fired());
    EXPECT_FALSE(due.Due(20.0)) << "nothing more to tell once fired";
    EXPECT_LE(asked, 5);
    ProcessorShareWatch back(1.0, 0.8);
    back.Sample(100.0, 50.0);
    EXPECT_FALSE(back.Due(100.5));
    EXPECT_TRUE(back.Due(5.0)) << "a clock run back restarts the window";
}

TEST(ProcessorShareWatch, AClockThatRunsBackStartsANewWindow) {
    ProcessorShareWatch watch(1.0, 0.8);
    watch.Sample(100.0, 50.0);
    EXPECT_FALSE(watch.Sample(5.0, 1.0));   // restarted clocks
    EXPECT_FALSE(watch.Sample(5.9, 1.9));
    EXPECT_TRUE(watch.Sample(6.0, 2.0));    // measured from the restart: 100 %
}

TEST(ProcessorShareWatch, ABusyThreadUsesMoreOfAProcessorThanASleepingOne) {
    // One window each: the busy thread spins through it, the idle one sleeps.
    ProcessorShareWatch busy(0.05, 0.5), idle(0.05, 0.5);
    busy.Sample(platform::MonotonicSeconds(), platform::ThreadProcessorSeconds());
    for (const double start = platform::MonotonicSeconds(); platform::MonotonicSeconds() < start + 0.06;) {
    }
    const bool fired = busy.Sample(platform::MonotonicSeconds(), platform::ThreadProcessorSeconds());
    idle.Sample(platform::MonotonicSeconds(), platform::ThreadProcessorSeconds());
    for (const double start = platform::MonotonicSeconds(); platform::MonotonicSeconds() < start + 0.06;) {
        timespec t{0, 5000000};
        nanosleep(&t, nullptr);
    }
    idle.Sample(platform::MonotonicSeconds(), platform::ThreadProcessorSeconds());
    // On a busy machine the spinning thread may get less than half a
    // processor; it still gets far more than a sleeping one uses.
    EXPECT_GT(busy.LastShare(), idle.LastShare());
    EXPECT_LT(idle.LastShare(), 0.2);
    EXPECT_FALSE(idle.Fired());
    EXPECT_EQ(fired, busy.LastShare() > 0.5);
}

}  // namespace

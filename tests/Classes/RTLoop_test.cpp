// The real-time loop driven by a clock of the test's own, so that frame
// times are exact and nothing waits; one run on the machine's clock.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "EventPump.h"
#include "RTLoop.h"
#include "RTLoopClock.h"

namespace {

// Time moves one tick per reading, by the slept time, and by what a frame adds.
class TestClock : public RTLoopClock {
public:
    explicit TestClock(std::int64_t frequency, bool hasCounter = true)
        : frequency_(frequency), hasCounter_(hasCounter) {}
    bool CounterFrequency(std::int64_t& f) override {
        f = frequency_;
        return hasCounter_;
    }
    std::int64_t ReadCounter() override { return now_++; }
    std::int64_t ReadMilliseconds() override { return now_++; }
    void Sleep(double seconds) override {
        ++sleeps_;
        now_ += static_cast<std::int64_t>(seconds * static_cast<double>(hasCounter_ ? frequency_ : 1000));
    }
    void Advance(std::int64_t ticks) { now_ += ticks; }
    std::int64_t Now() const { return now_; }
    int sleeps_ = 0;

private:
    std::int64_t frequency_;
    bool hasCounter_;
    std::int64_t now_ = 1000;
};

class TestPump : public platform::EventPump {
public:
    bool Pending() override { return !queue_.empty(); }
    void Dispatch() override {
        auto handler = queue_.front();
        queue_.pop_front();
        handler();
    }
    std::deque<std::function<void()>> queue_;
};

// Records each frame; the work of a frame (in ticks) and actions come from the test.
class TestLoop : public RTLoop {
public:
    TestLoop(int rate, TestClock& clock) : RTLoop(rate), clock_(clock) { SetClock(&clock); }

    int Iterate(int subframe, int state) override {
        const int frame = static_cast<int>(starts_.size()) + 1;
        starts_.push_back(clock_.Now());
        subframes_.push_back(subframe);
        states_.push_back(state);
        LoopStatistics s;
        GetLoopStatistics(s);
        records_.push_back(s);
        if (work_) clock_.Advance(work_(frame));
        if (action_) action_(frame);
        if (frame >= frames_) Stop();
        return 0;
    }

    // The record published after the last frame.
    LoopStatistics Final() const {
        LoopStatistics s;
        GetLoopStatistics(s);
        return s;
    }

    TestClock& clock_;
    int frames_ = 10;
    std::function<std::int64_t(int)> work_;
    std::function<void(int)> action_;
    std::vector<std::int64_t> starts_;
    std::vector<int> subframes_;
    std::vector<int> states_;
    std::vector<LoopStatistics> records_;
};

constexpr std::int64_t kFrequency = 3000000;
constexpr std::int64_t kTicks = kFrequency / 60;  // 50,000

TEST(RTLoopTimer, FramePeriodFromCounterFrequencyAndRate) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    EXPECT_EQ(loop.GetTicksPerFrame(), 50000);
    double period = 0.0;
    bool counter = false;
    EXPECT_TRUE(loop.GetTimerInfo(period, counter));
    EXPECT_TRUE(counter);
    EXPECT_NEAR(period, 1.0 / 60.0, 1e-12);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);

    loop.SetIterationRate(50);
    EXPECT_EQ(loop.GetTicksPerFrame(), 60000);
    loop.SetIterationRate(0);
    EXPECT_EQ(loop.GetTicksPerFrame(), 60000);
}

TEST(RTLoopTimer, RateOutsideOneToThousandBecomesOne) {
    for (int rate : {0, -5, 1001}) {
        TestClock clock(kFrequency);
        TestLoop loop(rate, clock);
        EXPECT_EQ(loop.GetIterationRate(), 1) << rate;
        EXPECT_EQ(loop.GetTicksPerFrame(), kFrequency) << rate;
    }
}

TEST(RTLoopTimer, WithoutCounterTheMillisecondClockRunsSixteenMillisecondFrames) {
    TestClock clock(kFrequency, false);
    TestLoop loop(60, clock);
    double period = 0.0;
    bool counter = true;
    EXPECT_FALSE(loop.GetTimerInfo(period, counter));
    EXPECT_FALSE(counter);
    EXPECT_EQ(loop.GetTicksPerFrame(), 16);
    EXPECT_DOUBLE_EQ(period, 0.016);
    loop.SetIterationRate(30);
    EXPECT_EQ(loop.GetTicksPerFrame(), 16);

    loop.frames_ = 4;
    loop.Start();
    EXPECT_EQ(loop.Run(), 4u);
    for (std::size_t i = 1; i < loop.starts_.size(); ++i) EXPECT_LE(loop.starts_[i] - loop.starts_[i - 1], 18);
    EXPECT_EQ(loop.Final().maxProcessingTime, 0.0);  // measured only with the counter
}

TEST(RTLoopRun, FramesFollowThePeriodAndSubframesCycle) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    loop.frames_ = 40;
    loop.Start();
    EXPECT_EQ(loop.Run(), 40u);
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    // One period apart, within the few ticks a start is noticed late by.
    for (std::size_t i = 1; i < loop.starts_.size(); ++i) {
        const std::int64_t d = loop.starts_[i] - loop.starts_[i - 1];
        EXPECT_GT(d, kTicks - 20);
        EXPECT_LT(d, kTicks + 20);
    }
    for (std::size_t i = 0; i < loop.subframes_.size(); ++i) EXPECT_EQ(loop.subframes_[i], static_cast<int>(i % 16));
    const LoopStatistics s = loop.Final();
    EXPECT_EQ(s.frameCount, 40u);
    EXPECT_NEAR(s.lastFrameInterval, 1.0 / 60.0, 1e-5);
    EXPECT_NEAR(s.accumulatedFrameTime, 39.0 / 60.0, 1e-3);
    EXPECT_EQ(s.frameOverruns, 0u);
    EXPECT_EQ(s.executionOverruns, 0u);
}

TEST(RTLoopRun, ALateFrameMovesLaterDeadlinesWithoutCatchingUp) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    loop.frames_ = 8;
    const std::int64_t late = 30 * kFrequency / 1000;  // 30 ms
    loop.work_ = [&](int frame) { return frame == 4 ? kTicks + late : 0; };
    loop.Start();
    loop.Run();
    ASSERT_EQ(loop.starts_.size(), 8u);
    // Frame 5 starts 30 ms late; frame 6 follows one period after it, not sooner.
    EXPECT_NEAR(static_cast<double>(loop.starts_[4] - loop.starts_[3]), static_cast<double>(kTicks + late), 20);
    EXPECT_NEAR(static_cast<double>(loop.starts_[5] - loop.starts_[4]), static_cast<double>(kTicks), 20);
    EXPECT_NEAR(static_cast<double>(loop.starts_[6] - loop.starts_[5]), static_cast<double>(kTicks), 20);
}

struct OverrunCase {
    const char* name;
    std::set<int> slowFrames;  // frames whose work makes the next interval long
    std::int64_t extra;        // ticks of work beyond one period
    unsigned expectedFrameOverruns;
};

TEST(RTLoopRun, FrameOverrunsCountAfterTheFirstFramesAndOncePerBurst) {
    const std::int64_t over = kTicks * 3 / 100;    // interval of 1.03 periods
    const std::int64_t under = kTicks * 1 / 100;   // 1.01 periods, inside the threshold
    const OverrunCase cases[] = {
        {"early frames never count", {3, 10, 16}, over, 0},
        {"first countable frame", {17}, over, 1},
        {"two in a row count once", {20, 21}, over, 1},
        {"within 120 frames of a count", {20, 140}, over, 1},
        {"after 120 frames counts again", {20, 141}, over, 2},
        {"inside the 1.02 threshold", {30, 90}, under, 0},
    };
    for (const OverrunCase& c : cases) {
        TestClock clock(kFrequency);
        TestLoop loop(60, clock);
        loop.frames_ = 160;
        loop.work_ = [&](int frame) { return c.slowFrames.count(frame) ? kTicks + c.extra : 0; };
        loop.Start();
        loop.Run();
        EXPECT_EQ(loop.Final().frameOverruns, c.expectedFrameOverruns) << c.name;
    }
}

TEST(RTLoopStatistics, ExecutionFiguresMeansMaximaAndOverruns) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    loop.frames_ = 80;
    // 1000 ticks of work per frame; a spike at frame 30 (before the maxima
    // collect) and a smaller one at frame 70.
    loop.work_ = [](int frame) -> std::int64_t {
        if (frame == 30) return 2 * kTicks;
        if (frame == 70) return 4000;
        return 1000;
    };
    loop.Start();
    loop.Run();
    const LoopStatistics s = loop.Final();
    const double tick = 1.0 / kFrequency;
    EXPECT_NEAR(s.lastExecutionTime, 1001 * tick, 1e-9);
    EXPECT_NEAR(s.maxExecutionTime, 4001 * tick, 1e-9);
    EXPECT_EQ(s.executionOverruns, 1u);  // the spike exceeded 1.02 periods
    // Frames 65 to 80 are the last complete group of 16, with the spike of frame 70.
    EXPECT_NEAR(s.meanExecutionTime, (15 * 1001 + 4001) * tick / 16, 1e-9);
    EXPECT_NEAR(s.subframeExecutionTimes[69 % 16], 4001 * tick, 1e-9);
    EXPECT_NEAR(s.subframeExecutionTimes[70 % 16], 1001 * tick, 1e-9);
    EXPECT_GE(s.maxProcessingTime, s.maxExecutionTime);
    EXPECT_GE(s.lastProcessingTime, s.lastExecutionTime);

    EXPECT_TRUE(loop.ResetStatistics());
    loop.frames_ = 10;
    loop.starts_.clear();
    loop.work_ = nullptr;
    loop.Start();
    loop.Run();
    const LoopStatistics t = loop.Final();
    EXPECT_EQ(t.executionOverruns, 0u);
    // Until the 60th frame the maximum holds only the frame just run.
    EXPECT_EQ(t.maxExecutionTime, t.lastExecutionTime);
}

TEST(RTLoopState, StartStopAndPause) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    EXPECT_FALSE(loop.TogglePause());  // stopped stays stopped
    EXPECT_EQ(loop.GetState(), RTLoop::kStopped);
    EXPECT_TRUE(loop.Stop());
    EXPECT_TRUE(loop.Start());
    EXPECT_TRUE(loop.Start());  // running: nothing changes
    EXPECT_EQ(loop.GetState(), RTLoop::kRunning);
    EXPECT_TRUE(loop.TogglePause());
    EXPECT_EQ(loop.GetState(), RTLoop::kPaused);
    EXPECT_TRUE(loop.Start());
    EXPECT_EQ(loop.GetState(), RTLoop::kPaused);
    EXPECT_FALSE(loop.TogglePause());
    EXPECT_EQ(loop.GetState(), RTLoop::kRunning);
}

TEST(RTLoopState, PausedFramesRunEveryPeriodAndPublishNoExecutionFigures) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    loop.frames_ = 1000;
    loop.work_ = [](int) { return 500; };
    loop.action_ = [&](int frame) {
        if (frame == 20) loop.TogglePause();
        if (frame == 40) loop.Stop();  // stopping while paused ends Run
    };
    loop.Start();
    EXPECT_EQ(loop.Run(), 40u);
    EXPECT_EQ(loop.states_[18], RTLoop::kRunning);
    for (int i = 20; i < 40; ++i) {
        EXPECT_EQ(loop.states_[i], RTLoop::kPaused);
        EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20);
    }
    const LoopStatistics& paused = loop.records_[30];  // published after frame 30
    EXPECT_EQ(paused.lastExecutionTime, 0.0);
    EXPECT_EQ(paused.meanExecutionTime, 0.0);
    EXPECT_EQ(paused.maxExecutionTime, 0.0);
    EXPECT_GT(loop.records_[15].lastExecutionTime, 0.0);
}

TEST(RTLoopMessages, MessagesComeBeforeFramesAndCanStopTheLoop) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    TestPump pump;
    loop.SetEventPump(&pump);
    std::vector<std::size_t> framesSeen;
    for (int i = 0; i < 3; ++i) pump.queue_.push_back([&] { framesSeen.push_back(loop.starts_.size()); });
    loop.frames_ = 1000;
    loop.action_ = [&](int frame) {
        if (frame == 5) {
            pump.queue_.push_back([&] { framesSeen.push_back(loop.starts_.size()); });
            pump.queue_.push_back([&] { loop.Stop(); });
        }
    };
    loop.Start();
    EXPECT_EQ(loop.Run(), 5u);  // stopped from a message before frame 6
    EXPECT_EQ(framesSeen, (std::vector<std::size_t>{0, 0, 0, 5}));
}

TEST(RTLoopWait, SleepsBeforeDeadlinesOnlyWithAMargin) {
    for (double margin : {RTLoop::kDefaultSleepMargin, -1.0}) {
        TestClock clock(kFrequency);
        TestLoop loop(60, clock);
        loop.SetSleepMargin(margin);
        loop.frames_ = 20;
        loop.Start();
        loop.Run();
        if (margin > 0.0) {
            EXPECT_GT(clock.sleeps_, 0);
        } else {
            EXPECT_EQ(clock.sleeps_, 0);
        }
        for (std::size_t i = 1; i < loop.starts_.size(); ++i)
            EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20)
                << margin;
    }
}

// Counts how often the loop asks for messages.
class CountingPump : public platform::EventPump {
public:
    bool Pending() override {
        ++asked_;
        return false;
    }
    void Dispatch() override {}
    long asked_ = 0;
};

TEST(RTLoopWait, MessagesAreLookedAtBetweenSleepsNotInATightLoop) {
    // With the margin the clock's sleeps are sliced 2 ms, then 0.2 ms; the
    // pure busy wait asks at every reading of the clock.
    struct Case {
        double margin;
        long mostPerFrame;
    };
    for (const Case& c : {Case{RTLoop::kDefaultSleepMargin, 20}, Case{0.005, 40}}) {
        TestClock clock(kFrequency);
        TestLoop loop(60, clock);
        CountingPump pump;
        loop.SetEventPump(&pump);
        loop.SetSleepMargin(c.margin);
        loop.frames_ = 30;
        loop.Start();
        loop.Run();
        EXPECT_LE(pump.asked_, c.mostPerFrame * loop.frames_) << c.margin;
        EXPECT_GE(pump.asked_, loop.frames_) << c.margin;  // at least once before every frame
        for (std::size_t i = 1; i < loop.starts_.size(); ++i)
            EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20);
    }
}

// A message source that waits for its messages on the test clock: its wait
// runs the time out, or ends when the message it is given arrives, or at once
// when a message is waiting already.
class WaitingPump : public TestPump {
public:
    explicit WaitingPump(TestClock& clock) : clock_(clock) {}
    bool Pending() override {
        ++looks_;
        return TestPump::Pending();
    }
    bool WaitForMessage(double seconds) override {
        waits_.push_back(seconds);
        if (!queue_.empty()) return true;
        const auto ticks = static_cast<std::int64_t>(seconds * static_cast<double>(kFrequency));
        if (arrival_ > clock_.Now() && arrival_ <= clock_.Now() + ticks) {
            clock_.Advance(arrival_ - clock_.Now());
            queue_.push_back([this] { handled_ = clock_.Now(); });
            arrival_ = 0;
        } else {
            clock_.Advance(ticks);
        }
        return true;
    }
    TestClock& clock_;
    std::vector<double> waits_;
    long looks_ = 0;
    std::int64_t arrival_ = 0;
    std::int64_t handled_ = 0;
};

// The window's work after each frame is a message dispatched as soon as the
// frame returns; the wait that follows it is the only look at the source
// until the wait ends, then one look before the frame.
TEST(RTLoopWait, AfterADispatchTheWaitIsTheLookAtTheMessages) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    WaitingPump pump(clock);
    loop.SetEventPump(&pump);
    loop.frames_ = 30;
    std::vector<std::int64_t> handled;
    loop.action_ = [&](int) { pump.queue_.push_back([&] { handled.push_back(clock.Now()); }); };
    loop.Start();
    loop.Run();
    // Two looks a frame: the one that finds the work, the one after the wait.
    EXPECT_LE(pump.looks_, 2L * loop.frames_ + 2);
    EXPECT_LE(pump.waits_.size(), static_cast<std::size_t>(loop.frames_ + 1));
    // The last frame's work is left: that frame stopped the loop.
    ASSERT_EQ(handled.size(), static_cast<std::size_t>(loop.frames_ - 1));
    for (std::size_t i = 1; i < loop.starts_.size(); ++i) {
        EXPECT_GT(handled[i - 1], loop.starts_[i - 1]);
        EXPECT_LT(handled[i - 1], loop.starts_[i]) << "the work of frame " << i << " before the next frame";
        EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20) << i;
    }
}

// A message that comes while another is dispatched is handled before the
// frame however little time the dispatch leaves: the wait that would look for
// it needs time before the deadline, and a source that cannot wait has none.
TEST(RTLoopWait, AMessageWaitingAfterADispatchComesBeforeTheFrame) {
    struct Case {
        const char* name;
        bool canWait;
        std::int64_t work;  // ticks the first message's handling takes
    };
    const Case cases[] = {
        {"waits, quick dispatch", true, 10},
        {"waits, dispatch ends inside the lead", true, kTicks - 20},
        {"waits, dispatch ends past the deadline", true, kTicks + 500},
        {"cannot wait, quick dispatch", false, 10},
        {"cannot wait, dispatch ends past the deadline", false, kTicks + 500},
    };
    for (const Case& c : cases) {
        TestClock clock(kFrequency);
        TestLoop loop(60, clock);
        TestPump plain;
        WaitingPump waiting(clock);
        TestPump& pump = c.canWait ? static_cast<TestPump&>(waiting) : plain;
        loop.SetEventPump(&pump);
        loop.frames_ = 6;
        std::int64_t second = 0;
        loop.action_ = [&](int frame) {
            if (frame != 3) return;
            pump.queue_.push_back([&] {
                clock.Advance(c.work);
                pump.queue_.push_back([&] { second = clock.Now(); });
            });
        };
        loop.Start();
        loop.Run();
        ASSERT_EQ(loop.starts_.size(), 6u) << c.name;
        EXPECT_GT(second, loop.starts_[2]) << c.name;
        EXPECT_LT(second, loop.starts_[3]) << c.name;
    }
}

TEST(RTLoopWait, ASourceThatCanWaitIsWaitedOnForTheTimeLeftAndItsMessageComesBeforeTheFrame) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    WaitingPump pump(clock);
    loop.SetEventPump(&pump);
    loop.frames_ = 30;
    loop.action_ = [&](int frame) {
        if (frame == 10) pump.arrival_ = clock.Now() + kTicks / 2;
    };
    loop.Start();
    loop.Run();
    EXPECT_EQ(clock.sleeps_, 0) << "no sliced sleeps";
    // One wait of nearly the whole period a frame, and one more after the
    // message; the rest of a frame's wait, after its end, is on the clock.
    EXPECT_LE(pump.waits_.size(), static_cast<std::size_t>(loop.frames_ + 1));
    EXPECT_GE(std::count_if(pump.waits_.begin(), pump.waits_.end(), [](double w) { return w > 0.9 / 60; }),
              loop.frames_ - 3);
    ASSERT_GT(pump.handled_, loop.starts_[9]);
    EXPECT_LT(pump.handled_, loop.starts_[10]) << "the message before the next frame";
    for (std::size_t i = 1; i < loop.starts_.size(); ++i)
        EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20) << i;
}

// A wait in the message source that ends late, and the look at the messages
// after it: the loop learns the lead from both, and frames stay on time.
TEST(RTLoopWait, AWaitThatEndsLateIsLearntSoFramesStayOnTime) {
    TestClock clock(kFrequency);
    TestLoop loop(60, clock);
    struct LatePump : WaitingPump {
        using WaitingPump::WaitingPump;
        bool WaitForMessage(double seconds) override {
            WaitingPump::WaitForMessage(seconds);
            clock_.Advance(60 * kFrequency / 1000000);  // 60 us late
            return true;
        }
        bool Pending() override {
            clock_.Advance(30 * kFrequency / 1000000);  // 30 us a look
            return WaitingPump::Pending();
        }
    } late(clock);
    loop.SetEventPump(&late);
    loop.frames_ = 120;
    loop.Start();
    loop.Run();
    EXPECT_NEAR(loop.GetWakeLead(), 90e-6, 10e-6);
    for (std::size_t i = 60; i < loop.starts_.size(); ++i)
        EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20) << i;
}

// A clock whose sleeps all end late by the same time, as a loaded machine's do.
class LateWakingClock : public TestClock {
public:
    LateWakingClock(std::int64_t frequency, std::int64_t late) : TestClock(frequency), late_(late) {}
    void Sleep(double seconds) override {
        TestClock::Sleep(seconds);
        Advance(late_);
    }

private:
    std::int64_t late_;
};

TEST(RTLoopWait, TheLastSleepEndsEarlyByWhatSleepsOvershootSoFramesStayOnTime) {
    const std::int64_t late = 80 * kFrequency / 1000000;  // 80 us, more than the first guess
    LateWakingClock clock(kFrequency, late);
    TestLoop loop(60, clock);
    loop.frames_ = 120;
    loop.Start();
    loop.Run();
    EXPECT_NEAR(loop.GetWakeLead(), 80e-6, 5e-6);
    // Without a message source one sleep a frame (two while the lead is learnt).
    EXPECT_LE(clock.sleeps_, 2 * loop.frames_);
    // Once the overshoot is learnt (it is followed over some 16 frames)
    // every interval is one period.
    for (std::size_t i = 60; i < loop.starts_.size(); ++i)
        EXPECT_NEAR(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]), static_cast<double>(kTicks), 20) << i;
}

// Sleeps that end later than the most lead the loop learns: every frame
// starts a little after its deadline, and the schedule holds (the late
// starts do not add up to lost frames); a frame that starts a whole 30 ms
// late still moves the deadlines after it.
TEST(RTLoopWait, FramesThatStartAFewMicrosecondsLateKeepTheSchedule) {
    const std::int64_t late = 300 * kFrequency / 1000000;  // 300 us, beyond the most lead
    LateWakingClock clock(kFrequency, late);
    TestLoop loop(60, clock);
    loop.frames_ = 600;
    loop.work_ = [&](int frame) { return frame == 400 ? kTicks + 30 * kFrequency / 1000 : 0; };
    loop.Start();
    loop.Run();
    ASSERT_EQ(loop.starts_.size(), 600u);
    // Once the lead is learnt (the first frames start later than the most it
    // covers, and move the schedule), frames 60 to 400 keep one schedule,
    // within what one start is late by.
    EXPECT_NEAR(static_cast<double>(loop.starts_[399] - loop.starts_[59]), 340.0 * kTicks, 200e-6 * kFrequency);
    // Frame 401 starts 30 ms late, and those after it follow its schedule.
    EXPECT_GT(loop.starts_[400] - loop.starts_[399], kTicks + 29 * kFrequency / 1000);
    EXPECT_NEAR(static_cast<double>(loop.starts_[599] - loop.starts_[400]), 199.0 * kTicks, 200e-6 * kFrequency);
    EXPECT_EQ(loop.Final().frameCount, 600u);
}

// On the machine's clock: frames run and are counted (no timing is asserted).
class CountingLoop : public RTLoop {
public:
    CountingLoop() : RTLoop(1000) {}
    int Iterate(int, int) override {
        if (++frames_ == 5) Stop();
        return 0;
    }
    int frames_ = 0;
};

TEST(RTLoopRun, RunsOnTheMachineClock) {
    CountingLoop loop;
    double period = 0.0;
    bool counter = false;
    EXPECT_TRUE(loop.GetTimerInfo(period, counter));
    EXPECT_DOUBLE_EQ(period, 0.001);
    loop.Start();
    EXPECT_EQ(loop.Run(), 5u);
    LoopStatistics s;
    loop.GetLoopStatistics(s);
    EXPECT_EQ(s.frameCount, 5u);
    EXPECT_GT(s.accumulatedFrameTime, 0.0);
}

}  // namespace

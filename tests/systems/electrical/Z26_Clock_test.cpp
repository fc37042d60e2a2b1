// The cockpit clock on a real block: warm-up, the UTC and date window, the
// chronometer and elapsed-time windows, the UTC word on bus 3 and the
// supplies.
#include "Z26_Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ArincBusArea.h"
#include "UtilityRig.h"
#include "Z26_ClockOut.h"

namespace {
// Past whole days of 86400 s, 80000 s remain, which is 22 h 13 min 20 s. The tests write the time
// once, so the UTC window shows the same digits however many steps have run.
constexpr std::uint32_t kUtc = 1700000000;  // 14 November 2023, 22:13:20

// The panel and text helpers address the wide-body areas. The narrow-body test reads its own text
// area directly.
class ClockTest : public UtilityRig {
public:
    ClockTest() : UtilityRig("clock") {}

    void SetUp() override {
        UtilityRig::SetUp();
        Power(kBusDcEss, true);
        Power(kBusHotBat1, true);
        Set<std::uint32_t>(GenericBlock::kSimUtcTime, kUtc);
        clock_ = std::make_unique<Z26_Clock>(block_);
        ASSERT_TRUE(clock_->Initialise());
    }
    void TearDown() override {
        clock_.reset();
        UtilityRig::TearDown();
    }
    void StepModel() override { clock_->Iterate(kGroupStep); }
    // One step more than the warm-up count: the first test still finds the warm-up text after step
    // 100 and the UTC after step 101.
    void WarmUp() { Repeat(Z26_Clock::kWarmUpIterations + 1); }
    // A button pressed for one step, then released.
    void Press(std::uint8_t ClockPanelArea::*button) {
        // The step with the button released separates two presses in a row, so that the second is
        // seen as a new one.
        Panel().*button = 1;
        Step();
        Panel().*button = 0;
        Step();
    }
    ClockPanelArea& Panel() { return *reinterpret_cast<ClockPanelArea*>(Bytes() + ClockPanelArea::kWideBody); }
    // The three windows share one text area: UTC from 0 with 8 characters, chronometer from 8 with
    // 6, elapsed time from 14 with 6.
    std::string Utc() { return Text(ClockTextArea::kWideBody, 8); }
    std::string Chrono() { return Text(ClockTextArea::kWideBody + 8, 6); }
    std::string Elapsed() { return Text(ClockTextArea::kWideBody + 14, 6); }
    const ClockOutputArea& Out() { return *GenericBlock::AreaAt<ClockOutputArea>(block_); }
    const ArincSourceRecord& UtcWord() {
        return ArincBusArea::InBlock(block_, 3)->signals[Z26_Clock::kUtcSignal].slots[0];
    }

    std::unique_ptr<Z26_Clock> clock_;
};

TEST_F(ClockTest, WarmsUpFor100PoweredStepsThenShowsAndSendsTheUtc) {
    Repeat(99);
    EXPECT_EQ(Utc(), "0000--");
    EXPECT_EQ(Chrono(), "--:--");
    EXPECT_EQ(Elapsed(), "--:--");
    EXPECT_EQ(Out().valid, 0);
    Step();
    EXPECT_EQ(Utc(), "0000--");
    EXPECT_EQ(Out().valid, 0);
    Step();
    EXPECT_EQ(Utc(), "221320");
    EXPECT_EQ(Out().valid, 1);
    // The held time lags a step.
    EXPECT_EQ(Out().heldTime[0], 22);
    EXPECT_EQ(Out().heldTime[3], 14);
    EXPECT_EQ(Out().heldTime[4], 11);
    EXPECT_EQ(Out().heldTime[5], 23);
    EXPECT_EQ(UtcWord().valid, 1);
    // The word carries the plain count of seconds, not the digits of the window.
    EXPECT_EQ(UtcWord().GetWord(), kUtc);
    EXPECT_EQ(UtcWord().owner, static_cast<std::uint32_t>(Z26_Clock::kLri));
    EXPECT_EQ(ArincBusArea::InBlock(block_, 3)->lriPowered[Z26_Clock::kLri], 1);

    // The date button toggles date and time; the selector at 4 always shows the time.
    Press(&ClockPanelArea::date);
    EXPECT_EQ(Utc(), "141123");
    Panel().utcSelector = 4;
    Step();
    EXPECT_EQ(Utc(), "221320");
    Panel().utcSelector = 1;
    // The date had been chosen before the selector went to 4. That this press brings the date and
    // not the time shows that position 4 had set the choice back to the time.
    Press(&ClockPanelArea::date);
    EXPECT_EQ(Utc(), "141123");
    // The lamp test shows every segment.
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    EXPECT_EQ(Utc(), "888888");
    EXPECT_EQ(Chrono(), "88:88");
}

TEST_F(ClockTest, ChronometerCountsMinutesBeyond59AndFreezesPast5400Seconds) {
    WarmUp();
    // At rest with nothing counted since power-up: blank after 100 steps.
    EXPECT_EQ(Chrono(), "     ");
    Press(&ClockPanelArea::chronoStartStop);
    EXPECT_EQ(clock_->GetChronoState(), Z26_Clock::kRunning);
    const struct Case {
        double until;  // s counted
        const char* text;
    } cases[] = {{61.0, "01:01"}, {65.0, "01:05"}, {4530.0, "75:30"}, {5399.5, "89:59"}, {5600.0, "89:59"}};
    // One continuous count runs through the rows, so their times must rise. 4530 s is 75 min 30 s,
    // with no carry into hours. In the last row the time itself runs on to 5600 s and only the
    // display stands still.
    for (const Case& c : cases) {
        while (clock_->GetChronometer().time + 1e-9 < c.until) Step();
        EXPECT_EQ(Chrono(), c.text) << c.until;
    }
    // Stopped, then reset: zero, and blank about 100 steps later.
    Press(&ClockPanelArea::chronoStartStop);
    EXPECT_EQ(clock_->GetChronoState(), Z26_Clock::kStopped);
    Press(&ClockPanelArea::chronoReset);
    EXPECT_EQ(Chrono(), "00:00");
    // Press() took two steps, so these 100 end 101 steps after the one with the button down, and
    // the next step blanks the window.
    Repeat(100);
    EXPECT_EQ(Chrono(), "00:00");
    Step();
    EXPECT_EQ(Chrono(), "     ");
}

TEST_F(ClockTest, ChronometerStoppedAfter65SecondsShows0105AndASpeedFactorOf2CountsTwice) {
    WarmUp();
    Press(&ClockPanelArea::chronoStartStop);
    while (clock_->GetChronometer().time < 65.0) Step();
    Press(&ClockPanelArea::chronoStartStop);
    // The count ends slightly above 65 s, as the step with the button down may still count. The
    // window drops the fraction and shows 01:05.
    const double stopped = clock_->GetChronometer().time;
    Run(10.0);
    EXPECT_EQ(clock_->GetChronometer().time, stopped);
    EXPECT_EQ(Chrono(), "01:05");

    Press(&ClockPanelArea::chronoReset);
    Set<double>(GenericBlock::kSpeedFactor, 2.0);
    Panel().elapsedSelector = 1;
    Press(&ClockPanelArea::chronoStartStop);
    Run(30.0);
    // 450 steps and the two of Press() give at most 452 x 4/60 x 2 = 60.27 s, hence the tolerance
    // of 0.3.
    EXPECT_NEAR(clock_->GetChronometer().time, 60.0, 0.3);
    EXPECT_NEAR(Out().elapsedTime, 60.0, 0.3);
    Set<double>(GenericBlock::kSpeedFactor, std::nan(""));
    // A speed factor that is not a number must add nothing to the count, and must not turn the
    // count itself into one.
    Run(5.0);
    EXPECT_NEAR(clock_->GetChronometer().time, 60.0, 0.3);
}

TEST_F(ClockTest, ElapsedTimeRunsStopsAndResetsFromItsSelector) {
    WarmUp();
    Panel().elapsedSelector = 2;  // STP at 0
    // 7 s are 105 steps, enough to pass the 100 steps at rest after which a window at zero goes
    // blank.
    Run(7.0);
    EXPECT_EQ(Elapsed(), "     ");
    Panel().elapsedSelector = 1;  // RUN shows 00:00 again at once
    Step();
    EXPECT_EQ(Elapsed(), "00:00");
    // A restored accumulator shows at the next RUN step.
    Set<double>(clock_out::kFlightTime, 2.0 * 3600.0 + 34.0 * 60.0);
    Step();
    // This window shows hours and minutes, unlike the chronometer's minutes and seconds: 9240 s is
    // 2 h 34 min.
    EXPECT_EQ(Elapsed(), "02:34");
    Panel().elapsedSelector = 2;
    // Had the count gone on for these 60 s, the window would show 02:35.
    Run(60.0);
    EXPECT_EQ(Elapsed(), "02:34");
    Panel().elapsedSelector = 4;
    Step();
    EXPECT_EQ(Out().elapsedTime, 0.0);
    EXPECT_EQ(Elapsed(), "00:00");
    // Not a number: counted again from 0.
    Panel().elapsedSelector = 1;
    Set<double>(clock_out::kFlightTime, std::nan(""));
    Step();
    // Exactly one step has been added to 0.
    EXPECT_NEAR(Out().elapsedTime, kGroupStep, 1e-12);
}

TEST_F(ClockTest, WithoutDcEssTheWindowsAreBlankAndWithoutBothSuppliesTheTimesReset) {
    WarmUp();
    Panel().elapsedSelector = 1;
    Press(&ClockPanelArea::chronoStartStop);
    Run(20.0);
    Power(kBusDcEss, false);
    Step();
    EXPECT_EQ(Utc(), "      ");
    EXPECT_EQ(Chrono(), "     ");
    EXPECT_EQ(Out().valid, 0);
    EXPECT_EQ(UtcWord().valid, 0);
    EXPECT_EQ(ArincBusArea::InBlock(block_, 3)->lriPowered[Z26_Clock::kLri], 0);
    Bytes()[GenericBlock::kLampTestFlag] = 1;
    Step();
    EXPECT_EQ(Utc(), "      ") << "no lamp test without power";
    Bytes()[GenericBlock::kLampTestFlag] = 0;
    // HOT BAT 1 kept the times; DC ESS back: warm-up first.
    Power(kBusDcEss, true);
    Step();
    EXPECT_EQ(Chrono(), "--:--");
    // The warm-up starts anew after DC ESS returns. Only after it does the window show the roughly
    // 20 s that were kept.
    WarmUp();
    EXPECT_NE(Chrono(), "00:00");
    EXPECT_GT(Out().elapsedTime, 19.0);
    // Both supplies lost: everything reset.
    Power(kBusDcEss, false);
    Power(kBusHotBat1, false);
    Step();
    EXPECT_EQ(clock_->GetChronometer().time, 0.0);
    EXPECT_EQ(Out().elapsedTime, 0.0);
    EXPECT_EQ(Out().heldTime[0], 0);
}

TEST_F(ClockTest, NarrowBodyFitsBindTheirOwnAreasAndOtherFitsKeepThem) {
    const struct Case {
        int fit;
        bool narrow;
    } cases[] = {{9, false}, {10, true}, {11, true}, {8, false}, {14, true}, {0, true}};
    // The order matters: fit 0 changes nothing and is narrow here only because fit 14 came before
    // it. The loop thus ends on the narrow-body areas, which the lines below need.
    for (const Case& c : cases) {
        clock_->SetAircraftFit(c.fit);
        EXPECT_EQ(clock_->IsNarrowBody(), c.narrow) << c.fit;
    }
    Bytes()[157184] = 1;  // the narrow-body DC ESS supply
    // One step more than the 101 that the warm-up takes before the UTC appears.
    Repeat(102);
    EXPECT_EQ(Text(ClockTextArea::kNarrowBody, 8), "221320");
}
}  // namespace

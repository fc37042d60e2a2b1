#include "RTLoop.h"

#include <algorithm>
#include <iterator>

#include "ConfigControl.h"
#include "EventPump.h"
#include "GatedWorker.h"
#include "RTLoopClock.h"

namespace {
bool g_registered = false;

constexpr double kOverrunFactor = 1.02;
constexpr int kFirstUncountedFrames = 16;   // the first 17 frames never count as overruns
constexpr int kFramesAfterOverrun = 120;    // frames not counted after a counted overrun
constexpr int kStatisticsSettleFrames = 60; // maxima collect from the 60th frame on
}  // namespace

RTLoop::RTLoop(int iterationRate) : rate_(iterationRate), clock_(&RTLoopClock::System()) {
    RegisterClassIdents(g_registered, "RTLoop Class ",
                        {"%Z% RTLoop KT2114:01 RTLoop $Revision: 1.1 $",
                         "%Z% RTLoop KT2114:01 RTLoop $Revision: 1.1 $ "});
    ResetLoop();
}

RTLoop::~RTLoop() { state_ = kStopped; }

int RTLoop::Iterate(int, int) { return -1; }

void RTLoop::ResetLoop() {
    frameCount_ = 0;
    executionOverruns_ = 0;
    frameOverruns_ = 0;
    maxExecution_ = maxProcessing_ = 0.0;
    executionSum_ = processingSum_ = 0.0;
    meanExecution_ = meanProcessing_ = 0.0;
    lastExecution_ = lastProcessing_ = 0.0;
    lastInterval_ = 0.0;
    std::fill(std::begin(subframeTimes_), std::end(subframeTimes_), 0.0);
    accumulatedTime_ = 0.0;
    state_ = kStopped;
    statisticsCountdown_ = kStatisticsSettleFrames;
    published_ = LoopStatistics{};
    InitialiseTimer();
}

void RTLoop::InitialiseTimer() {
    if (rate_ < 1 || rate_ > 1000) rate_ = 1;
    std::int64_t frequency = 0;
    if (clock_->CounterFrequency(frequency) && frequency > 0) {
        usingCounter_ = true;
        frequency_ = frequency;
        ticksPerFrame_ = std::max<std::int64_t>(1, frequency / rate_);
        nextDeadline_ = clock_->ReadCounter();
        secondsPerTick_ = 1.0 / static_cast<double>(frequency);
    } else {
        usingCounter_ = false;
        frequency_ = 1000;
        nextDeadline_ = clock_->ReadMilliseconds();
        secondsPerTick_ = 0.001;
        ticksPerFrame_ = 16;
    }
    lastFrameStart_ = nextDeadline_;
    framePeriod_ = static_cast<double>(ticksPerFrame_) * secondsPerTick_;
}

void RTLoop::SetIterationRate(int rate) {
    if (rate < 1 || !usingCounter_) return;
    rate_ = rate;
    ticksPerFrame_ = std::max<std::int64_t>(1, frequency_ / rate);
    framePeriod_ = static_cast<double>(ticksPerFrame_) * secondsPerTick_;
}

void RTLoop::SetClock(RTLoopClock* clock) {
    clock_ = clock ? clock : &RTLoopClock::System();
    InitialiseTimer();
}

std::int64_t RTLoop::ReadClock() { return usingCounter_ ? clock_->ReadCounter() : clock_->ReadMilliseconds(); }

bool RTLoop::WaitBeforeDeadline(std::int64_t now) {
    if (sleepMargin_ < 0.0) return false;
    const double remaining = static_cast<double>(nextDeadline_ - now) * secondsPerTick_;
    const double untilLead = remaining - wakeLead_;
    // Without a message source nothing needs looking at before the deadline.
    if (!pump_ && untilLead > 0.0) {
        SleepAndLearn(untilLead, true);
        return false;
    }
    // A source that can wait for its messages is waited on up to the lead;
    // once a wait has run its time out, the rest is on the clock (a second
    // wait would overshoot the deadline by a whole wake-up).
    if (pump_ && waitedOutFor_ == nextDeadline_) return WaitOnClock();
    if (pump_ && untilLead > 0.0 && WaitForMessages(untilLead)) return false;
    if (remaining > sleepMargin_) {
        SleepBeside(std::min(remaining - sleepMargin_, kMaxSleepSlice));
        return false;
    }
    if (untilLead > 0.0) {
        SleepAndLearn(std::min(untilLead, kMarginSlice), untilLead <= kMarginSlice);
        return false;
    }
    // The last microseconds, shorter than a sleep's overshoot, on the clock
    // alone; the messages were looked at just before, and looking again
    // would make the frame late by what that costs.
    return WaitOnClock();
}

// After a dispatch, a wait in the message source is itself a look at the
// messages: one that is waiting ends it at once, and the look after every
// wait finds it. So when there is time for a wait, the source is not looked at
// twice (each look at the toolkit's sources costs tens of microseconds); when
// the deadline is too near, or the source cannot wait, it is looked at first.
bool RTLoop::WaitInsteadOfLook() {
    if (sleepMargin_ < 0.0 || waitedOutFor_ == nextDeadline_) return false;
    const std::int64_t now = ReadClock();
    if (now > nextDeadline_) return false;
    const double untilLead = static_cast<double>(nextDeadline_ - now) * secondsPerTick_ - wakeLead_;
    return untilLead > 0.0 && WaitForMessages(untilLead);
}

bool RTLoop::WaitOnClock() {
    while (ReadClock() <= nextDeadline_) {
    }
    return true;
}

void RTLoop::SleepAndLearn(double seconds, bool last) {
    const std::int64_t before = ReadClock();
    SleepBeside(seconds);
    const double slept = static_cast<double>(ReadClock() - before) * secondsPerTick_;
    // Only the sleep meant to end at the lead teaches it: the lead follows
    // the usual overshoot, so that a rare long one (a busy machine) makes its
    // frame late rather than every frame watch the clock for as long.
    if (last) LearnOvershoot(slept - seconds);
}

void RTLoop::SleepBeside(double seconds) {
    if (beside_) beside_->Open();
    clock_->Sleep(seconds);
    if (beside_) beside_->Close();
}

bool RTLoop::WaitForMessages(double seconds) {
    const std::int64_t before = ReadClock();
    if (!pump_->WaitForMessage(seconds)) return false;
    // A wait that ran its time out ended at the lead as a last sleep does.
    waitEnded_ = ReadClock();
    const double waited = static_cast<double>(waitEnded_ - before) * secondsPerTick_;
    if (waited >= seconds) {
        waitOvershoot_ = waited - seconds;
        waitedOutFor_ = nextDeadline_;
        waitToLearn_ = true;
    }
    return true;
}

// The lead rises to a longer overshoot faster than it falls: it follows the
// overshoots' upper middle. A frame that starts a little after its deadline
// keeps the schedule (Run's onTime), so a lead at their upper range only
// had every frame watch the clock longer.
void RTLoop::LearnOvershoot(double late) {
    const double overshoot = std::min(std::max(0.0, late), kMaxWakeLead);
    wakeLead_ += (overshoot - wakeLead_) / (overshoot > wakeLead_ ? 8.0 : 16.0);
}

std::uint32_t RTLoop::Run() {
    const double threshold = static_cast<double>(ticksPerFrame_) * secondsPerTick_ * kOverrunFactor;
    // How late a frame may start and still be on time: what a wait
    // overshoots its end by, at most the lead the loop learns for it (none
    // with the millisecond clock, whose wait ends a whole tick late).
    const std::int64_t onTime = usingCounter_ ? static_cast<std::int64_t>(kMaxWakeLead / secondsPerTick_) : 0;
    int frameOverrunCountdown = kFirstUncountedFrames;
    int subframe = 0;
    nextDeadline_ = lastFrameStart_ = ReadClock();
    accumulatedTime_ = 0.0;

    bool dispatched = false;
    while (state_ == kRunning || state_ == kPaused) {
        // Messages always come before frames (one that comes in the last
        // microseconds the loop watches the clock waits for the frame's end).
        if (pump_) {
            if (dispatched) {
                dispatched = false;
                if (WaitInsteadOfLook()) continue;
            }
            if (pump_->Pending()) {
                pump_->Dispatch();
                dispatched = true;
                continue;
            }
        }
        std::int64_t frameStart = ReadClock();
        if (waitToLearn_) {
            // The lead covers a wait's overshoot and the look at the messages
            // after it: what the frame would otherwise start late by.
            waitToLearn_ = false;
            LearnOvershoot(waitOvershoot_ + static_cast<double>(frameStart - waitEnded_) * secondsPerTick_);
        }
        if (frameStart <= nextDeadline_) {
            if (!WaitBeforeDeadline(frameStart)) continue;
            frameStart = ReadClock();
        }

        lastInterval_ = static_cast<double>(frameStart - lastFrameStart_) * secondsPerTick_;
        lastFrameStart_ = frameStart;
        if (lastInterval_ > threshold && frameOverrunCountdown < 0) {
            ++frameOverruns_;
            frameOverrunCountdown = kFramesAfterOverrun;
        }
        if (frameOverrunCountdown >= 0) --frameOverrunCountdown;

        const int frameState = state_;
        const std::int64_t before = ReadClock();
        Iterate(subframe, frameState);
        const std::int64_t after = ReadClock();
        lastExecution_ = static_cast<double>(after - before) * secondsPerTick_;

        if (lastExecution_ > maxExecution_) maxExecution_ = lastExecution_;
        if (lastExecution_ > threshold) ++executionOverruns_;

        if (usingCounter_) {
            lastProcessing_ = static_cast<double>(after - frameStart) * secondsPerTick_;
            if (lastProcessing_ > maxProcessing_) maxProcessing_ = lastProcessing_;
        }
        executionSum_ += lastExecution_;
        processingSum_ += lastProcessing_;
        subframeTimes_[subframe] = lastExecution_;

        // A frame on time keeps the schedule: its wait's few microseconds
        // would otherwise add up, frame after frame, to a frame lost every
        // minute or so. A late frame moves every later deadline; missed
        // frames are not made up.
        nextDeadline_ = (frameStart - nextDeadline_ <= onTime ? nextDeadline_ : frameStart) + ticksPerFrame_;
        accumulatedTime_ += lastInterval_;
        ++frameCount_;

        if (++subframe > kSubframes - 1) {
            meanExecution_ = executionSum_ / kSubframes;
            meanProcessing_ = processingSum_ / kSubframes;
            executionSum_ = processingSum_ = 0.0;
            subframe = 0;
        }

        Publish();

        if (statisticsCountdown_ > 0) --statisticsCountdown_;
        if (statisticsCountdown_ >= 1) maxExecution_ = maxProcessing_ = 0.0;
    }
    return frameCount_;
}

void RTLoop::Publish() {
    const bool paused = state_ == kPaused;
    LoopStatistics& s = published_;
    s.lastFrameInterval = lastInterval_;
    s.frameCount = frameCount_;
    s.executionOverruns = executionOverruns_;
    s.frameOverruns = frameOverruns_;
    s.maxExecutionTime = paused ? 0.0 : maxExecution_;
    s.meanExecutionTime = paused ? 0.0 : meanExecution_;
    s.lastExecutionTime = paused ? 0.0 : lastExecution_;
    s.maxProcessingTime = maxProcessing_;
    s.meanProcessingTime = meanProcessing_;
    s.lastProcessingTime = lastProcessing_;
    std::copy(std::begin(subframeTimes_), std::end(subframeTimes_), s.subframeExecutionTimes);
    s.accumulatedFrameTime = accumulatedTime_;
}

bool RTLoop::Start() {
    if (state_ == kStopped) state_ = kRunning;
    return true;
}

bool RTLoop::Stop() {
    if (state_ == kRunning || state_ == kPaused) state_ = kStopped;
    return true;
}

bool RTLoop::TogglePause() {
    if (state_ == kRunning) {
        state_ = kPaused;
        return true;
    }
    if (state_ == kPaused) state_ = kRunning;
    return false;
}

bool RTLoop::GetTimerInfo(double& framePeriod, bool& performanceCounter) const {
    framePeriod = framePeriod_;
    performanceCounter = usingCounter_;
    return usingCounter_;
}

bool RTLoop::ResetStatistics() {
    executionOverruns_ = 0;
    maxExecution_ = maxProcessing_ = 0.0;
    statisticsCountdown_ = kStatisticsSettleFrames;
    return true;
}

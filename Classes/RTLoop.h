#pragma once
// The executive of the main program: owns the user-interface thread while the
// simulation runs, serves the window messages, waits for each frame deadline
// and calls Iterate once per frame, measuring frames and calls.
//
// The wait is spent in the message source when it can wait for its messages
// (the display connection), up to the time left; after a dispatch that wait is
// also the look for the next message, when there is time for it. Otherwise
// the loop sleeps in slices until the deadline, looking at the messages
// between slices (every kMaxSleepSlice, and every kMarginSlice in the margin
// before the deadline).
// Only the last few microseconds the waits are known to overshoot by are
// waited out on the clock, so an idle simulator does not hold a processor
// core. SetSleepMargin(-1) gives the pure busy wait.
#include <cstdint>

#include "LoopStatistics.h"

namespace platform {
class EventPump;
class GatedWorker;
}
class RTLoopClock;

class RTLoop {
public:
    enum State : int {
        kRunning = 0,
        kPaused = 1,  // frames still run; the override decides what a paused frame does
        kStopped = 2,
    };
    static constexpr int kSubframes = LoopStatistics::kSubframes;
    static constexpr double kDefaultSleepMargin = 0.001;  // s before each deadline sliced finer
    static constexpr double kMaxSleepSlice = 0.002;       // s; messages are looked at in between
    static constexpr double kMarginSlice = 0.0002;        // s; the slice inside the margin
    static constexpr double kMaxWakeLead = 0.0002;        // s; most the clock is watched before a deadline
    static constexpr double kInitialWakeLead = 0.00005;   // s

    explicit RTLoop(int iterationRate);
    virtual ~RTLoop();
    RTLoop(const RTLoop&) = delete;
    RTLoop& operator=(const RTLoop&) = delete;

    // One frame: subframe 0 to 15, loop state. The base does nothing and
    // gives -1; the result is not used.
    virtual int Iterate(int subframe, int state);

    void ResetLoop();
    void InitialiseTimer();
    // Takes effect at the next deadline; with the millisecond clock nothing changes.
    void SetIterationRate(int rate);
    // Runs frames until the state is stopped; gives the frame count.
    std::uint32_t Run();
    bool Start();
    bool Stop();
    // True when the loop was running.
    bool TogglePause();
    int GetState() const { return state_; }
    void GetLoopStatistics(LoopStatistics& out) const { out = published_; }
    bool GetTimerInfo(double& framePeriod, bool& performanceCounter) const;
    bool ResetStatistics();

    // Where window messages come from; null (the default) serves none.
    void SetEventPump(platform::EventPump* pump) { pump_ = pump; }
    // The worker whose gate the loop's sleeps hold open (the message
    // source's waits do the same, given it); null (the default): none.
    void SetBesideWork(platform::GatedWorker* worker) { beside_ = worker; }
    // The tick source; null restores the machine's clock. Re-initialises the timer.
    void SetClock(RTLoopClock* clock);
    // Time before each deadline in which messages are looked at every
    // kMarginSlice; negative: never sleep.
    void SetSleepMargin(double seconds) { sleepMargin_ = seconds; }
    // How early the last sleep before a deadline ends: what the sleeps have
    // lately overshot by, most of them (the loop learns it), at most kMaxWakeLead.
    double GetWakeLead() const { return wakeLead_; }

    int GetIterationRate() const { return rate_; }
    std::int64_t GetTicksPerFrame() const { return ticksPerFrame_; }
    double GetSecondsPerTick() const { return secondsPerTick_; }

private:
    std::int64_t ReadClock();
    // True when it waited out the deadline itself (the frame is due).
    bool WaitBeforeDeadline(std::int64_t now);
    void SleepAndLearn(double seconds, bool last);
    // The clock's sleep, the gated worker let run beside it.
    void SleepBeside(double seconds);
    // Waits in the message source up to the seconds; false when it cannot wait.
    bool WaitForMessages(double seconds);
    // After a dispatch: the wait up to the lead, which also looks at the
    // messages; false when there is no time for one or the source cannot wait.
    bool WaitInsteadOfLook();
    void LearnOvershoot(double late);
    // Watches the clock up to the deadline; true.
    bool WaitOnClock();
    void Publish();

    int rate_;
    int state_ = kStopped;
    bool usingCounter_ = false;
    std::int64_t frequency_ = 0;
    std::int64_t ticksPerFrame_ = 16;
    double secondsPerTick_ = 0.001;
    double framePeriod_ = 0.016;
    std::int64_t nextDeadline_ = 0;
    std::int64_t lastFrameStart_ = 0;
    std::uint32_t frameCount_ = 0;
    int statisticsCountdown_ = 60;

    std::uint32_t executionOverruns_ = 0;
    std::uint32_t frameOverruns_ = 0;
    double maxExecution_ = 0.0;
    double maxProcessing_ = 0.0;
    double executionSum_ = 0.0;
    double processingSum_ = 0.0;
    double meanExecution_ = 0.0;
    double meanProcessing_ = 0.0;
    double lastExecution_ = 0.0;
    double lastProcessing_ = 0.0;
    double lastInterval_ = 0.0;
    double subframeTimes_[kSubframes] = {};
    double accumulatedTime_ = 0.0;

    LoopStatistics published_{};

    platform::EventPump* pump_ = nullptr;
    platform::GatedWorker* beside_ = nullptr;
    RTLoopClock* clock_;
    double sleepMargin_ = kDefaultSleepMargin;
    double wakeLead_ = kInitialWakeLead;
    // The deadline whose wait in the message source ran its time out, when
    // that wait ended and by how much it overshot.
    std::int64_t waitedOutFor_ = -1;
    std::int64_t waitEnded_ = 0;
    double waitOvershoot_ = 0.0;
    bool waitToLearn_ = false;
};

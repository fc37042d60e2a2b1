// Frame pacing of the real-time loop at 60 Hz over 10 s of frames with light
// work: the frame interval's median and 99th percentile, measured by the
// frames themselves and as the loop's statistics record gives them, and the
// processor time used: in all (cpu_percent), by the frames' work
// (work_cpu_percent) and by the loop itself, its waits and their wake-ups
// (loop_cpu_percent, the difference).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "Clock.h"
#include "EventPump.h"
#include "ProcessorShareWatch.h"
#include "RTLoop.h"
#include "ThreadPriority.h"

namespace {

constexpr int kRate = 60;
constexpr int kFrames = 10 * kRate + 1;
// The main program's loop thread while it runs (CVeltraneDlg::kLoopNice and
// kLoopRealTimePriority).
constexpr int kLoopNice = -10;
constexpr int kLoopRealTimePriority = 1;

class PacedLoop : public RTLoop {
public:
    PacedLoop() : RTLoop(kRate) {
        starts_.reserve(kFrames);
        recorded_.reserve(kFrames);
    }

    int Iterate(int subframe, int) override {
        starts_.push_back(platform::MonotonicNanoseconds());
        const double cpu0 = platform::ThreadProcessorSeconds();
        LoopStatistics s;
        GetLoopStatistics(s);  // the record of the frame before this one
        if (s.frameCount > 1) recorded_.push_back(s.lastFrameInterval);
        // Light work: a few microseconds of arithmetic.
        double x = subframe;
        for (int i = 0; i < 2000; ++i) x = std::sqrt(x + i);
        benchmark::DoNotOptimize(x);
        if (static_cast<int>(starts_.size()) >= kFrames) Stop();
        workCpu_ += platform::ThreadProcessorSeconds() - cpu0;
        return 0;
    }

    double workCpu_ = 0.0;
    std::vector<std::int64_t> starts_;
    std::vector<double> recorded_;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// A message source that never has a message: the loop's own cost of looking.
class EmptyPump : public platform::EventPump {
public:
    ~EmptyPump() override = default;
    bool Pending() override {
        ++asked_;
        return false;
    }
    void Dispatch() override {}
    long asked_ = 0;
};

// A message source that waits for its messages in poll() on a connection
// nothing arrives on (a pipe), as the program's waits on the display's.
class WaitingPump : public EmptyPump {
public:
    WaitingPump() {
        if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    }
    ~WaitingPump() override {
        for (int fd : fds_)
            if (fd >= 0) close(fd);
    }
    bool WaitForMessage(double seconds) override {
        if (fds_[0] < 0) return false;
        pollfd connection{fds_[0], POLLIN, 0};
        const double whole = std::floor(seconds);
        const timespec timeout{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * 1e9)};
        ppoll(&connection, 1, &timeout, nullptr);
        return true;
    }

private:
    int fds_[2] = {-1, -1};
};

void Run(benchmark::State& state, double sleepMargin, bool withPump = false, bool waiting = false,
         bool realTime = false) {
    for (auto _ : state) {
        // As the program's loop thread runs: raised, and round-robin where allowed.
        const int nice = realTime ? platform::RaiseThreadPriority(kLoopNice) : 0;
        const bool granted = realTime && platform::UseRealTimeScheduling(kLoopRealTimePriority);
        PacedLoop loop;
        EmptyPump plain;
        WaitingPump polling;
        EmptyPump& pump = waiting ? polling : plain;
        if (withPump) loop.SetEventPump(&pump);
        loop.SetSleepMargin(sleepMargin);
        loop.Start();
        const double cpu0 = platform::ProcessCpuSeconds();
        const double wall0 = platform::MonotonicSeconds();
        loop.Run();
        const double cpu = platform::ProcessCpuSeconds() - cpu0;
        const double wall = platform::MonotonicSeconds() - wall0;
        if (granted) platform::LeaveRealTimeScheduling();
        if (realTime) platform::RestoreThreadPriority(nice);

        // Skip the first interval (the loop's first frame runs at once).
        std::vector<double> measured;
        for (std::size_t i = 2; i < loop.starts_.size(); ++i)
            measured.push_back(static_cast<double>(loop.starts_[i] - loop.starts_[i - 1]) * 1e-6);
        std::vector<double> recorded;
        for (std::size_t i = 1; i < loop.recorded_.size(); ++i) recorded.push_back(loop.recorded_[i] * 1e3);

        state.counters["median_ms"] = Percentile(measured, 0.5);
        state.counters["p99_ms"] = Percentile(measured, 0.99);
        state.counters["max_ms"] = Percentile(measured, 1.0);
        state.counters["record_median_ms"] = Percentile(recorded, 0.5);
        state.counters["record_p99_ms"] = Percentile(recorded, 0.99);
        state.counters["cpu_s"] = cpu;
        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["work_cpu_percent"] = 100.0 * loop.workCpu_ / wall;
        state.counters["loop_cpu_percent"] = 100.0 * (cpu - loop.workCpu_) / wall;
        if (realTime) state.counters["real_time"] = granted ? 1.0 : 0.0;
        // What the last wait before each deadline ends early by, which the
        // loop then watches on the clock (at most; less by the wait's overshoot).
        state.counters["wake_lead_us"] = loop.GetWakeLead() * 1e6;
        state.counters["frames"] = static_cast<double>(loop.starts_.size());
        if (withPump) state.counters["asked_per_frame"] = static_cast<double>(pump.asked_) / loop.starts_.size();
    }
}

// Argument: the margin before each deadline in which messages are looked at
// every 200 us, in microseconds.
void BM_RTLoop60HzSleepAndSpin(benchmark::State& state) { Run(state, static_cast<double>(state.range(0)) * 1e-6); }
void BM_RTLoop60HzBusyWait(benchmark::State& state) { Run(state, -1.0); }
// The main program's loop: sleeps that end within microseconds of their
// deadline (1 us timer slack, kept by the thread from then on: registered last).
void BM_RTLoop60HzPreciseSleepAndSpin(benchmark::State& state) {
    platform::UsePreciseSleeps();
    Run(state, static_cast<double>(state.range(0)) * 1e-6);
}
// The same with a message source to look at between sleeps.
void BM_RTLoop60HzPreciseWithMessageSource(benchmark::State& state) {
    platform::UsePreciseSleeps();
    Run(state, static_cast<double>(state.range(0)) * 1e-6, true);
}

// The same with a message source that is waited on in poll() up to the lead.
void BM_RTLoop60HzPreciseWaitingOnMessageSource(benchmark::State& state) {
    platform::UsePreciseSleeps();
    Run(state, static_cast<double>(state.range(0)) * 1e-6, true, true);
}

// The program's setting: the same on a thread at the program's loop priority
// (nice -10, round-robin at the lowest real-time priority where the system
// allows it; real_time says whether it did).
void BM_RTLoop60HzRealTimeWaitingOnMessageSource(benchmark::State& state) {
    platform::UsePreciseSleeps();
    Run(state, static_cast<double>(state.range(0)) * 1e-6, true, true, true);
}

}  // namespace

BENCHMARK(BM_RTLoop60HzSleepAndSpin)
    ->Arg(static_cast<int>(RTLoop::kDefaultSleepMargin * 1e6))
    ->Arg(500)
    ->Arg(250)
    ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RTLoop60HzBusyWait)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RTLoop60HzPreciseSleepAndSpin)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RTLoop60HzPreciseWithMessageSource)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RTLoop60HzPreciseWaitingOnMessageSource)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RTLoop60HzRealTimeWaitingOnMessageSource)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

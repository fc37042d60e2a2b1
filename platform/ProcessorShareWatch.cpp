#include "ProcessorShareWatch.h"

#include <ctime>

namespace platform {

ProcessorShareWatch::ProcessorShareWatch(double window, double limit) : window_(window), limit_(limit) {}

bool ProcessorShareWatch::Sample(double wall, double cpu) {
    if (fired_) return false;
    // A clock that stands or runs back (a first sample, a restart) starts a new window.
    if (!started_ || wall < wallStart_ || cpu < cpuStart_) {
        started_ = true;
        wallStart_ = wall;
        cpuStart_ = cpu;
        return false;
    }
    const double elapsed = wall - wallStart_;
    if (elapsed < window_) return false;
    lastShare_ = (cpu - cpuStart_) / elapsed;
    wallStart_ = wall;
    cpuStart_ = cpu;
    fired_ = lastShare_ > limit_;
    return fired_;
}

double ThreadProcessorSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0.0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace platform

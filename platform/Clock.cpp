/*
 * Reads the kernel's clocks as 64-bit nanosecond counts, from which the seconds and milliseconds
 * are derived. SleepSeconds turns a duration into a deadline on the monotonic clock, so both
 * sleeps share one absolute wait that setting the wall clock does not disturb.
 */
#include "Clock.h"

#include <sys/prctl.h>

#include <cerrno>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
std::int64_t ToNanoseconds(const timespec& ts) {
    return static_cast<std::int64_t>(ts.tv_sec) * kNanosecondsPerSecond + ts.tv_nsec;
}
timespec ToTimespec(std::int64_t ns) {
    timespec ts;
    ts.tv_sec = static_cast<time_t>(ns / kNanosecondsPerSecond);
    ts.tv_nsec = static_cast<long>(ns % kNanosecondsPerSecond);
    return ts;
}
}  // namespace

std::int64_t MonotonicNanoseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ToNanoseconds(ts);
}

double MonotonicSeconds() { return static_cast<double>(MonotonicNanoseconds()) * 1e-9; }

std::int64_t MonotonicMilliseconds() { return MonotonicNanoseconds() / 1000000; }

bool HasMonotonicClock() {
    timespec res;
    if (clock_getres(CLOCK_MONOTONIC, &res) != 0) return false;
    return ToNanoseconds(res) <= 1000000;
}

void SleepSeconds(double seconds) {
    // Written as a negation so that NaN returns here too.
    if (!(seconds > 0.0)) return;
    // The cap keeps the sum within 64 bits: 1e9 s is 1e18 ns, against a limit of about 9.2e18.
    if (seconds > 1e9) seconds = 1e9;
    SleepUntilNanoseconds(MonotonicNanoseconds() + static_cast<std::int64_t>(std::llround(seconds * 1e9)));
}

void SleepUntilNanoseconds(std::int64_t deadline) {
    if (deadline < 0) return;
    const timespec ts = ToTimespec(deadline);
    // Absolute sleep: an interrupted call resumes with the same deadline.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// The slack is given in nanoseconds: 1000 is one microsecond.
void UsePreciseSleeps() { prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL); }

double ProcessCpuSeconds() {
    timespec ts;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0;
    return static_cast<double>(ToNanoseconds(ts)) * 1e-9;
}

}  // namespace platform

#pragma once
// The monotonic clock (CLOCK_MONOTONIC) and sleeping, in place of the
// performance counter, timeGetTime and Sleep.
#include <cstdint>

namespace platform {

inline constexpr std::int64_t kNanosecondsPerSecond = 1000000000;

// Nanoseconds of the monotonic clock since an arbitrary start.
std::int64_t MonotonicNanoseconds();
// The same in seconds.
double MonotonicSeconds();
// Milliseconds of the monotonic clock.
std::int64_t MonotonicMilliseconds();
// True when the monotonic clock exists and resolves at least a millisecond.
bool HasMonotonicClock();

// Sleeps the calling thread for the given seconds (nothing for 0 or less);
// a signal does not cut the sleep short.
void SleepSeconds(double seconds);
// Sleeps until the monotonic clock reads the given nanoseconds.
void SleepUntilNanoseconds(std::int64_t deadline);
// From now on the calling thread's sleeps end within microseconds of their
// deadline, not up to the kernel's default slack of 50 us late.
void UsePreciseSleeps();

// Processor time used by the whole process so far, in seconds.
double ProcessCpuSeconds();

}  // namespace platform

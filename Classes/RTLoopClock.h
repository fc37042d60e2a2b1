#pragma once
// The tick source of the real-time loop: the monotonic clock of the machine,
// or a clock of the caller's (tests replace it to drive time themselves).
#include <cstdint>

class RTLoopClock {
public:
    virtual ~RTLoopClock() = default;

    // Ticks per second of the performance counter; false when there is none
    // (the loop then falls back to the millisecond clock).
    virtual bool CounterFrequency(std::int64_t& frequency) = 0;
    virtual std::int64_t ReadCounter() = 0;
    virtual std::int64_t ReadMilliseconds() = 0;
    // Lets the thread sleep for about the given seconds.
    virtual void Sleep(double seconds) = 0;

    // CLOCK_MONOTONIC in nanosecond ticks.
    static RTLoopClock& System();
};

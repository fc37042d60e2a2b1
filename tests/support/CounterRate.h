#pragma once
// A counter's rate (counts a second) as a busy machine lets a program keep
// it: measured over windows of the given length, one after another, until a
// window reaches atLeast or the limit has passed. best: the highest window
// rate; overall: the counts over the time of all the windows (a program held
// back never counts faster, so an upper bound holds on it).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

namespace testsupport {

struct CounterRate {
    double best = 0.0;
    double overall = 0.0;
};

inline CounterRate MeasureRate(const std::function<std::uint32_t()>& counter, std::chrono::milliseconds window,
                               double atLeast, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    CounterRate rate;
    const auto start = Clock::now();
    const std::uint32_t first = counter();
    std::uint32_t from = first;
    auto windowStart = start;
    while (true) {
        std::this_thread::sleep_for(window);
        const auto now = Clock::now();
        const std::uint32_t to = counter();
        // Unsigned differences: a counter that wraps still counts on.
        rate.best = std::max(rate.best, (to - from) / std::chrono::duration<double>(now - windowStart).count());
        rate.overall = (to - first) / std::chrono::duration<double>(now - start).count();
        if (rate.best >= atLeast || now - start >= limit) return rate;
        from = to;
        windowStart = now;
    }
}

}  // namespace testsupport

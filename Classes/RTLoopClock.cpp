#include "RTLoopClock.h"

#include "Clock.h"

namespace {

class SystemClock final : public RTLoopClock {
public:
    bool CounterFrequency(std::int64_t& frequency) override {
        if (!platform::HasMonotonicClock()) return false;
        frequency = platform::kNanosecondsPerSecond;
        return true;
    }
    std::int64_t ReadCounter() override { return platform::MonotonicNanoseconds(); }
    std::int64_t ReadMilliseconds() override { return platform::MonotonicMilliseconds(); }
    void Sleep(double seconds) override { platform::SleepSeconds(seconds); }
};

}  // namespace

RTLoopClock& RTLoopClock::System() {
    static SystemClock clock;
    return clock;
}

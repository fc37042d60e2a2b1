#pragma once
// One counting window of the cockpit clock (the chronometer or the elapsed
// time): the counted time, its converted display values and how long it has
// stood at rest with less than a second counted.
#include <cstdint>

struct ClockTimer {
    std::int32_t blankCount;  // the window goes blank above 100
    double limit;             // s: past it the display values stay
    std::int32_t seconds, minutes, hours;
    double time;              // s

    static constexpr std::int32_t kBlankAfter = 100;

    void Clear() {
        time = 0.0;
        seconds = minutes = hours = 0;
        blankCount = 0;
    }
    bool Blank() const { return blankCount > kBlankAfter; }
    // One more step at rest while less than a second is counted.
    void CountRest() {
        if (time < 1.0 && blankCount <= kBlankAfter) ++blankCount;
    }
    // Total minutes (beyond 59) and the seconds within the minute.
    void ConvertChronometer() {
        if (!(time >= 0.0 && time <= limit)) return;
        minutes = static_cast<std::int32_t>(time / 60.0);
        seconds = static_cast<std::int32_t>(time) - 60 * minutes;
        hours = static_cast<std::int32_t>(time / 3600.0);
    }
    void ConvertElapsed() {
        if (!(time >= 0.0 && time <= limit)) return;
        hours = static_cast<std::int32_t>(time / 3600.0);
        minutes = static_cast<std::int32_t>((time - 3600.0 * hours) / 60.0);
    }
};

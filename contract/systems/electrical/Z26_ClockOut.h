// Written by Z26_Clock.
#pragma once
// The fields of the cockpit clock in the generic block: the three text windows
// that the clock panel draws (UTC or date, chronometer, elapsed time) and the
// held time, valid flag and elapsed-time accumulator that the system display
// and the situation files read.
#include <cstddef>
#include <cstdint>

#include "ClockPanelArea.h"
#include "GenericBlockMap.h"

struct ClockTextArea {
    static constexpr std::size_t kWideBody = ClockPanelInputs::kOffset + offsetof(ClockPanelInputs, main);
    static constexpr std::size_t kNarrowBody = ClockPanelInputs::kNarrowBodyOffset + offsetof(ClockPanelInputs, main);

    char utc[8];          // six characters
    char chronometer[6];  // five
    char elapsed[6];      // five
};

struct ClockOutputArea {
    static constexpr std::size_t kOffset = 58688;

    std::uint8_t valid;  // 58688: powered and warmed up
    std::uint8_t spare[3];
    // The held time: hour, minute, second, day of month, month 1..12, year - 2000.
    std::int32_t heldTime[6];  // 58692
    double elapsedTime;        // 58720, s (also the situation's flight time)
};

namespace clock_out {
// The elapsed time (double, s), which the situation files keep as the flight time.
inline constexpr std::size_t kFlightTime = 58720;
}  // namespace clock_out

// The clock panel's bytes: chronometer reset, date, chronometer start/stop
// buttons, the ET selector (1 RUN, 2 STP, 4 RST) and the UTC selector (1, 2, 4).
struct ClockPanelArea {
    static constexpr std::size_t kWideBody = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, clockKey25);
    static constexpr std::size_t kNarrowBody =
        ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, clockKey25);

    std::uint8_t chronoReset, date, chronoStartStop, elapsedSelector, utcSelector;
};

namespace clock_layout {
static_assert(sizeof(ClockTextArea) == 20);
static_assert(ClockOutputArea::kOffset + offsetof(ClockOutputArea, heldTime) == 58692);
static_assert(ClockOutputArea::kOffset + offsetof(ClockOutputArea, elapsedTime) == clock_out::kFlightTime);
static_assert(ClockOutputArea::kOffset % alignof(ClockOutputArea) == 0);
static_assert(ClockTextArea::kWideBody >= GenericBlock::kCockpitArea &&
              ClockPanelArea::kWideBody + sizeof(ClockPanelArea) <= GenericBlock::kCockpitAreaEnd);
static_assert(ClockTextArea::kNarrowBody >= GenericBlock::kNarrowBodyArea &&
              ClockPanelArea::kNarrowBody + sizeof(ClockPanelArea) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace clock_layout

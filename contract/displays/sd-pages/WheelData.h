// Written by DmcSd (the SD page builders).
#pragma once
// One wheel of the WHEEL page records, 20 bytes: brake temperature and
// status, tyre pressure (pascals) and status, the hottest-brake marker and
// the release code.
#include <cstddef>
#include <cstdint>

struct WheelData {
    float brakeTemperature;        // +0, degrees C
    std::int32_t brakeStatus;      // +4
    float tyrePressure;            // +8, Pa
    std::int32_t tyreStatus;       // +12
    std::uint8_t spare16;
    std::uint8_t hottest;          // +17
    std::uint8_t release;          // +18
    std::uint8_t spare19;
};
static_assert(sizeof(WheelData) == 20 && offsetof(WheelData, tyreStatus) == 12 && offsetof(WheelData, hottest) == 17);

#pragma once
// What the slat/flap indication draws, built by its owner from the E/WD
// display-unit record every frame.
#include <cstdint>

struct FlapSlatRecord {
    std::int32_t configuration = 0;  // 1 "0", 2 "1", 3 "2", 4 "3", 5 "FULL", 16 "1+F"; others invalid
    std::uint8_t configurationReached = 0;
    std::uint8_t flapsInPosition = 0;
    std::uint8_t slatsInPosition = 0;
    float flapAngle = 0.0f;  // mean, degrees
    float slatAngle = 0.0f;
    std::uint8_t spare[8] = {};
    // Bit 0 flap letter amber, 1 slat letter amber, 2 flap relief, 3 slats
    // locked, 4 flaps locked, 5 alpha lock.
    std::uint8_t flags = 0;
    std::uint8_t slowFlasher = 0;
    std::uint8_t flapDataValid = 0;
    std::uint8_t slatDataValid = 0;
    std::uint8_t computers[2] = {};
};

#pragma once
// What the EPR gauge draws of one engine, filled by its owner from the E/WD
// display-unit record every frame.
#include <cstdint>

struct EprGaugeData {
    double unused = 0.0;
    double EprTrend = 0.0;    // autothrust EPR trend
    double CommandEpr = 0.0;  // autothrust EPR command; 0 when not valid
    float ActualEpr = 0.0f;
    std::int32_t EprStatus = 0;  // display status
    double PredictedEpr = 100.0;  // EPR of the thrust command; 100 when not valid
    std::uint8_t unusedByte = 0;
    std::uint8_t LimitMarkShown = 0;
    std::uint8_t spare[6] = {};
    float unusedFloat = 0.0f;
    float LimitEpr = 0.0f;
    std::int32_t ReverserCode = 0;  // 0 AVAIL, 1 AVAIL flashing, 3 REV amber, 4 flashing, 5 REV green
    std::uint8_t indications[4] = {};
};

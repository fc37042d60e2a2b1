#pragma once
// What an N1 gauge draws of one engine, filled by its owner from the E/WD
// display-unit record every frame. From RedLineShown to MaxN1 the fields are
// the first 16 bytes of the engine's limit record.
#include <cstddef>
#include <cstdint>

struct N1GaugeData {
    float ActualN1 = 0.0f;   // percent
    std::int32_t N1Status = 0;  // display status
    double PredictedN1 = 0.0;   // N1 of the thrust command; 0 when not valid
    double N1Trend = 0.0;       // signed, percent
    std::uint8_t EprCommand = 0;  // the engine command is in EPR: no N1 command marks
    float CommandN1 = 0.0f;       // autothrust N1 command
    float TargetN1 = 0.0f;        // autothrust N1 target
    std::uint8_t RedLineShown = 0;
    std::uint8_t MaxMarkShown = 0;
    std::uint8_t spare[2] = {};
    float unused = 0.0f;
    float RedLineN1 = 0.0f;
    float MaxN1 = 0.0f;          // the amber mark
    std::uint8_t AvailShown = 0;
    std::uint8_t EprMode = 0;    // an EPR engine in EPR mode: N1 is not its thrust parameter
    std::uint8_t ReverserAmber = 0;
    std::uint8_t ReverserGreen = 0;
};
static_assert(sizeof(N1GaugeData) == 56);
static_assert(offsetof(N1GaugeData, RedLineShown) == 36 && offsetof(N1GaugeData, MaxN1) == 48);

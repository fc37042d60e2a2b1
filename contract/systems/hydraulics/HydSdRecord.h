// Written by Z26_Hyd.
#pragma once
// The SD HYD page records that the hydraulic systems publish (58848..59151):
// one 76-byte column each for green, blue, yellow and the RAT, copied by the
// display computers' SD formatter into the HYD page data. Pressures in bar,
// quantities in litres, colours as 'G' or 'A', value status 1 green, 3 red,
// 5 amber.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct HydSdRecord {
    std::uint8_t pressurised;        // +0: indicated pressure at least 100 bar
    std::uint8_t spare1[2];
    std::uint8_t engPumpIn;          // +3: engine pump push-button in (RAT column: pump 2)
    std::uint8_t engPumpLow;         // +4: its delivery under 200 bar
    std::uint8_t fireValveOpen;      // +5 (RAT column: valve 2)
    std::uint8_t airOk;              // +6
    std::uint8_t overheat;           // +7
    char reservoirColour;            // +8
    char valveColour;                // +9
    char engPumpColour;              // +10
    char systemColour;               // +11
    float pressure;                  // +12: indicated pressure
    std::int32_t pressureStatus;     // +16
    float quantity;                  // +20
    std::int32_t quantityStatus;     // +24
    float scale[5];                  // +28: the reservoir gauge's scale values
    float liveQuantity;              // +48
    char quantityColour;             // +52
    char warningColour;              // +53
    std::uint8_t below17Litres;      // +54
    std::uint8_t spare55;
    std::uint8_t elecRunning;        // +56
    std::uint8_t spare57;            // +57: always 0
    std::uint8_t elecPushButtonOut;  // +58
    std::uint8_t elecFaultLatched;   // +59: until the model's reset
    std::uint8_t elecEngaged;        // +60
    std::uint8_t spare61[3];
    std::int32_t ratStatus;          // +64: RAT column: 0 stowed, 1 from 3000 rpm, 3 below
    std::int32_t ratSpeed;           // +68: RAT column: rpm, down to a multiple of 100
    std::uint8_t engineRunning;      // +72
    char engPumpDeliveryColour;      // +73
    std::uint8_t spare74[2];
};

struct HydSdArea {
    static constexpr std::size_t kOffset = 58848;
    enum Column : int { kGreen = 0, kBlue = 1, kYellow = 2, kRat = 3, kColumnCount = 4 };
    HydSdRecord column[kColumnCount];
};

namespace hyd_sd_layout {
constexpr std::size_t At(std::size_t member) { return HydSdArea::kOffset + member; }
static_assert(sizeof(HydSdRecord) == 76);
static_assert(offsetof(HydSdRecord, engPumpIn) == 3 && offsetof(HydSdRecord, reservoirColour) == 8);
static_assert(offsetof(HydSdRecord, pressure) == 12 && offsetof(HydSdRecord, pressureStatus) == 16);
static_assert(offsetof(HydSdRecord, quantity) == 20 && offsetof(HydSdRecord, scale) == 28);
static_assert(offsetof(HydSdRecord, liveQuantity) == 48 && offsetof(HydSdRecord, quantityColour) == 52);
static_assert(offsetof(HydSdRecord, below17Litres) == 54 && offsetof(HydSdRecord, elecRunning) == 56);
static_assert(offsetof(HydSdRecord, elecFaultLatched) == 59 && offsetof(HydSdRecord, elecEngaged) == 60);
static_assert(offsetof(HydSdRecord, ratStatus) == 64 && offsetof(HydSdRecord, ratSpeed) == 68);
static_assert(offsetof(HydSdRecord, engineRunning) == 72 && offsetof(HydSdRecord, engPumpDeliveryColour) == 73);
static_assert(At(76) == 58924 && At(2 * 76) == 59000 && At(3 * 76) == 59076);
static_assert(At(sizeof(HydSdArea)) == 59152 && At(sizeof(HydSdArea)) <= GenericBlock::kAircraftAreaEnd);
}  // namespace hyd_sd_layout

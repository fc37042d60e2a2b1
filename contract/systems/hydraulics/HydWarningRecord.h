// Written by Z26_Hyd (and Hsmu).
#pragma once
// The hydraulic systems' records for the flight-warning computer
// (59152..59271: 40 bytes each for green, blue and yellow), the summary bytes
// after them (59272..59275) and the monitoring unit's powered byte (59544).
// The green record's byte 16 is the "green on RAT" byte (59168).
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct HydWarningRecord {
    std::uint8_t pressureNormal;     // +0
    std::uint8_t elecRunning;        // +1: while the monitoring unit is powered
    std::uint8_t elecAcAndIn;        // +2: AC power and push-button in
    std::uint8_t spare3;
    std::uint8_t fireValveOpen[2];   // +4, +5
    std::uint8_t airOkOrLow;         // +6: 0 is a reservoir air fault at normal pressure
    std::uint8_t overheat;           // +7
    std::uint8_t spare8;
    std::uint8_t engPumpIn[2];       // +9, +10
    std::uint8_t spare11;
    std::uint8_t engPumpLow[2];      // +12, +13: kept while the push-button is out
    std::uint8_t lowLevel;           // +14
    std::uint8_t always1;            // +15
    std::uint8_t greenOnRat;         // +16: green record only (59168)
    std::uint8_t elecTripped;        // +17
    std::uint8_t spare18[6];
    double quantity;                 // +24: per cent, 0 while the monitoring unit is unpowered
    double pressure;                 // +32: bar
};

struct HydWarningArea {
    static constexpr std::size_t kOffset = 59152;
    enum System : int { kGreen = 0, kBlue = 1, kYellow = 2, kSystemCount = 3 };
    HydWarningRecord system[kSystemCount];
    std::uint8_t greenYellowLow;     // 59272
    std::uint8_t greenBlueLow;       // 59273
    std::uint8_t ratDeployed;        // 59274
    std::uint8_t ratPressureOk;      // 59275
};

namespace hyd_fields {
inline constexpr std::size_t kGreenOnRat = 59168;   // byte
inline constexpr std::size_t kHsmuPowered = 59544;  // byte
}  // namespace hyd_fields

namespace hyd_warning_layout {
constexpr std::size_t At(std::size_t member) { return HydWarningArea::kOffset + member; }
static_assert(sizeof(HydWarningRecord) == 40);
static_assert(offsetof(HydWarningRecord, airOkOrLow) == 6 && offsetof(HydWarningRecord, engPumpIn) == 9);
static_assert(offsetof(HydWarningRecord, engPumpLow) == 12 && offsetof(HydWarningRecord, lowLevel) == 14);
static_assert(offsetof(HydWarningRecord, elecTripped) == 17 && offsetof(HydWarningRecord, quantity) == 24);
static_assert(offsetof(HydWarningRecord, pressure) == 32);
static_assert(At(offsetof(HydWarningRecord, greenOnRat)) == hyd_fields::kGreenOnRat);
static_assert(At(40) == 59192 && At(80) == 59232);
static_assert(At(offsetof(HydWarningArea, greenYellowLow)) == 59272 && At(offsetof(HydWarningArea, ratPressureOk)) == 59275);
static_assert(At(sizeof(HydWarningArea)) <= 59280 && hyd_fields::kHsmuPowered < GenericBlock::kAircraftAreaEnd);
}  // namespace hyd_warning_layout

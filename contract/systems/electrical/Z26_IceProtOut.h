// Written by Z26_IceProt.
#pragma once
// The fields that the ice and rain protection writes into the generic block:
// the wing and engine anti-ice valve bytes (read by the engines and the SD
// pages), the three probe heat computer records (read by the air data) and
// the anti-ice panel lamps.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// One probe heat computer: its supplies and the fault bytes that negate them.
struct PhcRecord {
    std::uint8_t powered;        // +0
    std::uint8_t tatHeater;      // +1
    std::uint8_t secondHeater;   // +2
    std::uint8_t aoaHeater;      // +3
    std::uint8_t pitotHeater;    // +4
    std::uint8_t tatFault;       // +5
    std::uint8_t secondFault[2];  // +6, +7
    std::uint8_t aoaFault;       // +8
    std::uint8_t pitotFault;     // +9
};

struct IceProtectionArea {
    static constexpr std::size_t kOffset = 58587;

    std::uint8_t wingValveOpen[2];    // 58587: left, right (the same value)
    std::uint8_t engineValveOpen[2];  // 58589: engine 1, engine 2
    PhcRecord phc[3];                 // 58591, 58601, 58611
};

// 96268..96275: WING FAULT, ON; ENG 1 FAULT, ON; ENG 2 FAULT, ON; the
// PROBE/WINDOW HEAT lamp that stays dark and its ON lamp.
struct AntiIceLampArea {
    static constexpr std::size_t kOffset = 96268;

    std::uint8_t wingFault, wingOn;
    std::uint8_t engine[2][2];  // engine e: FAULT, ON
    std::uint8_t probeWindowDark, probeWindowOn;
};

namespace ice_protection_layout {
constexpr std::size_t At(std::size_t member) { return IceProtectionArea::kOffset + member; }
static_assert(sizeof(PhcRecord) == 10 && offsetof(PhcRecord, aoaFault) == 8);
static_assert(At(offsetof(IceProtectionArea, engineValveOpen)) == 58589);
static_assert(At(offsetof(IceProtectionArea, phc)) == 58591 && At(sizeof(IceProtectionArea)) == 58621);
static_assert(AntiIceLampArea::kOffset + offsetof(AntiIceLampArea, probeWindowOn) == 96275);
static_assert(IceProtectionArea::kOffset >= GenericBlock::kAircraftArea &&
              At(sizeof(IceProtectionArea)) <= GenericBlock::kAircraftAreaEnd);
static_assert(AntiIceLampArea::kOffset >= GenericBlock::kCockpitArea &&
              AntiIceLampArea::kOffset + sizeof(AntiIceLampArea) <= GenericBlock::kCockpitAreaEnd);
}  // namespace ice_protection_layout

// Written by the standby instruments (StanByInst).
#pragma once
// The standby instruments' record of the generic block (kOffset; narrow body
// kNarrowBodyOffset), written by the standby-instrument model and drawn by the standby
// displays: the horizon's power, erection and validity, the standby pitch and
// roll, the corrected standby altitude, the airspeed and the pressure setting.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct StandbyRecord {
    static constexpr std::size_t kOffset = 96104;
    static constexpr std::size_t kNarrowBodyOffset = 168376;

    std::uint8_t horizonPowered;  // +0
    std::uint8_t horizonErected;  // +1
    std::uint8_t altimeterValid;  // +2, always 1
    std::uint8_t horizonValid;    // +3
    std::uint8_t spare4[4];
    double pitch;                 // +8 degrees
    double roll;                  // +16 degrees
    double altitude;              // +24 metres, corrected to the pressure setting
    double airspeed;              // +32 metres per second
    std::int32_t pressure;        // +40 hPa
    std::uint8_t spare44[4];
};

namespace standby_record_layout {
static_assert(sizeof(StandbyRecord) == 48);
static_assert(offsetof(StandbyRecord, pitch) == 8 && offsetof(StandbyRecord, roll) == 16 &&
              offsetof(StandbyRecord, altitude) == 24 && offsetof(StandbyRecord, airspeed) == 32 &&
              offsetof(StandbyRecord, pressure) == 40);
static_assert(StandbyRecord::kOffset % alignof(StandbyRecord) == 0 &&
              StandbyRecord::kNarrowBodyOffset % alignof(StandbyRecord) == 0);
static_assert(StandbyRecord::kOffset >= GenericBlock::kCockpitArea &&
              StandbyRecord::kOffset + sizeof(StandbyRecord) <= GenericBlock::kCockpitAreaEnd);
static_assert(StandbyRecord::kNarrowBodyOffset >= GenericBlock::kNarrowBodyArea &&
              StandbyRecord::kNarrowBodyOffset + sizeof(StandbyRecord) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace standby_record_layout

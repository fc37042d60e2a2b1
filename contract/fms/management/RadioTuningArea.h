// Written by KTP0001_02_Fms (KTP0001_02_FmsRadios).
#pragma once
// The radio tuning block of the flight-management interface, one record per
// side: the stations it tunes for the navigation receivers and a manually
// entered ILS frequency.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct RadioTuningRecord {
    std::int32_t ilsSelection;   // +0: runway index of the runway table, or an offset-ILS code
    std::int32_t vorStation;     // +4: navaid table index
    std::int32_t adfStation;     // +8: navaid table index
    std::uint8_t tuningFlag;     // +12
    std::uint8_t spare13[3];
    double manualIlsFrequency;   // +16: MHz
    std::uint8_t manualIlsEntry; // +24: the manual frequency is in use
    std::uint8_t spare25[39];
};

struct RadioTuningArea {
    static constexpr std::size_t kOffset = 51080;

    RadioTuningRecord side[2];  // left, right
};

namespace radio_tuning_layout {
static_assert(sizeof(RadioTuningRecord) == 64);
static_assert(offsetof(RadioTuningRecord, tuningFlag) == 12 && offsetof(RadioTuningRecord, manualIlsFrequency) == 16 &&
              offsetof(RadioTuningRecord, manualIlsEntry) == 24);
static_assert(RadioTuningArea::kOffset + sizeof(RadioTuningArea) == 51208);
static_assert(RadioTuningArea::kOffset >= GenericBlock::kAircraftArea &&
              RadioTuningArea::kOffset + sizeof(RadioTuningArea) <= GenericBlock::kAircraftAreaEnd);
}  // namespace radio_tuning_layout

// Written by COxygen.
#pragma once
// Output area of the oxygen model in the generic block (98400..98448): the
// supply pressure, the pressure levels by which the system display's oxygen
// item colours it, and the oxygen-available byte.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
struct OxygenArea {
    static constexpr std::size_t kOffset = 98400;

    double pressure;   // Pa
    double green;      // Pa: green at or above
    double amber;      // Pa: pulsing above, amber at or below
    double critical;   // Pa
    double underline;  // Pa
    double zero;       // always 0
    std::uint8_t available;  // not depleted and cabin oxygen not off
};
#pragma pack(pop)

static_assert(sizeof(OxygenArea) == 49);
static_assert(OxygenArea::kOffset + offsetof(OxygenArea, green) == 98408);
static_assert(OxygenArea::kOffset + offsetof(OxygenArea, underline) == 98432);
static_assert(OxygenArea::kOffset + offsetof(OxygenArea, available) == 98448);
static_assert(OxygenArea::kOffset >= GenericBlock::kOptionsArea && OxygenArea::kOffset % 8 == 0 &&
              OxygenArea::kOffset + sizeof(OxygenArea) <= GenericBlock::kSpeedFactor);

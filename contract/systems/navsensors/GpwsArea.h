// Written by Z26_Gpws.
#pragma once
// The GPWS outputs of the generic block (52676 to 52687): the aural code for
// the aural player of the flight warning and the terrain flags that the
// navigation displays and the TCAS read.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
struct GpwsArea {
    static constexpr std::size_t kOffset = 52676;

    std::int32_t soundCode;          // 52676: 51..59, 0 silent
    std::uint8_t spare52680[2];
    std::uint8_t terrainWarning;     // 52682: look-ahead PULL UP on display
    std::uint8_t terrainCaution;     // 52683: look-ahead TERRAIN AHEAD on display
    std::uint8_t selfTest;           // 52684
    std::uint8_t terrainStandby;     // 52685: terrain selected, no live terrain data
    std::uint8_t showTerrain[2];     // 52686 captain, 52687 first officer
};
#pragma pack(pop)

namespace gpws_fields {
// The GPWS fault byte that the flight warning and the displays read: the
// second spare byte of the area, which the GPWS writes as 0 with the area.
inline constexpr std::size_t kGpwsFault = GpwsArea::kOffset + offsetof(GpwsArea, spare52680) + 1;
static_assert(kGpwsFault == 52681);
}  // namespace gpws_fields

namespace gpws_area_layout {
constexpr std::size_t At(std::size_t member) { return GpwsArea::kOffset + member; }
static_assert(sizeof(GpwsArea) == 12);
static_assert(At(offsetof(GpwsArea, terrainWarning)) == 52682 && At(offsetof(GpwsArea, terrainCaution)) == 52683);
static_assert(At(offsetof(GpwsArea, selfTest)) == 52684 && At(offsetof(GpwsArea, terrainStandby)) == 52685);
static_assert(At(offsetof(GpwsArea, showTerrain)) == 52686 && At(offsetof(GpwsArea, showTerrain) + 1) == 52687);
static_assert(GpwsArea::kOffset >= GenericBlock::kAircraftArea &&
              GpwsArea::kOffset + sizeof(GpwsArea) <= GenericBlock::kAircraftAreaEnd);
}  // namespace gpws_area_layout

// Written by Terrain.
#pragma once
// The terrain outputs of the generic block (48456 to 48744), written by the
// terrain model: ground elevation, height above it, the nearest airports,
// the surface type and the magnetic variation.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// The fields that readers outside the terrain model take by offset.
namespace terrain_out {
inline constexpr std::size_t kTerrainAltitude = 48456;          // double, m
inline constexpr std::size_t kHeightAboveTerrain = 48464;       // double, m
inline constexpr std::size_t kNearestAirportElevation = 48472;  // double, m
inline constexpr std::size_t kNearestAirportIdent = 48480;      // char[5]
inline constexpr std::size_t kNearestAirportIdentSize = 5;
}  // namespace terrain_out

// One entry of the published nearest-airport list (24 bytes).
struct TerrainAirportEntry {
    std::int32_t index;  // airport table index, -1 when none
    std::uint8_t spare[4];
    double distance;     // m, 1000000.0 when none
    double bearing;      // as the airport manager gives it
};
static_assert(sizeof(TerrainAirportEntry) == 24);

struct TerrainOutputArea {
    static constexpr std::size_t kOffset = terrain_out::kTerrainAltitude;
    static constexpr int kAirportCount = 10;

    double terrainElevation;           // 48456, m
    double heightAboveTerrain;         // 48464, m
    double nearestAirportElevation;    // 48472, m
    char nearestAirportIdent[5];       // 48480
    std::uint8_t spare48485[3];
    std::int32_t surfaceType;          // 48488
    std::uint8_t spare48492[4];
    double magneticVariation;          // 48496, deg east, filtered
    TerrainAirportEntry airports[kAirportCount];  // 48504
    std::uint8_t externalTerrain;      // 48744, external terrain in use
};

namespace terrain_layout {
using namespace GenericBlock;
using namespace terrain_out;
using A = TerrainOutputArea;
constexpr std::size_t At(std::size_t member) { return A::kOffset + member; }
static_assert(At(offsetof(A, terrainElevation)) == kTerrainAltitude);
static_assert(At(offsetof(A, heightAboveTerrain)) == kHeightAboveTerrain);
static_assert(At(offsetof(A, nearestAirportElevation)) == kNearestAirportElevation);
static_assert(At(offsetof(A, nearestAirportIdent)) == kNearestAirportIdent);
static_assert(sizeof(A::nearestAirportIdent) == kNearestAirportIdentSize);
static_assert(At(offsetof(A, surfaceType)) == 48488);
static_assert(At(offsetof(A, magneticVariation)) == 48496);
static_assert(At(offsetof(A, airports)) == 48504);
static_assert(At(offsetof(A, externalTerrain)) == 48744);
// The struct's tail padding lies before the gear forces.
static_assert(A::kOffset + sizeof(A) <= kGearForcesArea);
}  // namespace terrain_layout

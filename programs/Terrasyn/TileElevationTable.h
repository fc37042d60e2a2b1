#pragma once
// Fixed sub-cell elevations for map pixels whose 3 x 3 sub-cells the terrain
// server does not blend from the neighbouring pixels.
#include <cstdint>

// Nine elevations in metres, in reading order: north-west, north, north-east,
// west, centre, east, south-west, south, south-east.
struct TileElevations {
    std::int32_t values[9];
};

// True and the nine values when the tile (map column x 10000 + map row) is
// listed; false, and values left as they were, otherwise.
bool LookUpTileElevations(std::int32_t tileId, TileElevations& values);

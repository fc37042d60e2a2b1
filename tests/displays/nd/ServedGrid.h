#pragma once
// The grid a test's terrain program serves in "TrnShmSpace", as the terrain
// program lays it out.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "BlockField.h"
#include "EgpwsMap.h"

// The grid the second process serves: cells of 0.1 degree about the
// aircraft's cell (75, 75), sea west of column 76, land rising 150 m per
// column east of it, a block without data, and the centre-cell id; each cell
// carries the id of the cell it samples, counted from the centre's as the
// terrain program counts them (column x 10000 + row).
struct GridOrder {
    double north = 51.5, west = -0.5;  // corner of cell (75, 75)
    std::int32_t id = 1;
    std::int32_t flat = -2;  // -2: the sloping grid, else every cell at this elevation
    // Only the new centre-cell id, the grids left as they were: the terrain
    // program's ticks after a move, before it has built the grids about it.
    bool idOnly = false;
};

inline void WriteGrid(unsigned char* view, const GridOrder& g) {
    if (g.idOnly) {
        SetField<std::int32_t>(view, EgpwsMap::kCentreCellId, g.id);
        return;
    }
    for (int x = 0; x < 150; ++x)
        for (int y = 0; y < 150; ++y) {
            std::int32_t e = x <= 75 ? 0 : (x - 75) * 150;
            if (x >= 62 && x <= 69 && y >= 66 && y <= 71) e = -1;
            if (g.flat != -2) e = g.flat;
            const double lat = g.north - 0.1 * (y - 75), lon = g.west + 0.1 * (x - 75);
            unsigned char* cell = view + EgpwsMap::kCoarseGrid + 3600 * static_cast<std::size_t>(x) + 24 * static_cast<std::size_t>(y);
            const std::int32_t sampled = g.id + (x - 75) * 10000 + (y - 75);
            std::memcpy(cell, &sampled, 4);
            std::memcpy(cell + 4, &e, 4);
            std::memcpy(cell + 8, &lat, 8);
            std::memcpy(cell + 16, &lon, 8);
            if (x >= 67 && x < 84 && y >= 67 && y < 84)
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) {
                        unsigned char* sample = view + EgpwsMap::kFineTiles + 3672 * static_cast<std::size_t>(x - 67) +
                                                216 * static_cast<std::size_t>(y - 67) + 72 * a + 24 * b;
                        std::memcpy(sample, &sampled, 4);
                        std::memcpy(sample + 4, &e, 4);
                    }
        }
    SetField<std::int32_t>(view, EgpwsMap::kAircraftCellX, 75);
    SetField<std::int32_t>(view, EgpwsMap::kAircraftCellY, 75);
    SetField<std::int32_t>(view, EgpwsMap::kCentreCellId, g.id);
}

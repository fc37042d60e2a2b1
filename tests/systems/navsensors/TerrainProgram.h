#pragma once
// A second process that serves the terrain block as the terrain program
// does: it attaches "TrnShmSpace", writes the fine grid and the coarse tiles
// around the aircraft, the aircraft's cell (75, 75) and an update counter.
// The test process commands it through a pipe and waits for each answer.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "BlockField.h"
#include "CTrnShm.h"
#include "SecondProcess.h"
#include "TerrainBlockMap.h"

namespace terrain_program {

// The grid the program serves: cells of the spacing (m) with the aircraft's
// cell corner south-west of the aircraft by the offsets, and one ridge of
// coarse sub-samples at an elevation.
struct Grid {
    double latitude = 0.0, longitude = 0.0;  // the aircraft
    double cell = 2400.0;                    // m
    double cornerSouth = 850.0, cornerWest = 1200.0;
    int ridgeTile = -1;        // second tile index 6..10 (north of the aircraft from 9 on), -1 none
    int ridgeSubSample = -1;   // b 0..2, -1 all
    std::int32_t elevation = 0;
    std::int32_t baseElevation = 0;  // every other sub-sample
    int aircraftCell = 75;
    bool zero = false;         // the whole block zero, as before a terrain program writes
    bool noNumbers = false;    // the fine grid's latitudes and longitudes not numbers
    int publishedCell = -9999; // when set, the aircraft's cell the block gives instead
};

// The grid of the description into the block, as the terrain program lays it out.
inline void WriteGrid(void* view, const Grid& g) {
    namespace tb = TerrainBlock;
    auto* bytes = static_cast<unsigned char*>(view);
    if (g.zero) {
        std::memset(bytes + tb::kFineGrid, 0, tb::kTerrainValue - tb::kFineGrid);
        SetField<std::int32_t>(view, tb::kAircraftRow, 0);
        SetField<std::int32_t>(view, tb::kAircraftColumn, 0);
        return;
    }
    constexpr double kMetresPerDegree = 6378137.0 * 0.017453292519943295;
    const double dLat = g.cell / kMetresPerDegree;
    const double dLon = dLat / std::cos(g.latitude * 0.017453292519943295);
    const double lat0 = g.latitude - g.cornerSouth / kMetresPerDegree;
    const double lon0 = g.longitude - g.cornerWest / kMetresPerDegree / std::cos(g.latitude * 0.017453292519943295);
    for (int r = 0; r < tb::kFineGridSide; ++r)
        for (int c = 0; c < tb::kFineGridSide; ++c) {
            TerrainGridRecord rec{1, 0, lat0 + (c - g.aircraftCell) * dLat, lon0 + (r - g.aircraftCell) * dLon};
            if (g.noNumbers) rec.latitude = rec.longitude = std::nan("");
            std::memcpy(bytes + tb::FineRecord(r, c), &rec, sizeof rec);
        }
    for (int t1 = 0; t1 < tb::kCoarseTileSide; ++t1)
        for (int t2 = 0; t2 < tb::kCoarseTileSide; ++t2)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    const int cellR = 67 + t1, cellC = 67 + t2;
                    const bool ridge = t2 == g.ridgeTile && (g.ridgeSubSample < 0 || b == g.ridgeSubSample);
                    const TerrainGridRecord rec{2, ridge ? g.elevation : g.baseElevation,
                                                lat0 + (cellC - g.aircraftCell + b / 3.0) * dLat,
                                                lon0 + (cellR - g.aircraftCell + a / 3.0) * dLon};
                    std::memcpy(bytes + tb::CoarseRecord(t1, t2, a, b), &rec, sizeof rec);
                }
    const int cell = g.publishedCell != -9999 ? g.publishedCell : g.aircraftCell;
    SetField<std::int32_t>(view, tb::kAircraftRow, cell);
    SetField<std::int32_t>(view, tb::kAircraftColumn, cell);
}

enum Command : char { kWrite = 'w', kCount = 'c' };

class Program {
public:
    Program() : process_(Serve) {}

    bool IsRunning() const { return process_.IsRunning(); }
    bool Write(const Grid& g) {
        const char command = kWrite;
        return process_.Send(&command, 1) && process_.Send(&g, sizeof g) && process_.Done();
    }
    // The update counter one up.
    bool Count() {
        const char command = kCount;
        return process_.Send(&command, 1) && process_.Done();
    }

private:
    static int Serve(int in, int out) {
        CTrnShm shm;
        void* view = shm.GetView();
        if (!SecondProcess::Answer(out, shm.IsValid() ? 'r' : 'x') || !view) return 1;
        std::uint32_t counter = 0;
        char command = 0;
        while (SecondProcess::Read(in, &command, 1)) {
            if (command == kWrite) {
                Grid g;
                if (!SecondProcess::Read(in, &g, sizeof g)) return 2;
                WriteGrid(view, g);
            } else if (command == kCount) {
                SetField<std::uint32_t>(view, TerrainBlock::kUpdateCounter, ++counter);
            }
            if (!SecondProcess::Answer(out)) return 3;
        }
        return 0;
    }

    SecondProcess process_;
};

}  // namespace terrain_program

#pragma once
// Fields of the "TrnShmSpace" block that the main program touches, and the
// elevation grids the terrain program writes: a fine grid of 150 x 150
// points around the aircraft (the longitude changing along the first index,
// the latitude along the second) and 17 x 17 coarse tiles of 3 x 3
// sub-samples, tile t covering fine cell 67 + t in each index.
#include <cstddef>
#include <cstdint>

namespace TerrainBlock {

inline constexpr std::uint32_t kSize = 692672;
inline constexpr const char* kHeaderIdent = "%Z% GENERIC KTXXXX TrnInterfaceShm $Revision: 1.1.0";
inline constexpr std::size_t kVersionText = 0;        // char[64]
inline constexpr std::size_t kUpdateCounter = 76;     // uint32, terrain program
inline constexpr std::size_t kFineGrid = 90088;       // 150 x 150 grid records
inline constexpr int kFineGridSide = 150;
inline constexpr std::size_t kFineRowStride = 3600;   // one first index
inline constexpr std::size_t kGridRecordSize = 24;
inline constexpr std::size_t kCoarseTiles = 630112;   // 17 x 17 tiles of 3 x 3 grid records
inline constexpr int kCoarseTileSide = 17;
inline constexpr int kCoarseSubSamples = 3;
inline constexpr std::size_t kCoarseFirstStride = 3672;
inline constexpr std::size_t kCoarseSecondStride = 216;
inline constexpr std::size_t kCoarseSubStride = 72;
inline constexpr std::size_t kTerrainValue = 692536;  // int32, terrain program
inline constexpr std::size_t kCentreCellId = 692540;  // int32, changes when the program re-centres its grids
// What the terrain program writes beside the grids.
inline constexpr std::size_t kClearedBytes = 80;      // two bytes set to 0 every tick
inline constexpr std::size_t kSubColumn = 692544;     // int32, the aircraft's sub-cell, 0..2
inline constexpr std::size_t kSubRow = 692548;        // int32
inline constexpr std::size_t kMapColumn = 692552;     // int32, the aircraft's map pixel
inline constexpr std::size_t kMapRow = 692556;        // int32
inline constexpr std::size_t kSubCellHeight = 692560; // double, degrees of latitude
inline constexpr std::size_t kSubCellWidth = 692568;  // double, degrees of longitude
inline constexpr std::size_t kInverseMetresAlongHeading = 692576;  // double, 1 / m per pixel
inline constexpr std::size_t kGridParameters = 692584;  // 10 x int32, written once at start
inline constexpr std::size_t kAircraftRow = 692616;   // int32, grid index
inline constexpr std::size_t kAircraftColumn = 692620;
inline constexpr std::size_t kLatitude = 692624;      // double, degrees, main program
inline constexpr std::size_t kLongitude = 692632;     // double, degrees
inline constexpr std::size_t kHeading = 692640;       // double, degrees
inline constexpr std::size_t kRunStatus = 692648;     // int32
inline constexpr std::size_t kUsersCounter = 692656;  // uint32

inline constexpr std::int32_t kStatusRunning = 255;
inline constexpr std::int32_t kStatusStopped = 0xFFFFFF;

static_assert(kUsersCounter + 4 <= kSize);
static_assert(kFineRowStride == kFineGridSide * kGridRecordSize);
static_assert(kCoarseSubStride == kCoarseSubSamples * kGridRecordSize &&
              kCoarseSecondStride == kCoarseSubSamples * kCoarseSubStride &&
              kCoarseFirstStride == kCoarseTileSide * kCoarseSecondStride);
// The coarse tiles begin one record after the fine grid ends and end at the terrain value.
static_assert(kFineGrid + kFineGridSide * kFineRowStride + kGridRecordSize == kCoarseTiles);
static_assert(kCoarseTiles + kCoarseTileSide * kCoarseFirstStride == kTerrainValue);
static_assert(kFineGrid % 8 == 0 && kCoarseTiles % 8 == 0);

constexpr std::size_t FineRecord(int first, int second) {
    return kFineGrid + static_cast<std::size_t>(first) * kFineRowStride +
           static_cast<std::size_t>(second) * kGridRecordSize;
}
constexpr std::size_t CoarseRecord(int t1, int t2, int a, int b) {
    return kCoarseTiles + static_cast<std::size_t>(t1) * kCoarseFirstStride +
           static_cast<std::size_t>(t2) * kCoarseSecondStride + static_cast<std::size_t>(a) * kCoarseSubStride +
           static_cast<std::size_t>(b) * kGridRecordSize;
}

}  // namespace TerrainBlock

// One point of the grids (24 bytes).
struct TerrainGridRecord {
    std::uint32_t tag;       // the terrain program's own
    std::int32_t elevation;  // m
    double latitude;         // degrees
    double longitude;        // degrees
};
static_assert(sizeof(TerrainGridRecord) == TerrainBlock::kGridRecordSize);
static_assert(offsetof(TerrainGridRecord, elevation) == 4 && offsetof(TerrainGridRecord, latitude) == 8 &&
              offsetof(TerrainGridRecord, longitude) == 16);

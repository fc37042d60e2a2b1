/*
 * Turns the aircraft's position in a shared block into terrain grids and an elevation, written
 * back to the same block. Start resets the counters, then each Tick adds a band to the large
 * window, takes the new position, reads the elevation below it and writes the header. When the
 * window is complete, UpdateGrids publishes it and derives the finer grid from the published copy.
 * The work is spread over eleven ticks by two counters: band_ for the window, phase_ for the pixel
 * sizes and the check of the simulation.
 */
#include "TerrasynCore.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "BlockField.h"
#include "FiniteField.h"
#include "TerrasynMap.h"
#include "TileElevationTable.h"

namespace {
constexpr double kDegToRad = 0.017453292519943295;
constexpr int kCoarseCells = TerrasynCore::kGridSide * TerrasynCore::kGridSide;
constexpr int kFineCells = TerrasynCore::kFineSide * TerrasynCore::kFineSide * 9;
// Both sizes rest on a record of 24 bytes: 150 x 150 x 24 = 540000 and 17 x 17 x 9 x 24 = 62424. A
// changed record would shift what other users of the block read.
static_assert(kCoarseCells * sizeof(TerrainGridRecord) == 540000);
static_assert(kFineCells * sizeof(TerrainGridRecord) == 62424);
// One spare record lies between the end of the large window and the start of the finer grid.
static_assert(TerrainBlock::kFineGrid + kCoarseCells * sizeof(TerrainGridRecord) + sizeof(TerrainGridRecord) ==
              TerrainBlock::kCoarseTiles);
static_assert(TerrainBlock::kGridParameters + 10 * 4 <= TerrainBlock::kLatitude);

int Limit(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// t truncated toward zero and limited to 0..high; not-a-number gives 0.
int TruncateLimited(double t, int high) {
    // Written as a negated comparison because not-a-number fails every comparison; the cast below
    // would be undefined for it.
    if (!(t > 0)) return 0;
    if (t >= high) return high;
    return static_cast<int>(t);
}

// The revision part of the block's header ident ("$Revision: ...").
const char* Revision() {
    const char* ident = TerrainBlock::kHeaderIdent;
    const char* revision = std::strstr(ident, "$Revision");
    return revision ? revision : ident;
}
}  // namespace

// Keeps the pointer and the map reference without owning them, so both must outlive this object.
TerrasynCore::TerrasynCore(std::uint8_t* block, const TerrasynMap& map)
    : block_(block), map_(map), coarse_(std::make_unique<TerrainGridRecord[]>(kCoarseCells)),
      fine_(std::make_unique<TerrainGridRecord[]>(kFineCells)) {
    // Pixels per degree divide as integers, as the map's sizes imply.
    pixelsPerDegreeLon_ = static_cast<double>(map.Width() / 360);
    pixelsPerDegreeLat_ = static_cast<double>(map.Height() / 180);
    // A map under 360 pixels wide divides to 0, which would make the inverse below infinite. A
    // width of 800 gives 2 pixels per degree.
    if (pixelsPerDegreeLon_ < 1) pixelsPerDegreeLon_ = 1;
    if (pixelsPerDegreeLat_ < 1) pixelsPerDegreeLat_ = 1;
    degreesPerPixelLon_ = 1 / pixelsPerDegreeLon_;
    degreesPerPixelLat_ = 1 / pixelsPerDegreeLat_;
}

// Zeroing alongHeading_ has an effect later: it makes the next Tick compute all three pixel sizes
// at once.
void TerrasynCore::Start() {
    phase_ = 0;
    lost_ = 0;
    band_ = 0;
    const std::int32_t parameters[10] = {kGridSide, kGridSide, kFineSide, kFineSide, kSubCells,
                                         kSubCells, kFineCentre, kFineCentre, kGridCentre, kGridCentre};
    std::memcpy(block_ + TerrainBlock::kGridParameters, parameters, sizeof parameters);
    std::memset(static_cast<void*>(coarse_.get()), 0, kCoarseCells * sizeof(TerrainGridRecord));
    latitude_ = longitude_ = 0;
    LonToPixel(0);
    LatToPixel(0);
    eastWest_ = northSouth_ = alongHeading_ = 0;
}

// Averages the midpoints between the centre and three neighbours, so the centre weighs one half
// and each neighbour one sixth: 100 with 130, 160 and 100 gives (115 + 130 + 100) / 3 = 115. A
// centre of 0 stays 0 whatever lies around it.
int TerrasynCore::BlendElevation(int centre, int e1, int e2, int e3) {
    if (centre == 0) return 0;
    const double blend = ((e1 + centre) / 2.0 + (centre + e2) / 2.0 + (centre + e3) / 2.0) / 3.0;
    return static_cast<int>(blend);
}

// The cosine series gives the length of one degree of longitude, about 111319 m at the equator and
// nearly 0 at the poles; at 60 pixels per degree the equator has about 1855 m per pixel.
double TerrasynCore::MetresPerPixelEastWest(double latitude) const {
    const double phi = latitude * kDegToRad;
    return (111412.84 * std::cos(phi) - 93.5 * std::cos(3 * phi) + 0.118 * std::cos(5 * phi)) * degreesPerPixelLon_;
}

double TerrasynCore::MetresPerPixelNorthSouth(double latitude) const {
    const double phi = latitude * kDegToRad;
    return (111132.954 - 559.822 * std::cos(2 * phi) + 1.175 * std::cos(4 * phi) + 0.0023 * std::cos(6 * phi)) *
           degreesPerPixelLat_;
}

// Weighs the two sizes by the heading: 0 degrees gives northSouth, 90 degrees eastWest, and equal
// sizes give that size for any heading.
double TerrasynCore::MetresPerPixelAlongHeading(double heading, double northSouth, double eastWest) {
    const double h = heading * kDegToRad;
    const double x = eastWest * std::fabs(std::sin(h));
    const double y = northSouth * std::fabs(std::cos(h));
    return std::sqrt(x * x + y * y);
}

// Longitude -180 is column 0. At 60 pixels per degree, 8.5 gives 188.5 x 60 = 11310. From 180 on
// the column equals the width, which Pixel wraps to column 0.
void TerrasynCore::LonToPixel(double longitude) {
    const double t = (longitude + 180) * pixelsPerDegreeLon_;
    column_ = TruncateLimited(t, map_.Width());
    // The fraction of the pixel picks its third: 0.5 gives 1.67 and so 1, while 0.95 gives 3.17
    // and is held at 2. The limit also covers a t outside the map.
    subColumn_ = Limit(TruncateLimited(std::fabs((t - column_) * 3.333), 2), 0, 2);
    SetField<double>(block_, TerrainBlock::kSubCellWidth, degreesPerPixelLon_ / 3);
}

void TerrasynCore::LatToPixel(double latitude) {
    const double t = (90 - latitude) * pixelsPerDegreeLat_;
    row_ = TruncateLimited(t, map_.Height());
    subRow_ = Limit(TruncateLimited(std::fabs((t - row_) * 3.333), 2), 0, 2);
    SetField<double>(block_, TerrainBlock::kSubCellHeight, degreesPerPixelLat_ / 3);
}

// Fills the next 15 columns of the window and returns true when the window is ready to publish.
bool TerrasynCore::BuildCoarseBand(int x, int y) {
    const int left = Limit(x - kGridCentre, 0, map_.Width());
    const int top = Limit(y - kGridCentre, 0, map_.Height());
    for (int c = band_; c < band_ + kBandSize && c < kGridSide; ++c) {
        TerrainGridRecord* column = coarse_.get() + c * kGridSide;
        const double longitude = (left + c) * degreesPerPixelLon_ - 180;
        for (int r = 0; r < kGridSide; ++r) {
            TerrainGridRecord& cell = column[r];
            cell.tag = static_cast<std::uint32_t>(TileId(x - kGridCentre + c, y - kGridCentre + r));
            cell.elevation = TerrasynMap::ColourToMetres(map_.Pixel(left + c, top + r));
            cell.latitude = 90 - (top + r) * degreesPerPixelLat_;
            cell.longitude = longitude;
        }
    }
    band_ += kBandSize;
    // band_ runs 0, 15, up to 150. At 150 the loop above fills nothing and the sum of 165 resets
    // it, so ten ticks build and the eleventh publishes.
    if (band_ > kGridSide) band_ = 0;
    return band_ == 0;
}

void TerrasynCore::UpdateGrids(int x, int y) {
    if (!BuildCoarseBand(x, y)) return;
    // The order matters: BuildFineGrid reads its cells and neighbours from the block, so the
    // window must be there first. The offset names run crosswise: the large window goes to
    // kFineGrid, the finer grid to kCoarseTiles.
    std::memcpy(block_ + TerrainBlock::kFineGrid, coarse_.get(), kCoarseCells * sizeof(TerrainGridRecord));
    std::memset(static_cast<void*>(coarse_.get()), 0, kCoarseCells * sizeof(TerrainGridRecord));
    BuildFineGrid(x, y);
    std::memcpy(block_ + TerrainBlock::kCoarseTiles, fine_.get(), kFineCells * sizeof(TerrainGridRecord));
}

// Fine cells 0 to 16 cover window cells 67 to 83, so fine cell 8 is the window's centre, 75.
void TerrasynCore::BuildFineGrid(int x, int y) {
    for (int b = 0; b < kFineSide; ++b)
        for (int a = 0; a < kFineSide; ++a) BuildFineCell(a, b, a + kFineFirst, b + kFineFirst, x, y);
}

// Reads the published window, not coarse_, which is already cleared when the fine grid is built.
// The limits keep any index inside the block's grid.
TerrainGridRecord TerrasynCore::BlockCoarseCell(int c, int d) const {
    c = Limit(c, 0, kGridSide - 1);
    d = Limit(d, 0, kGridSide - 1);
    TerrainGridRecord cell;
    std::memcpy(&cell, block_ + TerrainBlock::FineRecord(c, d), sizeof cell);
    return cell;
}

int TerrasynCore::SubCellElevation(int subColumn, int subRow, int c, int d) const {
    // Neighbours (column offset, row offset) of each sub-cell, rows growing southward.
    static constexpr int kNeighbours[3][3][3][2] = {
        // sub-row 0: north-west, north, north-east
        {{{-1, -1}, {0, -1}, {-1, 0}}, {{-1, -1}, {0, -1}, {1, -1}}, {{0, -1}, {1, -1}, {1, 0}}},
        // sub-row 1: west, centre (unused), east
        {{{-1, -1}, {-1, 0}, {-1, 1}}, {{0, 0}, {0, 0}, {0, 0}}, {{1, -1}, {1, 0}, {1, 1}}},
        // sub-row 2: south-west, south, south-east
        {{{-1, 0}, {-1, 1}, {0, 1}}, {{-1, 1}, {0, 1}, {1, 1}}, {{1, 0}, {1, 1}, {0, 1}}},
    };
    // The three neighbours are those that touch the sub-cell's side or corner: the north-east one
    // blends north, north-east and east.
    const int centre = BlockCoarseCell(c, d).elevation;
    const auto& n = kNeighbours[subRow][subColumn];
    return BlendElevation(centre, BlockCoarseCell(c + n[0][0], d + n[0][1]).elevation,
                          BlockCoarseCell(c + n[1][0], d + n[1][1]).elevation,
                          BlockCoarseCell(c + n[2][0], d + n[2][1]).elevation);
}

// Splits one window cell into 3 x 3 records, with i counting southward and j eastward. Values from
// the table replace the blend for the whole cell; otherwise the middle keeps the cell's own
// elevation.
void TerrasynCore::BuildFineCell(int a, int b, int c, int d, int x, int y) {
    const std::int32_t tile = TileId(x + c - kGridCentre, y + d - kGridCentre);
    const TerrainGridRecord cell = BlockCoarseCell(c, d);
    TileElevations table;
    const bool listed = LookUpTileElevations(tile, table);
    for (int j = 0; j < kSubCells; ++j) {
        for (int i = 0; i < kSubCells; ++i) {
            int value;
            if (listed)
                value = table.values[i * 3 + j];
            else if (i == 1 && j == 1)
                value = cell.elevation;
            else
                value = SubCellElevation(j, i, c, d);
            // Records run column by column, j before i, whereas the table above is indexed row by
            // row. Swapping either would mirror the cell.
            TerrainGridRecord& record = fine_[(a * kFineSide + b) * 9 + j * 3 + i];
            record.tag = static_cast<std::uint32_t>(tile);
            record.elevation = value;
            record.latitude = cell.latitude - i * degreesPerPixelLat_ / 3;
            record.longitude = cell.longitude + j * degreesPerPixelLon_ / 3;
        }
    }
}

// Publishes the results of the current tick, so it must follow the position and elevation steps in
// Tick.
void TerrasynCore::WriteTerrainHeader() {
    SetField<std::uint32_t>(block_, TerrainBlock::kUpdateCounter,
                       GetField<std::uint32_t>(block_, TerrainBlock::kUpdateCounter) + 1);
    block_[TerrainBlock::kClearedBytes] = 0;
    block_[TerrainBlock::kClearedBytes + 1] = 0;
    SetField<std::int32_t>(block_, TerrainBlock::kTerrainValue, elevation_);
    SetField<std::int32_t>(block_, TerrainBlock::kCentreCellId, tileId_);
    SetField<std::int32_t>(block_, TerrainBlock::kSubColumn, subColumn_);
    SetField<std::int32_t>(block_, TerrainBlock::kSubRow, subRow_);
    SetField<std::int32_t>(block_, TerrainBlock::kMapColumn, column_);
    SetField<std::int32_t>(block_, TerrainBlock::kMapRow, row_);
    SetField<double>(block_, TerrainBlock::kInverseMetresAlongHeading, alongHeading_ > 0 ? 1 / alongHeading_ : 0);
}

// Every status other than stopped refills the count. From a full 10, the eleventh stopped check in
// a row reaches -1; with one check per eleven ticks of 120 ms that takes about 14.5 s.
bool TerrasynCore::IsSimulationLost() {
    if (GetField<std::int32_t>(block_, TerrainBlock::kRunStatus) == TerrainBlock::kStatusStopped)
        --lost_;
    else
        lost_ = kLostTicks;
    return lost_ < 0;
}

// Phase 3 combines the results of phases 1 and 2, so they must come first; other phases change
// nothing.
void TerrasynCore::UpdatePixelSizes(int phase) {
    const double heading = GetField<double>(block_, TerrainBlock::kHeading);
    if (phase == 1) eastWest_ = MetresPerPixelEastWest(latitude_);
    if (phase == 2) northSouth_ = MetresPerPixelNorthSouth(latitude_);
    if (phase == 3) {
        const double along = MetresPerPixelAlongHeading(FiniteOr(heading, 0), northSouth_, eastWest_);
        // The negated test also turns not-a-number into 1. With the range 1 to 1e6 the header can
        // store the inverse without dividing by 0.
        alongHeading_ = !(along >= 1) ? 1 : along > 1e6 ? 1e6 : along;
    }
}

bool TerrasynCore::Tick() {
    // Works with the pixel of the previous tick, as the new position is read only below.
    UpdateGrids(column_, row_);
    double latitude = GetField<double>(block_, TerrainBlock::kLatitude);
    double longitude = GetField<double>(block_, TerrainBlock::kLongitude);
    // A position that is no position keeps the last one.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        // Both values are replaced even if one is good, so that a new latitude is never paired
        // with an old longitude.
        latitude = latitude_;
        longitude = longitude_;
    }
    latitude_ = latitude;
    longitude_ = longitude;
    LonToPixel(longitude_);
    LatToPixel(latitude_);
    tileId_ = TileId(column_, row_);
    colour_ = map_.Pixel(column_, row_);
    TerrainGridRecord here;
    // Taken from the published grid and not from the map, so it includes the table values and the
    // blending of the sub-cells.
    std::memcpy(&here, block_ + TerrainBlock::CoarseRecord(kFineCentre, kFineCentre, subColumn_, subRow_), sizeof here);
    elevation_ = here.elevation;
    // The sizes of a pixel exist from the first tick on; afterwards one value per phase.
    if (alongHeading_ == 0) {
        for (int phase = 1; phase <= 3; ++phase) UpdatePixelSizes(phase);
    }

    char text[160];
    const double feet = elevation_ * 3.280839895;
    std::snprintf(text, sizeof text, "Lat:% 7.3f Lon:% 7.3f  Elevation % 4d m % 5d ft %08X ID>%d x%d y%d", latitude_,
                  longitude_, elevation_, static_cast<int>(feet), colour_, tileId_, subColumn_, subRow_);
    readOut_ = text;
    // lost_ still holds the count of the last check here, since IsSimulationLost runs further
    // down.
    if (GetField<std::int32_t>(block_, TerrainBlock::kRunStatus) == 0)
        std::snprintf(text, sizeof text, "Awaiting simulation %s", Revision());
    else if (lost_ >= kLostTicks)
        std::snprintf(text, sizeof text, "Running");
    else
        std::snprintf(text, sizeof text, "Simulation lost -> preparing to shut down %d", lost_);
    status_ = text;

    WriteTerrainHeader();
    // The simulation is checked at phase 0 only, and phases 1 to 3 renew one pixel size each; only
    // phase 0 can return false.
    if (++phase_ >= kPhases) phase_ = 0;
    if (phase_ == 0) return !IsSimulationLost();
    UpdatePixelSizes(phase_);
    return true;
}

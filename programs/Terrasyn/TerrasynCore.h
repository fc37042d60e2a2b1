#pragma once
// The terrain server's work on each 120 ms tick: one band of the 150 x 150
// pixel window around the aircraft, every eleventh tick both grids into the
// "TrnShmSpace" block, the elevation under the aircraft, and the checks of
// the simulation's status. Works on the block's bytes, so it runs the same
// on a real block and in a benchmark.
#include <cstdint>
#include <memory>
#include <string>

#include "TerrainBlockMap.h"

class TerrasynMap;

class TerrasynCore {
public:
    static constexpr int kGridSide = 150;
    static constexpr int kGridCentre = 75;
    static constexpr int kFineSide = 17;
    static constexpr int kFineFirst = 67;  // coarse cell of fine cell 0
    static constexpr int kFineCentre = 8;
    static constexpr int kSubCells = 3;
    static constexpr int kBandSize = 15;
    static constexpr int kPhases = 11;
    static constexpr int kLostTicks = 10;

    // block: the block's view, TerrainBlock::kSize bytes; the map stays loaded.
    TerrasynCore(std::uint8_t* block, const TerrasynMap& map);
    TerrasynCore(const TerrasynCore&) = delete;
    TerrasynCore& operator=(const TerrasynCore&) = delete;

    // Counters to 0, the grid parameters into the block, the aircraft at 0, 0.
    void Start();
    // One tick; false when the simulation is lost and the program should end.
    bool Tick();

    // What the two texts of the window show after a tick.
    const std::string& ReadOut() const { return readOut_; }
    const std::string& Status() const { return status_; }

    static std::int32_t TileId(int column, int row) { return column * 10000 + row; }
    static int BlendElevation(int centre, int e1, int e2, int e3);
    // Metres per pixel of this map at a latitude (degrees).
    double MetresPerPixelEastWest(double latitude) const;
    double MetresPerPixelNorthSouth(double latitude) const;
    static double MetresPerPixelAlongHeading(double heading, double northSouth, double eastWest);

    // The last tick's aircraft pixel.
    int Column() const { return column_; }
    int Row() const { return row_; }
    int SubColumn() const { return subColumn_; }
    int SubRow() const { return subRow_; }
    int Elevation() const { return elevation_; }

private:
    void LonToPixel(double longitude);
    void LatToPixel(double latitude);
    void UpdateGrids(int x, int y);
    bool BuildCoarseBand(int x, int y);
    void BuildFineGrid(int x, int y);
    void BuildFineCell(int a, int b, int c, int d, int x, int y);
    int SubCellElevation(int subColumn, int subRow, int c, int d) const;
    TerrainGridRecord BlockCoarseCell(int c, int d) const;
    void WriteTerrainHeader();
    bool IsSimulationLost();
    void UpdatePixelSizes(int phase);

    std::uint8_t* block_;
    const TerrasynMap& map_;
    double pixelsPerDegreeLon_ = 1;
    double pixelsPerDegreeLat_ = 1;
    double degreesPerPixelLon_ = 1;
    double degreesPerPixelLat_ = 1;
    double latitude_ = 0;
    double longitude_ = 0;
    int column_ = 0;
    int row_ = 0;
    int subColumn_ = 0;
    int subRow_ = 0;
    std::int32_t tileId_ = 0;
    std::uint32_t colour_ = 0;
    int elevation_ = 0;
    double eastWest_ = 0;
    double northSouth_ = 0;
    double alongHeading_ = 0;
    int phase_ = 0;
    int lost_ = 0;
    int band_ = 0;
    std::unique_ptr<TerrainGridRecord[]> coarse_;  // kGridSide x kGridSide, column after column
    std::unique_ptr<TerrainGridRecord[]> fine_;    // kFineSide x kFineSide x 9
    std::string readOut_;
    std::string status_;
};

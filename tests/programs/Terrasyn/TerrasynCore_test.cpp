// The terrain server's tick on a real "TrnShmSpace" block: the grids, the
// values under the aircraft, the map's edges, the tile table, the pixel
// sizes, the status texts and the end once the simulation has stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "BlockField.h"
#include "CTrnShm.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TerrasynCore.h"
#include "TerrasynMap.h"
#include "TerrasynTestMap.h"
#include "TestSupport.h"

namespace {
using terrasyn_test::Colours;

// Elevation of map pixel (c, r) on the test maps: land everywhere but a sea
// column, distinct enough that a wrong pixel shows.
int Relief(int c, int r) { return c % 97 == 0 ? 0 : 1 + (c * 7 + r * 13) % 3000; }

class TerrasynCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VELTRANE_SHM_NAMESPACE", (testsupport::UniqueName("trn") + "_").c_str(), 1);
        shm_ = std::make_unique<CTrnShm>();
        ASSERT_TRUE(shm_->IsValid());
        block_ = static_cast<std::uint8_t*>(shm_->GetView());
    }
    void TearDown() override {
        core_.reset();
        shm_.reset();
        SharedBlock::Remove(CTrnShm::kName);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // A map of 12 pixels per degree (the real map's size) with the relief above.
    void UseWorldMap() {
        map_.Assign(4320, 2160, Colours(4320, 2160, Relief));
        core_ = std::make_unique<TerrasynCore>(block_, map_);
        core_->Start();
    }
    template <class T>
    T Get(std::size_t offset) const {
        return GetField<T>(block_, offset);
    }
    template <class T>
    void Set(std::size_t offset, T v) {
        SetField<T>(block_, offset, v);
    }
    void Place(double latitude, double longitude, double heading = 0) {
        Set(TerrainBlock::kLatitude, latitude);
        Set(TerrainBlock::kLongitude, longitude);
        Set(TerrainBlock::kHeading, heading);
    }
    TerrainGridRecord Coarse(int c, int r) const { return Get<TerrainGridRecord>(TerrainBlock::FineRecord(c, r)); }
    TerrainGridRecord Fine(int a, int b, int j, int i) const {
        return Get<TerrainGridRecord>(TerrainBlock::CoarseRecord(a, b, j, i));
    }
    // Ticks until the next full pass has reached the block.
    void Pass() {
        for (int i = 0; i < TerrasynCore::kPhases; ++i) core_->Tick();
    }

    std::unique_ptr<CTrnShm> shm_;
    std::uint8_t* block_ = nullptr;
    TerrasynMap map_;
    std::unique_ptr<TerrasynCore> core_;
};

TEST_F(TerrasynCoreTest, WritesTheParametersAndTheGridsAtTheEleventhTick) {
    UseWorldMap();
    const std::int32_t expected[10] = {150, 150, 17, 17, 3, 3, 8, 8, 75, 75};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kGridParameters + 4 * i), expected[i]) << i;

    Place(53.35, -2.27);  // two ticks at the same place: the pixel is known from the first one
    block_[TerrainBlock::kClearedBytes] = 7;
    std::memset(block_ + TerrainBlock::kFineGrid, 0x55, 8);
    for (int tick = 1; tick <= 10; ++tick) {
        core_->Tick();
        EXPECT_EQ(Get<std::uint32_t>(TerrainBlock::kUpdateCounter), static_cast<std::uint32_t>(tick));
        EXPECT_EQ(block_[TerrainBlock::kClearedBytes], 0);
        ASSERT_EQ(block_[TerrainBlock::kFineGrid], 0x55) << "grid written before the pass ended, tick " << tick;
    }
    core_->Tick();
    ASSERT_NE(block_[TerrainBlock::kFineGrid], 0x55);

    // The first pass began at 0, 0 and followed the aircraft: take a second one.
    Pass();
    const int column = static_cast<int>((-2.27 + 180) * 12);
    const int row = static_cast<int>((90 - 53.35) * 12);
    EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kMapColumn), column);
    EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kMapRow), row);
    for (const auto& [c, r] : {std::pair{75, 75}, std::pair{0, 0}, std::pair{149, 149}, std::pair{10, 140}}) {
        const TerrainGridRecord cell = Coarse(c, r);
        EXPECT_EQ(static_cast<std::int32_t>(cell.tag), TerrasynCore::TileId(column - 75 + c, row - 75 + r));
        EXPECT_EQ(cell.elevation, Relief(column - 75 + c, row - 75 + r)) << c << "," << r;
        EXPECT_NEAR(cell.latitude, 90 - (row - 75 + r) / 12.0, 1e-9);
        EXPECT_NEAR(cell.longitude, (column - 75 + c) / 12.0 - 180, 1e-9);
    }
    // Fine grid: the aircraft's pixel at fine cell 8, 8, its sub-cells' corners a third of a pixel apart.
    const TerrainGridRecord centre = Fine(8, 8, 1, 1);
    EXPECT_EQ(static_cast<std::int32_t>(centre.tag), TerrasynCore::TileId(column, row));
    EXPECT_EQ(centre.elevation, Relief(column, row));
    EXPECT_DOUBLE_EQ(Fine(8, 8, 2, 0).longitude, Coarse(75, 75).longitude + 2 / 36.0);
    EXPECT_DOUBLE_EQ(Fine(8, 8, 0, 2).latitude, Coarse(75, 75).latitude - 2 / 36.0);
    // The elevation under the aircraft is the fine record of its sub-cell.
    const int sub = Get<std::int32_t>(TerrainBlock::kSubColumn), subRow = Get<std::int32_t>(TerrainBlock::kSubRow);
    EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kTerrainValue), Fine(8, 8, sub, subRow).elevation);
    EXPECT_DOUBLE_EQ(Get<double>(TerrainBlock::kSubCellWidth), 1 / 36.0);
    EXPECT_DOUBLE_EQ(Get<double>(TerrainBlock::kSubCellHeight), 1 / 36.0);
}

TEST_F(TerrasynCoreTest, SubCellsBlendTheNeighboursAndTheSeaStaysFlat) {
    EXPECT_EQ(TerrasynCore::BlendElevation(0, 500, 900, 1200), 0);
    EXPECT_EQ(TerrasynCore::BlendElevation(100, 200, 300, 400), 200);  // (150 + 200 + 250) / 3
    EXPECT_EQ(TerrasynCore::BlendElevation(100, 101, 101, 102), 100);  // 100.67 truncated

    UseWorldMap();
    // Column 97 x 20 is a sea column (Relief), 1940 = longitude -18.33.
    Place(40.0, 1940 / 12.0 - 180 + 0.01);
    Pass();
    Pass();
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Fine(8, 8, j, i).elevation, 0);
    // The land pixel east of it: the north-west sub-cell blends (-1,-1), (0,-1), (-1,0).
    const int c = 76, d = 75;
    const int expected = TerrasynCore::BlendElevation(Coarse(c, d).elevation, Coarse(c - 1, d - 1).elevation,
                                                      Coarse(c, d - 1).elevation, Coarse(c - 1, d).elevation);
    EXPECT_EQ(Fine(9, 8, 0, 0).elevation, expected);
    const int south = TerrasynCore::BlendElevation(Coarse(c, d).elevation, Coarse(c - 1, d + 1).elevation,
                                                   Coarse(c, d + 1).elevation, Coarse(c + 1, d + 1).elevation);
    EXPECT_EQ(Fine(9, 8, 1, 2).elevation, south);
}

TEST_F(TerrasynCoreTest, TheTileTableReplacesTheBlend) {
    UseWorldMap();
    // Tile 22930512: column 2293, row 512.
    Place(90 - 512.5 / 12, 2293.5 / 12 - 180);
    Pass();
    Pass();
    EXPECT_EQ(static_cast<std::int32_t>(Fine(8, 8, 1, 1).tag), 22930512);
    const int table[9] = {1432, 1234, 1154, 987, 765, 650, 654, 632, 850};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Fine(8, 8, j, i).elevation, table[i * 3 + j]) << j << "," << i;
    // Fraction 0.5 of a pixel in both directions: sub-cell 1, 1, the table's centre.
    EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kTerrainValue), 765);
    EXPECT_EQ(Get<std::int32_t>(TerrainBlock::kCentreCellId), 22930512);
}

TEST_F(TerrasynCoreTest, PixelAndSubCellOfAPosition) {
    UseWorldMap();
    struct Case {
        double latitude, longitude;
        int column, row, subColumn, subRow;
    };
    const Case cases[] = {
        {0, 0.05, 2160, 1080, 1, 0},       // fraction 0.6 x 3.333 = 1.9998
        {0, 0.02, 2160, 1080, 0, 0},       // fraction 0.24
        {-0.07, 0.08, 2160, 1080, 2, 2},   // fraction 0.84
        {90, -180, 0, 0, 0, 0},
        {-90, 180, 4320, 2160, 0, 0},      // the limits are the map's size
        {1e300, -1e300, 0, 0, 2, 2},       // clamped, never converted out of range
        {-1e300, 1e300, 4320, 2160, 2, 2},
    };
    for (const Case& c : cases) {
        Place(c.latitude, c.longitude);
        core_->Tick();
        EXPECT_EQ(core_->Column(), c.column) << c.latitude << " " << c.longitude;
        EXPECT_EQ(core_->Row(), c.row) << c.latitude << " " << c.longitude;
        EXPECT_EQ(core_->SubColumn(), c.subColumn) << c.latitude << " " << c.longitude;
        EXPECT_EQ(core_->SubRow(), c.subRow) << c.latitude << " " << c.longitude;
    }
    // Not a number keeps the last position.
    Place(51.0, 1.0);
    core_->Tick();
    const int column = core_->Column(), row = core_->Row();
    Place(std::nan(""), 2.0);
    core_->Tick();
    EXPECT_EQ(core_->Column(), column);
    EXPECT_EQ(core_->Row(), row);
}

TEST_F(TerrasynCoreTest, WindowAtTheMapsEdges) {
    UseWorldMap();
    // Near the north-west corner the window starts at column and row 0 and the
    // tile ids still count from the aircraft's pixel.
    Place(90 - 10.5 / 12, 20.5 / 12 - 180);
    Pass();
    Pass();
    EXPECT_EQ(static_cast<std::int32_t>(Coarse(0, 0).tag), TerrasynCore::TileId(20 - 75, 10 - 75));
    EXPECT_EQ(Coarse(0, 0).elevation, Relief(0, 0));
    EXPECT_DOUBLE_EQ(Coarse(0, 0).latitude, 90);
    EXPECT_DOUBLE_EQ(Coarse(0, 0).longitude, -180);
    // Near the south-east corner: east wraps to column 0, south repeats the last row,
    // never the 15,745 m of a read outside the map.
    Place(-90 + 3.5 / 12, 180 - 2.5 / 12);
    Pass();
    Pass();
    const int column = 4320 - 3, row = 2160 - 4;
    EXPECT_EQ(core_->Column(), column);
    EXPECT_EQ(core_->Row(), row);
    EXPECT_EQ(Coarse(75 + 10, 75).elevation, Relief(7, row));
    EXPECT_EQ(Coarse(75, 75 + 10).elevation, Relief(column, 2159));
    for (int c = 0; c < 150; ++c)
        for (int r = 0; r < 150; ++r) ASSERT_LT(Coarse(c, r).elevation, 3001) << c << "," << r;
}

TEST_F(TerrasynCoreTest, PixelSizesFromTheFirstTick) {
    UseWorldMap();
    EXPECT_NEAR(core_->MetresPerPixelEastWest(0), 111319.49 / 12, 0.5);
    EXPECT_NEAR(core_->MetresPerPixelNorthSouth(0), 110574.27 / 12, 0.5);
    EXPECT_NEAR(core_->MetresPerPixelEastWest(60), 55799.98 / 12, 0.5);
    EXPECT_DOUBLE_EQ(TerrasynCore::MetresPerPixelAlongHeading(90, 9000, 5000), 5000);
    EXPECT_DOUBLE_EQ(TerrasynCore::MetresPerPixelAlongHeading(180, 9000, 5000), 9000);

    Place(60, 10, 90);
    core_->Tick();
    const double inverse = Get<double>(TerrainBlock::kInverseMetresAlongHeading);
    ASSERT_TRUE(std::isfinite(inverse));
    EXPECT_NEAR(1 / inverse, core_->MetresPerPixelEastWest(60), 1);
    // A heading that is no number leaves a finite size.
    Set(TerrainBlock::kHeading, std::numeric_limits<double>::quiet_NaN());
    for (int i = 0; i < 22; ++i) core_->Tick();
    EXPECT_TRUE(std::isfinite(Get<double>(TerrainBlock::kInverseMetresAlongHeading)));
    EXPECT_GT(Get<double>(TerrainBlock::kInverseMetresAlongHeading), 0);
}

TEST_F(TerrasynCoreTest, StatusTextsAndTheEndAfterTheSimulationStops) {
    UseWorldMap();
    // Stopped already at start: the first check, at the eleventh tick, ends the program.
    Set<std::int32_t>(TerrainBlock::kRunStatus, TerrainBlock::kStatusStopped);
    for (int tick = 1; tick <= 10; ++tick) ASSERT_TRUE(core_->Tick()) << tick;
    EXPECT_FALSE(core_->Tick());

    core_->Start();
    Set<std::int32_t>(TerrainBlock::kRunStatus, 0);
    core_->Tick();
    EXPECT_EQ(core_->Status(), "Awaiting simulation $Revision: 1.1.0");
    Place(53.35, -2.27);
    Set<std::int32_t>(TerrainBlock::kRunStatus, TerrainBlock::kStatusRunning);
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(core_->Tick());
    EXPECT_EQ(core_->Status(), "Running");
    EXPECT_EQ(core_->ReadOut().rfind("Lat: 53.350 Lon: -2.270  Elevation ", 0), 0u) << core_->ReadOut();

    // Stopped while running: eleven checks, 121 ticks or about 14.5 s.
    Set<std::int32_t>(TerrainBlock::kRunStatus, TerrainBlock::kStatusStopped);
    int ticks = 0;
    while (core_->Tick() && ticks < 1000) ++ticks;
    EXPECT_GE(ticks + 1, 11 * 10 + 1);
    EXPECT_LE(ticks + 1, 11 * 11 + 1);
    EXPECT_EQ(core_->Status(), "Simulation lost -> preparing to shut down 0");
}

}  // namespace

// The GPWS terrain look-ahead over a real "TrnShmSpace" that a second
// process serves as the terrain program does, with the main program's
// exchange and the terrain model telling whether its data are live.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CTrnShm.h"
#include "FlightModelOutputArea.h"
#include "GpwsRig.h"
#include "OptionFields.h"
#include "TerrainExchange.h"
#include "TerrainProgram.h"
#include "Terrain.h"
#include "UndercarriageOut.h"

namespace {
using namespace gpws_rig;
using terrain_program::Grid;

class LookAheadTest : public GpwsTest {
protected:
    static constexpr double kAltitude = 500.0;  // m

    void SetUp() override {
        GpwsTest::SetUp();
        program_ = std::make_unique<terrain_program::Program>();
        ASSERT_TRUE(program_->IsRunning());
        terrainShm_ = std::make_unique<CTrnShm>();
        ASSERT_TRUE(terrainShm_->IsValid());
        exchange_ = std::make_unique<TerrainExchange>(block_, terrainShm_->GetView());
        Set<std::int32_t>(GenericBlock::kIterationRate, 60);
        terrain_ = std::make_unique<Terrain>(block_);
        GenericBlock::AreaAt<OptionFieldArea>(block_)->egpwsFitted = 1;
        Place(51.0, -1.0, kAltitude);
        Set<double>(flight_model_out::kPubHeading, 0.0);
        Set<double>(43352, 100.0);
        // The unused field that once stood for the aircraft altitude.
        Set<float>(90752, 0.0f);
        grid_.latitude = 51.0;
        grid_.longitude = -1.0;
        Air a;
        a.radioFeet = 1600.0;
        WarmUp(a);
    }
    void TearDown() override {
        terrain_.reset();
        exchange_.reset();
        terrainShm_.reset();
        program_.reset();
        GpwsTest::TearDown();
    }
    // One GPWS step with the terrain program counting and the main program exchanging.
    void Sweep(int steps, bool live = true) {
        for (int n = 0; n < steps; ++n) {
            if (live) {
                ASSERT_TRUE(program_->Count());
            }
            exchange_->Exchange();
            for (int k = 0; k < 4; ++k) terrain_->Iterate(1.0 / 60.0);
            StepAndWatch();
        }
    }
    // The look-ahead's results change at the end of a sweep only (the alert
    // and the flags follow them every step).
    void StepAndWatch() {
        const bool warning = Gpws().GetLookAheadWarning(), caution = Gpws().GetLookAheadCaution();
        Step();
        const bool sweepEnded = Gpws().GetCursorI() == 6 && Gpws().GetCursorJ() == 10;
        if (warning != Gpws().GetLookAheadWarning() || caution != Gpws().GetLookAheadCaution()) {
            EXPECT_TRUE(sweepEnded) << "a result changed within a sweep";
        }
    }
    void Serve(const Grid& g) { ASSERT_TRUE(program_->Write(g)); }
    // The grid with a ridge of the sub-samples of one tile (b -1: all three).
    Grid Ridge(int tile, int subSample, std::int32_t elevation) const {
        Grid g = grid_;
        g.ridgeTile = tile;
        g.ridgeSubSample = subSample;
        g.elevation = elevation;
        return g;
    }

    std::unique_ptr<terrain_program::Program> program_;
    std::unique_ptr<CTrnShm> terrainShm_;
    std::unique_ptr<TerrainExchange> exchange_;
    std::unique_ptr<Terrain> terrain_;
    Grid grid_;
};
}  // namespace

// At 100 m/s the warning area reaches 3 km ahead, the caution area 6.4 km.
// Cells of 2.4 km with the aircraft 0.85 km north of its cell's corner:
// sub-samples of tile 8 lie 0.75 to 1.55 km ahead, of tile 10 4 to 6.35 km.
TEST_F(LookAheadTest, ARidgeAheadGivesPullUpOrTerrainAheadAtTheEndOfASweep) {
    struct Case {
        const char* what;
        int tile, subSample;
        std::int32_t elevation;
        std::int32_t code;
        bool warning, caution;
    } cases[] = {
        {"a ridge at the aircraft's altitude 1 km ahead", 8, 1, 500, CGpwc::kPullUp, true, false},
        {"4 to 6.4 km ahead", 10, 2, 500, CGpwc::kTerrainAhead, false, true},
        {"1 km ahead, 1 m below the aircraft", 8, 1, 499, 0, false, false},
        {"everywhere ahead, 400 m below the aircraft", -1, -1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        Grid g = Ridge(c.tile, c.subSample, c.elevation);
        if (c.tile < 0) g.baseElevation = 100;  // terrain everywhere, all of it below
        Serve(g);
        // The snapshot of the grid comes at one sweep's end, its result at the next.
        Sweep(2 * 25 + 2);
        EXPECT_EQ(Sound(), c.code) << c.what;
        EXPECT_EQ(Out().terrainWarning, c.warning) << c.what;
        EXPECT_EQ(Out().terrainCaution, c.caution) << c.what;
        EXPECT_EQ(Gpws().IsWarningActive(), c.code != 0) << c.what;
    }
    // With the ridge gone the alert stays until the sweep after the next snapshot.
    Serve(Ridge(8, 1, 500));
    Sweep(52);
    ASSERT_EQ(Sound(), CGpwc::kPullUp);
    Serve(grid_);
    Sweep(52);
    EXPECT_EQ(Sound(), 0);
    EXPECT_EQ(Out().terrainWarning, 0);
}

TEST_F(LookAheadTest, NoAlertOnTheGroundInTheApproachOrWithTerrOff) {
    Serve(Ridge(8, 1, 500));
    Sweep(52);
    ASSERT_EQ(Sound(), CGpwc::kPullUp);
    struct Case {
        const char* what;
        std::size_t offset;
        std::int32_t value, normal;
        bool byte;
    } cases[] = {
        {"on ground", undercarriage_fields::kOnGround, 1, 0, true},
        {"approach mode", survinputs::kPitchMode, 7, 0, false},
        {"take-off mode", survinputs::kPitchMode, 9, 0, false},
        {"TERR off", GpwsPanelOutputs::kOffset + 3, 0, 1, true},
    };
    for (const Case& c : cases) {
        auto set = [&](std::int32_t v) {
            if (c.byte) Set<std::uint8_t>(c.offset, static_cast<std::uint8_t>(v));
            else Set<std::int32_t>(c.offset, v);
            if (c.offset == undercarriage_fields::kOnGround) Set<std::uint8_t>(c.offset + 1, static_cast<std::uint8_t>(v));
        };
        set(c.value);
        Sweep(3);
        EXPECT_NE(Sound(), CGpwc::kPullUp) << c.what;
        EXPECT_EQ(Out().terrainWarning, 0) << c.what;
        set(c.normal);
        Sweep(3);
        EXPECT_EQ(Sound(), CGpwc::kPullUp) << c.what << " ended";
    }
}

// At ground speed 0 both areas shrink to the aircraft's own row: a point
// within 134 m along the track and 1.7 km across alerts, one 0.75 km ahead does not.
TEST_F(LookAheadTest, AtRestOnlyTheAircraftsRowCounts) {
    Set<double>(43352, 0.0);
    Grid g = Ridge(8, 1, 500);  // 0.75 km ahead
    Serve(g);
    Sweep(52);
    EXPECT_EQ(Gpws().GetWarningTop(), 333);
    EXPECT_EQ(Gpws().GetCautionTop(), 333);
    EXPECT_EQ(Sound(), 0);
    g.ridgeSubSample = 0;  // 50 m behind the aircraft, abeam it
    Serve(g);
    Sweep(52);
    EXPECT_EQ(Sound(), CGpwc::kPullUp);
    EXPECT_EQ(Out().terrainWarning, 1);
}

TEST_F(LookAheadTest, AZeroGridGivesNothingAndStoppedDataStandBy) {
    Grid zero;
    zero.zero = true;
    Serve(zero);
    Set<double>(GenericBlock::kFlightModelOutputArea, 0.0);  // at sea level: every point of 0 m is tested
    Sweep(60);
    EXPECT_EQ(Sound(), 0) << "the zero grid's points lie at 0 N, 0 E, far away";
    EXPECT_EQ(Out().terrainStandby, 0);
    // The terrain program stops counting: 3 s later its data are no longer live.
    Sweep(20, false);
    EXPECT_EQ(Out().terrainStandby, 0);
    Sweep(30, false);
    EXPECT_EQ(Byte(survinputs::kTerrainDataLive), 0);
    EXPECT_EQ(Out().terrainStandby, 1);
    Set<std::uint8_t>(survinputs::kTerrOnNdCaptain, 1);
    Sweep(2, false);
    EXPECT_EQ(Out().showTerrain[0], 0);
    Sweep(2);
    EXPECT_EQ(Out().terrainStandby, 0) << "live again";
    EXPECT_EQ(Out().showTerrain[0], 1);
}

// A grid the terrain program got wrong: the aircraft's cell off the grid,
// coordinates that are no numbers: the cells are skipped, no alert, nothing
// read outside the grid.
TEST_F(LookAheadTest, CellsOffTheGridAndCoordinatesThatAreNoNumbersAreSkipped) {
    struct Case {
        const char* what;
        int cell;
        bool noNumbers;
    } cases[] = {{"row and column -1", -1, false},
                 {"row and column 10,000", 10000, false},
                 {"row and column 149", 149, false},
                 {"coordinates not numbers", -9999, true}};
    for (const Case& c : cases) {
        Grid g = Ridge(8, -1, 600);  // above the aircraft everywhere it is tested
        g.publishedCell = c.cell;
        g.noNumbers = c.noNumbers;
        Serve(g);
        Sweep(52);
        EXPECT_EQ(Sound(), 0) << c.what;
        EXPECT_EQ(Out().terrainWarning, 0) << c.what;
        EXPECT_EQ(Out().terrainCaution, 0) << c.what;
    }
    // The same ridge in a sound grid alerts.
    Serve(Ridge(8, -1, 600));
    Sweep(52);
    EXPECT_EQ(Sound(), CGpwc::kPullUp);
}

// The GPWS terrain look-ahead over the world map: the terrain server's tick
// on a real "TrnShmSpace" block, the main program's exchange and the terrain
// model, the aircraft flown level at 1,500 m from the Swiss plateau towards
// the Bernese Alps. The caution comes first, then the warning, both before
// the ground under the aircraft reaches its altitude.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CTrnShm.h"
#include "FlightModelOutputArea.h"
#include "GpwsRig.h"
#include "OptionFields.h"
#include "Terrain.h"
#include "TerrainExchange.h"
#include "TerrasynCore.h"
#include "TerrasynMap.h"

namespace {
using namespace gpws_rig;

class GpwsAlpsTest : public GpwsTest {
protected:
    static constexpr double kAltitude = 1500.0;   // m
    static constexpr double kSpeed = 100.0;       // m/s over the ground
    static constexpr double kHeading = 150.0;     // degrees
    static constexpr double kStartLatitude = 47.05, kStartLongitude = 7.25;  // north of Bern

    void SetUp() override {
#ifndef TERRAIN_MAP
        GTEST_SKIP() << "the build has no world map";
#else
        if (std::string(TERRAIN_MAP).empty()) GTEST_SKIP() << "the build has no world map";
        std::string reason;
        ASSERT_TRUE(map_.Load(TERRAIN_MAP, reason)) << reason;
#endif
        GpwsTest::SetUp();
        terrainShm_ = std::make_unique<CTrnShm>();
        ASSERT_TRUE(terrainShm_->IsValid());
        core_ = std::make_unique<TerrasynCore>(static_cast<std::uint8_t*>(terrainShm_->GetView()), map_);
        core_->Start();
        exchange_ = std::make_unique<TerrainExchange>(block_, terrainShm_->GetView());
        Set<std::int32_t>(GenericBlock::kIterationRate, 60);
        terrain_ = std::make_unique<Terrain>(block_);
        GenericBlock::AreaAt<OptionFieldArea>(block_)->egpwsFitted = 1;
        Set<double>(flight_model_out::kPubHeading, kHeading);
        Set<double>(43352, kSpeed);
        Set<float>(90752, 0.0f);
    }
    void TearDown() override {
        terrain_.reset();
        exchange_.reset();
        core_.reset();
        terrainShm_.reset();
        GpwsTest::TearDown();
    }
    // The air data at the aircraft's position over the given ground.
    Air Over(double ground) const {
        Air a;
        a.radioFeet = std::fmax(0.0, kAltitude - ground) / kFeet;
        a.baroFeet = kAltitude / kFeet;
        a.knots = kSpeed / kKnot;
        a.pathDegrees = 0.0;
        return a;
    }

    TerrasynMap map_;
    std::unique_ptr<CTrnShm> terrainShm_;
    std::unique_ptr<TerrasynCore> core_;
    std::unique_ptr<TerrainExchange> exchange_;
    std::unique_ptr<Terrain> terrain_;
};

TEST_F(GpwsAlpsTest, TerrainAheadThenPullUpBeforeTheGroundReachesTheAircraft) {
    constexpr double kRad = 0.017453292519943295;
    constexpr double kMetresPerDegree = 6378137.0 * kRad;
    double latitude = kStartLatitude, longitude = kStartLongitude;
    const double north = kSpeed * std::cos(kHeading * kRad), east = kSpeed * std::sin(kHeading * kRad);
    Move(north, east);
    Place(latitude, longitude, kAltitude);
    // The server's first grids, and the computer past its warm-up, over the plateau.
    for (int i = 0; i < 2 * TerrasynCore::kPhases; ++i) {
        exchange_->Exchange();
        core_->Tick();
    }
    WarmUp(Over(core_->Elevation()));

    double travelled = 0.0, cautionAt = -1.0, warningAt = -1.0, groundReachedAt = -1.0;
    double highest = 0.0;
    for (int step = 0; step < 18000 && groundReachedAt < 0; ++step) {
        // One GPWS step (4/60 s) flown; the server ticks every 120 ms, here every other step.
        latitude += north * kStep / kMetresPerDegree;
        longitude += east * kStep / (kMetresPerDegree * std::cos(latitude * kRad));
        travelled += kSpeed * kStep;
        Place(latitude, longitude, kAltitude);
        exchange_->Exchange();
        if (step % 2 == 0) core_->Tick();
        for (int k = 0; k < 4; ++k) terrain_->Iterate(1.0 / 60.0);
        const double ground = core_->Elevation();
        highest = std::fmax(highest, ground);
        if (ground >= kAltitude) groundReachedAt = travelled;
        Fly(Over(ground));
        Step();
        if (cautionAt < 0 && Out().terrainCaution && Sound() == CGpwc::kTerrainAhead) cautionAt = travelled;
        if (warningAt < 0 && Sound() == CGpwc::kPullUp) warningAt = travelled;
    }
    std::printf("caution at %.0f m, warning at %.0f m, ground at the aircraft's altitude at %.0f m (%.5f N %.5f E)\n",
                cautionAt, warningAt, groundReachedAt, latitude, longitude);
    ASSERT_GT(groundReachedAt, 0.0) << "the ground never rose to 1,500 m; highest " << highest;
    ASSERT_GT(cautionAt, 0.0) << "no TERRAIN AHEAD";
    ASSERT_GT(warningAt, 0.0) << "no PULL UP";
    EXPECT_LT(cautionAt, warningAt);
    EXPECT_LT(warningAt, groundReachedAt);
    // Over the plateau, far from the mountains, nothing was said.
    EXPECT_GT(cautionAt, 5000.0);
}

}  // namespace

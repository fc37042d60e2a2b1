/*
 * Runs the terrain model on the shared block and checks the magnetic variation, the ground
 * elevation it derives from nearby airports or an external source, and its debug pages. The
 * fixture loads a small airport database before building the model; the tests then write position
 * and altitude into the block, call Step and read the published area back through Out. Reposition
 * has to come before tests that depend on position, because until then the model keeps its initial
 * ground of 93.75 m. Lookups and variation queries also work on a Terrain built without a block.
 */
#include "FlightModelOutputArea.h"
#include "Terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "EnvironmentBlock.h"
#include "MagVarGrid.h"
#include "TerrainOut.h"
#include "UndercarriageOut.h"
#include "WeatherOutputArea.h"

namespace {

using namespace GenericBlock;

// Metres in a foot. The airport file gives elevations in feet and the model publishes metres, so
// 1000 in the file is expected as 304.8.
constexpr double kFoot = 0.3048000000012192;
// An initial condition has a validity byte and a value at separate offsets; the value counts as a
// request while the byte is set.
const std::size_t kLatitudeIcValid = InitialConditionValidOffset(InitialConditionRecord(kIcLatitude));
const std::size_t kLatitudeIcValue = InitialConditionValueOffset(InitialConditionRecord(kIcLatitude));
const std::size_t kLongitudeIcValid = InitialConditionValidOffset(InitialConditionRecord(kIcLongitude));
const std::size_t kLongitudeIcValue = InitialConditionValueOffset(InitialConditionRecord(kIcLongitude));
const std::size_t kGroundIcValid = InitialConditionValidOffset(InitialConditionRecord(kIcGroundElevation));
const std::size_t kGroundIcValue = InitialConditionValueOffset(InitialConditionRecord(kIcGroundElevation));

// Around 50 N 5 E: one airport 10 km north, one 30 km east, one 56 km
// south, and one far away.
const char* const kAirports =
    "test airports\n;$Version$ = 1\n"
    "AAA1|50.09|5.0|1000|0.0|ALPHA FIELD\n"
    "BBB2|50.0|5.42|2000|0.0|BRAVO FIELD\n"
    "CCC3|49.5|5.0|500|0.0|CHARLIE FIELD\n"
    "DDD4|10.0|10.0|40|0.0|DELTA FIELD\n";

class TerrainTest : public EnvironmentBlockTest {
protected:
    void SetUp() override {
        EnvironmentBlockTest::SetUp();
        // The database is shared between managers: this one is gone when SetUp ends, yet the
        // Terrain built below finds the airports. That is also why TearDown can empty it through a
        // temporary manager, and why it is cleared here first, so that airports from elsewhere
        // cannot change the nearest list.
        AirportManager airports;
        airports.ClearDataBase();
        testsupport::WriteFile(dir_.File("KPXAPT.dat"), kAirports);
        // If reading fails, SetUp ends here with terrain_ still null, and the delete in TearDown
        // then does nothing.
        ASSERT_TRUE(airports.ReadDataBase(dir_.File("KPXAPT.dat").c_str()));
        terrain_ = new Terrain(block_);
    }
    void TearDown() override {
        // The model goes before the base class tears down, since it works on the fixture's block.
        delete terrain_;
        AirportManager().ClearDataBase();
        EnvironmentBlockTest::TearDown();
    }

    // A reposition: the initial conditions for one step, then the position.
    void Reposition(double latitude, double longitude) {
        Set<std::uint8_t>(kLatitudeIcValid, 1);
        Set<std::uint8_t>(kLongitudeIcValid, 1);
        Set(kLatitudeIcValue, latitude);
        Set(kLongitudeIcValue, longitude);
        // The requests stand for exactly one step; left set, they would ask for a new reposition
        // in every later one. The flight model's position is written afterwards, so this step
        // still sees the old one.
        Step(1);
        Set<std::uint8_t>(kLatitudeIcValid, 0);
        Set<std::uint8_t>(kLongitudeIcValid, 0);
        MoveTo(latitude, longitude);
    }
    void MoveTo(double latitude, double longitude) {
        Set(flight_model_out::kLatitude, latitude);
        Set(flight_model_out::kLongitude, longitude);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i) terrain_->Iterate(1.0 / 60.0);
    }
    // A view of the live block, not a copy: its values change with the next step, so tests that
    // compare before and after save the number first.
    const TerrainOutputArea& Out() const { return *AreaAt<TerrainOutputArea>(static_cast<const void*>(block_)); }
    int IndexOf(const char* ident) { return terrain_->GetAirportManager().FindAirportIndex(ident); }

    testsupport::TempDir dir_;
    Terrain* terrain_ = nullptr;
};

TEST(TerrainMagVar, GridIsInterpolatedAndHeldAtItsEdges) {
    Terrain t;
    EXPECT_NEAR(t.GetMagVar(50, 0), -0.3, 1e-12);
    // The point lies midway between four grid entries, so the result is their plain mean: (0.3 -
    // 0.3 + 2.5 + 2.7) / 4 = 1.3.
    EXPECT_NEAR(t.GetMagVar(45, 5), 1.3, 1e-12);  // corners 0.3, -0.3 and 2.5, 2.7
    EXPECT_NEAR(t.GetMagVar(40, -70), -14.5, 1e-12);
    EXPECT_NEAR(t.GetMagVar(-30, 0), -22.5, 1e-12);
    // Beyond 80 degrees the last latitude entry, beyond 170 the last row.
    EXPECT_EQ(t.GetMagVar(85, 20), t.GetMagVar(80, 20));
    EXPECT_EQ(t.GetMagVar(35, -175), t.GetMagVar(35, -170));
    // Entries 17 and 8 are those for 170 and 80 degrees, the grid being in steps of ten. The first
    // index selects the quadrant by the signs of latitude and longitude.
    EXPECT_EQ(t.GetMagVar(90, 180), kMagVarGrid[3][17][8].variation);
    EXPECT_EQ(t.GetMagVar(-90, -180), kMagVarGrid[1][17][8].variation);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // For these inputs no particular variation is expected, just a finite one, tried in both
    // arguments.
    for (double bad : {nan, inf, -inf, 1e300}) {
        EXPECT_TRUE(std::isfinite(t.GetMagVar(bad, 10))) << bad;
        EXPECT_TRUE(std::isfinite(t.GetMagVar(10, bad))) << bad;
    }
}

TEST(TerrainMagVar, HeadingConversionsWrapOnce) {
    Terrain t;
    // 40 N 20 E: +4.1 degrees.
    EXPECT_NEAR(t.MagToTrue(359, 40, 20), 3.1, 1e-9);
    // Variation is added going to true and subtracted going to magnetic: 359 + 4.1 = 363.1 becomes
    // 3.1, and 1 - 4.1 = -3.1 becomes 356.9.
    EXPECT_NEAR(t.TrueToMag(1, 40, 20), 356.9, 1e-9);
    EXPECT_NEAR(t.MagToTrue(100, 40, 20), 104.1, 1e-9);
    EXPECT_EQ(Terrain::SurfaceTypeText(10), std::string("N/A"));
    EXPECT_EQ(Terrain::SurfaceTypeText(9), std::string("Moon"));
}

TEST_F(TerrainTest, UntilRepositionedOnlyTheInitialGroundIsMirrored) {
    Set(kRecordAltitude, 1000.0);
    Set(flight_model_out::kLatitude, 40.0);
    Set(flight_model_out::kLongitude, 20.0);
    // A position in the block is not enough without valid initial conditions. The height is still
    // worked out from the initial ground, 1000 - 93.75 = 906.25, and that ground is also written
    // to the weather's terrain field.
    Step(100);
    EXPECT_FALSE(terrain_->IsPositioned());
    EXPECT_EQ(Out().terrainElevation, 93.75);
    EXPECT_EQ(Out().heightAboveTerrain, 1000.0 - 93.75);
    EXPECT_EQ(Out().magneticVariation, 0.0);
    EXPECT_EQ(Out().surfaceType, 0);
    EXPECT_EQ(D(weather_out::kEnvTerrain), 93.75);
}

TEST_F(TerrainTest, VariationIsPublishedFilteredAfterAReposition) {
    Reposition(40.0, 20.0);
    EXPECT_TRUE(terrain_->IsPositioned());
    // About 33 seconds of model time, enough for the filtered variation to come within 0.001
    // degrees of the grid's 4.1.
    Step(2000);
    EXPECT_NEAR(Out().magneticVariation, 4.1, 1e-3);
    EXPECT_EQ(Out().surfaceType, 10);
}

TEST_F(TerrainTest, GroundFollowsTheNearestAirportsOnceNoLongerHeld) {
    Set(kRecordAltitude, 1000.0);
    Reposition(50.0, 5.0);
    // 400 / 0.1333 is about 3001 steps, and Reposition has already used one, so this stops just
    // short of the release.
    Step(2990);
    EXPECT_EQ(Out().terrainElevation, 93.75);  // held for 400 / 0.1333 steps
    // The scan pass has renewed the published list meanwhile.
    EXPECT_EQ(Out().airports[0].index, IndexOf("AAA1"));
    EXPECT_NEAR(Out().airports[0].distance, 10000.0, 100.0);
    EXPECT_EQ(Out().airports[1].index, IndexOf("BBB2"));
    EXPECT_EQ(Out().airports[2].index, IndexOf("CCC3"));
    for (int k = 3; k < TerrainOutputArea::kAirportCount; ++k) {
        // DDD4 is some 4400 km away and does not enter the list. An entry without an airport has
        // index -1 and a distance of 1000000 m.
        EXPECT_EQ(Out().airports[k].index, -1);
        EXPECT_EQ(Out().airports[k].distance, 1000000.0);
    }
    EXPECT_EQ(std::string(Out().nearestAirportIdent), "AAA1");

    // Nearest airport within 15 km: its elevation.
    Step(8000);
    // The raw estimate matches the airport exactly, while the published elevation approaches it
    // through a filter and gets half a metre of tolerance.
    EXPECT_NEAR(terrain_->GetRawBaseElevation(), 1000 * kFoot, 1e-9);
    EXPECT_NEAR(Out().terrainElevation, 1000 * kFoot, 0.5);
    EXPECT_NEAR(Out().nearestAirportElevation, 1000 * kFoot, 1e-9);
    EXPECT_NEAR(Out().heightAboveTerrain, 1000.0 - Out().terrainElevation, 1e-9);
    EXPECT_EQ(D(weather_out::kEnvTerrain), Out().terrainElevation);

    // 30 km from the nearest: the weighted three.
    MoveTo(50.36, 5.0);
    Step(820);  // the pass under way still measured from the old place
    ASSERT_NEAR(Out().airports[0].distance, 30000.0, 300.0);
    const double elevations[3] = {1000 * kFoot, 2000 * kFoot, 500 * kFoot};
    double sum = 0, weighted = 0;
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(Out().airports[k].index, IndexOf(k == 0 ? "AAA1" : k == 1 ? "BBB2" : "CCC3"));
        // Weights fall slowly with distance: 0.979 at 30 km and 0.9375 at 50 km. They use the
        // published distances, so small differences in how distance is computed do not disturb the
        // comparison.
        const double w = 1.04166 - 2.083e-6 * Out().airports[k].distance;
        sum += w;
        weighted += w * elevations[k];
    }
    EXPECT_NEAR(terrain_->GetRawBaseElevation(), weighted / sum, 1e-6);
}

TEST_F(TerrainTest, OnTheGroundTheElevationIsHeld) {
    Reposition(50.0, 5.0);
    Set<std::uint8_t>(undercarriage_fields::kOnGround, 1);
    // Twice the roughly 3001 steps that release the ground in flight, yet the accumulator must not
    // have moved at all.
    Step(6000);
    EXPECT_EQ(terrain_->GetAccumulator(), 0.0);
    EXPECT_EQ(Out().terrainElevation, 93.75);
}

TEST_F(TerrainTest, ExternalTerrainLeadsWhileItsUpdatesArrive) {
    // The timeout for external updates is counted in steps from this rate, so 60 gives the 180
    // steps used further down.
    Set<std::int32_t>(kIterationRate, 60);
    Reposition(50.0, 5.0);
    Step(12000);
    const double base = Out().terrainElevation;
    ASSERT_NEAR(base, 1000 * kFoot, 0.5);

    Set<std::int32_t>(kTerrainValueCopy, 1500);
    std::int32_t counter = 0;
    double previous = base;
    for (int i = 0; i < 300; ++i) {
        // A change of the counter is what marks an update as new; the terrain value itself stays
        // the same throughout.
        Set<std::int32_t>(kTerrainUpdateCopy, ++counter);
        Step(1);
        ASSERT_TRUE(terrain_->IsExternalActive());
        EXPECT_EQ(Byte(TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, externalTerrain)), 1);
        // The limit per step depends on the elevation before the step: near 305 m it is 305 / 500
        // = 0.61 m, never below 0.25 or above 5. 300 steps at 0.61 would allow about 183 m, so a
        // climb of more than 100 m is within reach.
        const double rate = std::fmin(std::fmax(0.25, previous / 500.0), 5.0);
        const double moved = Out().terrainElevation - previous;
        EXPECT_GT(moved, 0.0);
        EXPECT_LE(moved, rate + 1e-9);
        previous = Out().terrainElevation;
    }
    EXPECT_GT(previous, base + 100.0);

    // Within 6 km of an airport the airport's elevation is the target.
    MoveTo(50.05, 5.0);
    for (int i = 0; i < 1500; ++i) {
        Set<std::int32_t>(kTerrainUpdateCopy, ++counter);
        Step(1);
    }
    EXPECT_NEAR(Out().terrainElevation, 1000 * kFoot, 1e-9);

    // Without updates for 3 x 60 steps the base estimate takes over.
    Step(180);
    EXPECT_FALSE(terrain_->IsExternalActive());
    Step(1);
    EXPECT_EQ(Out().terrainElevation, terrain_->GetFilteredBaseElevation());
    EXPECT_EQ(Byte(TerrainOutputArea::kOffset + offsetof(TerrainOutputArea, externalTerrain)), 0);
}

TEST_F(TerrainTest, SituationAndGroundRepositionSetTheGround) {
    Reposition(50.0, 5.0);
    Set<std::uint8_t>(kSituationLoaded, 1);
    Set(weather_out::kEnvTerrain, 250.0);
    // The flag is up for three steps and the ground must not drift meanwhile. The accumulator is
    // back below 1, which means the hold has begun afresh: three steps of 0.1333 make 0.4.
    Step(3);
    Set<std::uint8_t>(kSituationLoaded, 0);
    EXPECT_EQ(Out().terrainElevation, 250.0);
    EXPECT_EQ(D(weather_out::kEnvTerrain), 250.0);
    EXPECT_LT(terrain_->GetAccumulator(), 1.0);

    // Without a situation ground: altitude minus height above terrain.
    Set<std::uint8_t>(kSituationLoaded, 1);
    // -1000 counts as no ground given, so the elevation comes from the other two fields: 900 - 700
    // = 200.
    Set(weather_out::kEnvTerrain, -1000.0);
    Set(flight_model_out::kAltitude, 900.0);
    Set(terrain_out::kHeightAboveTerrain, 700.0);
    Step(1);
    Set<std::uint8_t>(kSituationLoaded, 0);
    EXPECT_EQ(terrain_->GetTerrainElevation(), 200.0);

    Set<std::uint8_t>(kGroundIcValid, 1);
    Set(kGroundIcValue, 123.0);
    Step(1);
    // The model clears this request itself after using it, whereas Reposition clears the latitude
    // and longitude flags by hand.
    EXPECT_EQ(Byte(kGroundIcValid), 0);
    EXPECT_EQ(Out().terrainElevation, 123.0);
    EXPECT_EQ(terrain_->GetHeldGroundTarget(), 123.0);
    Step(10);
    EXPECT_EQ(Out().terrainElevation, 123.0);
}

TEST_F(TerrainTest, DebugPagesShowTheTerrain) {
    Reposition(50.0, 5.0);
    Set<std::int16_t>(kDebugSelectedPage, 32);
    // Sub-page 5 is not accepted: the model writes 0 back into the block and shows the first
    // sub-page.
    Set<std::int16_t>(kDebugSelectedSubPage, 5);
    Step(1);
    EXPECT_EQ(GetField<std::int16_t>(block_, kDebugSelectedSubPage), 0);
    EXPECT_EQ(Line(0), "     TERRAIN MODEL  (FE");
    EXPECT_EQ(Line(1), "GND ALT ... 307.58");  // 93.75 m in feet
    EXPECT_EQ(Line(3), "TYPE ...        N/A");
    Set<std::int16_t>(kDebugSelectedSubPage, 1);
    Step(1);
    EXPECT_EQ(Line(12), "Using Base Terrain Mode");
    EXPECT_EQ(Line(15), "Terrain ft...307.58");
}

TEST_F(TerrainTest, AirportLookupsWithoutTheBlock) {
    Terrain t;
    double elevation = 0.0;
    // The search is spread over many calls and returns 0 until it has a result, hence the loop
    // with its limit of 450. The point lies about 1.4 km from BBB2.
    for (int i = 0; i < 450 && elevation == 0.0; ++i) elevation = t.GetAirportElevation(50.0, 5.4);
    EXPECT_NEAR(elevation, 2000 * kFoot, 1e-9);
    EXPECT_EQ(t.SelectAirportByText("CCC"), IndexOf("CCC3"));
    t.Iterate(1.0 / 60.0);  // without a block: nothing happens
}

TEST_F(TerrainTest, BadPositionsKeepTheOutputsFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Reposition(90.0, 180.0);
    Step(20);
    EXPECT_TRUE(std::isfinite(Out().magneticVariation));
    struct Case {
        double latitude, longitude, altitude;
    };
    // The values go in both as initial conditions and as the flight model's position, so the
    // reposition path and the ordinary steps both meet them.
    for (const Case& c : {Case{nan, nan, nan}, Case{inf, -inf, inf}, Case{-90, -180, 0}, Case{1e300, 1e300, 0}}) {
        Set(kRecordAltitude, c.altitude);
        Set(flight_model_out::kAltitude, c.altitude);
        Reposition(c.latitude, c.longitude);
        Step(20);
        EXPECT_TRUE(std::isfinite(Out().terrainElevation));
        EXPECT_TRUE(std::isfinite(Out().magneticVariation));
        EXPECT_TRUE(std::isfinite(terrain_->GetRawVariation()));
    }
    // A NaN time step must not reach the published elevation either, even with the last bad
    // position still in the block.
    terrain_->Iterate(nan);
    EXPECT_TRUE(std::isfinite(Out().terrainElevation));
}

}  // namespace

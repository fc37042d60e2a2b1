/*
 * Drives AeroStall through the shared block: inputs are written as block fields, the object is
 * run, and results are read back from the block or its getters. Stall speed is checked against a
 * separately run CharSpd, and the lift factor against a table of speed deficits and heights.
 */
#include "AeroStall.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AeroBlock.h"
#include "AeroOutputArea.h"
#include "FlightModelOutputArea.h"
#include "TerrainOut.h"

namespace {

using namespace aero_fields;

class AeroStallTest : public AeroBlockTest {
protected:
    // Left and right positions differ on purpose, so a result that used one side instead of the
    // mean would show up.
    void SetConfiguration() {
        SetD(kAlpha, 0.1);        // rad
        SetD(kAlphaRate, 0.01);   // rad/s
        SetD(flight_model_out::kTotalMass, 170000.0);
        SetD(kFlapLeftPosition, 6.0);
        SetD(kFlapRightPosition, 10.0);
        SetD(kSlatLeftPosition, 14.0);
        SetD(kSlatRightPosition, 18.0);
        SetD(flight_model_out::kAltitude, 1500.0);
        SetD(kAirDataMach, 0.3);
        SetD(kSpoilerLeftPosition, 2.0);
        SetD(kSpoilerRightPosition, 4.0);
    }
};

TEST_F(AeroStallTest, StallSpeedFromTheBlockRecordIsPublished) {
    SetConfiguration();
    AeroStall stall(block_);
    stall.UpdateStallSpeed();

    // The same computation from the record in the units the block fields convert to.
    CharSpd reference;
    // Angles go from radians to degrees; flaps enter as the mean (6 + 10) / 2 = 8 and slats as (14
    // + 18) / 2 = 16, while the spoilers stay separate.
    CharSpdInputs in{0.1 * 57.29577951308232, 0.01 * 57.29577951308232, 170000.0, 8.0, 16.0, 1500.0, 0.3, 2.0, 4.0};
    CharSpdOutputs out;
    reference.ComputeSpeeds(in, out);
    // Keeps the equality below from passing on two zeros.
    EXPECT_GT(out.vStall, 30.0);
    EXPECT_DOUBLE_EQ(D(AeroOutputArea::kStallSpeed), out.vStall);
    EXPECT_DOUBLE_EQ(stall.GetSpeeds().vls, out.vls);
}

TEST_F(AeroStallTest, LiftFactorBySpeedDeficitAndHeight) {
    SetConfiguration();
    AeroStall stall(block_);
    // Values held before any update or lift computation has run.
    EXPECT_DOUBLE_EQ(stall.GetStallMargin(), 1.0);
    EXPECT_DOUBLE_EQ(stall.GetGroundTerm(), 0.0);
    stall.UpdateStallSpeed();
    const double vs = D(AeroOutputArea::kStallSpeed);

    // The ground term adds to the speed part and the sum is capped at 1: a 4 m/s deficit gives 0
    // at 100 m, 0.4 at 9 m, and 1 at 7 m, where the term is 1.2. At 3 m the term stops at 2.
    struct Case {
        double deficit;  // m/s below the stall speed
        double height;   // m above the terrain
        double factor;
        double groundTerm;
    } cases[] = {
        {2.0, 100.0, 0.6, 0.0}, {4.0, 100.0, 0.0, 0.0}, {4.0, 7.0, 1.0, 1.2}, {4.0, 9.0, 0.4, 0.4},
        {-5.0, 100.0, 1.0, 0.0}, {0.0, 100.0, 1.0, 0.0}, {1.0, 3.0, 1.0, 2.0}, {10.0, 10.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SetD(kAirDataCalibratedAirspeed, vs - c.deficit);
        SetD(terrain_out::kHeightAboveTerrain, c.height);
        EXPECT_NEAR(stall.ComputeLiftFactor(), c.factor, 1e-9) << c.deficit << " " << c.height;
        EXPECT_NEAR(stall.GetGroundTerm(), c.groundTerm, 1e-9);
        // The margin is airspeed minus stall speed, hence negative below the stall.
        EXPECT_NEAR(stall.GetStallMargin(), -c.deficit, 1e-9);
    }
}

TEST_F(AeroStallTest, NoNumberInTheBlockGivesAFiniteFactor) {
    SetConfiguration();
    SetD(kAirDataCalibratedAirspeed, std::nan(""));
    SetD(terrain_out::kHeightAboveTerrain, std::nan(""));
    AeroStall stall(block_);
    const double f = stall.ComputeLiftFactor();
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_GE(f, -1.0);
    EXPECT_LE(f, 1.0);
}

}  // namespace

// Both radio altimeters stepped every step over a real block.
#include <gtest/gtest.h>

#include <cmath>

#include "NavSensorRig.h"
#include "TerrainOut.h"

namespace {

constexpr double kDeg = 0.017453292519943295;
using RA = KTP0001_02_RadioAltimeter;

class RadioAltimeterTest : public NavSensorTest {
protected:
    // Takes metres and degrees; the block holds the angles in radians. Nothing is computed until
    // the next step of the rig.
    void Terrain(double height, double pitch, double roll) {
        Set<double>(terrain_out::kHeightAboveTerrain, height);
        Set<double>(42632, pitch * kDeg);
        Set<double>(42640, roll * kDeg);
    }
};

TEST_F(RadioAltimeterTest, HeightIsCorrectedForAttitudeAndAntennaOffset) {
    struct Case {
        double height, pitch, roll, expected;
    } cases[] = {
        {100.0, 0.0, 0.0, 95.0},
        {100.0, 0.0, 30.0, 110.47},  // 100 / 0.8660 - 5
        {100.0, 10.0, 30.0, 100.0 / std::cos(10.0 * kDeg) / std::cos(30.0 * kDeg) - 5.0},
        {3.0, 0.0, 0.0, -2.0},  // negative on the runway: no limit
    };
    // The expected height is height / cos(pitch) / cos(roll) - 5. For 100 m, 10 and 30 degrees
    // that is 101.54, then 117.25, then 112.25.
    for (const Case& c : cases) {
        Terrain(c.height, c.pitch, c.roll);
        Rig().Step();
        EXPECT_NEAR(D(radio_altimeter_out::kRadioHeight), c.expected, 0.005) << c.height << " m, roll " << c.roll;
        EXPECT_NEAR(Signal(116), c.expected, 0.005);
        EXPECT_TRUE(LriPowered(RA::kRa1Lri) && LriPowered(RA::kRa2Lri));
    }
}

TEST_F(RadioAltimeterTest, StatusMatrixMarksFiveThousandFeetAndAbove) {
    // 1524 m is 5000 ft at 0.3048 m per foot: this value still gives 1, and 6 starts just above
    // it. In the loop 1000 m and 2000 m become 995 m and 1995 m, one on each side.
    EXPECT_EQ(RA::StatusMatrix(1524.0), 1);
    EXPECT_EQ(RA::StatusMatrix(1524.0000000060961), 6);
    EXPECT_EQ(RA::StatusMatrix(-3.0), 1);
    for (double height : {1000.0, 2000.0}) {
        Terrain(height, 0.0, 0.0);
        Rig().Step();
        const std::uint8_t ssm = RA::StatusMatrix(RA::ComputeHeight(height, 0.0, 0.0));
        EXPECT_EQ(Slot(RA::kRa1Lri, 116, 0).ssm, ssm);
        EXPECT_EQ(Slot(RA::kRa2Lri, 116, 1).ssm, ssm);
    }
}

TEST_F(RadioAltimeterTest, LostSupplyIsPostedAndTheOtherAltimeterStillPublishes) {
    // Each single failure has its own code and the double failure a third, so a change of supply
    // must clear one code as it posts another.
    constexpr std::int32_t kRa1 = 7455344, kRa2 = 7113344, kBoth = 7455364;
    Terrain(200.0, 0.0, 0.0);
    Rig().Step();

    Power(navinputs::kAc2Bus, false);
    Terrain(300.0, 0.0, 0.0);
    Rig().Step();
    // Starts at a value no fault uses here, so a level that was not filled in shows.
    int level = -1;
    EXPECT_EQ(Fault(kRa2, &level), "RA 2");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Fault(kRa1), "");
    EXPECT_FALSE(LriPowered(RA::kRa2Lri));
    EXPECT_NEAR(Signal(116), 295.0, 1e-6) << "slot 0 carries the height alone";

    Power(navinputs::kAc1Bus, false);
    Terrain(400.0, 0.0, 0.0);
    Rig().Step();
    EXPECT_EQ(Fault(kBoth, &level), "RA 1+2");
    EXPECT_EQ(level, 1);
    EXPECT_EQ(Fault(kRa2), "");
    EXPECT_FALSE(LriPowered(RA::kRa1Lri));
    EXPECT_FALSE(Valid(116));
    // With both supplies gone the 400 m terrain is not taken up: the signal turns invalid, but the
    // output area keeps 300 - 5.
    EXPECT_NEAR(D(radio_altimeter_out::kRadioHeight), 295.0, 1e-6) << "the last height stays";

    Power(navinputs::kAc2Bus, true);
    Rig().Step();
    EXPECT_EQ(Fault(kRa1), "RA 1");
    EXPECT_EQ(Fault(kBoth), "");
    // One altimeter is enough to publish again, now from the 400 m written while both were off.
    EXPECT_NEAR(Signal(116), 395.0, 1e-6);
}

TEST_F(RadioAltimeterTest, FreezeHoldsEverythingAndBadAttitudeGivesASoundHeight) {
    Terrain(100.0, 0.0, 0.0);
    Rig().Step();
    // The new terrain and the lost supply both arrive under the freeze, so neither a height of 495
    // nor a fault may appear.
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    Terrain(500.0, 0.0, 0.0);
    Power(navinputs::kAc1Bus, false);
    Rig().Step();
    EXPECT_NEAR(D(radio_altimeter_out::kRadioHeight), 95.0, 1e-6);
    EXPECT_EQ(Fault(7455344), "");

    // Freeze and supply are put back before the step, so that it really works on the NaN height
    // and the infinite roll.
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 0);
    Power(navinputs::kAc1Bus, true);
    Set<double>(terrain_out::kHeightAboveTerrain, std::nan(""));
    Set<double>(42640, INFINITY);
    Rig().Step();
    EXPECT_TRUE(std::isfinite(D(radio_altimeter_out::kRadioHeight)));
    EXPECT_TRUE(std::isfinite(Signal(116)));
}

}  // namespace

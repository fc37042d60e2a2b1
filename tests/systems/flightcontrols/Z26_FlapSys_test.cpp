#include "Z26_FlapSys.h"

#include <gtest/gtest.h>

#include "AtmosphereStructures.h"
#include "BlockField.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "../../Classes/GenericBlockFixture.h"

namespace {

using namespace GenericBlock;
using namespace flight_control_fields;
constexpr double kDt4 = 4.0 / 60.0;
constexpr double kKnots = 0.5144456333854638;
constexpr std::size_t kCas = kAirDataRecord + offsetof(AirDataRecord, calibratedAirspeed);

class Z26FlapSysTest : public GenericBlockTest {
protected:
    void Lever(int position) {
        for (int i = 0; i < kFlapLeverDetentCount; ++i)
            SetField<std::uint8_t>(block_, kFlapLeverDetents + i, i == position);
    }
    void Run(Z26_FlapSys& f, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt4 + 0.5); ++i) f.Iterate(kDt4);
    }
    const FlightControlSurfaceArea& Out() const { return *AreaAt<FlightControlSurfaceArea>(block_); }
    std::int32_t Configuration() const { return GetField<std::int32_t>(block_, kFlapConfiguration); }
};

TEST_F(Z26FlapSysTest, LeverOneAtLowSpeedGivesOnePlusFAtTheDriveRates) {
    Z26_FlapSys f(block_);
    Lever(1);
    Run(f, 1.0);
    EXPECT_EQ(Configuration(), Z26_FlapSys::kOnePlusF);
    EXPECT_EQ(GetField<std::uint8_t>(block_, kFlapsUp), 0);
    EXPECT_NEAR(Out().slatLeft, 1.6, 1e-9);
    EXPECT_NEAR(Out().flapRight, 1.76, 1e-9);
    Run(f, 20.0);
    EXPECT_DOUBLE_EQ(Out().slatLeft, 16.0);
    EXPECT_DOUBLE_EQ(Out().slatRight, 16.0);
    EXPECT_DOUBLE_EQ(Out().flapLeft, 8.0);
    EXPECT_DOUBLE_EQ(Out().flapRight, 8.0);
}

TEST_F(Z26FlapSysTest, LowSpeedFlagHasHysteresis) {
    Z26_FlapSys f(block_);
    Lever(1);
    struct Case {
        double knots;
        std::int32_t configuration;
    } cases[] = {{150.0, Z26_FlapSys::kOnePlusF}, {210.0, Z26_FlapSys::kOne}, {150.0, Z26_FlapSys::kOne},
                 {90.0, Z26_FlapSys::kOnePlusF}};
    for (const Case& c : cases) {
        SetField<double>(block_, kCas, c.knots * kKnots);
        f.Iterate(kDt4);
        EXPECT_EQ(Configuration(), c.configuration) << c.knots;
    }
}

TEST_F(Z26FlapSysTest, LeverPositionsAndConfigurations) {
    Z26_FlapSys f(block_);
    struct Case {
        int lever;
        std::int32_t configuration;
        double flap, slat;
    } cases[] = {{4, Z26_FlapSys::kFull, 32.0, 23.0}, {3, Z26_FlapSys::kThree, 22.0, 23.0},
                 {2, Z26_FlapSys::kTwo, 14.0, 20.0},  {0, Z26_FlapSys::kClean, 0.0, 0.0},
                 {-1, Z26_FlapSys::kClean, 0.0, 0.0}};
    for (const Case& c : cases) {
        Lever(c.lever);
        Run(f, 30.0);
        EXPECT_EQ(Configuration(), c.configuration) << c.lever;
        EXPECT_DOUBLE_EQ(Out().flapLeft, c.flap);
        EXPECT_DOUBLE_EQ(Out().slatRight, c.slat);
        EXPECT_EQ(GetField<std::uint8_t>(block_, kFlapsUp), c.configuration == Z26_FlapSys::kClean);
    }
    // Two detents set: the later one counts.
    SetField<std::uint8_t>(block_, kFlapLeverDetents + 1, 1);
    SetField<std::uint8_t>(block_, kFlapLeverDetents + 3, 1);
    EXPECT_EQ(f.ReadLever(), 3);
}

TEST_F(Z26FlapSysTest, TotalFreezeMovesNothing) {
    Z26_FlapSys f(block_);
    Lever(4);
    Run(f, 2.0);
    SetField<std::uint8_t>(block_, kTotalFreeze, 1);
    const auto before = Snapshot();
    Run(f, 2.0);
    EXPECT_EQ(before, Snapshot());
}

}  // namespace

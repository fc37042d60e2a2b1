#include "Z26_LndGear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericSimBlockFixture.h"
#include "LandingGearFields.h"
#include "UndercarriageOut.h"

namespace {

using namespace GenericBlock;
using namespace landing_gear_fields;
constexpr double kHalfStep = 1.0 / 120.0;
constexpr double kTerrain = 78.3;
constexpr double kDeg = 3.14159265358979323846 / 180.0;
// Springs of the nose and of each main leg (N/m).
constexpr double kNoseSpring = 4.0e5;
constexpr double kMainSpring = 2.6e6;

class Z26LndGearTest : public testsupport::GenericSimBlockTest {
protected:
    Z26LndGearTest() : GenericSimBlockTest("gear") {}
    void SetUp() override {
        GenericSimBlockTest::SetUp();
        Set<double>(kTerrainAltitude, kTerrain);
        gear_ = std::make_unique<Z26_LndGear>(block_);
        ASSERT_TRUE(gear_->Initialise());
    }
    FlightModelOutputArea& Motion() { return *AreaAt<FlightModelOutputArea>(block_); }
    // The aircraft held at a height above the terrain and an attitude, at rest.
    void Hold(double height, double pitch = 0.0, double roll = 0.0) {
        Motion().altitude = kTerrain + height;
        Motion().pitch = pitch;
        Motion().roll = roll;
    }
    // Two calls at the same state, so that the dampers see no motion.
    void Settle() {
        gear_->Iterate(kHalfStep);
        gear_->Iterate(kHalfStep);
    }
    const GearForcesArea& Forces() { return *AreaAt<GearForcesArea>(block_); }
    const GearExtensionArea& Extension() { return *AreaAt<GearExtensionArea>(block_); }
    const GearOnGroundArea& Ground() { return *AreaAt<GearOnGroundArea>(block_); }

    std::unique_ptr<Z26_LndGear> gear_;
};

TEST_F(Z26LndGearTest, LegsPushUpByTheirCompressionOnceTheWheelsTouch) {
    struct Case {
        double height;
        double forceZ;      // N
        double pitching;    // N m: nose leg 22 m ahead, mains 1.5 m behind
        bool onGround;
    } cases[] = {
        {Z26_LndGear::kGearHeight + 0.1, 0.0, 0.0, false},
        {Z26_LndGear::kGearHeight, 0.0, 0.0, false},  // touching, not yet loaded
        {Z26_LndGear::kGearHeight - 0.2, -0.2 * (kNoseSpring + 2 * kMainSpring),
         0.2 * (22.0 * kNoseSpring - 1.5 * 2 * kMainSpring), true},
    };
    for (const Case& c : cases) {
        Hold(c.height);
        Settle();
        EXPECT_NEAR(Forces().forceZ, c.forceZ, 1.0) << c.height;
        EXPECT_NEAR(Forces().pitchingMoment, c.pitching, 1.0) << c.height;
        EXPECT_NEAR(Forces().forceX, 0.0, 1e-6) << c.height;  // at rest: no friction
        EXPECT_EQ(Ground().nose, c.onGround) << c.height;
        EXPECT_EQ(Ground().leftMain, c.onGround) << c.height;
        EXPECT_EQ(Ground().rightMain, c.onGround) << c.height;
        EXPECT_EQ(gear_->IsOnGround(), c.onGround) << c.height;
    }
    // A leg being compressed pushes harder than one at rest.
    Hold(Z26_LndGear::kGearHeight - 0.1);
    Settle();
    const double resting = Forces().forceZ;
    Hold(Z26_LndGear::kGearHeight - 0.15);
    gear_->Iterate(kHalfStep);
    EXPECT_LT(Forces().forceZ, resting - 0.05 * (kNoseSpring + 2 * kMainSpring));
}

TEST_F(Z26LndGearTest, RollAndPitchOnTheGroundAreResisted) {
    // Right wing down: the right main leg takes more load and rolls the aircraft back.
    Hold(Z26_LndGear::kGearHeight - 0.1, 0.0, 2.0 * kDeg);
    Settle();
    EXPECT_GT(gear_->GetLeg(Z26_LndGear::kRightMain).compression, gear_->GetLeg(Z26_LndGear::kLeftMain).compression);
    EXPECT_LT(Forces().rollingMoment, 0.0);
    // Nose high: the main legs alone carry the aircraft and pitch it down.
    Hold(Z26_LndGear::kGearHeight - 0.1, 5.0 * kDeg, 0.0);
    Settle();
    EXPECT_EQ(Ground().nose, 0);
    EXPECT_EQ(Ground().leftMain, 1);
    EXPECT_LT(Forces().pitchingMoment, 0.0);
}

TEST_F(Z26LndGearTest, BrakesOnTheMainWheelsSlowTheRollingAircraft) {
    struct Case {
        const char* what;
        std::size_t field;  // 0: none
        double yawSign;     // of the yawing moment
        double friction;    // of the main legs' load, rolling friction included
    } cases[] = {
        {"released", 0, 0.0, Z26_LndGear::kRollingFriction},
        {"parking brake", kParkBrake, 0.0, Z26_LndGear::kRollingFriction + Z26_LndGear::kBrakeFriction},
        {"captain's left pedal", kCaptainBrakeLeft, -1.0, 0.0},
        {"first officer's right pedal", kFirstOfficerBrakeRight, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        Set<std::uint8_t>(kParkBrake, 0);
        for (std::size_t f : {kCaptainBrakeLeft, kCaptainBrakeRight, kFirstOfficerBrakeLeft, kFirstOfficerBrakeRight})
            Set<double>(f, 0.0);
        if (c.field == kParkBrake) Set<std::uint8_t>(kParkBrake, 1);
        else if (c.field) Set<double>(c.field, 1.0);
        Motion().u = 20.0;
        Hold(Z26_LndGear::kGearHeight - 0.2);
        Settle();
        const double mains = gear_->GetLeg(Z26_LndGear::kLeftMain).normalForce +
                             gear_->GetLeg(Z26_LndGear::kRightMain).normalForce;
        const double nose = gear_->GetLeg(Z26_LndGear::kNose).normalForce;
        if (c.friction > 0.0)
            EXPECT_NEAR(Forces().forceX, -c.friction * mains - Z26_LndGear::kRollingFriction * nose, 1.0) << c.what;
        else
            EXPECT_LT(Forces().forceX, -Z26_LndGear::kBrakeFriction * mains / 2.0) << c.what;
        // A pedal on one side turns the aircraft towards that side.
        if (c.yawSign == 0.0) EXPECT_NEAR(Forces().yawingMoment, 0.0, 1.0) << c.what;
        else EXPECT_GT(c.yawSign * Forces().yawingMoment, 1.0e5) << c.what;
    }
}

TEST_F(Z26LndGearTest, LeverRetractsTheLegsOnlyOffTheGround) {
    Hold(Z26_LndGear::kGearHeight - 0.2);
    Set<std::uint8_t>(kGearLever, 1);
    Settle();
    EXPECT_TRUE(gear_->IsDown());
    EXPECT_LT(Forces().forceZ, 0.0);
    for (const auto& leg : Extension().leg) {
        EXPECT_EQ(leg.extension, 1.0);
        EXPECT_EQ(leg.positionCode, GearExtensionArea::kDown);
    }
    Hold(50.0);  // airborne
    Settle();
    EXPECT_FALSE(gear_->IsDown());
    for (const auto& leg : Extension().leg) {
        EXPECT_EQ(leg.extension, 0.0);
        EXPECT_EQ(leg.positionCode, GearExtensionArea::kUp);
    }
    // Retracted, the gear gives no force even below the leg height.
    Hold(1.0);
    Settle();
    EXPECT_EQ(Forces().forceZ, 0.0);
    EXPECT_EQ(Ground().leftMain, 0);
    Set<std::uint8_t>(kGearLever, 0);
    Settle();
    EXPECT_TRUE(gear_->IsDown());
    EXPECT_LT(Forces().forceZ, 0.0);
}

// A lever left up while the aircraft waits, high above the terrain, to be put
// on the ground (a start position or a reposition) must not take the legs up.
TEST_F(Z26LndGearTest, AGroundRepositionWithTheLeverUpKeepsTheLegsDown) {
    Set<std::uint8_t>(kGearLever, 1);
    Hold(300.0);
    Set<std::uint8_t>(kGroundReposition, 1);
    Settle();
    EXPECT_TRUE(gear_->IsDown());
    Set<std::uint8_t>(kGroundReposition, 0);
    Hold(Z26_LndGear::kGearHeight - 0.2);
    Settle();
    EXPECT_TRUE(gear_->IsDown());
    EXPECT_LT(Forces().forceZ, 0.0);
    // Standing on the wheels with no compression, or just off the ground, the weight is still on them.
    for (double height : {Z26_LndGear::kGearHeight, Z26_LndGear::kGearHeight + 0.5}) {
        Hold(height);
        Settle();
        EXPECT_TRUE(gear_->IsDown()) << height;
    }
}

TEST_F(Z26LndGearTest, ResetAndAGroundRepositionGiveNoDamperKick) {
    Hold(Z26_LndGear::kGearHeight - 0.2);
    Settle();
    const double resting = Forces().forceZ;
    gear_->Reset();
    gear_->Iterate(kHalfStep);
    EXPECT_NEAR(Forces().forceZ, resting, 1.0);

    // Far below the terrain, waiting to be put back on the ground: no force.
    Hold(-50.0);
    Set<std::uint8_t>(kGroundReposition, 1);
    gear_->Iterate(kHalfStep);
    EXPECT_EQ(Forces().forceZ, 0.0);
    Set<std::uint8_t>(kGroundReposition, 0);
    Hold(Z26_LndGear::kGearHeight - 0.2);
    gear_->Iterate(kHalfStep);
    EXPECT_NEAR(Forces().forceZ, resting, 1.0);
    // Below the stroke the legs push no harder.
    Hold(Z26_LndGear::kGearHeight - 3.0 * Z26_LndGear::kStroke);
    Settle();
    EXPECT_NEAR(Forces().forceZ, -Z26_LndGear::kStroke * (kNoseSpring + 2 * kMainSpring), 1.0);
}

TEST_F(Z26LndGearTest, TotalFreezeKeepsTheOutputsAndBadInputsGiveFiniteForces) {
    Hold(Z26_LndGear::kGearHeight - 0.2);
    Settle();
    const GearForcesArea frozen = Forces();
    Set<std::uint8_t>(kTotalFreeze, 1);
    Hold(1.0);
    Settle();
    EXPECT_EQ(Forces().forceZ, frozen.forceZ);
    Set<std::uint8_t>(kTotalFreeze, 0);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Motion().u = nan;
    Motion().v = inf;
    Motion().r = nan;
    Set<double>(kCaptainBrakeLeft, nan);
    Hold(Z26_LndGear::kGearHeight - 0.2, nan, inf);
    gear_->Iterate(nan);
    gear_->Iterate(kHalfStep);
    for (double f : {Forces().forceX, Forces().forceY, Forces().forceZ, Forces().rollingMoment,
                     Forces().pitchingMoment, Forces().yawingMoment})
        EXPECT_TRUE(std::isfinite(f));
}

}  // namespace

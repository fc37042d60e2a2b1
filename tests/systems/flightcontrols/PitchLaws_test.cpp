// The pitch laws: the direct law, the wide-body normal law with its
// overspeed, alpha and load-factor protections, and the computer's blending
// of the normal and direct laws and the autopilot path.
#include <gtest/gtest.h>

#include <cmath>

#include "ComputerFixture.h"
#include "TerrainOut.h"
#include "Z15_PitchDirect.h"
#include "Z15_PitchNormal.h"

namespace fcctest {
namespace {

// Law inputs of steady flight: level at 0 degrees, no rates, 1 g, every
// protection available in normal law, alpha speeds not computed.
PitchLawInputs SteadyInputs(double cas) {
    static AlphaSpeedRecord speeds;
    for (double& v : speeds.values) v = -1.0;
    PitchLawInputs in{};
    in.dt = kDt;
    in.calibratedAirspeed = cas;
    in.loadFactor = 1.0;
    in.vmo = 169.76705901720305;
    in.directGain = 1.0;
    in.normalLaw = 1;
    in.alphaProtection = in.overspeedProtection = 1;
    in.alphaSpeeds = &speeds;
    return in;
}

// The normal law as the wide-body computer configures it.
void Configure(Z15_PitchNormal& law) {
    law.InitialiseGains();
    law.SetPitchGains(0.5, 1.5, 1.0, 3.0);
    law.SetAlphaProtectionGains(-0.25, -5.0, 0.0);
    law.SetPitchAttitudeLimits(-15.0, 30.0);
    law.SetLoadFactorLimits(-1.0, 2.5);
}

TEST(PitchDirectLaw, SimpleLawPullsTwiceAsFarAsItPushesAndFallsWithSpeed) {
    struct Case {
        double stick, gain, bias, cas, expected;
    } cases[] = {
        {5.0, 1.0, 0.0, 100.0, -8.0},  // 2 x 5 x 0.8
        {-5.0, 1.0, 0.0, 100.0, 4.0},  // 1 x -5 x 0.8
        {0.0, 1.0, -0.5, 100.0, 0.4},  // the bias alone
        {5.0, 0.4, 0.0, 20.0, -4.0},   // speed gain 1 below 33 m/s
        {5.0, 1.0, 0.0, 400.0, -1.0},  // speed gain 0.1 from 333 m/s
    };
    for (const Case& c : cases) {
        Z15_PitchDirect law;
        law.InitialiseGains();
        PitchLawInputs in = SteadyInputs(c.cas);
        in.directGain = c.gain;
        in.directBias = c.bias;
        EXPECT_NEAR(law.ComputeSimple(c.stick, in), c.expected, 1e-12) << c.stick << " " << c.cas;
    }
}

TEST(PitchDirectLaw, AutopilotPathIsSpeedScheduledAndDampedByThePitchRate) {
    Z15_PitchDirect law;
    law.InitialiseGains();
    PitchLawInputs in = SteadyInputs(150.0);
    in.stick = 5.0;
    // 300 kt and below: stick gain 0.2, speed gain 1.1 - 0.45.
    EXPECT_NEAR(law.Compute(true, in), -(5.0 * 0.2 * 0.65), 1e-12);
    EXPECT_NEAR(law.Compute(false, in), -(2.0 * 5.0 * 0.65), 1e-12);
    // A pitch-rate step gives at most 0.15 x 0.4 of damping.
    in.stick = 0.0;
    in.pitchRate = 20.0;
    EXPECT_NEAR(law.Compute(true, in), 0.15 * 0.4 * 0.65, 1e-12);
}

TEST(WideBodyNormalLaw, StickCommandsTheRateOfTheAttitudeTargetWithinItsLimits) {
    struct Case {
        double stickBeyondBand, seconds, upper, lower, target;
    } cases[] = {
        {10.0, 1.0, 30.0, -15.0, 6.0},    // 0.6 deg/s per degree
        {-10.0, 1.0, 30.0, -15.0, -6.0},
        {10.0, 2.0, 8.0, -15.0, 8.0},     // held at the upper limit
        {-10.0, 5.0, 30.0, -15.0, -15.0},
        {0.0, 1.0, 30.0, -15.0, 0.0},     // inside the band nothing moves
    };
    for (const Case& c : cases) {
        Z15_PitchNormal law;
        Configure(law);
        law.SetPitchAttitudeLimits(c.lower, c.upper);
        PitchLawInputs in = SteadyInputs(130.0);
        in.deadBand = 0.08;
        in.stick = c.stickBeyondBand == 0.0 ? 0.05 : c.stickBeyondBand + std::copysign(0.08, c.stickBeyondBand);
        const int steps = static_cast<int>(c.seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) {
            law.ComputeWideBody(in);
            ASSERT_LE(law.GetAttitudeTarget(), c.upper);
            ASSERT_GE(law.GetAttitudeTarget(), c.lower);
        }
        EXPECT_NEAR(law.GetAttitudeTarget(), c.target, 1e-9) << c.stickBeyondBand << " " << c.seconds;
    }
}

TEST(WideBodyNormalLaw, ElevatorFollowsTheAttitudeErrorLessTheWashedPitchRate) {
    Z15_PitchNormal law;
        Configure(law);
    PitchLawInputs in = SteadyInputs(130.0);
    law.SetAttitudeTarget(2.0);
    in.pitchAttitude = 1.0;
    in.bankAngle = 20.0;  // adds 1 degree of target
    // (2 + 1 - 1) x 3, sign inverted; no rate, load-factor gain 1.
    EXPECT_NEAR(law.ComputeWideBody(in), -6.0, 1e-12);
    in.bankAngle = -60.0;  // the bank term stops at 33 degrees
    EXPECT_NEAR(law.ComputeWideBody(in), -(2.0 + 1.65 - 1.0) * 3.0, 1e-9);
}

TEST(WideBodyNormalLaw, AlphaProtectionCutsTheNoseUpStickInNormalLaw) {
    AlphaSpeedRecord speeds;
    for (double& v : speeds.values) v = 0.0;
    speeds.values[AlphaSpeedRecord::kProtection] = 70.0;
    speeds.values[AlphaSpeedRecord::kMaximum] = 62.0;
    speeds.values[AlphaSpeedRecord::kAlternate] = 60.0;
    struct Case {
        double stick;
        bool normalLaw;
        double targetChangeFromStick;  // over one second, beyond the protection's own demand
    } cases[] = {
        {10.0, true, 0.0},      // nose up cut
        {-10.0, true, -6.0},    // nose down passes
        {10.0, false, 6.0},     // alternate law: no cut
    };
    for (const Case& c : cases) {
        Z15_PitchNormal withStick, without;
        Configure(withStick);
        Configure(without);
        PitchLawInputs in = SteadyInputs(70.0 - 5.0 * kKnot);  // 5 kt below the protection speed
        in.alphaSpeeds = &speeds;
        in.normalLaw = c.normalLaw;
        in.calibratedAirspeed = c.normalLaw ? 70.0 - 5.0 * kKnot : 60.0 - 5.0 * kKnot;
        for (int i = 0; i < 60; ++i) {
            in.stick = c.stick;
            withStick.ComputeWideBody(in);
            in.stick = 0.0;
            without.ComputeWideBody(in);
        }
        EXPECT_TRUE(withStick.IsAlphaProtectionActive());
        // The protection asks nose down: the speed is below its target.
        EXPECT_LT(without.GetAttitudeTarget(), 0.0);
        EXPECT_NEAR(withStick.GetAttitudeTarget() - without.GetAttitudeTarget(), c.targetChangeFromStick, 1e-9)
            << c.stick << " " << c.normalLaw;
    }
}

TEST(WideBodyNormalLaw, OverspeedEngagesAboveVmoAndItsMarginAndClearsBelowVmo) {
    constexpr double vmo = 169.76705901720305;
    struct Case {
        bool normalLaw;
        double above;  // m/s above VMO where it engages
    } cases[] = {{true, 4.0 * kKnot}, {false, 0.0}};
    for (const Case& c : cases) {
        Z15_PitchNormal law;
        Configure(law);
        PitchLawInputs in = SteadyInputs(vmo + c.above - 0.01);
        in.normalLaw = c.normalLaw;
        law.ComputeWideBody(in);
        EXPECT_FALSE(law.IsOverspeedLimiting()) << c.normalLaw;
        in.calibratedAirspeed = vmo + c.above + 0.01;
        law.ComputeWideBody(in);
        EXPECT_TRUE(law.IsOverspeedLimiting()) << c.normalLaw;
        // Nose-up demand: 0.25 per m/s above VMO.
        EXPECT_NEAR(law.GetOverspeedCommand(), 0.25 * (c.above + 0.01), 1e-9);
        in.calibratedAirspeed = vmo + 0.01;
        law.ComputeWideBody(in);
        EXPECT_TRUE(law.IsOverspeedLimiting()) << "kept between VMO and the margin";
        in.calibratedAirspeed = vmo - 0.01;
        law.ComputeWideBody(in);
        EXPECT_FALSE(law.IsOverspeedLimiting());
        // Without the protection available it never engages.
        in.overspeedProtection = 0;
        in.calibratedAirspeed = vmo + 20.0;
        law.ComputeWideBody(in);
        EXPECT_FALSE(law.IsOverspeedLimiting());
    }
    // While engaged in normal law a nose-down stick is cut.
    Z15_PitchNormal law;
        Configure(law);
    PitchLawInputs in = SteadyInputs(vmo + 5.0);
    in.stick = -10.0;
    for (int i = 0; i < 60; ++i) law.ComputeWideBody(in);
    EXPECT_GT(law.GetAttitudeTarget(), 0.0);
}

TEST(WideBodyNormalLaw, LoadFactorGainFallsWhileThePredictedLoadFactorIsBeyondALimitTheWayTheStickAsks) {
    struct Case {
        double loadFactor, stick, min, bank, seconds, gain;
    } cases[] = {
        {2.6, 1.0, -1.0, 0.0, 1.0, 0.7},    // 0.3 per second
        {2.6, 1.0, -1.0, 0.0, 4.0, 0.3},    // never below 0.3
        {2.6, -1.0, -1.0, 0.0, 1.0, 1.0},   // the stick asks away from the limit
        {-1.2, -1.0, -1.0, 0.0, 1.0, 0.7},
        {-0.2, -1.0, 0.0, 0.0, 1.0, 0.7},   // slats out: the lower limit is 0
        {-0.2, -1.0, -1.0, 0.0, 1.0, 1.0},
        {2.6, 1.0, -1.0, 60.0, 1.0, 0.85},  // half the rate at 60 degrees of bank
        {2.6, 1.0, -1.0, 120.0, 1.0, 0.88}, // at most 0.4 of it
    };
    for (const Case& c : cases) {
        Z15_PitchNormal law;
        Configure(law);
        law.SetLoadFactorLimits(c.min, 2.5);
        PitchLawInputs in = SteadyInputs(130.0);
        in.loadFactorProtection = 1;
        in.loadFactor = c.loadFactor;
        in.stick = c.stick;
        in.bankAngle = c.bank;
        in.dt = 0.0;
        law.ComputeWideBody(in);  // a step without time sets the load-factor memory only
        in.dt = kDt;
        const int steps = static_cast<int>(c.seconds / kDt + 0.5);
        for (int i = 0; i < steps; ++i) law.ComputeWideBody(in);
        EXPECT_NEAR(law.GetLoadFactorGain(), c.gain, 1e-9) << c.loadFactor << " " << c.stick << " " << c.bank;
    }
    // It recovers at the same rate once back inside the limits.
    Z15_PitchNormal law;
        Configure(law);
    PitchLawInputs in = SteadyInputs(130.0);
    in.loadFactorProtection = 1;
    in.stick = 1.0;
    in.loadFactor = 2.6;
    for (int i = 0; i < 60; ++i) law.ComputeWideBody(in);
    in.loadFactor = 2.0;
    for (int i = 0; i < 30; ++i) law.ComputeWideBody(in);
    EXPECT_NEAR(law.GetLoadFactorGain(), 0.85, 1e-9);
}

// ---- The computer's blending ---------------------------------------------------------

class PitchBlendTest : public ComputerTest {
protected:
    // On the runway, the computers operative, then airborne at 10 degrees.
    void LiftOff() {
        RollOnRunway(150.0);
        RunUntilOperative();
        Rig().Run(1.0);
        Fly(160.0, 100.0, 10.0, 0.0);
        Set<double>(terrain_out::kHeightAboveTerrain, 50.0);
    }
    double FlightWeight(int k = kRecordPrim1) {
        PitchFadeState f;
        Rig().Computer(k).GetFadeBlock(f);
        return f.flightWeight;
    }
};

TEST_F(PitchBlendTest, FlightWeightRisesFromTwoSecondsAfterLiftOffToOneEightSecondsLater) {
    LiftOff();
    EXPECT_EQ(FlightWeight(), 0.0);
    Rig().Run(2.0);
    EXPECT_NEAR(FlightWeight(), 0.0, 0.125 * kDt + 1e-9);
    Rig().Run(4.0);
    EXPECT_NEAR(FlightWeight(), 0.5, 0.125 * kDt + 1e-9);
    Rig().Run(4.0 + kDt);
    for (int k = 0; k < kComputerCount; ++k) EXPECT_EQ(FlightWeight(k), 1.0) << k;
}

// The fade-out takes 2 s on the ground; in the air the flight ramp that
// started after the rotation still adds its 0.125 per second, so the weight
// falls at 0.375 per second there.
TEST_F(PitchBlendTest, FlightWeightFadesOutOnTheGroundAndLowAfterTwentySecondsAirborne) {
    struct Case {
        const char* name;
        double heightFt;
        bool radioAltimeters;
        bool gearData;
        double rate;  // per second
    } cases[] = {
        {"high", 500.0, true, true, 0.0},
        {"below 100 ft", 80.0, true, true, 0.375},
        {"no height data", 5000.0, false, false, 0.375},
        {"no radio altitude, gear data", 5000.0, false, true, 0.0},
    };
    for (const Case& c : cases) {
        Rebuild();
        LiftOff();
        Rig().Run(12.0);
        ASSERT_EQ(FlightWeight(), 1.0);
        Fly(160.0, c.heightFt, 10.0, 0.0);
        Set<double>(terrain_out::kHeightAboveTerrain, c.heightFt * kFoot + 5.0);
        Set<std::uint8_t>(kGearDiscrete, c.gearData);  // the gear data of the LGCIUs
        Rig().Adirus().SetRadioAltimeters(c.radioAltimeters, c.radioAltimeters);
        Rig().Run(19.9 - 12.0);
        EXPECT_EQ(FlightWeight(), 1.0) << c.name;
        Rig().Run(1.1);  // 1 s after 20 s airborne
        EXPECT_NEAR(FlightWeight(), 1.0 - c.rate, 2.0 * c.rate * kDt + 1e-9) << c.name;
        Rig().Run(2.0);
        EXPECT_EQ(FlightWeight(), c.rate > 0.0 ? 0.0 : 1.0) << c.name;
    }
    // On the ground it takes 2 s.
    Rebuild();
    LiftOff();
    Rig().Run(12.0);
    RollOnRunway(130.0);
    Rig().Run(1.0);
    EXPECT_NEAR(FlightWeight(), 0.5, 1e-9);
    Rig().Run(1.0);
    EXPECT_NEAR(FlightWeight(), 0.0, 1e-9);
}

TEST_F(PitchBlendTest, FlareBiasBuildsBelowFiftyFeetAndGoesOnTheGround) {
    LiftOff();
    Rig().Run(10.0);
    Fly(140.0, 40.0, 3.0, 0.0);
    Set<double>(terrain_out::kHeightAboveTerrain, 40.0 * kFoot + 5.0);
    Rig().Run(2.5);
    EXPECT_NEAR(Prim1().GetFlareBias(), -0.25, 0.1 * kDt + 1e-9);
    Rig().Run(2.5 + kDt);
    EXPECT_EQ(Prim1().GetFlareBias(), -0.5);
    EXPECT_EQ(Prim1().GetPitchLawInputs().directBias, -0.5);
    RollOnRunway(120.0);
    Rig().Run(5.0 + kDt);
    EXPECT_EQ(Prim1().GetFlareBias(), 0.0);
}

TEST_F(PitchBlendTest, InDirectLawTheCommandIsTheDirectLawsWhateverTheFlightWeight) {
    LiftOff();
    Rig().Run(12.0);
    Rig().SetSticks(4.0, 0.0);
    Rig().SetLaws(kLawDirect, kLawDirect, kLawDirect);
    Rig().Run(0.5);
    PitchPathSet weights, commands;
    Prim1().GetPitchCommands(weights, commands);
    EXPECT_EQ(weights.flight, 1.0);
    EXPECT_DOUBLE_EQ(Prim1().GetPitchCommand(), -commands.ground);
    // 2 x 4 x the direct gain and the speed gain of 160 kt.
    const double v = 160.0 * kKnot;
    EXPECT_NEAR(Prim1().GetPitchCommand(), 8.0 * PrimSec::DirectGain(v) * BaseClaw::DirectSpeedGain(v), 1e-9);
}

TEST_F(PitchBlendTest, HalfASecondOfAutopilotGivesHalfOfEachCommand) {
    LiftOff();
    Rig().Run(12.0);
    Rig().SetSticks(3.0, 0.0);
    Set<double>(kAutopilotPitch, 2.0);
    Set<std::uint8_t>(kAutopilot2Engaged, 1);
    Rig().Run(0.5);
    PitchPathSet weights, commands;
    Prim1().GetPitchCommands(weights, commands);
    EXPECT_NEAR(weights.autopilot, 0.5, 1e-9);
    EXPECT_EQ(weights.flight, 1.0);
    EXPECT_NE(commands.autopilot, 0.0);
    EXPECT_NE(commands.flight, 0.0);
    const double w = weights.autopilot;
    EXPECT_NEAR(Prim1().GetPitchCommand(), -(w * commands.autopilot + (1.0 - w) * commands.flight), 1e-12);
    // The normal law follows the attitude while the autopilot flies.
    EXPECT_NEAR(Prim1().PitchNormalLaw().GetAttitudeTarget(), 10.0, 1e-9);
}

TEST_F(PitchBlendTest, LoadFactorAndAttitudeLimitsFollowTheProtectionsAndTheSlats) {
    LiftOff();
    struct Case {
        bool loadFactor, attitude;
        double slats;
        double nMin, pitchMin, pitchMax;
        bool gainFalls;
    } cases[] = {
        {true, true, 0.0, -1.0, -15.0, 30.0, true},
        {true, true, 18.0, 0.0, -15.0, 30.0, true},
        {false, false, 18.0, -100.0, -90.0, 90.0, false},
    };
    for (const Case& c : cases) {
        Rig().Out().protections[kProtectLoadFactor] = c.loadFactor;
        Rig().Out().protections[kProtectPitchAttitude] = c.attitude;
        SetFlaps(c.slats > 0.0 ? 2 : 1, 0.0, c.slats);
        Set<double>(kLoadFactor, c.nMin - 0.1);
        Rig().Run(1.0);
        EXPECT_EQ(Prim1().PitchNormalLaw().GetPitchAttitudeMin(), c.pitchMin);
        EXPECT_EQ(Prim1().PitchNormalLaw().GetPitchAttitudeMax(), c.pitchMax);
        // Below the lower load-factor limit with the stick forward the gain falls.
        Rig().SetSticks(-5.0, 0.0);
        Rig().Run(1.0);
        EXPECT_EQ(Prim1().PitchNormalLaw().GetLoadFactorGain() < 1.0, c.gainFalls) << c.slats;
        Set<double>(kLoadFactor, c.nMin + 0.1);
        Rig().SetSticks(0.0, 0.0);
        Rig().Run(3.0);
        EXPECT_EQ(Prim1().PitchNormalLaw().GetLoadFactorGain(), 1.0) << c.slats;
    }
}

}  // namespace
}  // namespace fcctest

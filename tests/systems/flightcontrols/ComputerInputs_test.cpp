// What the flight-control computers read from the buses and the block: air
// data, inertial data, radio altitude, angle of attack, flaps and slats, the
// sensor selection, and bad values on the way in.
#include <cmath>
#include <limits>
#include <vector>

#include "BaseFcc.h"
#include "ComputerFixture.h"
#include "TerrainOut.h"

namespace fcctest {
namespace {
using Adiru = standin::AdiruStandIn;

TEST_F(ComputerTest, WithoutAdirusInertialAndAirDataAreInvalidAndZero) {
    for (int k = 0; k < 3; ++k) Rig().Adirus().SetAdiru(k, false, false);
    Rig().Run(0.1);
    for (int k = 0; k < kComputerCount; ++k) {
        const FccInputRecord& in = Rig().Computer(k).GetInputs();
        EXPECT_FALSE(in.inertialValid) << k;
        EXPECT_FALSE(in.airDataValid) << k;
        EXPECT_FALSE(in.angleOfAttackValid) << k;
        for (double v : {in.pitchRate, in.yawRate, in.rollRate, in.pitchAttitude, in.rollAttitude, in.inertialSignal13,
                         in.lateralAcceleration, in.longitudinalAcceleration, in.calibratedAirspeed,
                         in.pressureAltitude, in.mach, in.angleOfAttack})
            EXPECT_EQ(v, 0.0) << k;
    }
}

// The two cases sit 1 kt either side of the 101 kt limit, with nothing else changed between them.
TEST_F(ComputerTest, MissingMachFailsTheAirDataOnlyAbove101Kt) {
    struct Case {
        double casKt;
        bool airDataValid;
    } cases[] = {{100.0, true}, {102.0, false}};
    // Mach goes bad on all three units, so there is no good Mach left to select from another one.
    for (int k = 0; k < 3; ++k) Rig().Adirus().SetSignalValid(Adiru::kMach, k, false);
    for (const Case& c : cases) {
        Fly(c.casKt, 3000.0);
        Rig().Step();
        EXPECT_EQ(Prim1().GetInputs().airDataValid, c.airDataValid) << c.casKt;
        // The airspeed still comes through when the air data are declared invalid: 102 kt must
        // read 102 * kKnot, not zero.
        EXPECT_NEAR(Prim1().GetInputs().calibratedAirspeed, c.casKt * kKnot, 1e-6);
    }
}

TEST_F(ComputerTest, RadioAltitudeFromTheFirstAltimeter) {
    struct Case {
        const char* name;
        bool ra1, ra2;
        double heightFt;  // above the terrain, antenna offset added
        // 862.0 stands in the rows where no height is usable. The 6000 ft row gets it with the
        // validity still true, so a reader has to look at the value as well as the flag.
        double radioAltitude;
        bool valid, below50, below100, below2000;
    } cases[] = {
        {"both unpowered", false, false, 40.0, 862.0, false, false, false, false},
        {"only the second", false, true, 40.0, 862.0, false, false, false, false},
        {"no computed data", true, true, 6000.0, 862.0, true, false, false, false},
        {"40 ft", true, true, 40.0, 40.0 * kFoot, true, true, true, true},
        {"1500 ft", true, true, 1500.0, 1500.0 * kFoot, true, false, false, true},
    };
    for (const Case& c : cases) {
        Fly(200.0, 5000.0, 0.0, 0.0);
        // The height goes in with 5.0 on top and must come out without it: the 40 ft row writes 40
        // * kFoot + 5.0 and expects 40 * kFoot. It is set after Fly so that this height is the one
        // the step uses.
        Set<double>(terrain_out::kHeightAboveTerrain, c.heightFt * kFoot + 5.0);
        Rig().Adirus().SetRadioAltimeters(c.ra1, c.ra2);
        Rig().Step();
        const BaseFcc& f = Prim1();
        EXPECT_NEAR(f.GetInputs().radioAltitude, c.radioAltitude, 1e-6) << c.name;
        EXPECT_EQ(f.GetInputs().radioAltitudeValid, c.valid) << c.name;
        // The three thresholds are separate flags. 1500 ft sets just the 2000 ft one, and an
        // unusable height sets none of them.
        EXPECT_EQ(f.IsBelow50Ft(), c.below50) << c.name;
        EXPECT_EQ(f.IsBelow100Ft(), c.below100) << c.name;
        EXPECT_EQ(f.IsBelow2000Ft(), c.below2000) << c.name;
    }
}

// Validity and value are checked apart: a single remaining source still supplies the angle, but
// the angle counts as invalid.
TEST_F(ComputerTest, AngleOfAttackIsTheMeanOfTheValidSources) {
    struct Case {
        const char* name;
        bool valid[3];
        // A unit marked invalid must not enter the mean. In the second row 0.4 and 0.8 give 0.6;
        // with the 5.0 of the middle unit included it would be about 2.07.
        double offset[3];  // degrees added by each unit
        double mean;       // above the true angle
        // Two sources are enough for a valid angle, but the good flag needs all three, so the
        // "two" row has valid true and good false.
        bool aoaValid, fewerThanThree, aoaGood;
    } cases[] = {
        {"three", {true, true, true}, {0.3, 0.0, -0.3}, 0.0, true, false, true},
        {"two", {true, false, true}, {0.4, 5.0, 0.8}, 0.6, true, true, false},
        {"one far off", {false, false, true}, {0.0, 0.0, 1.5}, 1.5, false, true, false},
        // No source at all is no angle of attack, even at a true angle near 0.
        {"none", {false, false, false}, {0.0, 0.0, 0.0}, -0.2, false, true, false},
    };
    for (const Case& c : cases) {
        Fly(250.0, 10000.0, 0.2, 0.0);
        for (int k = 0; k < 3; ++k) {
            Rig().Adirus().SetSignalValid(Adiru::kAlpha, k, c.valid[k]);
            Rig().Adirus().SetOffset(Adiru::kAlpha, k, c.offset[k]);
        }
        Rig().Step();
        // The first kPrimCount records are the PRIMs; the SECs are not looked at here.
        for (int k = 0; k < kPrimCount; ++k) {
            const PrimSec& p = Rig().Computer(k);
            // The std::string makes this a comparison of characters, not of pointers. The mean of
            // -0.2 in the "none" row cancels the true 0.2, so both branches give 0.0 there.
            EXPECT_NEAR(p.GetAoa(), c.name == std::string("none") ? 0.0 : 0.2 + c.mean, 1e-9) << c.name;
            EXPECT_EQ(p.GetInputs().angleOfAttackValid, c.aoaValid) << c.name;
            EXPECT_EQ(p.HasFewerThanThreeAoaSources(), c.fewerThanThree) << c.name;
            EXPECT_EQ(p.IsAoaGood(), c.aoaGood) << c.name;
        }
    }
}

// The rows depend on their order, because they run on one rig without a reset between them. Code
// 12 expects 4 because code 4 came before it; placed after code 16 it would have to expect 2.
TEST_F(ComputerTest, FlapConfigurationFromTheSelectedConfigurationWord) {
    struct Case {
        std::int32_t flapConfig;
        int configuration;  // after the previous case's
        bool clean;
    } cases[] = {
        {4, 4, false},   // THREE
        {12, 4, false},  // a transition code: the configuration is kept
        {16, 2, false},  // 1+F
        {2, 1, true},    // ONE
        {17, 1, true},   // 1*: any other code is configuration 1
        {5, 5, false},
    };
    for (const Case& c : cases) {
        SetFlaps(c.flapConfig, 10.0, 18.0);
        Rig().Step();
        EXPECT_EQ(Prim1().GetFlapConfiguration(), c.configuration) << c.flapConfig;
        // Clean follows the configuration word, not the surfaces: codes 2 and 17 are clean
        // although the flaps stay at 10.0 and the slats at 18.0.
        EXPECT_EQ(Prim1().IsClean(), c.clean) << c.flapConfig;
        EXPECT_TRUE(Prim1().AreFlapsExtended());
        EXPECT_TRUE(Prim1().AreSlatsExtended());
        EXPECT_DOUBLE_EQ(Prim1().GetSlatPosition(), 18.0);
    }
    // Without the slat/flap computers: configuration 1, slats retracted.
    Rig().Sfcc().SetPowered(false);
    Rig().Step();
    // The last row left configuration 5 and slats at 18.0, so a held value would show here. Losing
    // the source drops to the defaults, unlike a transition code, which keeps the configuration.
    EXPECT_EQ(Prim1().GetFlapConfiguration(), 1);
    EXPECT_FALSE(Prim1().AreSlatsExtended());
    EXPECT_EQ(Prim1().GetSlatPosition(), 0.0);
}

TEST_F(ComputerTest, SelectedDataHoldTheirLastValuesWhenTheirSourceIsLost) {
    Fly(250.0, 10000.0, 3.0, 10.0);
    Rig().Run(0.5);
    // The new flight state and the loss of the units arrive in the same step. No computer has
    // selected 200 kt, -2.0 or -5.0 before the sources go, so the values to hold are those of the
    // first Fly.
    Fly(200.0, 8000.0, -2.0, -5.0);
    for (int k = 0; k < 3; ++k) Rig().Adirus().SetAdiru(k, false, false);
    Rig().Step();
    for (int k = 0; k < kComputerCount; ++k) {
        const FccSelectedData& s = Rig().Computer(k).GetSelectedData();
        EXPECT_NEAR(s.calibratedAirspeed, 250.0 * kKnot, 1e-6) << k;
        // Holding also keeps the air data marked as selected, while the inertial flag drops.
        EXPECT_TRUE(s.airDataSelected);
        EXPECT_NEAR(s.pitchAttitude, 3.0, 1e-9);
        EXPECT_NEAR(s.rollAttitude, 10.0, 1e-9);
        EXPECT_FALSE(s.inertialOrGyroA);
    }
    // A computer whose gyro routes are enabled takes the true values instead.
    Rig().Record(kRecordSec1).gyroAEnable = 1;
    Rig().Record(kRecordSec1).gyroBEnable = 1;
    Set<double>(kLoadFactor, 1.3);
    Set<double>(kPitchRateTrue, 0.01);
    Rig().Step();
    const FccSelectedData& s = Rig().Computer(kRecordSec1).GetSelectedData();
    // These are the attitudes of the second Fly, which the hold had kept out until now. The units
    // are still off, so they can come through the gyro routes alone.
    EXPECT_NEAR(s.pitchAttitude, -2.0, 1e-9);
    EXPECT_NEAR(s.rollAttitude, -5.0, 1e-9);
    // The rate is scaled by kDeg on its way in, while the load factor passes unscaled.
    EXPECT_NEAR(s.pitchRate, 0.01 * kDeg, 1e-9);
    EXPECT_NEAR(s.loadFactor, 1.3, 1e-12);
    EXPECT_TRUE(s.inertialOrGyroA && s.inertialOrGyroB);
}

// Two altitudes take the two sides of a minimum: at 10000 ft the fixed cap is the lower speed, at
// 35000 ft the one from Mach 0.86.
TEST_F(ComputerTest, SpeedLimitsFromMachAndTheCap) {
    struct Case {
        double altitudeFt;
        bool capped;  // 330 kt below the Mach limit's altitude
    } cases[] = {{10000.0, true}, {35000.0, false}};
    for (const Case& c : cases) {
        Fly(250.0, c.altitudeFt);
        Rig().Step();
        const BaseFcc& f = Prim1();
        CAtmosphere atmosphere(0);
        const double h = c.altitudeFt * kFoot;
        // The tolerance of 1e-6 is tight enough to show a differently rounded knot: 330 times
        // 1852/3600 is about 169.76667, already 0.0004 away from this literal.
        const double vmo = c.capped ? 169.76705901720305 : atmosphere.MachToCas(0.86, h);
        EXPECT_NEAR(f.GetVmoSpeed(), vmo, 1e-6) << c.altitudeFt;
        // The margins change kind with the limit. Under the cap they are added to the speed, about
        // 173.77 and 181.77; above it they are higher Mach numbers converted at the same altitude.
        EXPECT_NEAR(f.GetProtectionSpeed(), c.capped ? vmo + 4.0 : atmosphere.MachToCas(0.866, h), 1e-6);
        EXPECT_NEAR(f.GetMaximumSpeed(), c.capped ? vmo + 12.0 : atmosphere.MachToCas(0.89, h), 1e-6);
    }
}

TEST(FccHelpers, DeadBandAndNormalisedDeflection) {
    struct Case {
        double value, band, expected;
    } cases[] = {{2.0, 2.0, 0.0}, {-2.0, 2.0, 0.0}, {-3.0, 2.0, -1.0}, {1.9, 2.0, 0.0}, {5.0, 2.0, 3.0}, {0.0, 0.0, 0.0}};
    // The band is taken off the size and the sign is kept: -3.0 with a band of 2.0 leaves -1.0. A
    // value exactly on the edge gives 0.0, so the output has no jump there.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(BaseFcc::DeadBand(c.value, c.band), c.expected) << c.value;
    // The numbers fit a last argument that is the deflection: 15.0 out of an upper 30.0 is 0.5,
    // and below, -7.5 out of a lower 15.0 is again 0.5, without a sign.
    EXPECT_DOUBLE_EQ(BaseFcc::NormaliseDeflection(30.0, -15.0, 15.0), 0.5);
    EXPECT_DOUBLE_EQ(BaseFcc::NormaliseDeflection(30.0, 15.0, -7.5), 0.5);  // the lower limit as a size
}

// Every command, state and debug value of the five computers is a number.
void ExpectAllFinite(ComputerRig& rig, const char* what) {
    for (int k = 0; k < kComputerCount; ++k) {
        PrimSec& p = rig.Computer(k);
        ClawDebugData pitch;
        RollDebugData roll;
        YawBlock yaw;
        PitchFadeState fade;
        StabTrimDebugData trim;
        p.PitchNormalLaw().GetDebugData(pitch);
        p.AileronLaw().GetRollDebugData(roll);
        p.GetYawData(yaw);
        p.GetFadeBlock(fade);
        p.GetStabTrimData(trim);
        const FccSelectedData& sel = p.GetSelectedData();
        const ComputerRecord& r = rig.Record(k);
        // Arrays and single values go into one list, so a new output is covered by adding it here.
        std::vector<double> values(std::begin(pitch.values), std::end(pitch.values));
        values.insert(values.end(), std::begin(roll.values), std::end(roll.values));
        values.insert(values.end(),
                      {p.GetPitchCommand(), p.GetRollCommand(), p.GetYawCommand(), p.GetLeftAileronCommand(),
                       p.GetRightAileronCommand(), p.GetLeftSpoilerCommand(), p.GetAirspeedTrend(),
                       p.PitchNormalLaw().GetAttitudeTarget(), p.PitchNormalLaw().GetLoadFactorGain(),
                       p.AileronLaw().GetBankIntegrator(), p.GetFlareBias(), p.GetTravelLimit(),
                       p.GetAutopilotWeight(), p.GetOutboardFade(), yaw.turnCoordination, yaw.yawDamping,
                       yaw.engineOutAssist, yaw.finalCommand, fade.airTimer, fade.rotationTimer, fade.flightWeight,
                       fade.rollWeight, trim.trimIntegral, trim.trimDrive, sel.calibratedAirspeed, sel.loadFactor,
                       sel.pitchAttitude, sel.rollRate, sel.angleOfAttack, sel.radioAltitude, sel.airspeedTrend,
                       r.mlaSpoiler, r.mlaAileron, r.aileronDroop, r.rudderTravelLimit, r.betaTargetValue,
                       r.overspeedProtectionSpeed, r.stallSpeed});
        // A failed ASSERT leaves this helper but not the test that called it, so the sweep goes on
        // and what tells the cases apart.
        for (double v : values) ASSERT_TRUE(std::isfinite(v)) << what << ", computer " << k;
        EXPECT_LE(std::fabs(p.GetYawCommand()), 29.2) << what;
    }
    for (int i = 0; i < kPrimCount; ++i) {
        ASSERT_TRUE(std::isfinite(rig.Prim(i).GetThsRate())) << what;
        for (const ServoRecord& s : rig.Out().primServos[i].records) ASSERT_TRUE(std::isfinite(s.servoCommand)) << what;
    }
}

// Numbers that are not finite or far out of range, one field at a time in
// the block fields the computers read (most of them reach the buses through
// the sensor stand-ins), with the autopilot engaged half of the time: no
// state becomes a non-number, every command stays finite and within its
// limits, and all is well again once the field is good.
TEST_F(ComputerTest, BadValuesInTheBlockAndOnTheBusesLeaveEveryCommandFinite) {
    SetFlaps(4, 20.0, 20.0);
    // The assist is switched on with the engines 20 apart, and the sticks are off centre, so the
    // laws have something to work on.
    Set<std::uint8_t>(kEngineOutYawAssist, 1);
    Set<double>(kEngine1N1, 80.0);
    Set<double>(kEngine2N1, 60.0);
    Rig().SetSticks(5.0, 5.0, 5.0);
    RunUntilOperative();
    Rig().Run(1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Entries must be offsets of double fields, since D and Set<double> treat them as such; 32-bit
    // words belong in the second loop.
    const std::size_t doubles[] = {
        42352, 42344, 42400, 42608, kAirspeed, kRecordPitch, kRecordRoll, kTrueAlpha, kLoadFactor, kWeight,
        kWheelSpinSpeed, kRollRateTrue, kPitchRateTrue, kYawRateTrue, kAlphaRate, terrain_out::kHeightAboveTerrain,
        kElevatorOutput, kSpoilerLeftSum, kSlatLeft, kFlapLeft, kFlapRight, kEngine1N1, kEngine2N1, kLeverAngle1,
        kLeverAngle2, kAutopilotPitch, kAutopilotRoll, kAutopilotRudder, kAutopilotRudderTrim, kGreenPressure,
        kCockpitValue1, 42632, 42712, 42728, 42832, 42840, 42848, 42808, 42816, 43400, 43416, 98832, 98864};
    // 1.0e300 passes a plain finite check but overflows once squared, so the sweep covers more
    // than NaN and infinity.
    const double bads[] = {nan, inf, -inf, 1.0e300, -1.0e300};
    for (std::size_t offset : doubles) {
        // Read before the first bad value and written back after each, so that no two fields are
        // bad together.
        const double good = D(offset);
        for (double bad : bads) {
            Set<double>(offset, bad);
            // Each bad value lasts 15 steps with the autopilot off and 15 with it on.
            Set<std::uint8_t>(kAutopilot1Engaged, 0);
            Rig().Run(0.25);
            Set<std::uint8_t>(kAutopilot1Engaged, 1);
            Rig().Run(0.25);
            const std::string what = "field " + std::to_string(offset) + " at " + std::to_string(bad);
            ExpectAllFinite(Rig(), what.c_str());
            Set<double>(offset, good);
            Set<std::uint8_t>(kAutopilot1Engaged, 0);
            Rig().Run(0.25);
            // A state that had absorbed a NaN would still carry it after the field is restored;
            // this second check finds that.
            ExpectAllFinite(Rig(), (what + ", then good").c_str());
        }
    }
    // The record's stick, pedal and THS fields, the words and the laws.
    struct Word {
        std::size_t offset;
    } words[] = {{kFlapConfig}, {kLeverDetent1}, {kSpeedBrakeLever}};
    for (std::int32_t bad : {12345, -7, 0x7fffffff, -1, 6}) {
        // Nothing is restored in this loop: the words, laws and modes go from one bad value to the
        // next.
        for (const Word& w : words) Set<std::int32_t>(w.offset, bad);
        Rig().SetSticks(nan, inf, -inf);
        Rig().Out().cockpit.thsAngle = nan;
        // This lasts for one step, because the rig copies PRIM 1's own command over it when the
        // step ends.
        Rig().Out().masterPitchCommand = inf;
        Rig().Record(kRecordSec1).resetTimer = nan;
        Rig().SetLaws(bad, bad, bad);
        Rig().Out().systemMode = bad;
        Rig().Run(0.5);
        ExpectAllFinite(Rig(), ("word " + std::to_string(bad)).c_str());
    }
}

}  // namespace
}  // namespace fcctest

// The GPWS computer over a real block with its sources written directly:
// the radio-height window, the envelopes of the modes, the arbitration of
// the sound word, the self-test, the inhibit latches, the fault report, the
// lights and input that is no number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "FlightModelOutputArea.h"
#include "GpwsPanelInputs.h"
#include "GpwsRig.h"
#include "PhaseOfFlightOut.h"

namespace {
using namespace gpws_rig;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class GpwsTableTest : public GpwsTest {
protected:
    // Descending at the rate (ft/min) through the height, flight path 5 degrees down.
    static Air Sinking(double feet, double fpm) {
        Air a;
        a.radioFeet = a.baroFeet = feet;
        a.verticalFpm = -fpm;
        a.pathDegrees = -5.0;
        return a;
    }
};
}  // namespace

TEST_F(GpwsTableTest, TheModesRunStrictlyBetweenThirtyAndTwentyFourFiftyFeet) {
    struct Case {
        double metres;
        bool inside;
    } cases[] = {{CGpwc::kWindowLow, false}, {CGpwc::kWindowHigh, false}, {30.01 * kFeet, true},
                 {2449.99 * kFeet, true},    {0.0, false},                {kNaN, false}};
    WarmUp({});
    for (const Case& c : cases) {
        Write(kRa1, kRadioAltitude, c.metres);
        Step(2);  // the window is taken from the previous step's height
        EXPECT_EQ(Gpws().IsInWindow(), c.inside) << c.metres / kFeet << " ft";
    }
    Write(kRa1, kRadioAltitude, 500.0 * kFeet, false);
    Step(2);
    EXPECT_FALSE(Gpws().IsInWindow()) << "an invalid height";
}

// Mode 1 over its two lines: SINK RATE below L1s, PULL UP below L1p, at
// least 10 ft, never with the small-angle flag.
TEST_F(GpwsTableTest, ModeOneGivesSinkRateAndPullUpBelowItsLines) {
    struct Case {
        double feet, descentFpm, path;
        std::int32_t code;
    } cases[] = {
        {1835.0, 4000.0, -3.0, CGpwc::kSinkRate},  // L1s(4000) = 1840 ft
        {1845.0, 4000.0, -3.0, 0},
        {1275.0, 4000.0, -3.0, CGpwc::kPullUp},    // L1p(4000) = 1277.3 ft
        {1000.0, 3000.0, -3.0, CGpwc::kSinkRate},  // L1s 1230 ft, L1p 886 ft
        {2449.0, 7000.0, -3.0, CGpwc::kPullUp},
        {9.9, 9000.0, -3.0, 0},                    // outside the window
        {1000.0, 6000.0, -0.4, 0},                 // the small-angle flag
    };
    WarmUp({});
    for (const Case& c : cases) {
        Air a;
        a.radioFeet = a.baroFeet = c.feet;
        a.verticalFpm = -c.descentFpm;
        a.pathDegrees = c.path;
        Fly(a);
        Step(3);
        EXPECT_EQ(Sound(), c.code) << c.feet << " ft at " << c.descentFpm << " ft/min";
        EXPECT_EQ(Gpws().IsWarningActive(), c.code != 0) << c.feet;
        EXPECT_EQ(Gpws().GetLight(2), c.code == CGpwc::kPullUp) << "PULL UP light at " << c.feet;
        EXPECT_EQ(Gpws().GetLight(0), c.code != 0) << "GPWS light at " << c.feet;
    }
}

// Mode 2 towards rising ground: TERRAIN after more than 1 s of the
// condition, PULL UP after more than 6 s, both cleared by 300 ft gained;
// nothing while the flight path is not level.
TEST_F(GpwsTableTest, ModeTwoTimesItsConditionAndOnlyAnAltitudeGainClearsTerrain) {
    for (double path : {0.0, -2.0}) {
        gpws_.reset();
        Air a;
        a.radioFeet = 1240.0;
        a.baroFeet = 3000.0;
        a.knots = 150.0;
        a.pathDegrees = path;
        FlapConfiguration(3);  // so that no too-low alert takes the word near the ground
        WarmUp(a);
        // The ground rises at 6000 ft/min under a level flight.
        std::int32_t first = -1, firstTerrain = -1, firstPullUp = -1;
        for (int n = 0; n < 160; ++n) {
            a.radioFeet -= 6000.0 / 60.0 * kStep;
            Fly(a);
            Step();
            const double timer = Gpws().GetMode2Timer();
            if (timer > 0.0 && first < 0) first = n;
            if (Sound() == CGpwc::kTerrain && firstTerrain < 0) {
                firstTerrain = n;
                EXPECT_GT(timer, 1.0);
                EXPECT_LE(timer, 1.0 + kStep + 1e-9) << "at the first step past 1 s";
            }
            if (Sound() == CGpwc::kPullUp && firstPullUp < 0) {
                firstPullUp = n;
                EXPECT_GT(timer, 6.0);
                EXPECT_LE(timer, 6.0 + kStep + 1e-9);
            }
        }
        if (path != 0.0) {
            EXPECT_EQ(first, -1) << "no condition while descending";
            EXPECT_EQ(firstTerrain, -1);
            continue;
        }
        ASSERT_GE(first, 0);
        ASSERT_GE(firstTerrain, 0);
        ASSERT_GE(firstPullUp, firstTerrain);
        // The ground levels out: PULL UP ends with the condition, TERRAIN stays until 300 ft are gained.
        Fly(a);
        Step(40);
        EXPECT_EQ(Sound(), CGpwc::kTerrain);
        a.baroFeet += 290.0;
        Fly(a);
        Step(2);
        EXPECT_EQ(Sound(), CGpwc::kTerrain) << "290 ft gained";
        a.baroFeet += 20.0;
        Fly(a);
        Step(2);
        EXPECT_EQ(Sound(), 0) << "310 ft gained";
    }
}

TEST_F(GpwsTableTest, TooLowAlertsFollowGearFlapsAndSpeed) {
    struct Case {
        const char* what;
        double feet, knots;
        bool gearDown;
        std::int32_t flaps;
        std::int32_t code;
    } cases[] = {
        {"gear up below 500 ft at 180 kt", 480.0, 180.0, false, 0, CGpwc::kTooLowGear},
        {"gear up at 195 kt: too fast for TOO LOW GEAR", 480.0, 195.0, false, 0, 0},
        {"gear down, flaps up below 245 ft at 150 kt", 240.0, 150.0, true, 0, CGpwc::kTooLowFlaps},
        {"TOO LOW FLAPS yields to TOO LOW GEAR", 240.0, 150.0, false, 0, CGpwc::kTooLowGear},
        {"configuration 3 is a landing configuration", 240.0, 150.0, true, 3, 0},
        {"gear down at 165 kt", 240.0, 165.0, true, 0, CGpwc::kTooLowTerrain},  // L4b(165) = 294 ft
        {"gear up at 230 kt below 833 ft", 820.0, 230.0, false, 0, CGpwc::kTooLowTerrain},
        {"gear up at 230 kt above 833 ft", 840.0, 230.0, false, 0, 0},
        {"gear up at 255 kt", 990.0, 255.0, false, 0, CGpwc::kTooLowTerrain},
    };
    for (const Case& c : cases) {
        gpws_.reset();
        WarmUp({});
        Arm();
        GearDown(c.gearDown);
        FlapConfiguration(c.flaps);
        Air a;
        a.radioFeet = a.baroFeet = c.feet;
        a.knots = c.knots;
        Fly(a);
        Step(3);
        EXPECT_EQ(Sound(), c.code) << c.what;
        if (c.code == CGpwc::kTooLowGear && !c.gearDown && c.feet < 245.0) {
            EXPECT_EQ(Gpws().GetTooLowFlapsReason(), 3) << "TOO LOW GEAR ACTIVE";
        }
    }
    // Not armed (never above 1000 ft): silent.
    gpws_.reset();
    GearDown(false);
    FlapConfiguration(0);
    Air a;
    a.radioFeet = a.baroFeet = 480.0;
    WarmUp(a);
    EXPECT_EQ(Sound(), 0);
}

// Mode 5 below the glideslope: d = 2.5 x the deviation; the button cancels it
// until the aircraft leaves 100..1000 ft.
TEST_F(GpwsTableTest, GlideSlopeAlertsBelowTheLineUntilCancelled) {
    struct Case {
        double feet;
        float deviation;
        std::int32_t code;
    } cases[] = {
        {105.0, -0.8f, CGpwc::kGlideSlope},  // d = -2.0: L5 = 104.3 ft
        {104.0, -0.8f, 0},
        {600.0, -0.4f, 0},                   // d = -1.0 never alerts
        {600.0, -0.52f, CGpwc::kGlideSlope},
        {99.0, -2.0f, 0},                    // below 100 ft
        {1001.0, -2.0f, 0},
    };
    FlapConfiguration(3);  // landing flaps: no TOO LOW FLAPS below 245 ft
    WarmUp({});
    for (const Case& c : cases) {
        Air a;
        a.radioFeet = a.baroFeet = c.feet;
        a.knots = 140.0;
        Fly(a);
        GlideSlope(c.deviation);
        Step(3);
        EXPECT_EQ(Sound(), c.code) << c.feet << " ft, " << c.deviation << " degrees";
    }
    Air a;
    a.radioFeet = a.baroFeet = 600.0;
    a.knots = 140.0;
    Fly(a);
    GlideSlope(-0.6f);
    Step(3);
    ASSERT_EQ(Sound(), CGpwc::kGlideSlope);
    GpwsButton(true);
    Step();
    GpwsButton(false);
    Step(3);
    EXPECT_EQ(Sound(), 0) << "cancelled";
    EXPECT_TRUE(Gpws().IsGlideSlopeCancelled());
    a.radioFeet = 1100.0;
    Fly(a);
    Step(3);
    a.radioFeet = 600.0;
    Fly(a);
    Step(3);
    EXPECT_EQ(Sound(), CGpwc::kGlideSlope) << "again after leaving 1000 ft";
    GearDown(false);
    Step(2);
    EXPECT_NE(Sound(), CGpwc::kGlideSlope) << "gear up";
}

// Within a step the last request takes the word: GLIDE SLOPE after a mode-1 PULL UP.
TEST_F(GpwsTableTest, TheLastRequesterWinsTheWord) {
    WarmUp({});
    Air a;
    a.radioFeet = a.baroFeet = 500.0;
    a.verticalFpm = -7000.0;
    a.pathDegrees = -6.0;
    a.knots = 140.0;
    Fly(a);
    GlideSlope(-1.0f);
    Step(3);
    EXPECT_EQ(Sound(), CGpwc::kGlideSlope);
    EXPECT_TRUE(Gpws().GetModeWarning(CGpwc::kMode1)) << "PULL UP holds underneath";
    GlideSlope(0.0f);
    Step(2);
    EXPECT_EQ(Sound(), CGpwc::kPullUp);
}

TEST_F(GpwsTableTest, ModeThreeWarnsOfHeightLostAfterTakeOff) {
    Set<std::int32_t>(survinputs::kPitchMode, 9);  // take-off
    Air a;
    a.radioFeet = a.baroFeet = 600.0;
    a.verticalFpm = 1500.0;
    a.knots = 160.0;
    WarmUp(a);
    EXPECT_EQ(Sound(), 0);
    // Sinking: 600 ft lost on L3 allows (10, 10)..(140, 1500); 400 ft lost at 200 ft alerts.
    a.verticalFpm = -500.0;
    a.radioFeet = 560.0;
    Fly(a);
    Step(2);
    EXPECT_EQ(Sound(), 0) << "40 ft lost: L3 is 356 ft";
    a.radioFeet = 300.0;
    Fly(a);
    Step(2);
    EXPECT_EQ(Sound(), CGpwc::kDontSink) << "300 ft lost";
    Set<std::int32_t>(survinputs::kPitchMode, 0);
    Step(2);
    EXPECT_EQ(Sound(), 0) << "only after take-off or go-around";
}

// The self-test: held on the ground it repeats 51, 53, 57, 59 and silence;
// each code stays its hold of 51 calls and the one call of the step after
// it. In the air it runs once, from 2,000 to 8,000 ft only; power lost ends it.
TEST_F(GpwsTableTest, SelfTestSoundsItsCodesOnTheGroundAndOnceInTheAir) {
    OnGround(true);
    GpwsButton(true);
    std::vector<std::pair<std::int32_t, int>> runs;
    Air ground;
    ground.radioFeet = 0.0;
    Fly(ground);
    for (int n = 0; n < 431; ++n) {
        Step();
        if (runs.empty() || runs.back().first != Sound()) runs.push_back({Sound(), 0});
        ++runs.back().second;
        EXPECT_TRUE(Gpws().IsSelfTestActive());
        EXPECT_EQ(Out().selfTest, 1);
    }
    const std::vector<std::pair<std::int32_t, int>> expected = {
        {0, 1}, {51, 52}, {53, 52}, {57, 52}, {59, 52}, {0, 7}, {51, 52}, {53, 52}, {57, 52}, {59, 52}, {0, 7}};
    EXPECT_EQ(runs, expected);
    EXPECT_TRUE(Gpws().GetLight(0) && Gpws().GetLight(2)) << "the GPWS and PULL UP lights";
    GpwsButton(false);
    Step();
    EXPECT_EQ(Sound(), 0);
    EXPECT_FALSE(Gpws().IsSelfTestActive());

    // In the air: one sequence, the first sound after the release.
    OnGround(false);
    struct Case {
        double feet;
        bool runs;
    } cases[] = {{3000.0, true}, {1900.0, false}, {8100.0, false}};
    for (const Case& c : cases) {
        Air a;
        a.radioFeet = a.baroFeet = c.feet;
        Fly(a);
        GpwsButton(true);
        Step(5);
        EXPECT_EQ(Sound(), 0) << c.feet << ": restarted while held";
        GpwsButton(false);
        std::vector<std::int32_t> codes;
        for (int n = 0; n < 400; ++n) {
            Step();
            if (codes.empty() || codes.back() != Sound()) codes.push_back(Sound());
        }
        const std::vector<std::int32_t> sequence = {0, 51, 53, 57, 59, 0};
        EXPECT_EQ(codes, c.runs ? sequence : std::vector<std::int32_t>(1, 0)) << c.feet;
    }
    // Power lost during the test.
    Air a;
    a.radioFeet = a.baroFeet = 3000.0;
    Fly(a);
    GpwsButton(true);
    Step();
    GpwsButton(false);
    Step(10);
    ASSERT_EQ(Sound(), CGpwc::kPullUp);
    Power(navinputs::kAc1Bus, false);
    Step();
    EXPECT_EQ(Sound(), 0);
    EXPECT_EQ(Out().selfTest, 0);
}

TEST_F(GpwsTableTest, AnAuralCancelSilencesItsCodeUntilTheFlightIsDone) {
    WarmUp({});
    Air sinking = Sinking(1500.0, 4000.0);
    Fly(sinking);
    Step(3);
    ASSERT_EQ(Sound(), CGpwc::kSinkRate);
    Set<std::int32_t>(survinputs::kAuralCancel, 1);
    Step();
    Set<std::int32_t>(survinputs::kAuralCancel, 0);
    EXPECT_TRUE(Gpws().IsSoundInhibited(CGpwc::kSinkRate));
    // The condition ends and recurs: mode 1 stays silent, its PULL UP too.
    Fly({});
    Step(3);
    Fly(sinking);
    Step(3);
    EXPECT_EQ(Sound(), 0);
    sinking.radioFeet = 1000.0;
    Fly(sinking);
    Step(3);
    EXPECT_EQ(Sound(), 0);
    // The flight DONE clears the latches.
    sinking.radioFeet = 1500.0;
    Fly(sinking);
    Set<std::int32_t>(phase_of_flight::kFmgsPhase, 8);
    Step(2);
    EXPECT_FALSE(Gpws().IsSoundInhibited(CGpwc::kSinkRate));
    EXPECT_EQ(Sound(), CGpwc::kSinkRate);
}

TEST_F(GpwsTableTest, ButtonSilencesAWarningUntilItClearsAndStartsNoSelfTest) {
    WarmUp({});
    Air sinking = Sinking(1500.0, 4000.0);
    Fly(sinking);
    Step(3);
    ASSERT_EQ(Sound(), CGpwc::kSinkRate);
    GpwsButton(true);
    Step();
    GpwsButton(false);
    Step(10);
    EXPECT_EQ(Sound(), 0);
    EXPECT_TRUE(Gpws().IsSilenced());
    EXPECT_FALSE(Gpws().IsSelfTestActive());
    Fly({});
    Step(2);
    EXPECT_FALSE(Gpws().IsSilenced());
    Fly(sinking);
    Step(2);
    EXPECT_EQ(Sound(), CGpwc::kSinkRate) << "a new warning sounds";
}

TEST_F(GpwsTableTest, MissingSourcesPostTheGpwsFaultAndHoldTheWordAtZero) {
    struct Case {
        const char* what;
        int lri;          // unpowered; 0: the gear interface unit instead
    } cases[] = {{"RA 1", kRa1}, {"ADR 1", kAdr1}, {"IR 1", kIr1}, {"LGCIU 1", 0}};
    Air sinking = Sinking(1500.0, 4000.0);
    WarmUp(sinking);
    ASSERT_EQ(Sound(), CGpwc::kSinkRate);
    EXPECT_EQ(Fault(Z26_Gpws::kFaultId), "");
    for (const Case& c : cases) {
        if (c.lri) Source(c.lri, false);
        else Set<std::uint8_t>(survinputs::kLgciu1Valid, 0);
        Step(2);
        int level = -1;
        EXPECT_EQ(Fault(Z26_Gpws::kFaultId, &level), "GPWS") << c.what;
        EXPECT_EQ(level, 3) << c.what;
        EXPECT_EQ(Sound(), 0) << c.what;
        if (c.lri) Source(c.lri, true);
        else Set<std::uint8_t>(survinputs::kLgciu1Valid, 1);
        Step(2);
        EXPECT_EQ(Fault(Z26_Gpws::kFaultId), "") << c.what;
    }
    Power(navinputs::kAc1Bus, false);
    Step();
    EXPECT_EQ(Fault(Z26_Gpws::kFaultId), "GPWS") << "unpowered";
}

TEST_F(GpwsTableTest, PanelLightsFollowTheKeysAndTheTerrainStandby) {
    auto* lamps = GenericBlock::AreaAt<GpwsPanelInputs>(block_);
    WarmUp({});
    for (int key : {0, 1, 2, 3}) {
        Key(key, false);
        Step();
        EXPECT_EQ(lamps->lamps[key][1], 1) << "OFF legend of key " << key;
        Key(key, true);
        Step();
        EXPECT_EQ(lamps->lamps[key][1], 0) << key;
    }
    // Terrain selected without live terrain data: standby, and from the next step the TERR FAULT legend.
    GenericBlock::AreaAt<OptionFieldArea>(block_)->egpwsFitted = 1;
    Set<std::uint8_t>(survinputs::kTerrOnNdCaptain, 1);
    Set<std::uint8_t>(survinputs::kTerrOnNdEnable, 1);
    Step();
    EXPECT_EQ(Out().terrainStandby, 1);
    EXPECT_EQ(Out().showTerrain[0], 0) << "no terrain shown without data";
    Step();
    EXPECT_EQ(lamps->lamps[0][0], 1);
    EXPECT_EQ(Byte(survinputs::kTerrOnNdLightCaptain), 0);
    Set<std::uint8_t>(survinputs::kTerrainDataLive, 1);
    Step(2);
    EXPECT_EQ(Out().terrainStandby, 0);
    EXPECT_EQ(Out().showTerrain[0], 1);
    EXPECT_EQ(Out().showTerrain[1], 0);
    EXPECT_EQ(lamps->lamps[0][0], 0);
    EXPECT_EQ(Byte(survinputs::kTerrOnNdLightCaptain), 1);
    // SYS off: the computer resets, its OFF legend lit.
    Key(1, false);
    Step();
    EXPECT_EQ(Out().showTerrain[0], 0);
    EXPECT_EQ(lamps->lamps[1][1], 1);
}

// No alert comes from a value that is not a number, and nothing the computer
// publishes becomes one.
TEST_F(GpwsTableTest, InputsThatAreNoNumbersGiveNoAlert) {
    WarmUp({});
    Arm();
    GearDown(false);
    Air a;
    a.radioFeet = a.baroFeet = a.verticalFpm = a.knots = a.pathDegrees = a.pitch = a.roll = kNaN;
    Fly(a);
    GlideSlope(std::nanf(""));
    Set<double>(43352, kNaN);
    Set<double>(flight_model_out::kPubHeading, kNaN);
    Set<double>(flight_model_out::kLatitude, kNaN);
    Set<double>(GenericBlock::kFlightModelOutputArea, kNaN);
    Set<double>(survinputs::kNearestAirportDistance, kNaN);
    for (int n = 0; n < 60; ++n) {
        Step();
        ASSERT_EQ(Sound(), 0) << n;
    }
    EXPECT_FALSE(Gpws().IsInWindow());
    EXPECT_TRUE(std::isfinite(Gpws().GetHeightRateFeetPerMinute()));
    EXPECT_TRUE(std::isfinite(Gpws().GetCorrectedHeight()));
    // One number missing at a time while the rest would alert.
    struct Case {
        int lri, signal;
    } cases[] = {{kRa1, kRadioAltitude}, {kAdr1, kAltitudeRate}};
    for (const Case& c : cases) {
        Air sinking = Sinking(1200.0, 6000.0);
        Fly(sinking);
        Write(c.lri, c.signal, kNaN);
        Step(3);
        EXPECT_NE(Sound(), CGpwc::kPullUp) << c.signal;
        EXPECT_NE(Sound(), CGpwc::kSinkRate) << c.signal;
    }
}

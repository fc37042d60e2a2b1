// The yaw control of the flight-control computers: the rudder travel limit,
// the damping terms and their height fade, the engine-out detection with its
// sideslip target and assist, and the yaw-law terms themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "ComputerFixture.h"
#include "TerrainOut.h"
#include "YawControl.h"

namespace fcctest {
namespace {

TEST_F(ComputerTest, RudderTravelIsLimitedByTheAirspeedWhateverThePedals) {
    // The limit holds at 29.2 up to 230 kt, then falls steeply at first, by 7.1 from 230 to 240 kt
    // but only by 6 from 300 to 365 kt, and is 0 from 380 kt on.
    struct Case {
        double casKt, limit;
    } cases[] = {{100.0, 29.2}, {230.0, 29.2}, {240.0, 22.1}, {300.0, 7.0}, {365.0, 1.0}, {380.0, 0.0}, {420.0, 0.0}};
    RunUntilOperative();
    for (const Case& c : cases) {
        Fly(c.casKt, 10000.0);
        // A pedal demand of 30 is beyond the largest limit, 29.2, so the yaw command checked below
        // comes out as the limit itself.
        Rig().SetSticks(0.0, 0.0, 30.0);
        Rig().Step();
        for (int k = 0; k < kComputerCount; ++k) {
            const ComputerRecord& r = Rig().Record(k);
            EXPECT_NEAR(r.rudderTravelLimit, c.limit, 1e-6) << c.casKt;
            EXPECT_TRUE(r.travelLimitValid[0] && r.travelLimitValid[1]);
            EXPECT_NEAR(Rig().Computer(k).GetYawCommand(), c.limit, 1e-6) << c.casKt;
        }
    }
    // Not operative: full travel reported, invalid.
    Rig().SetPower(kRecordPrim2, false, true);
    Rig().Step();
    // The last case, 420 kt, left the limit at 0, so 29.2 cannot be a value carried over from it.
    EXPECT_EQ(Rig().Record(kRecordPrim2).rudderTravelLimit, 29.2);
    EXPECT_FALSE(Rig().Record(kRecordPrim2).travelLimitValid[0]);
}

TEST_F(ComputerTest, WithTheSlatsOutTheTravelLimitGrowsAFixedStepPerStep) {
    Fly(300.0, 10000.0);
    RunUntilOperative();
    // The step count below only holds from this starting value, hence the ASSERT.
    ASSERT_NEAR(Rig().Record(kRecordPrim1).rudderTravelLimit, 7.0, 1e-6);
    SetFlaps(1, 0.0, 18.0);
    int steps = 0;
    // The cap of 1000 ends the loop if the limit never gets to full travel; the count check then
    // fails instead of the test hanging.
    while (Rig().Record(kRecordPrim1).rudderTravelLimit < 29.2 && steps < 1000) {
        Rig().Step();
        ++steps;
    }
    // From 7.0 to 29.2 is 22.2, so 111 steps mean about 0.2 per step.
    EXPECT_EQ(steps, 111);
    // One more step shows that the limit stops at full travel instead of growing on.
    Rig().Step();
    EXPECT_EQ(Rig().Record(kRecordPrim1).rudderTravelLimit, 29.2);
}

TEST_F(ComputerTest, EngineOutByTheDifferenceOfTheFanSpeeds) {
    // A difference of 16 counts whichever engine is slower, and 14 does not. The difference alone
    // does not decide: 30 against 10 is 20 apart and still no engine-out, while 41 against 20 is.
    struct Case {
        double n1, n2;
        bool engineOut;
    } cases[] = {{80.0, 64.0, true}, {64.0, 80.0, true}, {80.0, 66.0, false}, {30.0, 10.0, false}, {41.0, 20.0, true}};
    SetFlaps(2, 5.0, 18.0);
    Set<double>(43400, 2.0 / kDeg);  // sideslip behind bus signal 13
    RunUntilOperative();
    for (const Case& c : cases) {
        Set<double>(kEngine1N1, c.n1);
        Set<double>(kEngine2N1, c.n2);
        Rig().Step();
        EXPECT_EQ(Prim1().EngineOutDetected(), c.engineOut) << c.n1 << " " << c.n2;
        const ComputerRecord& r = Rig().Record(kRecordPrim1);
        EXPECT_TRUE(r.betaTargetOk);
        EXPECT_EQ(r.betaTargetEngineOut, c.engineOut);
        // The target is 0.015 of the 2 degrees of sideslip, 0.03. The second case expects the same
        // value as the first, so it must not build up from step to step.
        EXPECT_NEAR(r.betaTargetValue, c.engineOut ? 2.0 * 0.015 : 0.0, 1e-9);
    }
}

TEST_F(ComputerTest, AutopilotFadesTheDampingInAboveFortyFeet) {
    // The fade grows by 1 over 10 m from 40 ft: at 50 ft it is (15.24 - 12.192) / 10 = 0.3048, and
    // at 200 ft it is held at 1. Without the autopilot the height does not matter.
    struct Case {
        bool autopilot;
        double heightFt, fade;
    } cases[] = {{true, 50.0, 0.3048}, {true, 30.0, 0.0}, {true, 200.0, 1.0}, {false, 50.0, 1.0}};
    RunUntilOperative();
    for (const Case& c : cases) {
        Fly(150.0, c.heightFt, 0.0, 0.0);
        // The added 5 m makes up for the antenna offset that AdiruStandIn takes off, so the radio
        // altitude equals the height of the case.
        Set<double>(terrain_out::kHeightAboveTerrain, c.heightFt * kFoot + 5.0);
        Set<double>(42848, 5.0 / kDeg);  // yaw rate behind bus signal 26
        Set<std::uint8_t>(kAutopilot1Engaged, c.autopilot);
        Rig().Step();
        for (int k : {kRecordPrim1, kRecordSec1}) {
            YawBlock y;
            Rig().Computer(k).GetYawData(y);
            // With a zero yaw term the product below would match for whatever fade.
            ASSERT_NE(y.flightControlYaw, 0.0);
            EXPECT_NEAR(y.flightControlCommand, y.flightControlYaw * c.fade, 1e-8) << c.heightFt << " " << k;
        }
    }
}

TEST_F(ComputerTest, DampingByTheYawLawAndTheComputer) {
    // The limit of 4 needs flap configuration 1 together with direct law, or with alternate law in
    // ALT2. Flaps in configuration 3 or the ALT1 mode bring alternate law back to 15.
    struct Case {
        const char* name;
        int yawLaw;
        int systemMode;
        std::int32_t flapConfig;
        double limit;
    } cases[] = {
        {"normal", kLawNormal, kSystemNormal, 1, 15.0},
        {"alternate, clean", kLawAlternate, kSystemAlt2, 1, 4.0},
        {"alternate, flaps", kLawAlternate, kSystemAlt2, 3, 15.0},
        {"alternate in ALT1", kLawAlternate, kSystemAlt1, 1, 15.0},
        {"direct, clean", kLawDirect, kSystemDirect, 1, 4.0},
    };
    RunUntilOperative();
    Set<double>(42848, 40.0 / kDeg);  // 0.5 x 40 is beyond every limit
    for (const Case& c : cases) {
        SetFlaps(c.flapConfig, c.flapConfig == 1 ? 0.0 : 10.0, c.flapConfig == 1 ? 0.0 : 18.0);
        Rig().SetLaws(kLawNormal, kLawNormal, c.yawLaw);
        Rig().Out().systemMode = c.systemMode;
        Rig().Run(0.1);
        for (int k : {kRecordPrim1, kRecordSec2}) {
            YawBlock y;
            Rig().Computer(k).GetYawData(y);
            EXPECT_NEAR(y.yawDamping, c.limit, 1e-9) << c.name << " " << k;
            if (k == kRecordSec2) {
                EXPECT_EQ(y.turnCoordination, 0.0) << c.name;
            }
        }
    }
}

TEST(YawControlTerms, TheLawsTermsAndTheirLimits) {
    YawControl law;
    FccInputRecord in{};
    in.yawRate = 10.0;
    // Half the yaw rate, 0.5 x 10 = 5, is within the limit of 15; a limit of 0 leaves no damping.
    EXPECT_EQ(law.YawRateDampingTerm(15.0, in), 5.0);
    EXPECT_EQ(law.YawRateDampingTerm(0.0, in), 0.0);
    // On the ground: no radio altitude, no height.
    in.lateralAcceleration = 0.2;
    EXPECT_EQ(law.YawDamperTerm(kDt, 10.0, in), 0.0);
    in.radioAltitude = 40.0;
    // Radio altitude is the one input changed since the zero result above.
    EXPECT_NE(law.YawDamperTerm(kDt, 10.0, in), 0.0);
    AutopilotInputs ap{};
    ap.values[AutopilotInputs::kRudder] = 3.0;
    // The autopilot's rudder value is already 3 here, but engaged is still 0 and must block it.
    EXPECT_EQ(law.AutopilotRudderTerm(ap), 0.0);
    ap.engaged = 1;
    EXPECT_EQ(law.AutopilotRudderTerm(ap), 3.0);

    // The engine-out assist integrates within its authority and clears when disabled.
    TurnCoordinationInputs r{50.0, -0.01, 1.2, 29.0, 1.0, false, true};
    // So large a sideslip drives the integral to its bound within the ten calls; the exact 29.0
    // below shows that it is clamped there.
    in.inertialSignal13 = -1.0e4;
    for (int i = 0; i < 10; ++i) EXPECT_LE(std::fabs(law.TurnCoordinationTerm(r, in)), 29.0);
    EXPECT_EQ(law.GetTurnIntegral(), 29.0);
    r.inhibit = true;
    law.TurnCoordinationTerm(r, in);
    // Inhibiting is checked on the proportional part alone; the integral is expected to clear once
    // enable goes false.
    EXPECT_EQ(law.GetTurnProportional(), 0.0);
    r.enable = false;
    EXPECT_EQ(law.TurnCoordinationTerm(r, in), 0.0);
    EXPECT_EQ(law.GetTurnIntegral(), 0.0);
}

}  // namespace
}  // namespace fcctest

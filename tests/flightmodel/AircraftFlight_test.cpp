// The flight model flown as a whole: aerodynamics, equations of motion and
// trim, environment, flight controls, flaps and the pilot model together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AeroBlock.h"
#include "AeroOutputArea.h"
#include "AeroStall.h"
#include "FlightControlFields.h"
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "FlightRig.h"
#include "FuelSystemOut.h"
#include "SimManager.h"
#include "TerrainOut.h"

namespace {

using namespace GenericBlock;
using namespace flight_control_surfaces;
constexpr double kKnots = 0.5144456333854638;  // m/s
constexpr double kFeet = 0.3048;               // m
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kMidFuel = 50000.0;           // kg on the 122.7 t base: 172.7 t

class AircraftFlightTest : public AeroBlockTest {
protected:
    void SetUp() override {
        AeroBlockTest::SetUp();
        rig_ = new FlightRig(block_, kMidFuel);
    }
    void TearDown() override {
        delete rig_;
        AeroBlockTest::TearDown();
    }

    const AeroOutputArea& AeroOut() const { return *AreaAt<AeroOutputArea>(block_); }
    const FlightModelOutputArea& Out() const { return rig_->Out(); }

    // Repositions to the altitude and true airspeed and runs the trim to its
    // end; false when it does not end within five minutes.
    bool Trim(double altitude, double speed) {
        SimManager manager(block_);
        manager.RepositionInAir({45.7, 0.0, 90.0, altitude, kMidFuel, speed, 2.0, 0.0, 0.0, 0.0});
        for (int i = 0; i < 60 * 300 && Byte(kRepositionInProgress); ++i) rig_->Step();
        Set<std::int32_t>(kSimStateWord, 3);  // running
        return Byte(kRepositionInProgress) == 0;
    }
    // Trims, then finds the thrust that holds the speed at the trimmed
    // attitude and trims again with it.
    bool TrimWithThrust(double altitude, double speed) {
        rig_->SetThrust(0.0);
        for (int pass = 0; pass < 3; ++pass) {
            if (!Trim(altitude, speed)) return false;
            rig_->SetThrust(rig_->GetThrust() - Out().record.totalMass * Out().ax);
        }
        return Trim(altitude, speed);
    }

    FlightRig* rig_ = nullptr;
};

TEST_F(AircraftFlightTest, TrimsAt10000FtAnd250KtAndFliesHandsOff) {
    const double altitude = 10000.0 * kFeet, speed = 250.0 * kKnots;
    ASSERT_TRUE(TrimWithThrust(altitude, speed));
    EXPECT_EQ(rig_->TrimEndWord(), kEqmTrimComplete);
    EXPECT_EQ(rig_->Eqm().GetTrimPass(), 5);
    EXPECT_EQ(Byte(kRepositionMarker), 0);
    EXPECT_LT(std::fabs(rig_->TrimEndCm()), 0.001);
    // The stage applies one more stabiliser step after its test.
    EXPECT_LT(std::fabs(AeroOut().Cm), 0.001 + 0.001 * 0.6);
    const double stab = Out().stabiliserTrimDemand;
    EXPECT_GT(stab, -8.0);
    EXPECT_LT(stab, 5.0);
    // The stabiliser followed the demand, to within the step of the last call.
    EXPECT_NEAR(D(flight_control_surfaces::kStabiliserTrim), stab, 0.001 + 1e-9);
    EXPECT_NEAR(Out().altitude, altitude, 1.0);
    EXPECT_NEAR(Out().record.trueAirspeed, speed, 0.1);
    const double W = Out().record.totalMass * 9.8065;
    const double lift = AeroOut().lift + rig_->GetThrust() * std::sin(Out().alpha);
    std::printf("trim: pitch %.3f deg, stabiliser %.4f, CL %.4f, thrust %.0f N, Cm at its last test %.2e and "
                "after the trim %.2e, lift short of the weight by %.2f %%, %d extra lift and stabiliser rounds\n",
                Out().record.pitchDeg, stab, AeroOut().CL, rig_->GetThrust(), rig_->TrimEndCm(), AeroOut().Cm,
                100.0 * (W - lift) / W, rig_->Eqm().GetTrimRounds());
    // A vertical speed of 0.001 m/s after two half steps, the lift tolerance
    // of the last pass, is about 0.6 % of the weight.
    EXPECT_LT(std::fabs(W - lift) / W, 0.01);

    const double h0 = Out().altitude, v0 = Out().record.trueAirspeed;
    double dh = 0.0, dv = 0.0, maxPitchRate = 0.0, maxBank = 0.0;
    for (int i = 0; i < 60 * 60; ++i) {
        rig_->Step();
        dh = std::max(dh, std::fabs(Out().altitude - h0));
        dv = std::max(dv, std::fabs(Out().record.trueAirspeed - v0));
        maxPitchRate = std::max(maxPitchRate, std::fabs(Out().q));
        maxBank = std::max(maxBank, std::fabs(Out().record.rollDeg));
    }
    std::printf("hands-off 60 s: altitude excursion %.1f ft, speed excursion %.2f kt\n", dh / kFeet, dv / kKnots);
    RecordProperty("AltitudeExcursionFt", std::to_string(dh / kFeet));
    RecordProperty("SpeedExcursionKt", std::to_string(dv / kKnots));
    // What the lift tolerance leaves starts a slow, lightly damped phugoid of
    // about 20 ft and 1 kt; a trim that ended with the lift 2 % short of the
    // weight gave 120 ft and 5 kt.
    EXPECT_LT(dh, 50.0 * kFeet);
    EXPECT_LT(dv, 2.0 * kKnots);
    EXPECT_LT(maxPitchRate, 0.01);
    EXPECT_LT(maxBank, 0.1);
}

// Slow, heavy and with its flaps out, as an approach's or a go-around's
// situation is loaded: the stabiliser that balances the pitching moment lies
// beyond the -8 degrees at which the trim's search used to stop, short of
// the actuator's own -14, and the trim ends balanced, not on its iteration
// limits with the nose still going down.
TEST_F(AircraftFlightTest, TrimsSlowAndHeavyWithTheFlapsOutOnTheStabiliserItNeeds) {
    constexpr double kHeavyFuel = 80000.0;  // 202.7 t
    GenericBlock::AreaAt<FuelQuantityArea>(block_)->totalFuel = kHeavyFuel;
    for (int i = 0; i < 5; ++i) Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + i, i == 3);
    rig_->SetGearDown(true);
    SimManager manager(block_);
    manager.RepositionInAir({45.7, 0.0, 90.0, 1500.0 * kFeet, kHeavyFuel, 150.0 * kKnots, 5.0, 0.0, 0.0, 0.0});
    int steps = 0;
    for (; steps < 60 * 300 && Byte(kRepositionInProgress); ++steps) rig_->Step();
    ASSERT_EQ(Byte(kRepositionInProgress), 0) << "the trim did not end in five minutes";
    std::printf("trim: %.1f s, pitch %.2f deg, stabiliser %.3f, flaps %.1f, Cm at its last test %.2e\n", steps / 60.0,
                Out().record.pitchDeg, Out().stabiliserTrimDemand, D(kFlapLeftPosition), rig_->TrimEndCm());
    EXPECT_GT(D(kFlapLeftPosition), 20.0) << "flaps 3 while trimmed";
    EXPECT_LT(std::fabs(rig_->TrimEndCm()), 0.001);
    EXPECT_LT(Out().stabiliserTrimDemand, -8.0);
    EXPECT_GT(Out().stabiliserTrimDemand, -14.0);
}

// In direct law (the three PRIMs switched off): the normal law's angle-of-
// attack protection would keep it from stalling.
TEST_F(AircraftFlightTest, StallAtIdleWithTheStickHeldBackInDirectLaw) {
    ASSERT_TRUE(TrimWithThrust(10000.0 * kFeet, 200.0 * kKnots));
    for (std::size_t prim : {97264, 97275, 97276}) Set<std::uint8_t>(prim, 0);
    rig_->Run(1.0);
    ASSERT_EQ(Byte(44442), 1);  // pitch law DIRECT
    rig_->SetThrust(0.0);
    SetD(pilot_fields::kPitchDemand, 30.0);  // held back; the pilot model hands it to the controls
    double maxCL = 0.0, clAtStall = 0.0, minFactor = 1.0, lowestMargin = 1e9;
    bool stalled = false;
    for (int i = 0; i < 60 * 120; ++i) {
        rig_->Step();
        const double cl = AeroOut().CL;
        if (!stalled) maxCL = std::max(maxCL, cl);
        const double factor = rig_->Aero().GetStallFactor();
        minFactor = std::min(minFactor, factor);
        lowestMargin = std::min(lowestMargin, rig_->Aero().GetStall()->GetStallMargin());
        if (!stalled && factor < 1.0) {
            stalled = true;
            clAtStall = cl;
            std::printf("stall after %.1f s at %.1f kt CAS (stall speed %.1f kt), alpha %.1f deg, CL max %.3f\n",
                        rig_->Time(), D(aero_fields::kAirDataCalibratedAirspeed) / kKnots,
                        D(AeroOutputArea::kStallSpeed) / kKnots, Out().alpha * kRadToDeg, maxCL);
        }
        ASSERT_TRUE(std::isfinite(Out().altitude) && std::isfinite(cl));
        if (stalled && factor < 0.5) break;
    }
    ASSERT_TRUE(stalled) << "no stall within two minutes";
    EXPECT_LT(minFactor, 0.5);
    EXPECT_LT(lowestMargin, 0.0);
    EXPECT_LT(AeroOut().CL, maxCL);  // past the maximum
    EXPECT_LE(AeroOut().CL, clAtStall);
    EXPECT_LT(D(aero_fields::kAirDataCalibratedAirspeed), D(AeroOutputArea::kStallSpeed));
    EXPECT_EQ(Byte(kCrashFlag), 0);
}

TEST_F(AircraftFlightTest, PitchAndRollStepsMoveTheAircraftTheRightWay) {
    ASSERT_TRUE(TrimWithThrust(10000.0 * kFeet, 250.0 * kKnots));
    rig_->Run(12.0);  // the elevator fade-in after the trim
    const double pitch0 = Out().record.pitchDeg;
    SetD(pilot_fields::kPitchDemand, 10.0);
    double maxQ = 0.0;
    for (int i = 0; i < 3 * 60; ++i) {
        rig_->Step();
        maxQ = std::max(maxQ, std::fabs(Out().q));
    }
    EXPECT_GT(Out().q, 0.0);
    EXPECT_GT(Out().record.pitchDeg, pitch0 + 1.0);
    EXPECT_LT(maxQ * kRadToDeg, 10.0);
    SetD(pilot_fields::kPitchDemand, -10.0);
    for (int i = 0; i < 3 * 60; ++i) rig_->Step();
    EXPECT_LT(Out().q, 0.0);
    SetD(pilot_fields::kPitchDemand, 0.0);
    rig_->Run(10.0);

    const double bank0 = Out().record.rollDeg;
    SetD(pilot_fields::kRollDemand, 20.0);
    double maxP = 0.0;
    for (int i = 0; i < 2 * 60; ++i) {
        rig_->Step();
        maxP = std::max(maxP, std::fabs(Out().p));
    }
    EXPECT_GT(Out().p, 0.0);
    EXPECT_GT(Out().record.rollDeg, bank0 + 5.0);
    EXPECT_LT(maxP * kRadToDeg, 30.0);
    SetD(pilot_fields::kRollDemand, -20.0);
    for (int i = 0; i < 2 * 60; ++i) {
        rig_->Step();
        maxP = std::max(maxP, std::fabs(Out().p));
    }
    EXPECT_LT(Out().p, 0.0);
    EXPECT_LT(maxP * kRadToDeg, 30.0);
}

TEST_F(AircraftFlightTest, StandsOnItsGearAndTheParkingBrakeHoldsItAgainstThrust) {
    rig_->SetGearDown(true);
    Set<std::int32_t>(kSimStateWord, 3);
    Set<std::uint8_t>(landing_gear_fields::kParkBrake, 1);
    rig_->Run(10.0);
    ASSERT_TRUE(rig_->OnGround());
    const double start = rig_->Distance();
    double lowest = 1e9, highest = -1e9, maxPitch = 0.0;
    for (int i = 0; i < 60 * 30; ++i) {
        if (i == 60 * 10) rig_->SetThrust(60000.0);  // both engines near idle and more
        rig_->Step();
        lowest = std::min(lowest, D(terrain_out::kHeightAboveTerrain));
        highest = std::max(highest, D(terrain_out::kHeightAboveTerrain));
        maxPitch = std::max(maxPitch, std::fabs(Out().record.pitchDeg));
    }
    std::printf("standing: height above terrain %.3f to %.3f m, pitch within %.3f deg, moved %.3f m\n", lowest,
                highest, maxPitch, rig_->Distance() - start);
    EXPECT_GT(lowest, Z26_LndGear::kGearHeight - 0.5);
    EXPECT_LE(highest, Z26_LndGear::kGearHeight + 0.02);
    EXPECT_LT(maxPitch, 1.0);
    EXPECT_LT(rig_->Distance() - start, 0.5);

    // Released, the same thrust rolls it forward along its heading.
    Set<std::uint8_t>(landing_gear_fields::kParkBrake, 0);
    rig_->Run(20.0);
    EXPECT_GT(Out().record.groundSpeed, 3.0);
    EXPECT_GT(rig_->Distance() - start, 30.0);  // about 0.2 m/s2 after rolling friction
    EXPECT_NEAR(Out().record.headingDeg, 45.0, 1.0);
    EXPECT_TRUE(rig_->OnGround());
}

// As the program's Auto T/O starts it: on the runway through a ground
// reposition with the stabiliser at its take-off trim, through the real
// flight controls.
TEST_F(AircraftFlightTest, AutomaticTakeOff) {
    rig_->SetGearDown(true);
    rig_->ThrustFromLevers();
    Set<std::uint8_t>(flight_control_fields::kFlapLeverDetents + 1, 1);  // lever 1
    Set<std::int32_t>(kSimStateWord, 3);
    rig_->Run(5.0);
    SimManager manager(block_);
    manager.RepositionOnGround({D(flight_model_out::kLatitude), D(flight_model_out::kLongitude), Out().record.headingDeg, D(terrain_out::kTerrainAltitude) + 4.0,
                                kMidFuel, -4.8});
    for (int i = 0; i < 60 * 60 && Byte(kRepositionInProgress); ++i) rig_->Step();
    Set<std::int32_t>(kSimStateWord, 3);
    rig_->Run(15.0);  // flaps out, the aircraft settled on its gear
    ASSERT_TRUE(rig_->OnGround());
    ASSERT_NEAR(Out().record.groundSpeed, 0.0, 0.05);
    EXPECT_NEAR(D(kFlapLeftPosition), 8.0, 0.15);
    EXPECT_NEAR(D(kSlatLeftPosition), 16.0, 0.15);
    EXPECT_NEAR(D(flight_control_surfaces::kStabiliserTrim), -4.8, 1e-9);
    SetD(pilot_fields::kV1, 140.0 * kKnots);
    SetD(pilot_fields::kVR, 145.0 * kKnots);

    const double start = rig_->Time(), startDistance = rig_->Distance();
    rig_->Pilot().SetState(PilotModel::kStart);
    double liftOffTime = -1.0, liftOffDistance = 0.0, liftOffSpeed = 0.0, maxPitch = 0.0, rollStart = -1.0;
    double maxPitchRate = 0.0, minClimb = 1e9;
    std::int32_t lastState = -1;
    std::vector<std::int32_t> states;
    for (int i = 0; i < 60 * 150 && rig_->Pilot().GetState() != PilotModel::kIdle; ++i) {
        rig_->Step();
        const std::int32_t s = rig_->Pilot().GetState();
        if (s != lastState) states.push_back(lastState = s);
        if (s == PilotModel::kTakeoffRoll && rollStart < 0.0) rollStart = rig_->Time();
        if (liftOffTime < 0.0 && s >= PilotModel::kRotation && !rig_->OnGround()) {
            liftOffTime = rig_->Time();
            liftOffDistance = rig_->Distance() - startDistance;
            liftOffSpeed = Out().record.trueAirspeed;
        }
        maxPitch = std::max(maxPitch, Out().record.pitchDeg);
        if (s >= PilotModel::kRotation) maxPitchRate = std::max(maxPitchRate, Out().q * kRadToDeg);
        // From 3 s after lift-off, once the gear has left the runway for good.
        if (liftOffTime > 0.0 && rig_->Time() > liftOffTime + 3.0) minClimb = std::min(minClimb, -Out().record.velocityDown);
        if (s == PilotModel::kClimbOut && D(terrain_out::kHeightAboveTerrain) > 400.0) break;
    }
    ASSERT_GT(liftOffTime, 0.0) << "no lift-off";
    std::printf("take-off: thrust set at %.1f s, lift-off %.1f s after the thrust, %.0f m from brake release, "
                "at %.1f kt; rotation at %.2f deg/s at most, highest pitch %.1f deg, climbing at %.1f m/s at least\n",
                rollStart - start, liftOffTime - rollStart, liftOffDistance, liftOffSpeed / kKnots, maxPitchRate,
                maxPitch, minClimb);
    RecordProperty("RotationRate", std::to_string(maxPitchRate));
    RecordProperty("PeakPitch", std::to_string(maxPitch));
    RecordProperty("LiftOffTime", std::to_string(liftOffTime - rollStart));
    RecordProperty("LiftOffDistance", std::to_string(liftOffDistance));
    const std::vector<std::int32_t> expected = {PilotModel::kWaitForRun, PilotModel::kSpoolUp, PilotModel::kTakeoffRoll,
                                                PilotModel::kRotation, PilotModel::kClimbOut};
    EXPECT_EQ(states, expected);
    EXPECT_GT(liftOffSpeed, 140.0 * kKnots);
    EXPECT_GT(D(terrain_out::kHeightAboveTerrain), 400.0);
    EXPECT_LT(-Out().record.velocityDown, 30.0);
    EXPECT_GT(-Out().record.velocityDown, 2.0);  // climbing
    // A wide-body rotates at 2 to 3 deg/s to 15 to 18 degrees, clear of a tail strike.
    EXPECT_LT(maxPitchRate, 4.0);
    EXPECT_LT(maxPitch, 20.0);
    EXPECT_GT(maxPitch, 10.0);
    EXPECT_GT(minClimb, 1.0);  // the climb never stops
    EXPECT_LT(std::fabs(Out().record.rollDeg), 5.0);
    EXPECT_NEAR(Out().record.headingDeg, 45.0, 2.0);
}

}  // namespace

/*
 * Runs the aerodynamic model against a simulated data block: each test writes flight state and
 * control positions into the block, calls Iterate, and reads the results from the output area or
 * the model's getters. The model must be constructed before it is updated, and its construction
 * clears the main outputs. Several results depend on earlier updates, namely the pitching-moment
 * ramp and the wing area, so tests either settle the model first or count their updates exactly.
 * Numbers are checked where a formula is known, and signs or finiteness elsewhere.
 */
#include "FlightControlSurfaceArea.h"
#include "FlightModelOutputArea.h"
#include "TerrainOut.h"
#include "Z26_Aero.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AeroBlock.h"
#include "AeroOutputArea.h"
#include "AeroStall.h"
#include "StartupIdentSlot.h"
#include "Z26_AeroTables.h"

namespace {

using namespace aero_fields;
// One update is 1/30 s, so 45 updates make 1.5 s and 90 make the full 3 s of the pitching-moment
// ramp.
constexpr double kDt = 2.0 / 60.0;
constexpr double kDeg = 0.017453292519943295;

// Adds a standard flight condition to the block fixture; a test overrides single fields after
// SetFlight, since calling it later would overwrite them.
class Z26AeroTest : public AeroBlockTest {
protected:
    // Clean aircraft in steady flight at 3000 m and 150 m/s.
    void SetFlight(double alphaDeg = 3.0, double v = 150.0) {
        SetAirData(3000.0, v);
        // Incidence is held in two fields, both in radians, and they have to agree for a steady
        // condition.
        SetD(kRecordAlpha, alphaDeg * kDeg);
        SetD(kAlpha, alphaDeg * kDeg);
        SetD(flight_model_out::kTotalMass, 170000.0);
        SetD(flight_model_out::kAltitude, 3000.0);
        SetD(terrain_out::kHeightAboveTerrain, 3000.0);
    }
    // The reference points into the live block, so its values change with the next update. Tests
    // that need a before-and-after comparison copy the area by value.
    const AeroOutputArea& Out() const { return *GenericBlock::AreaAt<AeroOutputArea>(block_); }
    // Runs past the pitching-moment ramp of the first updates.
    void Settle(Z26_Aero& aero) {
        // 100 updates are 3.33 s, just more than the 3 s ramp.
        for (int i = 0; i < 100; ++i) aero.Iterate(kDt);
    }
};

TEST_F(Z26AeroTest, ConstructionClearsTheOutputsAndAnnouncesTheModel) {
    // The twelve doubles from 42448 to 42536 are filled with a non-zero value first, so that zeros
    // afterwards prove the constructor wrote them.
    for (std::size_t o = 42448; o <= 42536; o += 8) SetD(o, 7.0);
    SetD(42552, 7.0);
    Z26_Aero aero(block_);
    for (std::size_t o = 42448; o <= 42536; o += 8) EXPECT_EQ(D(o), 0.0) << o;
    EXPECT_EQ(D(42552), 7.0);  // the tail terms are only written by an update
    EXPECT_EQ(D(kDragGain), 1.0);
    const StartupIdentSlot* slot = StartupIdentSlot::At(block_, 3);
    EXPECT_STREQ(slot->modelName, "Z26_Aero");
    EXPECT_STREQ(slot->version, "Version 1.0");
    EXPECT_STREQ(slot->messageText, "Statically stable model");
    EXPECT_DOUBLE_EQ(aero.GetWingArea(), 361.6);
}

TEST_F(Z26AeroTest, WithoutABlockNothingIsSetUp) {
    Z26_Aero aero(nullptr);
    EXPECT_EQ(aero.GetStall(), nullptr);
    EXPECT_EQ(aero.GetStallFactor(), 0.0);
    aero.Iterate(kDt);  // refused without a block
}

TEST_F(Z26AeroTest, PublishesForcesMomentsAndCoefficients) {
    SetFlight();
    Z26_Aero aero(block_);
    Settle(aero);
    const AeroOutputArea& o = Out();
    // The reference area is read from the model rather than written as 361.6, because it grows
    // with the flaps.
    const double qS = aero.GetDynamicPressure() * aero.GetReferenceArea();
    EXPECT_NEAR(aero.GetDynamicPressure(), 0.5 * D(kAirDataDensity) * 150.0 * 150.0, 1e-6);
    EXPECT_GT(o.CL, 0.3);
    EXPECT_GT(o.CD, 0.0);
    EXPECT_DOUBLE_EQ(o.lift, o.CL * qS);
    EXPECT_DOUBLE_EQ(o.drag, o.CD * qS);
    // Pitch and yaw are made dimensional with the length 6.03, roll with 60.3; mixing them up
    // would be a tenfold error.
    EXPECT_DOUBLE_EQ(o.pitchingMoment, o.Cm * qS * 6.03);
    EXPECT_DOUBLE_EQ(o.rollingMoment, o.Cl * qS * 60.3);
    EXPECT_DOUBLE_EQ(o.yawingMoment, o.Cn * qS * 6.03);
    EXPECT_DOUBLE_EQ(o.tailLiftTerm, aero.GetClTail() * 35.0 * std::cos(3.0 * kDeg) / 6.03);
    EXPECT_DOUBLE_EQ(D(kBreakdownCL), o.CL);
    EXPECT_DOUBLE_EQ(D(kBreakdownClw), aero.GetClw());
    EXPECT_DOUBLE_EQ(D(kBreakdownClTail), aero.GetClTail());
    EXPECT_DOUBLE_EQ(D(kCmTotal), o.Cm);  // the ramp has run out
    // Total lift is the plain sum of the three parts, so a part added to the model must be added
    // here as well.
    EXPECT_DOUBLE_EQ(o.CL, aero.GetClw() + aero.GetClf() + aero.GetClTail());
    EXPECT_GT(D(AeroOutputArea::kStallSpeed), 30.0);
}

// The signs the equations of motion rely on: a statically stable aircraft
// whose controls move it the way the crew expects.
TEST_F(Z26AeroTest, StabilityAndControlSigns) {
    SetFlight();
    Z26_Aero aero(block_);
    Settle(aero);
    // A copy, not a reference: the later updates overwrite the live area.
    const AeroOutputArea base = Out();
    // Moves one field, settles, takes the difference from the base state, then restores the field
    // and settles again. Without the second settling, the next measurement would start from a
    // disturbed model.
    auto change = [&](std::size_t field, double value, double AeroOutputArea::*coefficient) {
        const double old = D(field);
        SetD(field, value);
        Settle(aero);
        const double delta = Out().*coefficient - base.*coefficient;
        SetD(field, old);
        Settle(aero);
        return delta;
    };
    // The helper changes a single field, so for the lift check the second incidence field is moved
    // by hand and put back afterwards. The pitch stiffness check then moves the record's incidence
    // alone.
    SetD(kAlpha, 5.0 * kDeg);
    EXPECT_GT(change(kRecordAlpha, 5.0 * kDeg, &AeroOutputArea::CL), 0.0);
    SetD(kAlpha, 3.0 * kDeg);
    EXPECT_LT(change(kRecordAlpha, 5.0 * kDeg, &AeroOutputArea::Cm), 0.0);       // pitch stiffness
    EXPECT_GT(change(kElevatorPosition, -2.0, &AeroOutputArea::Cm), 0.0);        // elevator up: nose up
    EXPECT_LT(change(flight_control_surfaces::kStabiliserTrim, 1.0, &AeroOutputArea::Cm), 0.0);           // leading edge up: nose down
    EXPECT_LT(change(kPitchRate, 0.05, &AeroOutputArea::Cm), 0.0);               // pitch damping
    EXPECT_LT(change(kAileronPosition, 5.0, &AeroOutputArea::Cl), 0.0);          // aileron: roll left
    EXPECT_LT(change(kRollRate, 0.1, &AeroOutputArea::Cl), 0.0);                 // roll damping
    EXPECT_LT(change(kRoll, 20.0 * kDeg, &AeroOutputArea::Cl), 0.0);             // back to wings level
    EXPECT_GT(change(kRecordBeta, 2.0 * kDeg, &AeroOutputArea::Cn), 0.0);        // weathercock
    EXPECT_LT(change(kRecordBeta, 2.0 * kDeg, &AeroOutputArea::CY), 0.0);
    EXPECT_LT(change(kRudderPosition, 5.0, &AeroOutputArea::Cn), 0.0);
    EXPECT_LT(change(kYawRate, 0.05, &AeroOutputArea::Cn), 0.0);                 // yaw damping
}

TEST_F(Z26AeroTest, BankTermStopsGrowingBeyond33Degrees) {
    SetFlight();
    // Replaces the 150 m/s set just before. With the rate terms out of the way, the slot read
    // below holds only the bank term.
    SetAirData(3000.0, 15.0);  // below 20 m/s: no non-dimensional rate terms
    Z26_Aero aero(block_);
    const double mach = D(kAirDataMach);
    // Each row pairs the bank flown with the bank the term must use. The limit works on both
    // sides: 60 counts as 33 and -120 as -33, with the sign kept.
    struct Case {
        double bankDeg;
        double termBankDeg;
    } cases[] = {{10.0, 10.0}, {-20.0, -20.0}, {33.0, 33.0}, {60.0, 33.0}, {-120.0, -33.0}, {180.0, 33.0}};
    for (const Case& c : cases) {
        SetD(kRoll, c.bankDeg * kDeg);
        aero.Iterate(kDt);
        // The bank term shares the roll-rate slot. At 60 degrees it is -0.02 * 0.576 * (1 - Mach),
        // about -0.0115 * (1 - Mach), so it rolls against the bank and fades as Mach nears 1.
        EXPECT_NEAR(aero.GetRollTerms()[Z26_Aero::kRollRateTerm], -0.02 * c.termBankDeg * kDeg * (1.0 - mach), 1e-12)
            << c.bankDeg;
    }
}

TEST_F(Z26AeroTest, SlowFlightLeavesOnlyTheDimensionalRateTerms) {
    // 15 m/s is under the 20 m/s limit below which the non-dimensional rate terms are dropped;
    // both rates are non-zero, so the zeros expected below come from that limit.
    SetFlight(3.0, 15.0);
    SetD(kRollRate, 0.2);
    SetD(kYawRate, 0.1);
    Z26_Aero aero(block_);
    aero.Iterate(kDt);
    EXPECT_EQ(aero.GetSideForceTerms()[Z26_Aero::kYawRateTerm], 0.0);
    EXPECT_EQ(aero.GetYawTerms()[Z26_Aero::kRollRateTerm], 0.0);
    EXPECT_EQ(aero.GetYawTerms()[Z26_Aero::kYawRateTerm], 0.0);
    EXPECT_EQ(aero.GetRollTerms()[Z26_Aero::kYawRateTerm], 0.0);
    EXPECT_GT(aero.GetRollTerms()[Z26_Aero::kRollRateTerm], 0.0);  // CLPDOT x p alone
}

TEST_F(Z26AeroTest, AtRestEverythingIsZero) {
    SetFlight(0.0, 0.0);
    Z26_Aero aero(block_);
    // Settling first runs out the ramp, so a zero Cm cannot be the ramp's doing; the unramped
    // total is checked too.
    Settle(aero);
    const AeroOutputArea& o = Out();
    for (double f : {o.lift, o.drag, o.sideForce, o.pitchingMoment, o.rollingMoment, o.yawingMoment}) EXPECT_EQ(f, 0.0);
    EXPECT_EQ(o.Cm, 0.0);
    EXPECT_EQ(D(kCmTotal), 0.0);
}

TEST_F(Z26AeroTest, PitchingMomentRampsInAfterStartAndReposition) {
    SetFlight();
    Z26_Aero aero(block_);
    aero.Iterate(kDt);
    // The block's total is unramped while the output is scaled by elapsed time over 3 s: after one
    // update the factor is (1/30) / 3 = 1/90.
    EXPECT_NEAR(Out().Cm, D(kCmTotal) * kDt / 3.0, 1e-12);
    // Counting starts at 1 because one update has already run; 45 in total give 1.5 s and a factor
    // of one half.
    for (int i = 1; i < 45; ++i) aero.Iterate(kDt);  // 1.5 s
    EXPECT_NEAR(Out().Cm, D(kCmTotal) * 0.5, 1e-9);
    Settle(aero);
    EXPECT_DOUBLE_EQ(Out().Cm, D(kCmTotal));

    // During a reposition without a trim: forces but no moments.
    Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 1);
    // Lift is still computed in this state, so only the moments are held at zero.
    aero.Iterate(kDt);
    EXPECT_GT(Out().lift, 0.0);
    EXPECT_EQ(Out().Cm, 0.0);
    EXPECT_EQ(Out().pitchingMoment, 0.0);
    EXPECT_EQ(Out().rollingMoment, 0.0);
    EXPECT_EQ(Out().Cn, 0.0);
    // While the trim runs the moments are there.
    Set<std::uint8_t>(GenericBlock::kRepositionMarker, 1);
    aero.Iterate(kDt);
    EXPECT_NE(Out().Cm, 0.0);
    // The reposition ends: the ramp starts again.
    Set<std::uint8_t>(GenericBlock::kRepositionInProgress, 0);
    Set<std::uint8_t>(GenericBlock::kRepositionMarker, 0);
    aero.Iterate(kDt);
    // The clock restarts with the first update after the reposition, which already counts its own
    // time step.
    EXPECT_NEAR(aero.GetTimeSinceReposition(), kDt, 1e-12);
    EXPECT_NEAR(Out().Cm, D(kCmTotal) * kDt / 3.0, 1e-12);
}

TEST_F(Z26AeroTest, TotalFreezeWritesNothing) {
    SetFlight();
    Z26_Aero aero(block_);
    Settle(aero);
    const AeroOutputArea before = Out();
    Set<std::uint8_t>(GenericBlock::kTotalFreeze, 1);
    // The air data and the stall speed are changed after the snapshot, so an update that ignored
    // the freeze would show up in the comparison or overwrite the -5.
    SetAirData(3000.0, 200.0);
    SetD(AeroOutputArea::kStallSpeed, -5.0);
    aero.Iterate(kDt);
    EXPECT_EQ(std::memcmp(&before, &Out(), sizeof before), 0);
    EXPECT_EQ(D(AeroOutputArea::kStallSpeed), -5.0);
}

TEST_F(Z26AeroTest, SpoilersGearAndFlapsAsInputs) {
    SetFlight();
    Z26_Aero aero(block_);
    // With both sides out, the speed brake is their mean: 0.2 and 0.3 give 0.25. With one side in,
    // it is zero. Unequal sides give a roll spoiler of 1.2 times the larger, so 0.3 gives 0.36,
    // and the side is -1 for left and 1 for right.
    struct Case {
        double left, right;
        double speedBrake, rollSpoiler, side;
    } cases[] = {{5.0, 5.0, 5.0, 0.0, 0.0}, {5.0, 0.0, 0.0, 6.0, -1.0}, {0.2, 0.3, 0.25, 0.36, 1.0},
                 {0.0, 4.0, 0.0, 4.8, 1.0}};
    for (const Case& c : cases) {
        SetD(kSpoilerLeftPosition, c.left);
        SetD(kSpoilerRightPosition, c.right);
        aero.Iterate(kDt);
        EXPECT_NEAR(aero.GetInputs().speedBrake, c.speedBrake, 1e-12) << c.left << " " << c.right;
        EXPECT_NEAR(aero.GetInputs().rollSpoiler, c.rollSpoiler, 1e-12);
        // The side is compared only when there is a roll spoiler; with equal panels no side is
        // required.
        if (c.rollSpoiler != 0.0) {
            EXPECT_EQ(aero.GetInputs().spoilerSide, c.side);
        }
    }
    SetD(kGearLeg1, 1.0);
    SetD(kGearLeg2, 0.0);
    aero.Iterate(kDt);
    // The gear position is the mean of the two legs, so one down and one up reads 0.5.
    EXPECT_DOUBLE_EQ(aero.GetInputs().gearPosition, 0.5);

    // The wing area follows the flap angle of the update before.
    SetD(kFlapLeftPosition, 30.0);
    SetD(kFlapRightPosition, 30.0);
    aero.Iterate(kDt);
    EXPECT_DOUBLE_EQ(aero.GetWingArea(), 361.6);
    aero.Iterate(kDt);
    // The second update sees flap 30 from the first: 361.6 + 80.0 = 441.6, where 80.0 is the
    // table's flap area.
    EXPECT_DOUBLE_EQ(aero.GetWingArea(), 441.6);
    EXPECT_DOUBLE_EQ(aero.GetReferenceArea(), 441.6);
}

TEST_F(Z26AeroTest, DeepStallRemovesWingLiftAndItsInducedDrag) {
    SetFlight(12.0, 150.0);
    SetD(terrain_out::kHeightAboveTerrain, 1000.0);
    Z26_Aero aero(block_);
    Settle(aero);
    const double flyingCL = Out().CL;
    // Far below the stall speed.
    SetD(kAirDataCalibratedAirspeed, 10.0);
    aero.Iterate(kDt);
    EXPECT_EQ(aero.GetStallFactor(), 0.0);
    EXPECT_EQ(aero.GetClw(), 0.0);
    // With no wing lift the induced part vanishes, leaving the incidence and flap drag plus the
    // Mach-dependent base drag.
    EXPECT_DOUBLE_EQ(aero.GetCdWing(), z26aero::CDDS(12.0, 0.0) + z26aero::CD0(D(kAirDataMach)));
    // Stall acts on the wing part alone; the other two lift parts must survive it.
    EXPECT_NE(aero.GetClf(), 0.0);
    EXPECT_NE(aero.GetClTail(), 0.0);
    EXPECT_LT(Out().CL, 0.5 * flyingCL);
    // Close to the ground the wing keeps its lift whatever the speed.
    SetD(terrain_out::kHeightAboveTerrain, 4.0);
    // The airspeed is still 10 m/s here, so the restored factor is due to the height alone.
    aero.Iterate(kDt);
    EXPECT_EQ(aero.GetStallFactor(), 1.0);
    EXPECT_GT(aero.GetClw(), 1.0);
}

TEST_F(Z26AeroTest, BadInputGivesFiniteForces) {
    // One model serves all the cases, so a non-finite value kept in its state by one case would
    // also spoil those after it.
    Z26_Aero aero(block_);
    struct Case {
        const char* what;
        double alphaDeg, density, v, q;
    } cases[] = {{"alpha 90", 90.0, 0.9, 150.0, 10000.0},
                 {"alpha -90", -90.0, 0.9, 150.0, 10000.0},
                 {"negative dynamic pressure", 5.0, -0.9, 150.0, -10000.0},
                 {"no number", std::nan(""), std::nan(""), std::nan(""), std::nan("")},
                 {"infinite speed", 5.0, 0.9, INFINITY, INFINITY},
                 {"negative speed", 5.0, 0.9, -1e-10, 0.0}};
    for (const Case& c : cases) {
        SetFlight();
        // The bad values go in after SetFlight, which would otherwise overwrite them with the
        // standard condition.
        SetD(kRecordAlpha, c.alphaDeg * kDeg);
        SetD(kAirDataDensity, c.density);
        SetD(kAirDataTrueAirspeed, c.v);
        SetD(kAirDataDynamicPressure, c.q);
        SetD(kPitchRate, 0.3);
        SetD(kRollRate, std::nan(""));
        SetD(kElevatorPosition, 1e6);
        // More than one update is run because a result of one can feed the next, as the flap angle
        // does for the wing area.
        for (int i = 0; i < 3; ++i) aero.Iterate(kDt);
        const AeroOutputArea& o = Out();
        for (double f : {o.lift, o.drag, o.sideForce, o.pitchingMoment, o.rollingMoment, o.yawingMoment, o.CL, o.CD,
                         o.CY, o.Cm, o.Cn, o.Cl})
            EXPECT_TRUE(std::isfinite(f)) << c.what;
    }
}

TEST_F(Z26AeroTest, DebugPagesWrapAndShowTheModel) {
    SetFlight();
    Z26_Aero aero(block_);
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 3);
    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 7);
    aero.Iterate(kDt);
    // A number past the end goes to the first page, not round by remainder: with pages 0 to 5, 7
    // becomes 0 and not 1. Below zero it goes to the last, so -1 becomes 5.
    EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage), 0);
    EXPECT_EQ(Line(0), "    AERO MODEL  ");
    char expected[32];
    std::snprintf(expected, sizeof expected, "CL...%+7.4f", Out().CL);
    EXPECT_EQ(Line(2), expected);
    EXPECT_EQ(Line(9).substr(0, 10), "Stall % ..");

    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, -1);
    aero.Iterate(kDt);
    EXPECT_EQ(GetField<std::int16_t>(block_, GenericBlock::kDebugSelectedSubPage), 5);
    EXPECT_EQ(Line(1).substr(0, 11), "BETA DEG...");
    // The first page had its title here, so the empty line shows that old text does not linger
    // after a page change.
    EXPECT_EQ(Line(0), "");

    Set<std::int16_t>(GenericBlock::kDebugSelectedSubPage, 3);
    aero.Iterate(kDt);
    EXPECT_EQ(Line(1), "AERO Rolling Mmnt...Cl");
    EXPECT_EQ(Line(13).substr(0, 14), "DUE TO BETA...");

    // Another model's page: the lines are left alone.
    Set<std::int16_t>(GenericBlock::kDebugSelectedPage, 4);
    aero.Iterate(kDt);
    EXPECT_EQ(Line(1), "AERO Rolling Mmnt...Cl");
}

}  // namespace

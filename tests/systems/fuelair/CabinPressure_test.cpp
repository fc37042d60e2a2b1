// The cabin pressure controller: its indications, schedule and limits,
// valves, modes and the alternation of the two controllers; and the cabin
// pressure through a whole flight profile in the pneumatic model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PneumaticRig.h"

namespace {
constexpr double kFeet = 0.3048;
constexpr double kPsi = 6894.651832258482;
constexpr double kFeetPerMinute = 0.3048 / 60.0;
constexpr double kLimitRate = 4.064049418840932;  // m/s, the limits' 800 ft/min

class CabinPressureTest : public PneumaticRig {
protected:
    void SetUp() override {
        PneumaticRig::SetUp();
        model_.reset();  // the controller alone
        controller_.Initialise(block_);
    }
    PneumaticArea& Area() { return *GenericBlock::AreaAt<PneumaticArea>(block_); }
    // One controller step with the cabin values in the output area as the model writes them.
    void Control(double cabinAltitude, double dp, double vs) {
        Area().cabinAltitude = cabinAltitude;
        Area().differentialPressure = dp;
        Area().cabinVerticalSpeed = vs;
        controller_.Iterate({dp, cabinAltitude, vs, kStep, true, false});
    }
    CabinPressureController controller_;
};
}  // namespace

TEST_F(CabinPressureTest, CabinAltitudeStatusLatchesAdvisoryAndShowsTheWarningAbove9550Ft) {
    struct Case {
        double feet;
        std::int32_t status;
    } cases[] = {{8000.0, 1}, {9000.0, 8}, {9600.0, 3}, {8700.0, 8}, {8500.0, 1}, {8700.0, 1}};
    for (const Case& c : cases) {
        Control(c.feet * kFeet, 0.0, 0.0);
        EXPECT_EQ(Area().display.cabinAltitudeStatus, c.status) << c.feet;
        EXPECT_FLOAT_EQ(Area().display.cabinAltitude, static_cast<float>(c.feet * kFeet));
    }
    struct Dp {
        double psi;
        std::uint32_t phase;
        std::int32_t status;
    } dps[] = {{1.6, 6, 1}, {1.6, 7, 8}, {1.2, 6, 8}, {1.0, 6, 1}, {8.9, 6, 5}, {-0.5, 6, 5}};
    for (const Dp& d : dps) {
        Set<std::uint32_t>(fms_system_fields::kEcamFlightPhase, d.phase);
        Control(0.0, d.psi * kPsi, 0.0);
        EXPECT_EQ(Area().display.differentialPressureStatus, d.status) << d.psi << " " << d.phase;
    }
    struct Vs {
        double feetPerMinute;
        std::int32_t status;
    } rates[] = {{1700.0, 1}, {1800.01, 8}, {1700.0, 8}, {1500.0, 1}, {-1900.0, 5}, {1900.0, 5}};
    for (const Vs& v : rates) {
        Control(0.0, 0.0, v.feetPerMinute * kFeetPerMinute);
        EXPECT_EQ(Area().display.verticalSpeedStatus, v.status) << v.feetPerMinute;
    }
    // A failed controller makes every indication unavailable.
    Malfunction(42, true);
    Control(9600.0 * kFeet, 0.0, 0.0);
    EXPECT_EQ(Area().display.cabinAltitudeStatus, 4);
    EXPECT_EQ(Area().display.differentialPressureStatus, 4);
    EXPECT_EQ(Area().display.verticalSpeedStatus, 4);
}

TEST_F(CabinPressureTest, TheScheduleFollowsTheClimbLevelsOffAndTheLimitsOverrideIt) {
    OnGround(false);
    double h = 3000.0;
    // Climbing at 2,000 ft/min: after 25 s the target is 0.2 of it.
    auto climb = [&](double dp) {
        h += 10.16 * kStep;
        Altitude(h);
        Control(500.0, dp, 0.0);
    };
    for (int i = 0; i < 15 * 24; ++i) climb(30000.0);
    EXPECT_EQ(controller_.GetPhase(), CabinPressureController::kLevel);
    EXPECT_EQ(Area().targetCabinRate, 0.0);
    for (int i = 0; i < 15 * 2; ++i) climb(30000.0);
    EXPECT_EQ(controller_.GetPhase(), CabinPressureController::kClimb);
    EXPECT_NEAR(Area().targetCabinRate, 0.2 * 10.16, 1e-6);
    // 8.9 psi: +800 ft/min until below 8.41 psi.
    climb(8.9 * kPsi);
    EXPECT_DOUBLE_EQ(Area().targetCabinRate, kLimitRate);
    climb(8.5 * kPsi);
    EXPECT_DOUBLE_EQ(Area().targetCabinRate, kLimitRate);
    climb(8.4 * kPsi);
    EXPECT_NEAR(Area().targetCabinRate, 0.2 * 10.16, 1e-6);
    // Level for 25 s: the target back to 0.
    for (int i = 0; i < 15 * 26; ++i) Control(500.0, 30000.0, 0.0);
    EXPECT_EQ(controller_.GetPhase(), CabinPressureController::kLevel);
    EXPECT_EQ(Area().targetCabinRate, 0.0);
    // The cabin above 9,550 ft: down at 800 ft/min until below 9,072 ft.
    Control(9600.0 * kFeet, 30000.0, 0.0);
    EXPECT_DOUBLE_EQ(Area().targetCabinRate, -kLimitRate);
    Control(9100.0 * kFeet, 30000.0, 0.0);
    EXPECT_DOUBLE_EQ(Area().targetCabinRate, -kLimitRate);
    Control(9000.0 * kFeet, 30000.0, 0.0);
    EXPECT_EQ(Area().targetCabinRate, 0.0);
}

TEST_F(CabinPressureTest, OnTheGroundTheValvesOpenInTwoHundredSecondsAndTheControllersAlternateOnce) {
    EXPECT_TRUE(controller_.IsController1Selected());
    int steps = 0;
    while (controller_.GetOutflowValve1() < 1.0 && steps < 15 * 300) {
        Control(0.0, 0.0, 0.0);
        controller_.GetState();
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 200.0, kStep + 1e-9);
    EXPECT_DOUBLE_EQ(controller_.GetOutflowValve2(), 1.0);
    EXPECT_FALSE(controller_.IsController1Selected());  // swapped after 180 s on the ground
    for (int i = 0; i < 15 * 600; ++i) {
        Control(0.0, 0.0, 0.0);
        controller_.GetState();
    }
    EXPECT_FALSE(controller_.IsController1Selected());  // once, not again in the same stay
    EXPECT_EQ(controller_.GetState(), 2u);
    // Controller 2 failing hands the control back.
    Malfunction(42, true);
    Control(0.0, 0.0, 0.0);
    controller_.GetState();
    Control(0.0, 0.0, 0.0);
    EXPECT_EQ(controller_.GetState(), 1u);
}

TEST_F(CabinPressureTest, ManualModeMovesTheSelectedValvesAndDitchingShutsThem) {
    OnGround(false);
    Panel().modeSelect = 1;
    Panel().rateUp = 1;
    for (int i = 0; i < 15 * 20; ++i) Control(0.0, 0.0, 0.0);
    EXPECT_EQ(controller_.GetState(), 0u);
    EXPECT_NEAR(controller_.GetOutflowValve1(), 0.1, 1e-9);  // 0.005 a second
    EXPECT_NEAR(controller_.GetOutflowValve2(), 0.1, 1e-9);
    EXPECT_EQ(Light(fuelair_inputs::kModeSelButton, 1), 1);  // MAN
    Panel().outflowValve1 = 1;  // valve 1 held
    for (int i = 0; i < 15 * 20; ++i) Control(0.0, 0.0, 0.0);
    EXPECT_NEAR(controller_.GetOutflowValve1(), 0.1, 1e-9);
    EXPECT_NEAR(controller_.GetOutflowValve2(), 0.2, 1e-9);
    Panel().rateUp = 0;
    Panel().rateDown = 1;
    Panel().outflowValve1 = 0;
    for (int i = 0; i < 15 * 10; ++i) Control(0.0, 0.0, 0.0);
    EXPECT_NEAR(controller_.GetOutflowValve1(), 0.05, 1e-9);
    Panel().rateDown = 0;
    for (int i = 0; i < 15; ++i) controller_.Iterate({0.0, 0.0, 0.0, kStep, true, true});
    EXPECT_NEAR(controller_.GetOutflowValve2(), 0.15 - 0.1, 1e-9);
}

// Climb at 2,000 ft/min to FL350, cruise, descend at 2,000 and then 800 ft/min
// to a destination at 100 m: the cabin follows the schedule, its altitude never warns.
class CabinProfileTest : public PneumaticRig {};

TEST_F(CabinProfileTest, TheCabinFollowsTheScheduleThroughAFlight) {
    PneumaticRig& rig = *this;
    const double climb = 2000.0 * kFeetPerMinute, slow = 800.0 * kFeetPerMinute;
    Set<float>(fms_system_fields::kDestinationElevation, 100.0f);
    rig.Engines(80.0, true);
    rig.Run(120.0);  // on the ground, packs on
    rig.OnGround(false);
    double h = 100.0, t = 0.0, rate = 0.0, levelSince = 0.0;
    double peakAltitude = 0.0, peakDp = 0.0, peakVs = 0.0, worstTarget = 0.0;
    int warnings = 0, climbing = 0, descending = 0, level = 0;
    enum { kClimb, kCruise, kDescent, kApproach, kDone } leg = kClimb;
    double cruiseEnd = 0.0;
    while (leg != kDone && t < 4.0 * 3600.0) {
        switch (leg) {
            case kClimb: rate = climb; if (h >= 35000.0 * kFeet) { leg = kCruise; cruiseEnd = t + 1800.0; } break;
            case kCruise: rate = 0.0; if (t >= cruiseEnd) leg = kDescent; break;
            case kDescent: rate = -climb; if (h <= 10000.0 * kFeet) leg = kApproach; break;
            case kApproach: rate = -slow; if (h <= 100.0) leg = kDone; break;
            case kDone: break;
        }
        const double previous = h;
        h = std::max(100.0, h + rate * PneumaticRig::kStep);
        rig.Altitude(h, rate);
        rig.Step();
        t += PneumaticRig::kStep;
        const PneumaticArea& a = rig.Out();
        peakAltitude = std::max(peakAltitude, a.cabinAltitude);
        peakDp = std::max(peakDp, a.differentialPressure);
        peakVs = std::max(peakVs, std::fabs(a.cabinVerticalSpeed));
        if (a.display.cabinAltitudeStatus == 3) ++warnings;
        // The schedule, unless a limit holds.
        const double vs = (h - previous) / PneumaticRig::kStep;
        levelSince = std::fabs(vs) <= 1.0 ? levelSince + PneumaticRig::kStep : 0.0;
        const CabinPressureController& c = rig.model_->GetController();
        double expected = 0.0;
        if (c.GetPhase() == CabinPressureController::kClimb) {
            expected = std::min(0.2 * vs, 10.160123547102332);
            ++climbing;
        } else if (c.GetPhase() == CabinPressureController::kDescent) {
            const double d = h / 6.0;
            expected = d > 10.0 ? std::clamp(-(a.cabinAltitude - a.landingElevation) / d, -10.16, 0.0) : 0.0;
            ++descending;
        } else {
            ++level;
            if (levelSince > 25.0 + PneumaticRig::kStep) {
                EXPECT_EQ(a.targetCabinRate, 0.0) << t;
            }
        }
        // The cabin altitude of the step before is the controller's input.
        if (a.differentialPressure < 57966.0 && a.cabinAltitude < 2700.0)
            worstTarget = std::max(worstTarget, std::fabs(a.targetCabinRate - expected));
    }
    std::printf("profile: peak cabin altitude %.0f ft, differential pressure %.2f psi, cabin vertical speed %.0f "
                "ft/min; %.0f min flown, steps climbing %d, descending %d, level %d\n",
                peakAltitude / kFeet, peakDp / kPsi, peakVs / kFeetPerMinute, t / 60.0, climbing, descending, level);
    EXPECT_EQ(warnings, 0);
    EXPECT_LT(worstTarget, 1e-6);
    EXPECT_GT(climbing, 0);
    EXPECT_GT(descending, 0);
    EXPECT_LT(peakAltitude, 2910.84);
    EXPECT_LT(peakDp, 61017.67 + 1000.0);
    EXPECT_NEAR(rig.Out().landingElevation, 100.1, 1e-6);
}

// On the ground with the packs running the cabin stands at the outside
// pressure: from the model's first step at a high field, and at once when the
// aircraft is put on the ground from a pressurised flight; after a landing
// the valves open at the ground rate and the cabin comes down to the outside
// without a jump.
TEST_F(CabinProfileTest, OnTheGroundThePacksBlowIntoACabinOpenToTheOutside) {
    PneumaticRig& rig = *this;
    constexpr double kField = 600.0;  // m
    auto offField = [&] { return std::fabs(rig.Out().cabinAltitude - kField) / kFeet; };
    // Started at the field with the engines running.
    rig.model_.reset();
    rig.Altitude(kField);
    rig.Engines(80.0, true);
    rig.model_ = std::make_unique<Model>(block_);
    double worst = 0.0;
    for (int i = 0; i < 15 * 300; ++i) {
        rig.Step();
        worst = std::max(worst, offField());
    }
    EXPECT_TRUE(rig.Out().packFlowing[0] && rig.Out().packFlowing[1]);
    EXPECT_LT(worst, 50.0) << "ft from the field's over the first 300 s";
    EXPECT_DOUBLE_EQ(rig.Out().outflowValve1, 1.0);

    // Pressurised at FL350, the valves nearly shut, then put on the ground there.
    rig.OnGround(false);
    for (int i = 0; i < 15 * 600; ++i) {
        rig.Altitude(std::min(10668.0, kField + 10.0 * i * kStep), i * kStep < 1000.0 ? 10.0 : 0.0);
        rig.Step();
    }
    ASSERT_GT(rig.Out().differentialPressure, 30000.0) << "not pressurised";
    ASSERT_LT(rig.Out().outflowValve1, 0.5);
    rig.OnGround(true);
    rig.Altitude(kField);
    rig.Step();
    EXPECT_LT(offField(), 10.0) << "ft from the field's at the placing";
    EXPECT_DOUBLE_EQ(rig.Out().outflowValve1, 1.0);
    EXPECT_DOUBLE_EQ(rig.Out().outflowValve2, 1.0);
    EXPECT_EQ(rig.Out().cabinVerticalSpeed, 0.0);

    // A landing, from 100 m above the field at 800 ft/min: the valves open at
    // 0.005 a second and the cabin comes down to the field with no step.
    rig.OnGround(false);
    double h = kField;
    for (int i = 0; i < 15 * 600; ++i) {
        h = std::min(kField + 2000.0, h + 10.0 * kStep);
        rig.Altitude(h, 10.0);
        rig.Step();
    }
    while (h > kField) {
        h = std::max(kField, h - 4.064 * kStep);
        rig.Altitude(h, -4.064);
        rig.Step();
    }
    rig.OnGround(true);
    const double landed = rig.Out().outflowValve1;
    ASSERT_LT(landed, 0.5);
    double biggestStep = 0.0, previous = rig.Out().cabinAltitude;
    for (int i = 0; i < 15 * 250; ++i) {
        rig.Step();
        biggestStep = std::max(biggestStep, std::fabs(rig.Out().cabinAltitude - previous) / kFeet);
        previous = rig.Out().cabinAltitude;
        if (i == 15 * 20 - 1) {
            EXPECT_NEAR(rig.Out().outflowValve1, std::min(1.0, landed + 0.1), 1e-9) << "0.005 a second";
        }
    }
    EXPECT_LT(biggestStep, 5.0) << "ft in one step after the landing";
    EXPECT_LT(offField(), 10.0) << "ft from the field's once the valves are open";
}

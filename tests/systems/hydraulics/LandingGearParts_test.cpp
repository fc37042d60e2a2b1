// The wheel, the oleo strut and the push-back tug on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "AircraftWheel.h"
#include "LandingGearStrut.h"
#include "PushBack.h"

namespace {

constexpr LandingGearStrut::Config kNose = {6.0, 3.5, 171770.76, 50000.0, 2, 0};

TEST(LandingGearStrutTest, VerticalForceFromCompressionStiffeningAndBottoming) {
    struct Case {
        double length;
        double expected;
    };
    const double k = kNose.stiffness, full = 2.5 * k + 5.0 * k;
    const Case cases[] = {
        {7.0, 0.0},                                   // off the ground
        {6.0, 0.0},                                   // touching
        {5.0, -k},                                    // a metre in, no stiffening yet
        {4.0, -2.0 * k - 0.25 * 5.0 * k},             // half a metre into the last metre
        {3.5, -full},                                 // fully compressed
        {1.0, -full},                                 // below the compressed length
        {0.1, -full - 0.02 * 5e7},                    // the stop adds its force
        {-1.0, -full - 1.12 * 5e7},
    };
    for (const Case& c : cases) {
        LandingGearStrut s;
        s.Configure(kNose);
        s.VerticalForce(c.length, 0.01);  // the first pass has no damping
        EXPECT_NEAR(s.VerticalForce(c.length, 0.01), c.expected, 1e-6) << c.length;
    }
}

TEST(LandingGearStrutTest, DampsCompressionNeverPullsAndCountsItsWheels) {
    LandingGearStrut s;
    s.Configure(kNose);
    EXPECT_DOUBLE_EQ(s.VerticalForce(5.0, 0.01), -kNose.stiffness);
    // Compressing at 1 m/s adds the damper, extending fast cannot pull.
    EXPECT_NEAR(s.VerticalForce(4.99, 0.01), -kNose.stiffness * 1.01 - 50000.0, 1e-6);
    EXPECT_DOUBLE_EQ(s.VerticalForce(5.99, 0.01), 0.0);
    // A wheel coming down from far above does not start with a damper kick.
    LandingGearStrut t;
    t.Configure(kNose);
    t.VerticalForce(1000.0, 0.01);
    EXPECT_NEAR(t.VerticalForce(5.99, 0.01), -0.01 * kNose.stiffness - 50000.0, 1e-6);
    EXPECT_TRUE(std::isfinite(t.VerticalForce(NAN, 0.01)));

    struct Count {
        int given, used;
    };
    for (const Count& c : {Count{0, 2}, Count{-3, 2}, Count{1, 1}, Count{4, 4}, Count{6, 4}}) {
        LandingGearStrut u;
        u.Configure({6.0, 3.5, 1.0, 1.0, c.given, 1});
        EXPECT_EQ(u.GetWheelCount(), c.used) << c.given;
    }
}

AircraftWheel MainWheel(int number) {
    AircraftWheel w;
    w.SetParameters({75000.0, 90, 8000000, 35000, 100, 0.001, 0.015, 0.002, 0.012, 14.2, 0, 0});
    w.SetWheelNumber(number);
    w.SetTyrePressure(230.0);
    AircraftWheel::Record r{};
    w.UpdateThermal(15.0, r);
    return w;
}

TEST(AircraftWheelTest, BrakeAndRollingForcesOpposeTheMotionAndHoldAtRest) {
    struct Case {
        const char* what;
        double vx, brake;
        double sign;      // of the force
        bool full;        // the whole brake force acts
    };
    const Case cases[] = {
        {"rolling forward, braking", 20.0, 1.0, -1.0, true},
        {"rolling back, braking", -2.0, 1.0, 1.0, true},
        {"creeping forward", 0.01, 1.0, -1.0, false},
        {"standing", 0.0, 1.0, 0.0, false},
    };
    for (const Case& c : cases) {
        AircraftWheel w = MainWheel(0);
        AircraftWheel::Input in{};
        in.vx = c.vx;
        in.load = 200000.0;
        in.brake = c.brake;
        in.rollingFriction = 0.015;
        const double f = w.LongitudinalForce(in);
        if (c.sign == 0.0) {
            EXPECT_DOUBLE_EQ(f, 0.0) << c.what;
            continue;
        }
        EXPECT_EQ(f > 0.0, c.sign > 0.0) << c.what;
        const double brake = w.GetBrakeForceOut();
        EXPECT_GT(brake, 0.8 * 75000.0) << c.what;  // the tyre at its pressure
        EXPECT_EQ(std::fabs(f) >= brake, c.full) << c.what;
    }
    AircraftWheel unconfigured;
    AircraftWheel::Input in{};
    in.vx = 10.0;
    in.vy = 1.0;
    in.load = 1e5;
    in.brake = 1.0;
    EXPECT_EQ(unconfigured.LongitudinalForce(in), 0.0);
    EXPECT_EQ(unconfigured.SideForce(in), 0.0);
}

TEST(AircraftWheelTest, BurstTyreLosesPressureAndBrakeAndBrakesHeatOnlyWhenRolling) {
    AircraftWheel w = MainWheel(0);
    EXPECT_GT(w.GetTyrePressure(), 15e5);
    w.Burst();
    AircraftWheel::Record r{};
    w.UpdateThermal(15.0, r);
    EXPECT_EQ(r.tyrePressure, 0.0);
    AircraftWheel::Input in{};
    in.vx = 20.0;
    in.load = 1e5;
    in.brake = 1.0;
    w.LongitudinalForce(in);
    EXPECT_EQ(w.GetBrakeForceOut(), 0.0);

    // Braking at walking pace leaves the brake cold: the wheel settles at the
    // ambient temperature, its offset and the tyre's own heat.
    double settled[2] = {};
    const double speeds[2] = {1.5, 3.0};
    for (int k = 0; k < 2; ++k) {
        AircraftWheel h = MainWheel(1);
        in.vx = speeds[k];
        AircraftWheel::Record rec{};
        for (int i = 0; i < 20000; ++i) {
            h.LongitudinalForce(in);
            h.UpdateThermal(15.0, rec);
        }
        settled[k] = rec.temperature;
        EXPECT_LE(rec.temperature, 350.0);
    }
    EXPECT_LT(settled[0], 15.0 + 9.0 + 0.1);
    EXPECT_GT(settled[1], settled[0] + 20.0);
}

TEST(PushBackTest, PushesThreeSecondsAfterTheParkBrakeIsReleasedAndTurnsToItsHeading) {
    PushBack tug(58846.0, 500000.0);
    PushBackArea in{};
    in.onGround = 1;
    in.parkBrake = 1;
    in.pushDistance = -20.0;
    in.heading = 10.0;
    in.noseRight = 1;
    in.request = 1;
    tug.Iterate(in, 0.1);
    in.request = 0;
    EXPECT_EQ(tug.GetState(), PushBack::kAttached);
    EXPECT_DOUBLE_EQ(tug.GetTargetHeading(), 280.0);  // wraps through 0
    for (int i = 0; i < 100; ++i) tug.Iterate(in, 0.1);
    EXPECT_EQ(tug.GetState(), PushBack::kAttached);  // held by the park brake
    in.parkBrake = 0;
    double t = 0.0;
    while (tug.GetState() != PushBack::kActive && t < 10.0) {
        tug.Iterate(in, 0.1);
        t += 0.1;
    }
    EXPECT_NEAR(t, 3.1, 0.15);
    double maxForce = 0.0;
    for (int i = 0; i < 600; ++i) {
        in.speed = -1.0;  // backwards: the distance grows negative
        tug.Iterate(in, 0.1);
        maxForce = std::max(maxForce, std::fabs(tug.GetForce()));
    }
    EXPECT_LE(maxForce, 2.0 * 58846.0);
    EXPECT_GT(maxForce, 0.0);
    EXPECT_LT(tug.GetDistance(), -20.0);
    EXPECT_NE(tug.GetYawMoment(), 0.0);  // turning once the straight part is done
    in.parkBrake = 1;
    tug.Iterate(in, 0.1);
    EXPECT_EQ(tug.GetState(), PushBack::kComplete);
    tug.Iterate(in, 0.1);
    EXPECT_EQ(tug.GetState(), PushBack::kStandby);
    EXPECT_FALSE(tug.IsAttached());

    in.heading = NAN;
    in.speed = INFINITY;
    in.request = 1;
    tug.Iterate(in, NAN);
    EXPECT_TRUE(std::isfinite(tug.GetTargetHeading()));
    EXPECT_TRUE(std::isfinite(tug.GetForce()));
}

}  // namespace

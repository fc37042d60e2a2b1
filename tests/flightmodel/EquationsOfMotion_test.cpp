/*
 * Checks the rigid body integration against cases with a known answer: free fall, steady spin,
 * rest on the gear and balanced level flight. Further tests cover the limits, the air data and
 * non-finite input. Each step hands over forces and moments with SetInputs and then integrates
 * with Iterate, and the results are read from the state record. GetState returns a reference to
 * that record, so a reference taken earlier shows later steps too. Body z points down, so a force
 * that holds the aircraft up is negative along z, whereas lift is given as a positive number.
 */
#include "EquationsOfMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kG = 9.8065;
constexpr double kDt = 1.0 / 60.0;
constexpr int kSteps60s = 3600;

// No forces or moments. The cosine has to be set to 1, since a zeroed record would not describe a
// zero angle of attack.
EqmInputs Quiet() {
    EqmInputs in{};
    in.cosAlpha = 1.0;
    return in;
}

class EquationsOfMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        eom_.SetAircraft(8, 0);
        eom_.SetFuelMass(0.0);
    }
    void Step(const EqmInputs& in, double dt = kDt) {
        eom_.SetInputs(in);
        eom_.Iterate(dt);
    }
    // Angular momentum in earth axes.
    void EarthMomentum(double out[3]) const {
        const EqmStateRecord& s = eom_.GetState();
        const double hb[3] = {eom_.GetIxx() * s.p - eom_.GetIxz() * s.r, eom_.GetIyy() * s.q,
                              eom_.GetIzz() * s.r - eom_.GetIxz() * s.p};
        for (int i = 0; i < 3; ++i) out[i] = s.c[i] * hb[0] + s.c[3 + i] * hb[1] + s.c[6 + i] * hb[2];
    }
    // Half of the rates times the momentum. Ixz occurs twice in that product, once for p and once
    // for r, so its term carries no factor of one half.
    double RotationalEnergy() const {
        const EqmStateRecord& s = eom_.GetState();
        return 0.5 * (eom_.GetIxx() * s.p * s.p + eom_.GetIyy() * s.q * s.q + eom_.GetIzz() * s.r * s.r) -
               eom_.GetIxz() * s.p * s.r;
    }
    void ExpectUnitQuaternion() const {
        double e[4];
        eom_.GetQuaternion(e);
        EXPECT_NEAR(e[0] * e[0] + e[1] * e[1] + e[2] * e[2] + e[3] * e[3], 1.0, 1e-12);
        EXPECT_NEAR(eom_.GetQuaternionNorm(), 1.0, 1e-12);
    }

    EquationsOfMotion eom_;
};

TEST_F(EquationsOfMotionTest, FreeFallKeepsItsEnergy) {
    // The initial state holds pitch first, heading third, then the speed along the heading and the
    // altitude. In 60 s the body falls about 17652 m, so it starts high enough to stay above zero.
    eom_.SetState({0.0, 0.0, 0.0, 100.0, 25000.0});  // 100 m/s north
    const double e0 = 0.5 * 100.0 * 100.0 + kG * 25000.0;
    for (int i = 0; i < kSteps60s; ++i) Step(Quiet());
    const EqmStateRecord& s = eom_.GetState();
    const double t = kSteps60s * kDt;
    EXPECT_NEAR(s.velocityDown, kG * t, 1e-6);
    EXPECT_NEAR(s.velocityNorth, 100.0, 1e-9);
    EXPECT_NEAR(s.velocityEast, 0.0, 1e-9);
    const double fallen = 25000.0 - s.altitude;
    // The altitude gets a tolerance of 0.1 %, about 17.7 m, because position is summed in finite
    // steps; the velocity under constant acceleration is held much closer.
    EXPECT_NEAR(fallen, 0.5 * kG * t * t, 0.5 * kG * t * t * 1e-3);
    const double v2 = s.velocityNorth * s.velocityNorth + s.velocityDown * s.velocityDown;
    EXPECT_NEAR(0.5 * v2 + kG * s.altitude, e0, 0.5 * v2 * 1e-3);
    // Nothing turns: the body stays level and the rates stay zero.
    EXPECT_EQ(s.p, 0.0);
    EXPECT_EQ(s.q, 0.0);
    EXPECT_EQ(s.r, 0.0);
    EXPECT_NEAR(s.pitch, 0.0, 1e-12);
    ExpectUnitQuaternion();
    // Weightless: the sensed load factor is 0.
    EXPECT_NEAR(eom_.GetSensedNormalLoadFactor(), 0.0, 1e-12);
}

TEST_F(EquationsOfMotionTest, SpinAboutThePitchAxisKeepsEnergyMomentumAndNorm) {
    eom_.SetState({0.0, 0.0, 0.0, 0.0, 29000.0});
    // One second of a pitching moment of 0.5 rad/s2, then none.
    EqmInputs spin = Quiet();
    // Moment = Iyy * 0.5, so 60 steps of 1/60 s bring the pitch rate to 0.5 rad/s.
    spin.aeroPitching = eom_.GetIyy() * 0.5;
    for (int i = 0; i < 60; ++i) Step(spin);
    ASSERT_NEAR(eom_.GetState().q, 0.5, 1e-12);

    const double q0 = eom_.GetState().q;
    const double energy = RotationalEnergy();
    double h0[3];
    EarthMomentum(h0);
    // The angle comes from the matrix and not from the Euler pitch, because 60 s at 0.5 rad/s is
    // 30 rad, almost five turns, and the Euler pitch cannot pass 90 degrees.
    double pitchAngle = std::atan2(-eom_.GetState().c[2], eom_.GetState().c[0]);
    for (int i = 0; i < kSteps60s; ++i) {
        Step(Quiet());
        pitchAngle += 0.5 * kDt;
        const EqmStateRecord& s = eom_.GetState();
        // The body x axis in earth axes turns in the north-down plane.
        ASSERT_NEAR(s.c[0], std::cos(pitchAngle), 2e-3) << i;
        ASSERT_NEAR(s.c[2], -std::sin(pitchAngle), 2e-3) << i;
        ASSERT_NEAR(s.c[1], 0.0, 1e-12) << i;
    }
    const EqmStateRecord& s = eom_.GetState();
    // Exact equality is possible because with p and r at zero the coupling terms between the axes
    // vanish.
    EXPECT_EQ(s.q, q0);
    EXPECT_EQ(s.p, 0.0);
    EXPECT_EQ(s.r, 0.0);
    EXPECT_NEAR(RotationalEnergy(), energy, energy * 1e-12);
    double h[3];
    EarthMomentum(h);
    // The tolerance is scaled by the east component, which carries nearly all the momentum; the
    // other two are near zero and give no useful scale.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(h[i], h0[i], std::fabs(h0[1]) * 1e-9) << i;
    ExpectUnitQuaternion();
}

TEST_F(EquationsOfMotionTest, BodyAtRestOnItsGearStaysPut) {
    eom_.SetState({0.0, 0.0, 0.7, 0.0, 98.25});
    EqmInputs ground = Quiet();
    // The gear force cancels gravity. The sensed load factor leaves gravity out, so it reads 1
    // here and 0 in free fall.
    ground.gearForceZ = -eom_.GetWeight();
    for (int i = 0; i < kSteps60s; ++i) Step(ground);
    const EqmStateRecord& s = eom_.GetState();
    EXPECT_DOUBLE_EQ(s.altitude, 98.25);
    EXPECT_EQ(s.velocityNorth, 0.0);
    EXPECT_EQ(s.velocityDown, 0.0);
    EXPECT_NEAR(s.heading, 0.7, 1e-12);
    EXPECT_EQ(s.trueAirspeed, 0.0);
    EXPECT_EQ(s.alpha, 0.0);
    EXPECT_EQ(s.beta, 0.0);
    EXPECT_NEAR(eom_.GetSensedNormalLoadFactor(), 1.0, 1e-12);
    ExpectUnitQuaternion();
}

TEST_F(EquationsOfMotionTest, LevelFlightWithLiftBalancingWeight) {
    eom_.SetState({0.0, 0.0, 0.0, 100.0, 3000.0});
    EqmInputs in = Quiet();
    in.lift = eom_.GetWeight();
    for (int i = 0; i < 600; ++i) Step(in);
    const EqmStateRecord& s = eom_.GetState();
    EXPECT_NEAR(s.altitude, 3000.0, 1e-9);
    EXPECT_NEAR(s.ax, 0.0, 1e-12);
    EXPECT_NEAR(s.az, 0.0, 1e-9);
    EXPECT_NEAR(eom_.GetSensedNormalLoadFactor(), 1.0, 1e-12);
    EXPECT_NEAR(eom_.GetLoadFactor(), 1.0, 1e-12);
    EXPECT_NEAR(s.trueAirspeed, 100.0, 1e-9);
}

TEST_F(EquationsOfMotionTest, SetStateAlongAHeading) {
    eom_.SetState({0.0, 0.0, M_PI / 2, 100.0, 1000.0});
    // A step of zero length refreshes the derived values, such as the matrix and the angles,
    // without moving the aircraft.
    Step(Quiet(), 0.0);
    const EqmStateRecord& s = eom_.GetState();
    EXPECT_NEAR(s.velocityNorth, 0.0, 1e-9);
    EXPECT_NEAR(s.velocityEast, 100.0, 1e-12);
    EXPECT_NEAR(s.heading, M_PI / 2, 1e-9);
    EXPECT_NEAR(s.c[1], 1.0, 1e-12);
    // A step of zero changes no integrated value.
    EXPECT_DOUBLE_EQ(s.altitude, 1000.0);
}

TEST_F(EquationsOfMotionTest, LimitsOnRotation) {
    eom_.SetState({0.0, 0.0, 0.0, 0.0, 10000.0});
    EqmInputs roll = Quiet();
    // A rolling moment that alone would give about 2 rad/s2 (Ixz couples a little yaw in).
    roll.aeroRolling = 2.0 * (eom_.GetIxx() * eom_.GetIzz() - eom_.GetIxz() * eom_.GetIxz()) / eom_.GetIzz();
    Step(roll);
    EXPECT_DOUBLE_EQ(eom_.GetState().pDot, EqmMoments::kAccelerationLimit);
    // Ten seconds at the limited acceleration, long enough for the roll rate to run into its own
    // limit.
    for (int i = 0; i < 600; ++i) Step(roll);
    EXPECT_DOUBLE_EQ(eom_.GetState().p, EqmMoments::kRateLimit);
    // Pitch never reaches 90 degrees in the Euler output.
    eom_.SetState({M_PI / 2, 0.0, 0.0, 0.0, 10000.0});
    Step(Quiet(), 0.0);
    EXPECT_DOUBLE_EQ(eom_.GetState().sinPitch, 0.99999999999);
}

TEST_F(EquationsOfMotionTest, AirDataAtLowSpeedAndInWind) {
    // At 0.5 m/s the flow angles are held at zero, where the ratio of tiny velocities would make
    // them meaningless.
    eom_.SetState({0.0, 0.0, 0.0, 0.5, 100.0});
    EqmInputs ground = Quiet();
    ground.gearForceZ = -eom_.GetWeight();
    Step(ground);
    EXPECT_EQ(eom_.GetState().alpha, 0.0);
    EXPECT_EQ(eom_.GetState().beta, 0.0);
    // A headwind of 10 m/s at a standstill: airspeed 10 m/s, no angle of attack.
    eom_.SetState({0.0, 0.0, 0.0, 0.0, 100.0});
    // The wind is given as the motion of the air, so -10 north blows against an aircraft heading
    // north: 0 - (-10) = 10 m/s of airspeed.
    eom_.GetWindHolder().SetWind(-10.0, 0.0, 0.0);
    Step(ground);
    EXPECT_NEAR(eom_.GetState().trueAirspeed, 10.0, 1e-12);
    EXPECT_NEAR(eom_.GetState().alpha, 0.0, 1e-12);
    EXPECT_NEAR(eom_.GetState().windNorth, -10.0, 1e-12);
}

TEST_F(EquationsOfMotionTest, BadInputsLeaveTheStateFinite) {
    eom_.SetState({0.05, 0.1, 1.0, 120.0, 2000.0});
    EqmInputs bad = Quiet();
    bad.lift = NAN;
    bad.drag = INFINITY;
    bad.aeroPitching = -INFINITY;
    bad.gearForceZ = NAN;
    bad.cosAlpha = NAN;
    for (int i = 0; i < 120; ++i) Step(bad);
    // Five bad fields in each of 120 steps give at least 600 rejections.
    EXPECT_GE(eom_.GetRejectedInputCount(), 5 * 120);
    eom_.SetState({NAN, 0.0, INFINITY, NAN, NAN});
    eom_.SetAltitude(NAN);
    eom_.SetVelocities(NAN, 1.0, 2.0);
    Step(Quiet(), NAN);
    // A normal step after the bad time step, so that any value left non-finite would spread into
    // the state and be seen below.
    Step(Quiet());

    // A body without mass takes no linear acceleration, and its inertias may be missing too.
    EquationsOfMotion massless;
    massless.SetState({0.0, 0.0, 0.0, 50.0, 500.0});
    EqmInputs push = Quiet();
    push.engineForceX = 1.0e5;
    push.enginePitching = 1.0e6;
    for (int i = 0; i < 60; ++i) {
        massless.SetInputs(push);
        massless.Iterate(kDt);
    }
    EXPECT_NEAR(massless.GetState().velocityNorth, 50.0, 1e-9);
    EXPECT_NEAR(massless.GetState().altitude, 500.0, 1e-9);

    for (const EquationsOfMotion* e : {&eom_, &massless}) {
        const EqmStateRecord& s = e->GetState();
        // Reads the record as a plain array of doubles, which holds only while EqmStateRecord has
        // no members of another type.
        const double* values = reinterpret_cast<const double*>(&s);
        for (std::size_t i = 0; i < sizeof(EqmStateRecord) / sizeof(double); ++i)
            EXPECT_TRUE(std::isfinite(values[i])) << "state value " << i;
        EXPECT_TRUE(std::isfinite(e->GetSensedNormalLoadFactor()));
    }
}

}  // namespace

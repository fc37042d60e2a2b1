/*
 * Checks how an AerodynamicModel turns density, airspeed and reference geometry into coefficients,
 * forces and moments. Small subclasses fill the inputs in their constructors, Run does the whole
 * computation, and the getters read back what it stored. The tests cover the base steps, which
 * give -1 for each coefficient, overridden steps that depend on one another, and zero airspeed.
 */
#include "AerodynamicModel.h"

#include <gtest/gtest.h>

namespace {

// A type model that sets its geometry and air data and overrides nothing else.
class PlainModel : public AerodynamicModel {
public:
    PlainModel(double rho, double V) {
        rho_ = rho;
        V_ = V;
        S_ = 100.0;
        c_ = 5.0;
        b_ = 40.0;
    }
};

// Coefficients that record the order they were computed in.
class OrderedModel : public AerodynamicModel {
public:
    OrderedModel() {
        rho_ = 1.0;
        V_ = 10.0;
        S_ = 2.0;
        c_ = 3.0;
        b_ = 7.0;
    }
    double ComputeCL() override { return 0.5; }
    // This needs Run to store the lift coefficient before it asks for drag: 0.5 / 10 gives the
    // 0.05 tested below.
    double ComputeCD() override { return coefficients_[kCL] / 10.0; }  // reads the lift just computed
    double ComputeCY() override { return 0.1; }
    double ComputeCl() override { return 0.01; }
    double ComputeCm() override { return 0.02; }
    double ComputeCn() override { return 0.03; }
};

TEST(AerodynamicModelTest, BaseStepsGiveMinusOneTimesTheReferenceQuantities) {
    PlainModel m(1.2, 50.0);
    m.Run();
    const double q = 0.5 * 1.2 * 50.0 * 50.0;
    EXPECT_DOUBLE_EQ(m.GetDynamicPressure(), q);
    for (int i = 0; i < AerodynamicModel::kCoefficientCount; ++i) EXPECT_DOUBLE_EQ(m.GetCoefficient(i), -1.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kLift), -q * 100.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kDrag), -q * 100.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kSideForce), -q * 100.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kPitchingMoment), -q * 100.0 * 5.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kRollingMoment), -q * 100.0 * 40.0);
    // The yawing moment refers to the chord, not the span.
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kYawingMoment), -q * 100.0 * 5.0);
}

TEST(AerodynamicModelTest, LaterCoefficientReadsEarlierAndMomentsUseTheirLengths) {
    OrderedModel m;
    m.Run();
    // Dynamic pressure is 0.5 * 1 * 10^2 = 50, so qS is 100. The span of 7 and the chord of 3
    // differ so that a swapped length shows: rolling 7, pitching 6, yawing 9.
    const double qS = 0.5 * 100.0 * 2.0;
    EXPECT_DOUBLE_EQ(m.GetCoefficient(AerodynamicModel::kCD), 0.05);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kDrag), 0.05 * qS);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kRollingMoment), 0.01 * qS * 7.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kPitchingMoment), 0.02 * qS * 3.0);
    EXPECT_DOUBLE_EQ(m.GetForce(AerodynamicModel::kYawingMoment), 0.03 * qS * 3.0);
}

TEST(AerodynamicModelTest, NoAirspeedNoForces) {
    PlainModel m(1.2, 0.0);
    m.Run();
    EXPECT_DOUBLE_EQ(m.GetDynamicPressure(), 0.0);
    // The base coefficients of -1 times zero pressure may give negative zero, which still compares
    // equal to 0.0.
    for (int i = 0; i < AerodynamicModel::kForceCount; ++i) EXPECT_EQ(m.GetForce(i), 0.0) << i;
}

}  // namespace

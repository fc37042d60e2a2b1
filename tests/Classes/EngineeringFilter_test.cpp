/*
 * Checks the outputs of EngineeringFilter, the free filter functions and TransferFunction step by
 * step against hand-worked values and closed formulas. An EngineeringFilter holds its own state,
 * while the free functions update a record that the caller passes in, so each result depends on
 * the calls made before it on the same filter or record. The state moves by forward Euler, a
 * fraction dt over the time constant per step. Zero time constants and types without a filter have
 * fixed results too.
 */
#include "EngineeringFilter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EngineeringFilterLag, StepsByForwardEuler) {
    // Each step adds (input - output) * dt / tau: 0 + 0.1, then 0.1 + 0.9 * 0.1 = 0.19, then 0.19
    // + 0.81 * 0.1 = 0.271.
    EngineeringFilter lag(1.0);
    EXPECT_DOUBLE_EQ(lag.Filter(1.0, 0.1), 0.1);
    EXPECT_DOUBLE_EQ(lag.Filter(1.0, 0.1), 0.19);
    EXPECT_NEAR(lag.Filter(1.0, 0.1), 0.271, 1e-15);
}

TEST(EngineeringFilterLag, MatchesClosedFormStepResponse) {
    // Discrete: 1 - (1 - dt/tau)^n; with a small step also 1 - exp(-t/tau).
    EngineeringFilter lag(2.0);
    const double dt = 0.001;
    double y = 0.0;
    for (int n = 1; n <= 4000; ++n) {
        y = lag.Filter(1.0, dt);
        if (n % 1000 == 0) {
            // The recurrence must agree almost to rounding. The exponential gets 2e-4, because
            // Euler with dt/tau = 0.0005 departs from it by about 1e-4 near t = tau.
            EXPECT_NEAR(y, 1.0 - std::pow(1.0 - dt / 2.0, n), 1e-12);
            EXPECT_NEAR(y, 1.0 - std::exp(-n * dt / 2.0), 2e-4);
        }
    }
}

TEST(EngineeringFilterLag, TimeConstantBelowStepFollowsInput) {
    // A plain Euler step with dt/tau = 2 would overshoot to 6.0, so the fraction has to stop at 1.
    EngineeringFilter shortLag(0.05);
    EXPECT_DOUBLE_EQ(shortLag.Filter(3.0, 0.1), 3.0);
    EngineeringFilter noLag(0.0);
    EXPECT_DOUBLE_EQ(noLag.Filter(-2.0, 0.1), -2.0);
    // Not a division by zero when the step is zero as well.
    EXPECT_DOUBLE_EQ(noLag.Filter(4.0, 0.0), 4.0);
}

TEST(EngineeringFilterLag, StoredStepAndPresets) {
    EngineeringFilter lag(1.0);
    EXPECT_DOUBLE_EQ(lag.GetTimeStep(), 1.0);
    lag.SetTimeStep(0.5);
    EXPECT_DOUBLE_EQ(lag.SetOutput(10.0), 10.0);
    // FilterInput and Compute take the stored step of 0.5 and go on from the preset 10.0, so each
    // call halves the output.
    EXPECT_DOUBLE_EQ(lag.FilterInput(0.0), 5.0);
    EXPECT_DOUBLE_EQ(lag.Compute(0.0), 2.5);
    // A negative time constant is refused and the former one stays in force.
    lag.SetTimeConstant(-1.0);
    EXPECT_DOUBLE_EQ(lag.GetT1(), 1.0);
    lag.SetTimeConstant(2.0);
    EXPECT_DOUBLE_EQ(lag.GetT1(), 2.0);
}

TEST(EngineeringFilterWashout, DecaysFromStep) {
    EngineeringFilter washout(EngineeringFilter::kWashout, 0.5, 0.5);
    // Output (1 - dt/T2)^n for a unit step.
    double expected = 1.0;
    for (int n = 1; n <= 10; ++n) {
        // dt/T2 is 0.2, and the state moves before the output is formed, so the first output is
        // already 0.8 and not 1.0.
        expected *= 0.8;
        EXPECT_NEAR(washout.Filter(1.0, 0.1), expected, 1e-8) << n;
    }
}

TEST(EngineeringFilterTypes, ConstructorsChooseTheType) {
    EXPECT_EQ(EngineeringFilter(0, 1.0, 1.0).GetType(), EngineeringFilter::kWashout);
    // A leading 0 means a washout in the three-argument constructor, yet this definition, which
    // also starts with 0, gives a lag.
    EXPECT_EQ(EngineeringFilter(FilterDefinition{0, 1.0, 0.0, 0.2}).GetType(), EngineeringFilter::kLag);
    EngineeringFilter fromDefinition(FilterDefinition{0, 1.0, 0.0, 0.2});
    EXPECT_DOUBLE_EQ(fromDefinition.GetTimeStep(), 0.2);
    EXPECT_DOUBLE_EQ(fromDefinition.FilterInput(1.0), 0.2);
}

TEST(EngineeringFilterTypes, LeadLagWithEqualConstantsPassesInput) {
    EngineeringFilter leadLag(EngineeringFilter::kLeadLag, 0.7, 0.7);
    // With T1/T2 = 1 the state cancels out of the output, so this preset must not show in it.
    leadLag.SetOutput(-5.0);
    for (double x : {1.0, 3.0, -2.0}) EXPECT_NEAR(leadLag.Filter(x, 0.05), x, 1e-8);
}

TEST(EngineeringFilterTypes, LeadLagStepResponse) {
    // 1 + (T1/T2 - 1)(1 - dt/T2)^n for a unit step from rest.
    EngineeringFilter leadLag(EngineeringFilter::kLeadLag, 2.0, 1.0);
    double decay = 1.0;
    for (int n = 1; n <= 5; ++n) {
        // T1/T2 - 1 is 1 here, so the outputs run 1.9, 1.81 and on down towards 1.
        decay *= 0.9;
        EXPECT_NEAR(leadLag.Filter(1.0, 0.1), 1.0 + decay, 1e-8);
    }
}

TEST(EngineeringFilterTypes, UnusedTypesGiveZero) {
    for (int type : {3, 4, 7, -1}) {
        EngineeringFilter f(type, 1.0, 1.0);
        f.SetOutput(2.0);
        EXPECT_DOUBLE_EQ(f.Filter(5.0, 0.1), 0.0) << type;
        // The state keeps its preset: a type without a filter neither uses nor changes it.
        EXPECT_DOUBLE_EQ(f.GetState(), 2.0);
    }
}

TEST(FilterRecords, FreeFunctionsKeepTheirStateInTheRecord) {
    FilterRecord lag{};
    lag.T1 = 1.0;
    lag.dt = 0.1;
    EngineeringFilter owner(1.0);
    EXPECT_DOUBLE_EQ(owner.LagRecord(1.0, lag), 0.1);
    // The second step goes on from the 0.1 that the member function left in the record; owner
    // contributes no state.
    EXPECT_DOUBLE_EQ(FirstOrderLag(1.0, lag), 0.19);
    EXPECT_DOUBLE_EQ(lag.y, 0.19);

    FilterRecord washout{};
    washout.T1 = 0.5;
    washout.T2 = 0.5;
    washout.dt = 0.1;
    EXPECT_DOUBLE_EQ(owner.WashoutRecord(1.0, washout), 0.8);
    EXPECT_DOUBLE_EQ(washout.s, 0.2);

    FilterRecord leadLag{};
    leadLag.T1 = 2.0;
    leadLag.T2 = 1.0;
    leadLag.dt = 0.1;
    // The state reaches 0.1 first, then the output is 0.1 + 2 * (1 - 0.1) = 1.9.
    EXPECT_DOUBLE_EQ(owner.LeadLagRecord(1.0, leadLag), 1.9);
}

TEST(FilterRecords, ZeroTimeConstantsDoNotDivideByZero) {
    FilterRecord r{};
    r.dt = 0.1;
    EXPECT_DOUBLE_EQ(FirstOrderLag(2.0, r), 2.0);
    EXPECT_DOUBLE_EQ(Washout(2.0, r), 0.0);
    EXPECT_DOUBLE_EQ(LeadLag(3.0, r), 3.0);
    r.y = 0.5;
    // With T2 at zero there is no step to take, so the output already in the record comes back.
    EXPECT_DOUBLE_EQ(SecondOrderLag(1.0, r), 0.5);
}

TEST(FilterRecords, SecondOrderLagMatchesCriticallyDampedResponse) {
    // T2^2 s'' + 2 T2 s' + s = k x: s = k (1 - (1 + t/T2) e^(-t/T2)), y = k (t/T2) e^(-t/T2).
    FilterRecord r{};
    r.T1 = 3.0;
    r.T2 = 1.5;
    r.dt = 1e-4;
    const double k = r.T1 / r.T2;
    for (int n = 1; n <= 60000; ++n) {
        // The output y is T2 times the rate of s, so it rises and dies away while s settles at k =
        // 2.
        SecondOrderLag(1.0, r);
        if (n % 10000 == 0) {
            const double t = n * r.dt, e = std::exp(-t / r.T2);
            EXPECT_NEAR(r.s, k * (1.0 - (1.0 + t / r.T2) * e), 1e-3) << t;
            EXPECT_NEAR(r.y, k * (t / r.T2) * e, 1e-3) << t;
        }
    }
}

TEST(TransferFunctionTest, GainsAndDegenerateForms) {
    // The coefficients run from s^2 down to the constant, numerator first, and the step comes
    // last. Equal halves must pass the input straight through.
    TransferFunctionRecord unity{1.0, 2.0, 3.0, 1.0, 2.0, 3.0, 0.0, 0.0, 0.1};
    EXPECT_DOUBLE_EQ(TransferFunction(4.2, 0.0, unity), 4.2);
    TransferFunctionRecord half{0.0, 0.0, 2.0, 0.0, 0.0, 4.0, 0.0, 0.0, 0.1};
    EXPECT_DOUBLE_EQ(TransferFunction(3.0, 0.0, half), 1.5);
    // A numerator of higher order than its denominator cannot be stepped, so the previous output
    // given as second argument is returned. A denominator of zeros does the same.
    TransferFunctionRecord improper{0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.1};
    EXPECT_DOUBLE_EQ(TransferFunction(3.0, 0.7, improper), 0.7);
    TransferFunctionRecord noDenominator{0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.1};
    EXPECT_DOUBLE_EQ(TransferFunction(3.0, 0.7, noDenominator), 0.7);
}

TEST(TransferFunctionTest, FirstOrderIsALag) {
    const double tau = 0.5, dt = 0.01;
    TransferFunctionRecord c{0.0, 0.0, 1.0, 0.0, tau, 1.0, 0.0, 0.0, dt};
    double y = 0.0;
    for (int n = 1; n <= 200; ++n) {
        // The caller feeds the last output back in; with dt/tau = 0.02 the outputs start 0.02,
        // 0.0396.
        y = TransferFunction(1.0, y, c);
        EXPECT_NEAR(y, 1.0 - std::pow(1.0 - dt / tau, n), 1e-8) << n;
    }
}

TEST(TransferFunctionTest, SecondOrderStepMatchesClosedForm) {
    // w^2 / (s^2 + 2 z w s + w^2), z = 0.5, w = 2.
    const double w = 2.0, z = 0.5, dt = 1e-4;
    TransferFunctionRecord c{0.0, 0.0, w * w, 1.0, 2.0 * z * w, w * w, 0.0, 0.0, dt};
    const double wd = w * std::sqrt(1.0 - z * z);
    const double phi = std::acos(z);
    double y = 0.0;
    for (int n = 1; n <= 50000; ++n) {
        y = TransferFunction(1.0, y, c);
        if (n % 5000 == 0) {
            const double t = n * dt;
            const double exact = 1.0 - std::exp(-z * w * t) * std::sin(wd * t + phi) / std::sqrt(1.0 - z * z);
            EXPECT_NEAR(y, exact, 2e-3) << t;
        }
    }
}

}  // namespace

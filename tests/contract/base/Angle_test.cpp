/*
 * Checks an angle held in radians whose degrees, sine, cosine and tangent must stay in step with
 * each change. The conversions start from the values already stored, so each case sets an angle
 * first. Normalising also records a turn count, which assignment does not carry over.
 */
#include "Angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(AngleTest, DerivedValuesFollowEveryChange) {
    Angle a;
    EXPECT_DOUBLE_EQ(a.GetCos(), 1.0);
    a.Set(kPi / 6);
    EXPECT_NEAR(a.GetDegrees(), 30.0, 1e-12);
    EXPECT_NEAR(a.GetSin(), 0.5, 1e-15);
    a.Add(kPi / 6);
    EXPECT_NEAR(a.GetDegrees(), 60.0, 1e-12);
    EXPECT_NEAR(a.GetCos(), 0.5, 1e-15);
    a.Scale(0.5);
    // The wider tolerance leaves room for the 1e-10 that GetTan adds to the cosine.
    EXPECT_NEAR(a.GetTan(), std::tan(kPi / 6), 1e-9);
    Angle b;
    b.Set(0.25);
    a.Subtract(b);
    EXPECT_NEAR(a.GetRadians(), kPi / 6 - 0.25, 1e-15);
    EXPECT_DOUBLE_EQ(a.Plus(b), a.GetRadians() + 0.25);
    EXPECT_DOUBLE_EQ(a.Minus(1.0), a.GetRadians() - 1.0);
}

TEST(AngleTest, TangentStaysFiniteAtRightAngle) {
    Angle a;
    a.Set(kPi / 2);
    EXPECT_TRUE(std::isfinite(a.GetTan()));
    EXPECT_GT(a.GetTan(), 1e9);
    EXPECT_DOUBLE_EQ(a.GetTan(), a.GetSin() / (a.GetCos() + 1e-10));
}

TEST(AngleTest, StepsOfOneDegree) {
    Angle a;
    a.Set(1.0);
    // The Post forms return the value before the step, the others the value after it, so all four
    // calls return 1.0.
    EXPECT_DOUBLE_EQ(a.StepUpPost(), 1.0);
    EXPECT_DOUBLE_EQ(a.GetRadians(), 1.0 + Angle::kDegToRad);
    EXPECT_DOUBLE_EQ(a.StepDown(), 1.0);
    EXPECT_DOUBLE_EQ(a.StepDownPost(), 1.0);
    EXPECT_DOUBLE_EQ(a.StepUp(), 1.0);
}

TEST(AngleTest, NormaliseRemovesWholeTurns) {
    // The result lies above 0 and up to a full turn, so 0 becomes 2 pi. Turns count toward zero:
    // -1.0 gives 0, not -1.
    struct Case {
        double radians, expected;
        int turns;
    } cases[] = {{7.0, 7.0 - 2 * kPi, 1}, {-1.0, 2 * kPi - 1.0, 0}, {0.0, 2 * kPi, 0}, {-2 * kPi, 2 * kPi, -1}};
    for (const Case& c : cases) {
        Angle a;
        a.Set(c.radians);
        EXPECT_NEAR(a.Normalise(), c.expected, 1e-12) << c.radians;
        EXPECT_EQ(a.GetTurns(), c.turns) << c.radians;
        EXPECT_NEAR(a.GetDegrees(), c.expected * Angle::kRadToDeg, 1e-9);
    }
}

TEST(AngleTest, AssignCopiesValuesButNotTurns) {
    Angle a;
    a.Set(7.0);
    a.Normalise();
    Angle b;
    EXPECT_DOUBLE_EQ(b.Assign(a), a.GetRadians());
    EXPECT_DOUBLE_EQ(b.GetSin(), a.GetSin());
    EXPECT_EQ(b.GetTurns(), 0);
}

TEST(AngleTest, FromTrigonometricValues) {
    Angle a;
    a.Set(-kPi / 3);  // cosine 0.5, negative sine
    // The arc cosine of 0.5 alone is +pi/3; the negative sine supplies the sign.
    EXPECT_NEAR(a.FromCos(), -kPi / 3, 1e-12);
    a.Set(5 * kPi / 6);
    // The sine alone cannot tell 150 degrees from 30, so 30 comes back.
    EXPECT_NEAR(a.FromSine(), kPi / 6, 1e-12);
}

TEST(AngleTest, FromDegreesReducedOrFolded) {
    Angle a;
    a.Set(190.0 * Angle::kDegToRad);
    EXPECT_NEAR(a.FromDegreesSigned(), -170.0 * Angle::kDegToRad, 1e-12);
    a.Set(200.0 * Angle::kDegToRad);
    // Folding gives -70 degrees for 200, where subtracting a full turn would give -160.
    EXPECT_NEAR(a.FromDegreesFolded(), -70.0 * Angle::kDegToRad, 1e-12);
}

}  // namespace

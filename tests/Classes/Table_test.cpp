/*
 * Checks linear interpolation in tables with one and two axes. A Table is built from pairs of
 * pointer and count, and a lookup leaves its fractions, index and position in the table's
 * interpolator, so the tests read those right after the lookup they belong to. Arguments beyond an
 * axis give the value at its end, while arrays that are empty, null or too short give 0. The last
 * test hands ready positions to Lfi without a search.
 */
#include "Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kX[] = {0, 5, 10, 20, 25, 30};
const double kY[] = {0, 0.1, 0.5, 1, 60, 80};

TEST(Table1D, InterpolatesInsideAndHoldsEnds) {
    Table t({kX, 6}, {kY, 6});
    struct Case {
        double x, expected;
    } cases[] = {{7.5, 0.3}, {5.0, 0.1}, {-1.0, 0.0}, {31.0, 80.0}, {0.0, 0.0}, {20.0, 1.0}, {22.5, 30.5}, {30.0, 80.0}};
    for (const Case& c : cases) EXPECT_NEAR(t.Lookup(c.x), c.expected, 1e-12) << c.x;
    // NaN compares false with every breakpoint; the expected result is the last value, 80.
    EXPECT_DOUBLE_EQ(t.Lookup(std::numeric_limits<double>::quiet_NaN()), 80.0);
}

TEST(Table1D, FractionAndPositionOfTheLastSearch) {
    Table t({kX, 6}, {kY, 6});
    t.Lookup(7.5);
    EXPECT_DOUBLE_EQ(t.GetInterpolator().GetFraction(0), 0.5);
    EXPECT_EQ(t.GetInterpolator().GetSearchPosition(), Lfi::kInside);
    // The index names the upper end of the interval, here the breakpoint 10.
    EXPECT_EQ(t.GetInterpolator().GetXIndex(), 2);
    EXPECT_DOUBLE_EQ(t.GetInterpolator().GetFraction(1), 1.0);
    t.Lookup(-3.0);
    EXPECT_EQ(t.GetInterpolator().GetSearchPosition(), Lfi::kBelow);
    t.Lookup(99.0);
    EXPECT_EQ(t.GetInterpolator().GetSearchPosition(), Lfi::kBeyond);
    EXPECT_DOUBLE_EQ(t.GetInterpolator().GetFraction(0), 1.0);
}

TEST(Table1D, SingleBreakpointGivesItsValue) {
    const double x[] = {3.0};
    const double y[] = {7.0};
    Table t({x, 1}, {y, 1});
    for (double v : {-10.0, 3.0, 10.0}) EXPECT_DOUBLE_EQ(t.Lookup(v), 7.0);
}

TEST(Table1D, EmptyOrShortArraysAreRefused) {
    // Count 0 would index -1; data shorter than the axis would read past it.
    Table empty({kX, 0}, {kY, 0});
    EXPECT_DOUBLE_EQ(empty.Lookup(5.0), 0.0);
    Table nullAxis({nullptr, 6}, {kY, 6});
    EXPECT_DOUBLE_EQ(nullAxis.Lookup(5.0), 0.0);
    Table shortData({kX, 6}, {kY, 3});
    EXPECT_DOUBLE_EQ(shortData.Lookup(31.0), 0.0);
    Table negative({kX, -4}, {kY, 6});
    EXPECT_DOUBLE_EQ(negative.Lookup(1.0), 0.0);
    EXPECT_DOUBLE_EQ(Table({kX, 6}, {kY, 6}).Lookup2D(1.0, 1.0), 0.0);
}

const double kAlt[] = {0, 15000};
const double kMach[] = {0.3, 0.6};
const double kZ[] = {1.0, 1.0413, 1.0, 1.0517};

TEST(Table2D, BilinearInsideAndEndsHeld) {
    Table t({kAlt, 2}, {kMach, 2}, {kZ, 4});
    // Both arguments are midpoints, so this is the mean of the four values: 4.093 / 4 = 1.02325.
    EXPECT_NEAR(t.Lookup2D(7500, 0.45), 1.02325, 1e-12);
    EXPECT_DOUBLE_EQ(t.Lookup2D(20000, 0.9), 1.0517);
    EXPECT_DOUBLE_EQ(t.Lookup2D(-1, 0), 1.0);
    EXPECT_NEAR(t.Lookup2D(15000, 0.45), (1.0413 + 1.0517) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(t.GetInterpolator().GetFraction(2), 0.5);
}

TEST(Table2D, XRunsFastestInTheData) {
    const double x[] = {0, 1, 2};
    const double y[] = {0, 10};
    const double z[] = {0, 1, 2, 100, 101, 102};  // row y = 0, then row y = 10
    Table t({x, 3}, {y, 2}, {z, 6});
    EXPECT_DOUBLE_EQ(t.Lookup2D(2, 0), 2.0);
    EXPECT_DOUBLE_EQ(t.Lookup2D(0, 10), 100.0);
    // Row 0 gives 1.5 and row 10 gives 101.5; halfway between them is 51.5.
    EXPECT_DOUBLE_EQ(t.Lookup2D(1.5, 5), 51.5);
}

TEST(Table2D, DataTooShortForTheAxesIsRefused) {
    Table t({kAlt, 2}, {kMach, 2}, {kZ, 3});
    EXPECT_DOUBLE_EQ(t.Lookup2D(20000, 0.9), 0.0);
    Table noY({kAlt, 2}, {kMach, 0}, {kZ, 4});
    EXPECT_DOUBLE_EQ(noY.Lookup2D(1, 0.4), 0.0);
}

TEST(LfiAt, KnownPositionsAreKeptInsideTheData) {
    Lfi lfi;
    EXPECT_DOUBLE_EQ(lfi.InterpolateAt({kY, 6}, LfiPosition{0.5, 0.0, 2, 0}), 0.3);
    // Index 40 is pulled back to the last entry, and -3 below to the first.
    EXPECT_DOUBLE_EQ(lfi.InterpolateAt({kY, 6}, LfiPosition{1.0, 0.0, 40, 0}), 80.0);
    EXPECT_DOUBLE_EQ(lfi.InterpolateAt({kY, 6}, LfiPosition{0.0, 0.0, -3, 0}), 0.0);
    EXPECT_NEAR(lfi.Interpolate2DAt({kAlt, 2}, {kZ, 4}, LfiPosition{0.5, 0.5, 1, 1}), 1.02325, 1e-12);
    EXPECT_DOUBLE_EQ(lfi.Interpolate2DAt({kAlt, 2}, {kZ, 4}, LfiPosition{1.0, 1.0, 9, 9}), 1.0517);
}

}  // namespace

/*
 * Checks the aerodynamic lookup functions at table points, between them and outside them, against
 * literal values. The fixture builds the shared table set before each of its tests and releases it
 * afterwards, so lookups there run on live tables. The last suite does its own creating and
 * releasing, because it checks the count of holders from zero upwards.
 */
#include "Z26_AeroTables.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace z26aero;

namespace {

class Z26AeroTablesTest : public ::testing::Test {
protected:
    void SetUp() override { CreateTables(); }
    void TearDown() override { DeleteTables(); }
};

// All four tables go through one function pointer, altitude first and Mach second, so the same
// edge checks apply to each.
TEST_F(Z26AeroTablesTest, CorrectionTablesHoldTheirEndRowsAndColumns) {
    struct Case {
        double (*table)(double, double);
        double at15000M03;
        double at15000M06;
    } cases[] = {{CYBVER, 0.9815, 0.981}, {FV, 0.9167, 0.9104}, {CYDRER, 0.9068, 0.8919}, {CLPER, 1.0413, 1.0517}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.table(0.0, 0.45), 1.0);
        EXPECT_DOUBLE_EQ(c.table(15000.0, 0.1), c.at15000M03);   // below 0.3: the 0.3 row
        EXPECT_DOUBLE_EQ(c.table(40000.0, 0.3), c.at15000M03);   // above 15000: the 15000 column
        EXPECT_DOUBLE_EQ(c.table(15000.0, 0.85), c.at15000M06);  // above 0.6: the 0.6 row
        // Halfway from 0 to 15000 the result is the mean of both columns, for CYBVER 0.5 * (1.0 +
        // 0.9815) = 0.99075.
        EXPECT_NEAR(c.table(7500.0, 0.3), 0.5 * (1.0 + c.at15000M03), 1e-12);
    }
    EXPECT_EQ(DCMNZE(9000.0, 0.5), 0.0);
    EXPECT_EQ(CM0H(0.45), 0.0);
}

TEST_F(Z26AeroTablesTest, WingLiftBlendsTheFlapSets) {
    // Flap 7.5 lies midway between the flaps-0 and flaps-15 sets: 0.5 * (0.3188 + 0.55) = 0.4344.
    EXPECT_NEAR(CLW(0.0, 0.0, 7.5), 0.4344, 1e-12);
    EXPECT_NEAR(CLW(0.0, 0.0, 0.0), 0.3188, 1e-12);
    EXPECT_NEAR(CLW(0.0, 0.0, 15.0), 0.55, 1e-12);
    // Flap 27.5 is midway between the 15 and 40 sets, which gives 0.35.
    EXPECT_NEAR(CLW(0.0, 0.0, 27.5), 0.5 * (0.55 + 0.15), 1e-12);
    // From flap 40 on only the flaps-40 set counts, whose Mach axis ends at 0.4.
    EXPECT_NEAR(CLW(10.0, 0.8, 40.0), 1.45, 1e-12);
    EXPECT_NEAR(CLW(10.0, 0.8, 60.0), 1.45, 1e-12);
    // A negative flap angle extrapolates below the flaps-0 set.
    EXPECT_NEAR(CLW(0.0, 0.0, -15.0), 0.3188 - (0.55 - 0.3188), 1e-12);
    // The wing pitching moment carries the same values in every set.
    EXPECT_NEAR(CMWR(0.0, 0.4, 7.0), -0.0863, 1e-12);
    EXPECT_NEAR(CMWR(0.0, 0.7, 45.0), -0.0863, 1e-12);  // flaps 40: Mach axis ends at 0.4
}

TEST_F(Z26AeroTablesTest, LookupsOfTheTableDefinitions) {
    EXPECT_DOUBLE_EQ(CLH(34.0, 0.0), 1.1);
    EXPECT_NEAR(CLH(40.0, 0.0), 0.0011, 1e-12);
    EXPECT_DOUBLE_EQ(CLH(14.0, 0.4), 1.1);
    EXPECT_DOUBLE_EQ(KDR(-20.0), 1.5);
    EXPECT_DOUBLE_EQ(KDR(20.0), 1.5);
    EXPECT_NEAR(CDDS(12.5, 30.0), 0.06575, 1e-12);
    EXPECT_DOUBLE_EQ(WingFlapArea(30.0), 80.0);
    EXPECT_DOUBLE_EQ(WingFlapArea(22.5), 30.5);
    EXPECT_DOUBLE_EQ(CYDR(0.0, 4.5), 0.0);    // alpha first, sideslip second
    EXPECT_DOUBLE_EQ(CYDR(20.0, 4.5), 0.1437);
    EXPECT_DOUBLE_EQ(CNDR(-30.0, -8.0), -0.001287958);  // sideslip first, alpha second
    EXPECT_DOUBLE_EQ(CLPDOT(26341.0, 0.2), 0.0003);
    EXPECT_DOUBLE_EQ(CD0(0.95), 0.005);
}

TEST_F(Z26AeroTablesTest, AileronRollIsAntisymmetricAtEveryIncidence) {
    for (double alpha : {-8.0, 0.0, 8.0, 11.0, 14.0})
        for (double da : {5.0, 10.0, 20.0, 25.0, 30.0})
            EXPECT_DOUBLE_EQ(CLDA(da, alpha), -CLDA(-da, alpha)) << alpha << " " << da;
    EXPECT_DOUBLE_EQ(CLDA(-25.0, 14.0), 0.025);
}

TEST_F(Z26AeroTablesTest, InputsOutsideTheBreakpointsAreHeldAtTheEnds) {
    // Incidence 90 is held at the last breakpoint, 25, so both calls must agree exactly.
    EXPECT_DOUBLE_EQ(CLW(90.0, 0.3, 0.0), CLW(25.0, 0.3, 0.0));
    EXPECT_DOUBLE_EQ(CLH(-90.0, 2.0), -0.023);
    EXPECT_DOUBLE_EQ(CDGEAR(3.0), 0.015);
    EXPECT_DOUBLE_EQ(CD0(-1.0), 0.00085);
    // NaN compares false with everything, so range checks alone need not catch it; the lookups
    // must still return a finite number.
    for (double x : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        EXPECT_TRUE(std::isfinite(CLW(x, x, x)));
        EXPECT_TRUE(std::isfinite(CMWR(x, 0.3, x)));
        EXPECT_TRUE(std::isfinite(CLDA(x, x)));
        EXPECT_TRUE(std::isfinite(KDR(x)));
    }
}

// A plain TEST is needed here: the fixture's SetUp would already hold the tables, and the first
// count would not be zero.
TEST(Z26AeroTableSetTest, SharedByEveryHolder) {
    EXPECT_EQ(TableUsers(), 0);
    EXPECT_EQ(CLDE(5.0), 0.0);  // nothing created yet
    CreateTables();
    CreateTables();
    EXPECT_EQ(TableUsers(), 2);
    DeleteTables();
    EXPECT_DOUBLE_EQ(CLDE(5.0), 0.2);  // the other holder still has them
    DeleteTables();
    EXPECT_EQ(TableUsers(), 0);
    EXPECT_EQ(CLDE(5.0), 0.0);
    DeleteTables();  // one too many changes nothing
    EXPECT_EQ(TableUsers(), 0);
}

}  // namespace

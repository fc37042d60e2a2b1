/*
 * Checks that an aircraft index and a variant select the base mass, the inertias and the type
 * name, and that fuel and base mass feed the total mass. Each test drives a single CInertia, so a
 * later SetAircraft has to replace what an earlier one selected. Weight is the total mass times
 * 9.8065: 122727 kg gives 1203522.3255 N.
 */
#include "CInertia.h"

#include <gtest/gtest.h>

namespace {

TEST(CInertiaTest, RowOfTheZ26) {
    CInertia inertia;
    inertia.SetAircraft(8, 0);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 122727.0);
    EXPECT_NEAR(inertia.GetWeight(), 1203522.3255, 1e-6);
    EXPECT_DOUBLE_EQ(inertia.GetTotalMass(), 122727.0);
    EXPECT_STREQ(inertia.GetTypeName(), "Z26-200");
    EXPECT_DOUBLE_EQ(inertia.GetIxx(), 11500562.0);
    EXPECT_DOUBLE_EQ(inertia.GetIyy(), 40936378.0);
    EXPECT_DOUBLE_EQ(inertia.GetIzz(), 48174065.0);
    EXPECT_DOUBLE_EQ(inertia.GetIxz(), 2723844.0);
}

TEST(CInertiaTest, IndexToRow) {
    // Several indices share a row, for example 7 and 9 with Z26-200, and values such as -1 and 20
    // select the same row as 0. The trailing space in some names is part of the string compared.
    struct Case {
        int index;
        const char* name;
    } cases[] = {{0, "Z39-400 "}, {3, "Z39-400 "}, {4, "Z33-700 "}, {5, "Z28-200"}, {6, "Z39-400 "},
                 {7, "Z26-200"},  {9, "Z26-200"},  {10, "Z15-200"}, {11, "Z17-200"}, {12, "Z13-100"},
                 {13, "Z15-200"}, {14, "Z11-100"}, {15, "Z44-100"}, {16, "Z39-400 "}, {20, "Z39-400 "},
                 {-1, "Z39-400 "}};
    CInertia inertia;
    for (const Case& c : cases) {
        inertia.SetAircraft(c.index, 0);
        EXPECT_STREQ(inertia.GetTypeName(), c.name) << c.index;
    }
}

TEST(CInertiaTest, Variants) {
    CInertia inertia;
    inertia.SetAircraft(8, 7);  // not a variant: variant 0
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 122727.0);
    // Variant 1 changes the base mass here but keeps the Ixx of variant 0.
    inertia.SetAircraft(8, 1);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 156950.0);
    EXPECT_DOUBLE_EQ(inertia.GetIxx(), 11500562.0);
    inertia.SetAircraft(0, 2);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 500000.0);
    EXPECT_DOUBLE_EQ(inertia.GetIxx(), 9000000.0);
    EXPECT_DOUBLE_EQ(inertia.GetIyy(), 35654321.0);
    inertia.SetAircraft(15, 1);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 10740.0);
    EXPECT_DOUBLE_EQ(inertia.GetIxz(), 10000.0);
    inertia.SetAircraft(15, 2);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 10500.0);
    EXPECT_DOUBLE_EQ(inertia.GetIzz(), 1130245.0);
    EXPECT_DOUBLE_EQ(inertia.GetIxz(), 66743.0);
}

TEST(CInertiaTest, FuelAndBaseMass) {
    CInertia inertia;
    inertia.SetAircraft(8, 0);
    inertia.SetFuelMass(50000.0);
    EXPECT_DOUBLE_EQ(inertia.GetTotalMass(), 172727.0);
    EXPECT_DOUBLE_EQ(inertia.GetWeight(), 172727.0 * 9.8065);
    // A base mass of 0.5 is refused and the old value stays.
    inertia.SetBaseMass(0.5);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 122727.0);
    inertia.SetBaseMass(130000.0);
    EXPECT_DOUBLE_EQ(inertia.GetBaseMass(), 130000.0);
    EXPECT_DOUBLE_EQ(inertia.GetTotalMass(), 172727.0);  // follows at the next fuel update
    // The same fuel again is enough to form the new total: 130000 + 50000 = 180000.
    inertia.SetFuelMass(50000.0);
    EXPECT_DOUBLE_EQ(inertia.GetTotalMass(), 180000.0);
}

}  // namespace

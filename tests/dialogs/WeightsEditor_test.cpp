// The initial weights dialog: sliders, steps and typed fuel, the read-outs in
// either unit, and what Ok hands back.
#include <gtest/gtest.h>

#include <string>

#include "WeightsEditor.h"

namespace {
using E = WeightsEditor;

// Fuel and zero-fuel weight are in kilograms whichever unit is shown. The route distance is in
// metres: 1000000 / 1852 reads as 540 nm.
WeightsData Record(double fuel, double zfw, bool metric = true) {
    WeightsData r;
    r.Fuel = fuel;
    r.Zfw = zfw;
    r.Metric = metric ? 1 : 0;
    r.RouteDistance = 1000000.0;
    r.Cg = 27.5;
    return r;
}

TEST(WeightsEditor, SlidersSetTheFuelAndZfwAndTheRampWarningStartsAboveTheLimit) {
    WeightsData r = Record(20000, 150000);
    E editor(r);
    editor.Open();
    // One slider position is 1110 kg, a hundredth of the 111000 kg the tanks hold: 20000 / 1110
    // gives 18, and position 37 sets 41070 kg.
    EXPECT_EQ(editor.FuelPosition(), 18);
    EXPECT_EQ(editor.ZfwPosition(), 55);
    EXPECT_EQ(editor.Text(E::kCg), "27.50 MAC");
    EXPECT_EQ(editor.Text(E::kRouteDistance), "540 nm");
    editor.FuelSliderReleased(37);
    EXPECT_DOUBLE_EQ(editor.Fuel(), 41070.0);
    EXPECT_EQ(editor.Text(E::kFuelOnBoard), " 41.1 Tons");
    EXPECT_EQ(editor.Text(E::kFuelTitle), "FOB :  41.07 Tons");
    EXPECT_EQ(editor.Text(E::kFuelEntry), " 41.07");
    EXPECT_EQ(editor.Text(E::kVolume), "49.5 kilo Litres");
    // The zero-fuel slider does not start from nothing: its position 0 is 112000 kg.
    editor.ZfwSliderReleased(0);
    EXPECT_DOUBLE_EQ(editor.Zfw(), 112000.0);
    EXPECT_EQ(editor.Text(E::kZfw), "112.0 Tons");

    struct Case {
        double fuel, zfw;
        const char* warning;
    };
    // 55000 + 180000 = 235000 kg is still allowed, and one kilogram more brings the warning. No
    // warning is a single blank, not an empty text.
    const Case cases[] = {{55000, 180000, " "}, {55001, 180000, E::kRampText}, {0, 112000, " "}};
    for (const Case& c : cases) {
        WeightsData w = Record(c.fuel, c.zfw);
        E e(w);
        e.Open();
        EXPECT_EQ(e.Text(E::kRampWarning), c.warning) << c.fuel;
    }
}

TEST(WeightsEditor, RangeIsInNauticalMilesAndKilometres) {
    WeightsData r = Record(111000, 150000);
    E editor(r);
    editor.Open();
    EXPECT_EQ(editor.Text(E::kRangeNm), "6811 nm");
    // 6811 nm x 1.852 is 12614 km.
    EXPECT_EQ(editor.Text(E::kRangeKm), "12614 km");
}

TEST(WeightsEditor, TypedAndSteppedFuelStaysInsideTheTanks) {
    struct Case {
        const char* text;
        bool metric;
        double fuel;  // kg after ENTER
    };
    // Entries are in thousands of the unit shown, so 41.07 is 41070 kg and 110.23 is 110230 lb.
    // Text that is no number counts as 0, and results are held between 0 and 111000 kg.
    const Case cases[] = {
        {"41.07", true, 41070.0}, {"abc", true, 0.0},       {"500", true, 111000.0}, {"-3", true, 0.0},
        {"110.23", false, 110230.0 / E::kPoundsPerKilogram}, {"nan", true, 0.0},
    };
    for (const Case& c : cases) {
        WeightsData r = Record(50000, 150000, c.metric);
        E editor(r);
        editor.Open();
        editor.Enter(c.text);
        EXPECT_NEAR(editor.Fuel(), c.fuel, 1e-6) << c.text;
    }
    // Unchanged text, here in pounds, leaves the fuel as it was.
    WeightsData pounds = Record(50000, 150000, false);
    E editor(pounds);
    editor.Open();
    EXPECT_EQ(editor.Text(E::kFuelEntry), "110.2");
    // Reading 110.2 back would give 110200 lb, about 49986 kg, so the rounded text must not
    // replace the exact 50000.
    editor.Enter(editor.Text(E::kFuelEntry));
    EXPECT_DOUBLE_EQ(editor.Fuel(), 50000.0);
    // Steps: up adds 10 kg, nothing goes below empty.
    WeightsData empty = Record(0, 150000);
    E stepper(empty);
    stepper.Open();
    // The sign is reversed: -1 is the step up and +1 the step down.
    stepper.StepFuel(-1);
    EXPECT_DOUBLE_EQ(stepper.Fuel(), 10.0);
    EXPECT_EQ(stepper.Text(E::kFuelEntry), "  0.01");
    stepper.StepFuel(1);
    // The first step down used up the 10 kg, so this one meets the lower limit.
    stepper.StepFuel(1);
    EXPECT_DOUBLE_EQ(stepper.Fuel(), 0.0);
}

TEST(WeightsEditor, OkHandsBackTheChoiceAndARunningRefuelKeepsRunning) {
    WeightsData r = Record(30000, 140000);
    r.Refuel = 1;
    E editor(r);
    editor.Open();
    EXPECT_TRUE(editor.RefuelLampOn());
    editor.ToggleFreeze();
    editor.ToggleFastRefuel();
    editor.Ok();
    // Ok writes into the caller's record, with the chosen weights in fields of their own.
    EXPECT_DOUBLE_EQ(r.NewFuel, 30000.0);
    EXPECT_DOUBLE_EQ(r.NewZfw, 140000.0);
    EXPECT_EQ(r.Refuel, 1);
    EXPECT_EQ(r.FuelFreeze, 1);
    EXPECT_EQ(r.FastRefuel, 1);
    // The editor still works after Ok, and a second Ok hands back the later choice.
    editor.ToggleRefuel();
    editor.Ok();
    EXPECT_EQ(r.Refuel, 0);
}

}  // namespace

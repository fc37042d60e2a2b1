/*
 * Holds a second, heavier set of performance tables and the getters that read them. The
 * constructor wraps the constant arrays in Table objects, and later calls only look values up.
 * Speeds, levels and Mach numbers need a single table. Climb and descent rates blend two speed
 * bands, and fuel flow blends two weight bands, both through performance_bands. Callers must watch
 * the units: some speeds are returned in m/s and the climb speed in knots, and altitudes are taken
 * in metres or in feet depending on the getter.
 */
#include "Z26_PerformanceTablesRev14.h"

#include "LimitFunctions.h"
#include "PerformanceBands.h"
#include "Table.h"

namespace {
// The reciprocal of the 1.94384 knots per m/s in performance_bands::Rate, which keeps conversions
// in both directions consistent.
constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;
constexpr double kFeetPerMetre = 3.280839895;

// In tonnes, while kWeightAxis is in kilograms. This axis runs along the rows of the stall table,
// so weight is the first look-up argument there and flap angle the second.
constexpr double kStallWeightAxis[] = {120, 140, 160, 180, 200, 220, 240, 260, 280};  // t
constexpr double kStallFlapAxis[] = {0, 8, 14, 22, 32};                               // deg
// kt; one row per flap angle, along the weight axis.
constexpr double kStallSpeed[] = {
    135, 137, 140, 142, 146, 150, 155, 164, 179,  // 0
    112, 114, 117, 121, 126, 133, 141, 151, 165,  // 8
    105, 106, 108, 111, 116, 122, 130, 140, 151,  // 14
    94,  95,  100, 104, 110, 116, 123, 132, 142,  // 22
    93,  94,  96,  100, 105, 111, 118, 126, 135,  // 32
};
// Checks five full rows of nine values. It catches a wrong number of values, but not rows or
// columns that have been swapped.
static_assert(sizeof(kStallSpeed) == sizeof(kStallWeightAxis) * 5);

// The steps are uneven, 20 t at one place and 40 or 50 t elsewhere, so a column must be found by
// its axis value and not by a fixed spacing.
constexpr double kWeightAxis[] = {40000, 80000, 100000, 150000, 200000, 250000};  // kg
constexpr double kClimbSpeed[] = {318, 316, 312, 308, 305, 300};                  // kt
constexpr double kHoldSpeed[] = {210, 212, 215, 218, 220, 225};                   // kt

// The input is already divided by ten: 50 on this axis stands for a cost index of 500.
constexpr double kCostIndexAxis[] = {0, 25, 50, 75, 100};  // cost index / 10
// Hundreds of feet; one row per cost index / 10, along the weight axis.
constexpr double kOptimumLevel[] = {
    290, 290, 290, 280, 280, 270,  // 0
    310, 310, 300, 300, 300, 300,  // 25
    350, 350, 345, 345, 340, 340,  // 50
    370, 365, 355, 350, 350, 350,  // 75
    390, 385, 370, 365, 360, 355,  // 100
};
static_assert(sizeof(kOptimumLevel) == sizeof(kWeightAxis) * 5);

constexpr double kMachAltitudeAxis[] = {25000, 30000, 35000, 40000};  // ft
// One row per altitude, along the weight axis.
constexpr double kCruiseMach[] = {
    0.8,   0.78,  0.76,  0.75,  0.74, 0.73,   // 25000
    0.81,  0.8,   0.79,  0.78,  0.77, 0.76,   // 30000
    0.815, 0.812, 0.81,  0.8,   0.79, 0.78,   // 35000
    0.818, 0.815, 0.812, 0.805, 0.8,  0.795,  // 40000
};
constexpr double kDescentMach[] = {
    0.66, 0.67, 0.68, 0.69, 0.7,  0.71,  // 25000
    0.67, 0.68, 0.69, 0.7,  0.71, 0.72,  // 30000
    0.68, 0.69, 0.7,  0.71, 0.72, 0.73,  // 35000
    0.69, 0.7,  0.71, 0.72, 0.73, 0.74,  // 40000
};
// Both Mach tables must have four rows of six, because the constructor passes the same axes and
// the count 24 for each.
static_assert(sizeof(kCruiseMach) == sizeof(kWeightAxis) * 4 && sizeof(kDescentMach) == sizeof(kCruiseMach));

// Rates, ft/min: one row per altitude, along the weight axis.
constexpr double kRateAltitudeAxis[] = {0, 10000, 20000, 25000, 30000, 35000, 40000};  // ft
// One list of bands for both climb and descent. Its order must follow the first index of
// kClimbRate and kDescentRate, and the values must ascend for the search in Blend.
constexpr double kRateBandSpeeds[] = {200, 250, 300, 350, 400, 450};                   // kt
constexpr int kRateCells = 6 * 7;
// Some high and heavy cells are 0, for example 250 kt at 40000 ft and 200 t, so a caller that
// divides by the climb rate has to allow for zero. The array size is fixed, so a row written too
// short would be filled up with zeros without a compile error.
constexpr double kClimbRate[6][kRateCells] = {
    {
        // 200 kt
        6000, 4800, 9200, 4800, 4300, 1800,  //
        4800, 4600, 6900, 3200, 2000, 1400,  //
        4400, 4200, 4000, 1600, 1000, 500,   //
        3800, 3600, 3200, 1000, 800,  300,   //
        2200, 2000, 1500, 400,  200,  100,   //
        1800, 1500, 800,  300,  150,  70,    //
        600,  400,  300,  200,  100,  50,    //
    },
    {
        // 250 kt
        3700, 3500, 9400, 5400, 4900, 3900,  //
        3600, 3400, 6800, 4000, 3500, 2500,  //
        3400, 3200, 5000, 3000, 2500, 1000,  //
        3200, 3000, 2800, 2600, 1400, 500,   //
        3000, 2800, 2000, 2000, 1000, 200,   //
        2800, 2600, 800,  800,  100,  0,     //
        2600, 2400, 100,  50,   0,    0,     //
    },
    {
        // 300 kt
        8500, 8000, 7500, 7000, 4200, 3100,  //
        3400, 3200, 6500, 5300, 3800, 2600,  //
        3200, 3000, 4800, 4000, 2000, 1000,  //
        3000, 2800, 3900, 2500, 1800, 400,   //
        2800, 2600, 3200, 2000, 800,  50,    //
        2600, 2400, 3500, 1000, 400,  25,    //
        2000, 1800, 1200, 800,  0,    0,     //
    },
    {
        // 350 kt
        3200, 3000, 9000, 8000, 5500, 4500,  //
        3000, 2800, 8000, 5500, 3700, 2500,  //
        2800, 2600, 5400, 3500, 2000, 2200,  //
        2600, 2400, 5000, 3200, 1800, 1500,  //
        2400, 2200, 3000, 2400, 1000, 500,   //
        2200, 2000, 2400, 1200, 600,  100,   //
        2000, 1800, 1600, 1000, 200,  25,    //
    },
    {
        // 400 kt
        3200, 3000, 9000, 8000, 6000, 4500,  //
        3000, 2800, 8000, 6000, 2800, 2400,  //
        2800, 2600, 5400, 4000, 2300, 1500,  //
        2700, 2500, 5100, 3700, 1700, 1150,  //
        2400, 2200, 4000, 2300, 1400, 300,   //
        2200, 2000, 2200, 2000, 400,  200,   //
        2000, 1800, 1600, 1400, 100,  25,    //
    },
    {
        // 450 kt
        3200, 3000, 9000, 8000, 6000, 3500,  //
        3000, 2800, 8000, 6000, 3000, 2000,  //
        2800, 2600, 5400, 3400, 2500, 1500,  //
        2600, 2400, 5000, 2300, 1800, 900,   //
        2400, 2200, 4000, 2000, 1300, 300,   //
        2200, 2000, 2200, 1800, 950,  200,   //
        2000, 1800, 1600, 1100, 100,  50,    //
    },
};
// Same layout as the climb rates, with positive numbers for a descent.
constexpr double kDescentRate[6][kRateCells] = {
    {
        // 200 kt
        1000, 1000, 1000, 1000, 1000, 1000,  //
        1000, 1200, 1300, 1400, 1400, 1400,  //
        1200, 1400, 1400, 1800, 1800, 1800,  //
        1400, 1700, 1500, 1900, 1900, 1900,  //
        1600, 1800, 1600, 2000, 2000, 2000,  //
        1700, 1900, 1700, 2100, 2100, 2100,  //
        1800, 2000, 1800, 2200, 2200, 2200,  //
    },
    {
        // 250 kt
        1000, 1200, 1000, 1200, 1200, 1200,  //
        1600, 1600, 1300, 1400, 1400, 1400,  //
        1400, 1800, 1550, 1600, 1600, 1600,  //
        1800, 2000, 1650, 1800, 1800, 1800,  //
        2200, 2600, 1700, 2000, 2000, 2000,  //
        2600, 2800, 1750, 2200, 2200, 2200,  //
        2800, 3000, 1800, 2200, 2200, 2200,  //
    },
    {
        // 300 kt
        1000, 1300, 1000, 1500, 1550, 1650,  //
        1200, 1400, 1200, 1700, 1600, 1650,  //
        1600, 1800, 1550, 1750, 1750, 1750,  //
        1800, 2000, 1650, 1800, 1900, 1900,  //
        2000, 2100, 1700, 2000, 2000, 2000,  //
        2200, 2400, 1750, 2100, 2100, 2100,  //
        2400, 2600, 1800, 2150, 2200, 2200,  //
    },
    {
        // 350 kt
        3200, 3000, 1500, 1600, 1900, 1900,  //
        3000, 2800, 1500, 1700, 1950, 1950,  //
        2800, 2600, 1550, 1750, 2000, 2000,  //
        2600, 2400, 1650, 1800, 2050, 2000,  //
        2400, 2200, 1700, 2050, 2100, 2100,  //
        2200, 2000, 1750, 2100, 2150, 2000,  //
        2000, 1800, 1800, 2150, 2200, 2200,  //
    },
    {
        // 400 kt
        3200, 3000, 2000, 1600, 1800, 1700,  //
        3000, 2800, 2200, 1650, 1800, 1750,  //
        2800, 2600, 2400, 1700, 1800, 1800,  //
        2600, 2400, 2400, 1750, 1800, 2000,  //
        2400, 2200, 2400, 1800, 1800, 2000,  //
        2200, 2000, 2400, 2100, 2150, 2350,  //
        2000, 1800, 2400, 2150, 2200, 2400,  //
    },
    {
        // 450 kt
        3200, 3000, 2000, 1800, 1900, 1600,  //
        3000, 2800, 2200, 1900, 1950, 1750,  //
        2800, 2600, 2400, 1950, 2000, 1800,  //
        2600, 2400, 2400, 2000, 2000, 1900,  //
        2400, 2200, 2400, 2050, 2000, 1900,  //
        2200, 2000, 2400, 2100, 2150, 1850,  //
        2000, 1800, 2450, 2150, 2200, 1800,  //
    },
};

// Fuel flow per engine, kg/h: one row per Mach, along the altitude axis.
constexpr double kFuelAltitudeAxis[] = {25000, 30000, 33000, 36000, 38000, 40000};  // ft
constexpr double kFuelMachAxis[] = {0.65, 0.75, 0.85};
// Weight bands in tonnes, matched to the first index of kFuelFlow. Up to 140 t the first table is
// used alone, and from 240 t the last.
constexpr double kFuelBandTonnes[] = {140, 160, 200, 240};
constexpr int kFuelCells = 6 * 3;
constexpr double kFuelFlow[4][kFuelCells] = {
    {
        // 140 t
        2140, 2160, 2080, 2100, 2120, 2230,  //
        2300, 2240, 2090, 1980, 2060, 1980,  //
        2500, 2490, 2330, 2170, 2190, 2140,  //
    },
    {
        // 160 t
        2250, 2640, 2310, 2380, 2430, 2820,  //
        2370, 2450, 2220, 2290, 2170, 2270,  //
        2500, 2430, 2450, 2400, 2390, 2400,  //
    },
    {
        // 200 t
        2690, 2830, 3160, 3600, 3100, 3950,  //
        2700, 2650, 2790, 2600, 3100, 3950,  //
        2700, 2980, 2850, 2880, 3210, 2850,  //
    },
    {
        // 240 t
        3230, 3750, 5000, 5000, 8000, 8000,  //
        2940, 3270, 4000, 4450, 8000, 8000,  //
        3200, 3410, 7200, 7300, 8000, 8000,  //
    },
};

// Pairs a pointer with its length for axes and value grids alike. Nothing here compares the count
// with the array, so the two must be changed together.
constexpr TableArray Axis(const double* values, int n) { return TableArray{values, n}; }

}  // namespace

// For each two-dimensional table the axis along a row comes first and the axis that picks the row
// second. The getters' Lookup2D arguments follow that order, and swapping a pair would still
// compile, as both are plain doubles.
Z26_PerformanceTablesRev14::Z26_PerformanceTablesRev14()
    : stallTable_(new Table(Axis(kStallWeightAxis, 9), Axis(kStallFlapAxis, 5), Axis(kStallSpeed, 45))),
      climbSpeed_(new Table(Axis(kWeightAxis, 6), Axis(kClimbSpeed, 6))),
      holdSpeed_(new Table(Axis(kWeightAxis, 6), Axis(kHoldSpeed, 6))),
      optimumLevel_(new Table(Axis(kWeightAxis, 6), Axis(kCostIndexAxis, 5), Axis(kOptimumLevel, 30))),
      cruiseMach_(new Table(Axis(kWeightAxis, 6), Axis(kMachAltitudeAxis, 4), Axis(kCruiseMach, 24))),
      descentMach_(new Table(Axis(kWeightAxis, 6), Axis(kMachAltitudeAxis, 4), Axis(kDescentMach, 24))) {
    // Climb and descent are filled in one loop because they share bands, axes and cell count.
    for (int i = 0; i < kRateBands; ++i) {
        climbRates_[i].reset(new Table(Axis(kWeightAxis, 6), Axis(kRateAltitudeAxis, 7), Axis(kClimbRate[i], kRateCells)));
        descentRates_[i].reset(new Table(Axis(kWeightAxis, 6), Axis(kRateAltitudeAxis, 7), Axis(kDescentRate[i], kRateCells)));
    }
    // Altitude is the first axis and Mach the second, which is the order in which GetFuelFlow
    // hands them to Blend.
    for (int i = 0; i < kFuelBands; ++i)
        fuelFlow_[i].reset(new Table(Axis(kFuelAltitudeAxis, 6), Axis(kFuelMachAxis, 3), Axis(kFuelFlow[i], kFuelCells)));
}

// Placed after the include of Table.h, since deleting a Table through unique_ptr needs its
// complete type.
Z26_PerformanceTablesRev14::~Z26_PerformanceTablesRev14() = default;

double Z26_PerformanceTablesRev14::GetVs1g(double flapAngle, double weight) {
    // The flap angle is held to 0 to 32 degrees, the ends of its axis. At 200 t with flaps 0 the
    // table gives 146 kt, returned as about 75.1 m/s.
    return stallTable_->Lookup2D(weight / 1000.0, Limit(0.0, flapAngle, 32.0)) * kKnotsToMetresPerSecond;
}

double Z26_PerformanceTablesRev14::GetSpeedPlus10(double weight) {
    // The 10 is in knots, so it has to be added before the conversion. At 150000 kg this is 218 +
    // 10 = 228 kt, or about 117.3 m/s.
    return (holdSpeed_->Lookup(weight) + 10.0) * kKnotsToMetresPerSecond;
}

// Returned in knots as the table holds it, unlike GetSpeedPlus10, which converts to m/s.
double Z26_PerformanceTablesRev14::GetClimbSpeed(double weight) { return climbSpeed_->Lookup(weight); }

double Z26_PerformanceTablesRev14::GetOptimumLevel(double weight, double costIndexTenths) {
    // The result is in hundreds of feet: 200000 kg and an input of 50 give 340, which is 34000 ft.
    return optimumLevel_->Lookup2D(weight, costIndexTenths);
}

double Z26_PerformanceTablesRev14::GetCruiseMach(double weight, double altitudeFt) {
    // Altitude is taken in feet and used directly, where GetFuelFlow expects metres. At 150000 kg
    // and 35000 ft the result is Mach 0.8.
    return cruiseMach_->Lookup2D(weight, altitudeFt);
}

double Z26_PerformanceTablesRev14::GetDescentMach(double weight, double altitudeFt) {
    return descentMach_->Lookup2D(weight, altitudeFt);
}

double Z26_PerformanceTablesRev14::GetClimbRate(const PerformanceQuery& query) {
    // At 225 kt, 150 t and sea level, the 200 and 250 kt tables give 4800 and 5400 ft/min. The
    // blend is 5100, or 25.9 m/s at scale 1, with no further factor.
    return performance_bands::Rate(climbRates_, kRateBandSpeeds, kRateBands, query);
}

double Z26_PerformanceTablesRev14::GetDescentRate(const PerformanceQuery& query) {
    // At 325 kt, 150 t and 30000 ft the bands give 2000 and 2050 ft/min, so the result is 2025
    // ft/min, about 10.3 m/s, still positive.
    return performance_bands::Rate(descentRates_, kRateBandSpeeds, kRateBands, query);
}

double Z26_PerformanceTablesRev14::GetFuelFlow(double weight, double altitude, double mach) {
    // These limits are a little wider than the Mach axis, which runs from 0.65 to 0.85.
    const double m = Limit(0.4, mach, 0.86);
    const double feet = altitude * kFeetPerMetre;
    // The factor 2 covers both engines and 3600 turns hours into seconds. At 180 t, 36000 ft and
    // Mach 0.75, the 160 t and 200 t tables give 2290 and 2600 kg/h, halfway 2445, so the result
    // is about 1.36 kg/s.
    return performance_bands::Blend(fuelFlow_, kFuelBandTonnes, kFuelBands, weight / 1000.0, feet, m) * 2.0 / 3600.0;
}

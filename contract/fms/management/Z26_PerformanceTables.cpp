/*
 * Holds the numeric tables of one aircraft set as constant arrays and wraps them in Table objects,
 * which the getters then look up. The constructor builds the tables once and the getters only read
 * them. Speeds, Mach numbers and fuel flow come from one or two table look-ups, while climb and
 * descent rates go through performance_bands::Rate, which blends two speed bands. Units differ
 * between getters: stall speed and rates are in m/s, the F and S speeds in knots, and altitude is
 * in metres or in feet.
 */
#include "Z26_PerformanceTables.h"

#include "LimitFunctions.h"
#include "PerformanceBands.h"
#include "Table.h"

namespace {
// The reciprocal of 1.94384, the factor performance_bands::Rate uses the other way, so a speed
// converted here and passed back there returns to the same knots.
constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;
constexpr double kFeetPerMetre = 3.280839895;
constexpr double kClimbRateFactor = 0.8;

constexpr double kStallFlapAxis[] = {0, 10, 15, 20, 40};               // deg
// In tonnes, unlike kWeightAxis in kilograms, so GetStallSpeed divides its weight by 1000 first.
constexpr double kStallWeightAxis[] = {30, 40, 50, 60, 70, 80, 90};    // t
// kt; one row per weight, along the flap axis.
constexpr double kStallSpeed[] = {
    88,  80,  75,  69,  64,   // 30 t
    106, 100, 95,  90,  85,   // 40
    116, 110, 105, 101, 95,   // 50
    130, 120, 115, 110, 105,  // 60
    140, 125, 120, 117, 112,  // 70
    160, 135, 130, 126, 120,  // 80
    190, 145, 140, 135, 130,  // 90
};
static_assert(sizeof(kStallSpeed) == sizeof(kStallFlapAxis) * 7);

constexpr double kIncrementAltitudeAxis[] = {0, 10000, 20000, 30000, 35000, 40000};  // ft
constexpr double kStallIncrement[] = {0, 10, 36, 58, 58, 58};                       // kt

// Shared by the F and S speeds, the descent Mach and both rate families. A new weight point needs
// a new column in each of them, and new counts in kRateCells and the constructor.
constexpr double kWeightAxis[] = {40000, 50000, 60000, 70000, 80000, 90000};  // kg
constexpr double kLowSpeed[] = {117, 130, 143, 154, 167, 190};                // kt, the F speed
constexpr double kSSpeed[] = {152, 170, 185, 200, 211, 215};                  // kt

constexpr double kMachAltitudeAxis[] = {25000, 30000, 35000, 40000};  // ft
// One row per altitude, along the weight axis.
constexpr double kDescentMach[] = {
    0.7,  0.71, 0.72, 0.73, 0.73, 0.73,  // 25000
    0.71, 0.72, 0.73, 0.74, 0.74, 0.74,  // 30000
    0.72, 0.73, 0.74, 0.75, 0.75, 0.75,  // 35000
    0.73, 0.74, 0.74, 0.74, 0.75, 0.75,  // 40000
};
static_assert(sizeof(kDescentMach) == sizeof(kWeightAxis) * 4);

// Rates, ft/min: one row per altitude, along the weight axis.
constexpr double kRateAltitudeAxis[] = {0, 10000, 20000, 25000, 30000, 35000, 40000};  // ft
constexpr double kClimbBandSpeeds[] = {250, 350, 450};                                 // kt
// Must stay ascending and in the order of kDescentRate, since Blend pairs band i with table i.
constexpr double kDescentBandSpeeds[] = {200, 250, 350, 450};                          // kt
constexpr int kRateCells = 6 * 7;
constexpr double kClimbRate[3][kRateCells] = {
    {
        // 250 kt
        7000, 6000, 4200, 3800, 3000, 2800,  //
        6000, 5000, 3700, 3000, 2000, 2000,  //
        4700, 3500, 2500, 1700, 800,  400,   //
        3400, 2200, 1100, 1000, 500,  200,   //
        2200, 1200, 1000, 500,  300,  100,   //
        1400, 800,  300,  50,   50,   10,    //
        1000, 300,  50,   50,   5,    5,     //
    },
    {
        // 350 kt
        8000, 7000, 6000, 5000, 3000, 2500,  //
        6000, 5000, 4000, 3000, 2000, 1700,  //
        5200, 3800, 2800, 2000, 1800, 1000,  //
        4300, 3300, 2300, 1400, 1200, 400,   //
        3500, 2600, 1700, 800,  300,  50,    //
        2700, 1400, 700,  500,  50,   10,    //
        1500, 600,  200,  50,   10,   5,     //
    },
    {
        // 450 kt
        8100, 7100, 6100, 5100, 3100, 2600,  //
        6100, 5100, 4100, 3100, 2100, 1800,  //
        3600, 2600, 2200, 2000, 1800, 1300,  //
        4000, 3000, 2200, 2000, 1800, 1000,  //
        4000, 3000, 2000, 1800, 1200, 700,   //
        3300, 2600, 1700, 1200, 500,  100,   //
        2200, 1600, 1300, 900,  200,  5,     //
    },
};
// The 350 kt values serve the 450 kt band as well.
constexpr double kDescentRate350[kRateCells] = {
    3000, 3000, 2800, 2800, 2600, 2500,  //
    3000, 3000, 2700, 2800, 2600, 2400,  //
    2400, 2500, 2600, 2700, 2600, 2400,  //
    2700, 2400, 2200, 2400, 2600, 2800,  //
    2500, 2400, 2500, 2500, 2700, 3100,  //
    2600, 2300, 2600, 2800, 2900, 3200,  //
    2200, 2500, 2800, 3000, 3100, 3200,  //
};
constexpr double kDescentRate200[kRateCells] = {
    1000, 1200, 1500, 1800, 2000, 2000,  //
    1500, 1700, 1900, 2000, 2200, 2400,  //
    1800, 1900, 2200, 2300, 2600, 2800,  //
    1800, 2000, 2300, 2400, 2800, 3000,  //
    2000, 2200, 2300, 2400, 3000, 3100,  //
    2200, 2400, 2600, 2500, 3100, 3300,  //
    2000, 2500, 2600, 2800, 3200, 3400,  //
};
constexpr double kDescentRate250[kRateCells] = {
    2200, 2300, 2600, 2400, 2400, 2500,  //
    2200, 2300, 2600, 2400, 2400, 2500,  //
    2200, 2300, 2600, 2400, 2400, 2500,  //
    2100, 2200, 2600, 2200, 2200, 2500,  //
    2100, 2200, 2600, 2000, 2200, 2300,  //
    2100, 2200, 2600, 2200, 2200, 2200,  //
    2100, 2200, 2600, 2200, 2200, 2200,  //
};
// Pointers let two bands share one array. Between 350 and 450 kt Blend then mixes two equal
// values, so the descent rate no longer changes with speed from 350 kt up.
constexpr const double* kDescentRate[4] = {kDescentRate200, kDescentRate250, kDescentRate350, kDescentRate350};

// Fuel flow per engine, kg/h, the same in every weight band: one row per
// Mach, along the altitude axis.
constexpr double kFuelAltitudeAxis[] = {20000, 25000, 30000, 35000, 40000};  // ft
constexpr double kFuelMachAxis[] = {0.65, 0.7, 0.75, 0.8};
constexpr double kFuelFlow[] = {
    1400, 1300, 1200, 1100, 1100,  // 0.65
    1500, 1600, 1400, 1200, 1100,  // 0.7
    1600, 1500, 1400, 1200, 1100,  // 0.75
    1700, 1600, 1500, 1300, 1400,  // 0.8
};
static_assert(sizeof(kFuelFlow) == sizeof(kFuelAltitudeAxis) * 4);

// The array arrives as a bare pointer, so the count is given by hand and must match the array's
// real length.
constexpr TableArray Axis(const double* values, int n) { return TableArray{values, n}; }

}  // namespace

// The first axis runs along a row and the second picks the row, so each Lookup2D call must pass
// its arguments in that order: flap angle then weight for the stall table, altitude then Mach for
// the fuel flow.
Z26_PerformanceTables::Z26_PerformanceTables()
    : stallTable_(new Table(Axis(kStallFlapAxis, 5), Axis(kStallWeightAxis, 7), Axis(kStallSpeed, 35))),
      stallIncrement_(new Table(Axis(kIncrementAltitudeAxis, 6), Axis(kStallIncrement, 6))),
      lowSpeed_(new Table(Axis(kWeightAxis, 6), Axis(kLowSpeed, 6))),
      sSpeed_(new Table(Axis(kWeightAxis, 6), Axis(kSSpeed, 6))),
      descentMach_(new Table(Axis(kWeightAxis, 6), Axis(kMachAltitudeAxis, 4), Axis(kDescentMach, 24))),
      fuelFlow_(new Table(Axis(kFuelAltitudeAxis, 5), Axis(kFuelMachAxis, 4), Axis(kFuelFlow, 20))) {
    for (int i = 0; i < kClimbBands; ++i)
        climbRates_[i].reset(new Table(Axis(kWeightAxis, 6), Axis(kRateAltitudeAxis, 7), Axis(kClimbRate[i], kRateCells)));
    for (int i = 0; i < kDescentBands; ++i)
        descentRates_[i].reset(new Table(Axis(kWeightAxis, 6), Axis(kRateAltitudeAxis, 7), Axis(kDescentRate[i], kRateCells)));
}

// Defined here because the header only forward-declares Table, and unique_ptr needs the complete
// type to delete it.
Z26_PerformanceTables::~Z26_PerformanceTables() = default;

double Z26_PerformanceTables::GetSpeedPlus15(bool flag, double weight) {
    return lowSpeed_->Lookup(weight) + (flag ? 15.0 : 0.0);
}

double Z26_PerformanceTables::GetSSpeed(double weight) { return sSpeed_->Lookup(weight); }

double Z26_PerformanceTables::GetStallSpeed(double flapAngle, double weight, double altitude) {
    // The increment is added in knots before the conversion. Clean at 60 t and 20000 ft this is
    // 130 + 36 = 166 kt, or about 85.4 m/s.
    const double knots = stallTable_->Lookup2D(flapAngle, weight / 1000.0) +
                         stallIncrement_->Lookup(altitude * kFeetPerMetre);
    return knots * kKnotsToMetresPerSecond;
}

double Z26_PerformanceTables::GetDescentMach(double weight, double altitudeFt) {
    return descentMach_->Lookup2D(weight, altitudeFt);
}

double Z26_PerformanceTables::GetClimbRate(const PerformanceQuery& query) {
    // At 300 kt, 60 t and sea level the bands give 4200 and 6000 ft/min, blended to 5100. With
    // scale 1 that is 25.9 m/s, and 20.7 m/s after the 0.8.
    return performance_bands::Rate(climbRates_, kClimbBandSpeeds, kClimbBands, query) * kClimbRateFactor;
}

double Z26_PerformanceTables::GetDescentRate(const PerformanceQuery& query) {
    // The table values are positive, so with a positive scale a descent comes out as a positive
    // rate.
    return performance_bands::Rate(descentRates_, kDescentBandSpeeds, kDescentBands, query);
}

double Z26_PerformanceTables::GetFuelFlow(double, double altitude, double mach) {
    // The weight is ignored because one table serves all weights. At 35000 ft and Mach 0.75, 1200
    // kg/h per engine gives 2400 kg/h, or 0.667 kg/s.
    return fuelFlow_->Lookup2D(altitude * kFeetPerMetre, Limit(0.4, mach, 0.86)) * 2.0 / 3600.0;
}

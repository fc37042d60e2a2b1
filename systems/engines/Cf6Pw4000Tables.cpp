/*
 * Holds the constant arrays behind the steady-state tables of both cores and builds tables over
 * them on request. Each two-variable array is laid out row by row, with the first axis along the
 * row and the second down the rows. The functions at the end pair an array with its axes, so a
 * changed axis needs the matching number of values in each array that uses it.
 */
#include <memory>
#include "Cf6Pw4000Tables.h"

#include "Table.h"

namespace {
// Takes the length from the array's type, so a count cannot differ from its array. The result
// points at the array, which must therefore have static storage like those below.
template <std::int32_t N>
constexpr TableArray Array(const double (&values)[N]) {
    return {values, N};
}

// The lever steps are 20 wide up to 60 and 10 wide above, where fuel flow climbs fastest.
constexpr double kLever[8] = {0, 20, 40, 60, 70, 80, 90, 100};
constexpr double kFuelFlowTemperature[6] = {-50, -30, -20, 0, 20, 30};
// One row per temperature: at 0 degrees and lever 80 the fourth row gives 5900 kg/h.
constexpr double kCf6FuelFlow[48] = {
    500, 1100, 1900, 2000, 3400, 4900, 8500,  12320,  //
    540, 1150, 2000, 2200, 3600, 5300, 9000,  12600,  //
    580, 1200, 2100, 2400, 3900, 5600, 9500,  12800,  //
    600, 1220, 2200, 2600, 4400, 5900, 10000, 13000,  //
    670, 1250, 2350, 2800, 4800, 6200, 10500, 13500,  //
    700, 1270, 2400, 3000, 5000, 6400, 11000, 14000,  //
};
// Same axes as the CF6 array; at 0 degrees and lever 80 it gives 5200 kg/h. At full lever the flow
// stays at 12000 from 0 degrees up.
constexpr double kPw4000FuelFlow[48] = {
    320, 1100, 1900, 2000, 3200, 4800, 7500, 11320,  //
    322, 1150, 2000, 2200, 3500, 4860, 7600, 11600,  //
    324, 1200, 2100, 2400, 3700, 4900, 7800, 11800,  //
    326, 1220, 2200, 2600, 4200, 5200, 8200, 12000,  //
    328, 1250, 2350, 2800, 4400, 5300, 8400, 12000,  //
    330, 1270, 2400, 3000, 4600, 5500, 8800, 12000,  //
};

// The factor is 1.0 at a density of 1.1 and falls to 0.75 at 0.1, so thin air cuts the fuel flow.
constexpr double kDensity[11] = {0, 0.1, 0.3, 0.4, 0.5, 0.6, 0.7, 0.9, 1.1, 1.3, 1.5};
constexpr double kFuelFlowFactor[11] = {0.6, 0.75, 0.8, 0.89, 0.9, 0.95, 0.98, 0.99, 1.0, 1.1, 1.15};

constexpr double kStartN2[8] = {0, 10, 20, 30, 40, 50, 60, 70};
constexpr double kCf6StartFuel[8] = {0, 120, 130, 150, 200, 400, 700, 900};
constexpr double kPw4000StartFuel[8] = {0, 100, 110, 120, 200, 500, 400, 450};

// The axis is in kg/s: 1.0, or 3600 kg/h, gives 75 percent N1 for both types. Without fuel the
// tables still give 18 and 20 percent.
constexpr double kN1FuelFlow[11] = {0, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5};
constexpr double kSpoolY[3] = {0, 0.5, 1.0};
constexpr double kCf6N1[33] = {
    18, 20, 22, 23, 50,   75, 85, 90, 95, 98, 101,  //
    18, 20, 22, 23, 50,   75, 85, 90, 95, 98, 101,  //
    18, 20, 22, 23, 50.5, 75, 85, 90, 95, 98, 101,  //
};
constexpr double kPw4000N1[33] = {
    20, 22, 23, 50, 65,   75, 90, 95, 100, 101, 102,  //
    20, 22, 23, 50, 65,   75, 90, 95, 100, 101, 102,  //
    20, 22, 23, 50, 65.5, 75, 90, 95, 100, 101, 102,  //
};

constexpr double kN2FuelFlow[7] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 1.0};
constexpr double kCf6N2[21] = {
    42, 82,   92, 95, 97, 100, 104,  //
    42, 82,   92, 95, 97, 100, 104,  //
    42, 82.5, 92, 95, 97, 100, 104,  //
};
// Here the second variable matters at low flow: at 0.2 the rows give 77, 79 and 82.5 percent, and
// from 0.4 up they agree.
constexpr double kPw4000N2[21] = {
    56, 77,   92, 95, 97, 98, 101,  //
    57, 79,   92, 95, 97, 98, 101,  //
    58, 82.5, 92, 95, 97, 98, 101,  //
};

constexpr double kEgtFuelFlow[7] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.1};
// The three rows are equal, so the second variable has no effect; a ratio of 1.0 gives a rise of
// 800 degrees.
constexpr double kEgt[21] = {
    300, 550, 730, 770, 790, 800, 810,  //
    300, 550, 730, 770, 790, 800, 810,  //
    300, 550, 730, 770, 790, 800, 810,  //
};

constexpr double kEprN1[10] = {0, 20, 40, 60, 70, 80, 90, 95, 100, 105};
constexpr double kEpr[30] = {
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75,  //
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75,  //
    1.0, 1.001, 1.05, 1.18, 1.24, 1.41, 1.5, 1.6, 1.65, 1.75,  //
};
// Looked up with the ambient temperature; the rows are equal, so the value
// does not depend on it.
constexpr double kEprTemperature[3] = {0, 0.5, 1.0};
}  // namespace

namespace Cf6Pw4000Tables {

// A type other than kCf6 selects the PW4000 arrays, here and in the other functions that take a
// type.
std::unique_ptr<Table> NewFuelFlowTable(Type type) {
    return std::make_unique<Table>(Array(kLever), Array(kFuelFlowTemperature),
                     type == kCf6 ? Array(kCf6FuelFlow) : Array(kPw4000FuelFlow));
}

std::unique_ptr<Table> NewFuelFlowFactorTable() { return std::make_unique<Table>(Array(kDensity), Array(kFuelFlowFactor)); }

std::unique_ptr<Table> NewStartFuelFlowTable(Type type) {
    return std::make_unique<Table>(Array(kStartN2), type == kCf6 ? Array(kCf6StartFuel) : Array(kPw4000StartFuel));
}

std::unique_ptr<Table> NewN1Table(Type type) {
    return std::make_unique<Table>(Array(kN1FuelFlow), Array(kSpoolY), type == kCf6 ? Array(kCf6N1) : Array(kPw4000N1));
}

std::unique_ptr<Table> NewN2Table(Type type) {
    return std::make_unique<Table>(Array(kN2FuelFlow), Array(kSpoolY), type == kCf6 ? Array(kCf6N2) : Array(kPw4000N2));
}

std::unique_ptr<Table> NewEgtTable() { return std::make_unique<Table>(Array(kEgtFuelFlow), Array(kSpoolY), Array(kEgt)); }

std::unique_ptr<Table> NewEprTable() { return std::make_unique<Table>(Array(kEprN1), Array(kEprTemperature), Array(kEpr)); }

}  // namespace Cf6Pw4000Tables

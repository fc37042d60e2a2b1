// Thrust-limit tables of the FADEC. Rows run by temperature, the altitude
// fastest within a row.
#include <memory>
#include "FadecLimitTables.h"

#include "Table.h"

namespace {
// Ascending altitudes, one for each of the six columns of the TOGA arrays. The steps are uneven,
// so a column cannot be found by dividing an altitude.
constexpr double kTogaAltitude[6] = {-1000.0, 0.0, 1000.0, 3000.0, 7000.0, 8000.0};
constexpr double kTogaTemperature[8] = {-60.0, 8.0, 16.0, 26.0, 36.0, 46.0, 56.0, 58.0};

// An element sits at row * 6 + column: 36 degrees is row 4 and 7000 ft is column 4, so element 28
// gives 1.632. The first three rows are equal, which keeps the EPR limit flat up to 16 degrees.
constexpr double kTogaEpr[48] = {
    1.543, 1.57, 1.582, 1.621, 1.652, 1.654,  // -60
    1.543, 1.57, 1.582, 1.621, 1.652, 1.654,  // 8
    1.543, 1.57, 1.582, 1.621, 1.652, 1.654,  // 16
    1.543, 1.57, 1.582, 1.621, 1.652, 1.651,  // 26
    1.543, 1.57, 1.582, 1.621, 1.632, 1.638,  // 36
    1.543, 1.57, 1.576, 1.574, 1.57,  1.571,  // 46
    1.499, 1.509, 1.505, 1.498, 1.57, 1.571,  // 56
    1.437, 1.509, 1.505, 1.498, 1.57, 1.571,  // 58
};

// Same grid as the EPR limits, but the N1 changes with temperature even where the EPR is flat: at
// 0 ft it goes from 74.0 at -60 to 85.0 at 8 degrees, while the EPR stays 1.57.
constexpr double kTogaN1[48] = {
    72.8, 74.0, 74.6, 76.4, 77.9, 78.0,  // -60
    82.2, 85.0, 85.7, 87.7, 89.5, 89.6,  // 8
    83.4, 86.2, 86.9, 88.9, 90.7, 90.7,  // 16
    86.2, 87.7, 88.4, 90.5, 91.1, 91.4,  // 26
    87.7, 89.1, 89.5, 89.4, 89.2, 89.2,  // 36
    86.6, 87.2, 86.9, 86.6, 88.1, 81.7,  // 46
    84.2, 85.0, 85.3, 86.0, 88.1, 81.7,  // 56
    84.2, 85.0, 85.3, 86.0, 88.1, 81.7,  // 58
};

// The MCT and the climb tables share these axes, so moving one breakpoint shifts the meaning of
// four arrays.
constexpr double kClimbAltitude[6] = {-1000.0, 3000.0, 11000.0, 27000.0, 35000.0, 39000.0};
constexpr double kClimbTemperature[5] = {-60.0, -22.0, -2.0, 18.0, 38.0};

constexpr double kMctEpr[30] = {
    1.447, 1.497, 1.62,  1.651, 1.704, 1.695,  // -60
    1.447, 1.497, 1.62,  1.651, 1.699, 1.695,  // -22
    1.447, 1.497, 1.62,  1.587, 1.567, 1.565,  // -2
    1.447, 1.497, 1.589, 1.457, 1.457, 1.457,  // 18
    1.543, 1.468, 1.468, 1.468, 1.468, 1.468,  // 38
};

constexpr double kClimbEpr[30] = {
    1.391, 1.431, 1.49,  1.601, 1.672, 1.679,  // -60
    1.391, 1.431, 1.49,  1.601, 1.672, 1.679,  // -22
    1.391, 1.431, 1.49,  1.601, 1.589, 1.578,  // -2
    1.391, 1.431, 1.49,  1.477, 1.462, 1.462,  // 18
    1.376, 1.377, 1.383, 1.384, 1.384, 1.384,  // 38
};

constexpr double kMctN1[30] = {
    68.6, 70.8, 76.2, 78.4, 81.1, 80.9,  // -60
    74.4, 76.8, 82.7, 85.1, 87.8, 87.8,  // -22
    77.3, 79.9, 85.9, 85.3, 84.8, 84.9,  // -2
    80.1, 82.7, 87.5, 82.1, 82.1, 82.1,  // 18
    82.9, 83.9, 84.4, 84.4, 84.4, 84.4,  // 38
};

constexpr double kClimbN1[30] = {
    66.4, 68.2, 71.3, 76.8, 80.0, 80.3,  // -60
    72.1, 74.0, 77.4, 83.3, 86.8, 87.1,  // -22
    74.9, 76.9, 80.4, 86.6, 86.2, 85.6,  // -2
    77.6, 79.7, 83.3, 83.7, 83.2, 83.2,  // 18
    79.4, 79.7, 81.3, 82.0, 82.0, 82.0,  // 38
};

// The pointers go to arrays of static storage duration, so they stay valid for as long as a table
// lives. The sizes are written by hand and have to agree: 6 * 8 = 48.
std::unique_ptr<Table> Toga(const double* data) {
    return std::unique_ptr<Table>(new Table({kTogaAltitude, 6}, {kTogaTemperature, 8}, {data, 48}));
}
// Here 6 * 5 = 30 elements. The bare pointer carries no length, so handing over a TOGA array would
// compile and be read with the wrong row meaning.
std::unique_ptr<Table> Climb(const double* data) {
    return std::unique_ptr<Table>(new Table({kClimbAltitude, 6}, {kClimbTemperature, 5}, {data, 30}));
}
}  // namespace

namespace FadecLimitTables {
std::unique_ptr<Table> NewTogaEprTable() { return Toga(kTogaEpr); }
std::unique_ptr<Table> NewTogaN1Table() { return Toga(kTogaN1); }
std::unique_ptr<Table> NewMctEprTable() { return Climb(kMctEpr); }
std::unique_ptr<Table> NewMctN1Table() { return Climb(kMctN1); }
std::unique_ptr<Table> NewClimbEprTable() { return Climb(kClimbEpr); }
std::unique_ptr<Table> NewClimbN1Table() { return Climb(kClimbN1); }
}  // namespace FadecLimitTables

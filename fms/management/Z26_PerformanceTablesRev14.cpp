/*
 * Looks up a stall speed by weight and flap angle in one owned table and converts it from knots to
 * m/s.
 */
#include "Z26_PerformanceTablesRev14.h"

#include "LimitFunctions.h"
#include "Table.h"

namespace {
constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;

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
static_assert(sizeof(kStallSpeed) == sizeof(kStallWeightAxis) * 5);
}  // namespace

Z26_PerformanceTablesRev14::Z26_PerformanceTablesRev14()
    : stallTable_(new Table(TableArray{kStallWeightAxis, 9}, TableArray{kStallFlapAxis, 5}, TableArray{kStallSpeed, 45})) {}

Z26_PerformanceTablesRev14::~Z26_PerformanceTablesRev14() { delete stallTable_; }

double Z26_PerformanceTablesRev14::GetVs1g(double flapAngle, double weight) {
    // Weight is the first axis and flap the second, as in the constructor; swapping them would
    // read the wrong cells. At 200 t, flap 14 gives 116 kt, about 59.7 m/s, and flap 40 is read as
    // 32.
    return stallTable_->Lookup2D(weight / 1000.0, Limit(0.0, flapAngle, 32.0)) * kKnotsToMetresPerSecond;
}

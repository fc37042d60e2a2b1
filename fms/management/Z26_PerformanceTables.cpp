#include "Z26_PerformanceTables.h"

#include "Table.h"

namespace {
constexpr double kKnotsToMetresPerSecond = 0.5144456333854638;
constexpr double kFeetPerMetre = 3.280839895;

constexpr double kStallFlapAxis[] = {0, 10, 15, 20, 40};               // deg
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
}  // namespace

Z26_PerformanceTables::Z26_PerformanceTables()
    : stallTable_(new Table(TableArray{kStallFlapAxis, 5}, TableArray{kStallWeightAxis, 7}, TableArray{kStallSpeed, 35})),
      stallIncrement_(new Table(TableArray{kIncrementAltitudeAxis, 6}, TableArray{kStallIncrement, 6})) {}

Z26_PerformanceTables::~Z26_PerformanceTables() {
    delete stallTable_;
    delete stallIncrement_;
}

double Z26_PerformanceTables::GetStallSpeed(double flapAngle, double weight, double altitude) {
    const double knots = stallTable_->Lookup2D(flapAngle, weight / 1000.0) +
                         stallIncrement_->Lookup(altitude * kFeetPerMetre);
    return knots * kKnotsToMetresPerSecond;
}

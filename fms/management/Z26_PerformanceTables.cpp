/*
 * Answers stall, F and S speeds from fixed tables that the constructor wraps in Table objects and
 * the destructor frees. The stall speed adds an altitude increment to a lookup by flap and weight,
 * and is returned in m/s. The F and S speeds each take one lookup by weight and stay in knots, so
 * callers must not mix the two kinds.
 */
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
// Both arrays hold doubles, so the byte sizes compare counts: 5 flap angles * 7 weights = 35
// values.
static_assert(sizeof(kStallSpeed) == sizeof(kStallFlapAxis) * 7);

constexpr double kIncrementAltitudeAxis[] = {0, 10000, 20000, 30000, 35000, 40000};  // ft
constexpr double kStallIncrement[] = {0, 10, 36, 58, 58, 58};                       // kt

// In kg, whereas the stall table's weight axis is in tonnes.
constexpr double kSpeedWeightAxis[] = {40000, 50000, 60000, 70000, 80000, 90000};  // kg
constexpr double kLowSpeed[] = {117, 130, 143, 154, 167, 190};                     // kt, the F speed
constexpr double kSSpeed[] = {152, 170, 185, 200, 211, 215};                       // kt
}  // namespace

Z26_PerformanceTables::Z26_PerformanceTables()
    : stallTable_(new Table(TableArray{kStallFlapAxis, 5}, TableArray{kStallWeightAxis, 7}, TableArray{kStallSpeed, 35})),
      stallIncrement_(new Table(TableArray{kIncrementAltitudeAxis, 6}, TableArray{kStallIncrement, 6})),
      lowSpeed_(new Table(TableArray{kSpeedWeightAxis, 6}, TableArray{kLowSpeed, 6})),
      sSpeed_(new Table(TableArray{kSpeedWeightAxis, 6}, TableArray{kSSpeed, 6})) {}

Z26_PerformanceTables::~Z26_PerformanceTables() {
    delete stallTable_;
    delete stallIncrement_;
    delete lowSpeed_;
    delete sSpeed_;
}

double Z26_PerformanceTables::GetSpeedPlus15(bool flag, double weight) {
    // At 60000 kg the result is 143, or 158 with the flag.
    return lowSpeed_->Lookup(weight) + (flag ? 15.0 : 0.0);
}

double Z26_PerformanceTables::GetSSpeed(double weight) { return sSpeed_->Lookup(weight); }

double Z26_PerformanceTables::GetStallSpeed(double flapAngle, double weight, double altitude) {
    // Flap 0, 60 t and 30000 ft give 130 + 58 = 188 kt, about 96.7 m/s.
    const double knots = stallTable_->Lookup2D(flapAngle, weight / 1000.0) +
                         stallIncrement_->Lookup(altitude * kFeetPerMetre);
    return knots * kKnotsToMetresPerSecond;
}

/*
 * Turns a flap or slat angle into travel per cent through two tables built in the constructor and
 * owned by the object; a flap angle of 11 degrees gives 50 %.
 */
#include "Z26Lfi.h"

#include <cmath>

#include "Table.h"

namespace {
// Flap angle 0, 8, 14, 22, 32 degrees: travel 0, 40, 60, 80, 100 %.
const double kFlapAngles[] = {0.0, 8.0, 14.0, 22.0, 32.0};
const double kFlapTravel[] = {0.0, 40.0, 60.0, 80.0, 100.0};
// Slat angle 0, 16, 20, 23 degrees: travel 0, 40, 70, 100 %.
const double kSlatAngles[] = {0.0, 16.0, 20.0, 23.0};
const double kSlatTravel[] = {0.0, 40.0, 70.0, 100.0};

double Lookup(Table& table, double angle) { return std::isfinite(angle) ? table.Lookup(angle) : 0.0; }
}  // namespace

Z26Lfi::Z26Lfi()
    : flaps_(std::make_unique<Table>(TableArray{kFlapAngles, 5}, TableArray{kFlapTravel, 5})),
      slats_(std::make_unique<Table>(TableArray{kSlatAngles, 4}, TableArray{kSlatTravel, 4})) {}

// Defaulted here, where Table is a complete type, since unique_ptr needs that to delete it.
Z26Lfi::~Z26Lfi() = default;

double Z26Lfi::FlapTravel(double flapAngle) { return Lookup(*flaps_, flapAngle); }

double Z26Lfi::SlatTravel(double slatAngle) { return Lookup(*slats_, slatAngle); }

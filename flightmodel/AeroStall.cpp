/*
 * Turns block fields into a stall speed and a wing-lift factor. UpdateStallSpeed gathers the
 * inputs, runs ComputeSpeeds and publishes the stall speed in the block; ComputeLiftFactor calls
 * it first and reads that value back. Without a block nothing is written and the factor is 1.
 */
#include "AeroStall.h"

#include "AeroInputFields.h"
#include "AeroOutputArea.h"
#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "LimitFunctions.h"
#include "TerrainOut.h"

namespace {
constexpr double kRadToDeg = 57.29577951308232;
}  // namespace

AeroStall::AeroStall(void* block) : CharSpd(), block_(block) {}

AeroStall::~AeroStall() = default;

void AeroStall::UpdateStallSpeed() {
    if (!block_) return;
    using namespace aero_fields;
    CharSpdInputs in;
    in.alpha = GetField<double>(block_, kAlpha) * kRadToDeg;
    in.alphaRate = GetField<double>(block_, kAlphaRate) * kRadToDeg;
    in.weight = GetField<double>(block_, flight_model_out::kTotalMass);
    in.flapAngle = 0.5 * (GetField<double>(block_, kFlapLeftPosition) + GetField<double>(block_, kFlapRightPosition));
    in.slatAngle = 0.5 * (GetField<double>(block_, kSlatLeftPosition) + GetField<double>(block_, kSlatRightPosition));
    in.altitude = GetField<double>(block_, flight_model_out::kAltitude);
    in.mach = GetField<double>(block_, kAirDataMach);
    in.leftSpoiler = GetField<double>(block_, kSpoilerLeftPosition);
    in.rightSpoiler = GetField<double>(block_, kSpoilerRightPosition);
    ComputeSpeeds(in, speeds_);
    SetField<double>(block_, AeroOutputArea::kStallSpeed, speeds_.vStall);
}

double AeroStall::ComputeLiftFactor() {
    if (!block_) return 1.0;
    using namespace aero_fields;
    UpdateStallSpeed();
    const double d =
        GetField<double>(block_, AeroOutputArea::kStallSpeed) - GetField<double>(block_, kAirDataCalibratedAirspeed);
    stallMargin_ = -d;
    // The signed square is negative above the stall speed and clips to 0; 2 m/s below it gives 4,
    // hence a factor of 0.6.
    const double e = Limit(0.0, d < 0.0 ? -d * d : d * d, 10.0);
    const double f = 1.0 - e / 10.0;
    // Gives 2.0 up to 5 m, 0.8 at 8 m and 0 from 10 m.
    groundTerm_ = Limit(0.0, 4.0 * (1.0 - 0.1 * GetField<double>(block_, terrain_out::kHeightAboveTerrain)), 2.0);
    return Limit(-1.0, f + groundTerm_, 1.0);
}

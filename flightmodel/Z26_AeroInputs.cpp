// The inputs of the Z26 aerodynamic model, read from the generic block.
#include <cmath>

#include "AeroInputFields.h"
#include "BlockField.h"
#include "EngineeringFilter.h"
#include "LimitFunctions.h"
#include "Z26_Aero.h"

namespace {
constexpr double kRadToDeg = 57.29577951308232;

// A field that holds no number counts as 0, so no NaN reaches the forces.
double Read(const void* block, std::size_t offset) {
    const double x = GetField<double>(block, offset);
    return std::isfinite(x) ? x : 0.0;
}
}  // namespace

void Z26_Aero::ReadInputs() {
    if (!block_) return;
    using namespace aero_fields;
    in_.dynamicPressure = Read(block_, kAirDataDynamicPressure);
    in_.mach = Read(block_, kAirDataMach);
    in_.trueAirspeed = Read(block_, kAirDataTrueAirspeed);
    in_.density = Read(block_, kAirDataDensity);
    V_ = in_.trueAirspeed;
    rho_ = in_.density;
    in_.pitchRate = Read(block_, kPitchRate);
    in_.rollRate = Read(block_, kRollRate);
    in_.yawRate = Read(block_, kYawRate);
    in_.bank = Read(block_, kRoll);
    in_.alpha = Read(block_, kRecordAlpha);
    in_.beta = Read(block_, kRecordBeta);
    in_.alphaF = alphaLag_->Filter(in_.alpha * kRadToDeg, dt_);
    in_.betaDeg = in_.beta * kRadToDeg;
    in_.rollRateDebug = in_.rollRate;
    in_.nz = Read(block_, kSensedNz);
    in_.alphaDebug = in_.alphaF;

    in_.meanFlap = 0.5 * (Read(block_, kFlapLeftPosition) + Read(block_, kFlapRightPosition));
    in_.flapPosition = 0.2 * 0.5 * (Read(block_, kSlatLeftPosition) + Read(block_, kSlatRightPosition)) + in_.meanFlap;
    in_.gearPosition = Limit(0.0, 0.5 * (Read(block_, kGearLeg1) + Read(block_, kGearLeg2)), 1.0);

    const double left = Read(block_, kSpoilerLeftPosition);
    const double right = Read(block_, kSpoilerRightPosition);
    in_.speedBrake = (left > 0.1 && right > 0.1) ? 0.5 * (left + right) : 0.0;
    if (std::fabs(left) * std::fabs(right) > 0.1) {
        in_.rollSpoiler = 0.0;
    } else {
        in_.rollSpoiler = 0.0;
        if (std::fabs(left) > 0.1) {
            in_.rollSpoiler = std::fabs(left);
            in_.spoilerSide = -1.0;
        }
        if (std::fabs(right) > 0.1) {
            in_.rollSpoiler = std::fabs(right);
            in_.spoilerSide = 1.0;
        }
    }
    in_.rollSpoiler *= spoilerGain_;

    in_.elevator = Read(block_, kElevatorPosition) * elevatorGain_;
    in_.stabiliser = Read(block_, kStabiliserTrim) * stabiliserGain_;
    in_.aileron = Read(block_, kAileronPosition) * aileronGain_;
    in_.rudder = Read(block_, kRudderPosition) * rudderGain_;
}

// The inputs of the Z26 aerodynamic model, read from the generic block.
#include <cmath>

#include "AeroInputFields.h"
#include "BlockField.h"
#include "EngineeringFilter.h"
#include "FlightControlSurfaceArea.h"
#include "LimitFunctions.h"
#include "Z26_Aero.h"

namespace {
constexpr double kRadToDeg = 57.29577951308232;
}  // namespace

// Fills in_ from the block for the current step; without a block in_ keeps its former values. The
// constructor made alphaLag_ under the same condition, so the filter can be used below without a
// test of its own.
void Z26_Aero::ReadInputs() {
    if (!block_) return;
    using namespace aero_fields;
    in_.dynamicPressure = GetFiniteField(block_, kAirDataDynamicPressure);
    in_.mach = GetFiniteField(block_, kAirDataMach);
    in_.trueAirspeed = GetFiniteField(block_, kAirDataTrueAirspeed);
    in_.density = GetFiniteField(block_, kAirDataDensity);
    V_ = in_.trueAirspeed;
    rho_ = in_.density;
    in_.pitchRate = GetFiniteField(block_, kPitchRate);
    in_.rollRate = GetFiniteField(block_, kRollRate);
    in_.yawRate = GetFiniteField(block_, kYawRate);
    in_.bank = GetFiniteField(block_, kRoll);
    in_.alpha = GetFiniteField(block_, kRecordAlpha);
    in_.beta = GetFiniteField(block_, kRecordBeta);
    // Converted to degrees before filtering, so alphaF is in degrees while in_.alpha stays as
    // read: 0.1 rad goes into the filter as about 5.73.
    in_.alphaF = alphaLag_->Filter(in_.alpha * kRadToDeg, dt_);
    in_.betaDeg = in_.beta * kRadToDeg;
    in_.rollRateDebug = in_.rollRate;
    in_.nz = GetFiniteField(block_, kSensedNz);
    in_.alphaDebug = in_.alphaF;

    in_.meanFlap = 0.5 * (GetFiniteField(block_, kFlapLeftPosition) + GetFiniteField(block_, kFlapRightPosition));
    const double slats = GetFiniteField(block_, kSlatLeftPosition) + GetFiniteField(block_, kSlatRightPosition);
    // The slats count for a fifth of their mean. With both slats at 20 and both flaps at 10 this
    // gives 0.2 * 0.5 * 40 + 10 = 14.
    in_.flapPosition = 0.2 * 0.5 * slats + in_.meanFlap;
    // The mean of the two legs, held within 0 to 1.
    in_.gearPosition = Limit(0.0, 0.5 * (GetFiniteField(block_, kGearLeg1) + GetFiniteField(block_, kGearLeg2)), 1.0);

    const double left = GetFiniteField(block_, kSpoilerLeftPosition);
    const double right = GetFiniteField(block_, kSpoilerRightPosition);
    // Both sides must be above 0.1 to count as speed brake: 0.3 and 0.5 give 0.4, while 0.5 and 0
    // give 0.
    in_.speedBrake = (left > 0.1 && right > 0.1) ? 0.5 * (left + right) : 0.0;
    // A large product means both sides are up, which is no roll command. With left 0.5 and right 0
    // the product is 0, so rollSpoiler becomes 0.5 and spoilerSide -1.
    if (std::fabs(left) * std::fabs(right) > 0.1) {
        in_.rollSpoiler = 0.0;
    } else {
        // When neither side exceeds 0.1 the amount stays 0 and spoilerSide keeps its last value,
        // which then has no weight.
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
    // The gain is applied after the thresholds, so these compare raw positions. With the
    // constructor's 1.2, a deflection of 0.5 becomes 0.6.
    in_.rollSpoiler *= spoilerGain_;

    in_.elevator = GetFiniteField(block_, kElevatorPosition) * elevatorGain_;
    in_.stabiliser = GetFiniteField(block_, flight_control_surfaces::kStabiliserTrim) * stabiliserGain_;
    in_.aileron = GetFiniteField(block_, kAileronPosition) * aileronGain_;
    in_.rudder = GetFiniteField(block_, kRudderPosition) * rudderGain_;
}

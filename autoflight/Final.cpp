/*
 * Lowers a path-angle target from the angle at engagement towards -3 degrees, corrects it for the
 * deviation from the approach path and flies it through the Fpa law.
 */
#include "Final.h"

#include "BlockField.h"
#include "FmsTargetBlock.h"
#include "LimitFunctions.h"

namespace {
// float, m above the approach path
constexpr std::size_t kApproachDeviation = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, approachDeviation);
}

Final::Final()
    : Fpa("%Z% KTP0001_02 KT-P-0001-02-7537 Final.cpp $Revision: 1.2 $ ",
          "%Z% KTP0001_02 KT-P-0001-02-7537 Final.h $Revision: 1.1 $ ") {}

double Final::Compute(bool engage) {
    const double dt = data_->dt;
    if (engage) {
        reference_ = data_->flightPathAngle;
        fadeIn_ = 0.0;
    }
    // Reaches 0.005 after half a second; 50 m above the path then steepens the target by 0.25
    // degrees.
    fadeIn_ = Limit(0.0, fadeIn_ + 0.01 * dt, 0.005);
    // An absurd deviation counts as none.
    double deviation = GetFiniteField<float>(block_, kApproachDeviation, 0.0f);
    if (deviation < -100000.0 || deviation > 100000.0) deviation = 0.0;
    const double correction = Limit(-0.5, deviation * fadeIn_, 0.5);
    // From level flight the target needs 30 s to reach -3 degrees.
    reference_ -= 0.1 * dt;
    if (reference_ < -1000.0) reference_ = -1000.0;
    const double target = Limit(-3.0, reference_, 1.0) - correction;
    return ComputeFor(engage, target);
}

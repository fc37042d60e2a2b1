/*
 * Runs one aerodynamic step: dynamic pressure, the PreCompute hook, six virtual coefficient calls,
 * then forces and moments scaled by the reference dimensions. The derived model must fill density,
 * speed, area, chord and span beforehand, since Run does not call ReadInputs.
 */
#include "AerodynamicModel.h"

#include "ConfigControl.h"

AerodynamicModel::AerodynamicModel() : coefficients_{}, forces_{} {}

void AerodynamicModel::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "AeroDynamic Model Base Class ",
                        {"%Z% AerodynamicModel KT-P-0001-02-7017 AerodynamicModel $Revision: 1.0 $ ",
                         "%Z% AerodynamicModel KT-P-0001-02-7017 AeroDynamicModel $Revision: 1.0 $ "});
}

void AerodynamicModel::Run() {
    // Set before PreCompute so that the hook and the coefficient overrides can read this step's
    // value.
    dynamicPressure_ = 0.5 * rho_ * V_ * V_;
    PreCompute();
    coefficients_[kCL] = ComputeCL();
    coefficients_[kCD] = ComputeCD();
    coefficients_[kCY] = ComputeCY();
    coefficients_[kCl] = ComputeCl();
    coefficients_[kCm] = ComputeCm();
    coefficients_[kCn] = ComputeCn();

    const double qS = dynamicPressure_ * S_;
    forces_[kLift] = coefficients_[kCL] * qS;
    forces_[kDrag] = coefficients_[kCD] * qS;
    forces_[kSideForce] = coefficients_[kCY] * qS;
    forces_[kPitchingMoment] = coefficients_[kCm] * qS * c_;
    forces_[kRollingMoment] = coefficients_[kCl] * qS * b_;
    // The yawing moment refers to the chord, as the pitching moment does.
    forces_[kYawingMoment] = coefficients_[kCn] * qS * c_;
    PostCompute();
}

void AerodynamicModel::PreCompute() {}
// A type model that leaves a coefficient out gets -1, hence a force of minus q times S, not zero.
double AerodynamicModel::ComputeCL() { return -1.0; }
double AerodynamicModel::ComputeCD() { return -1.0; }
double AerodynamicModel::ComputeCY() { return -1.0; }
double AerodynamicModel::ComputeCl() { return -1.0; }
double AerodynamicModel::ComputeCm() { return -1.0; }
double AerodynamicModel::ComputeCn() { return -1.0; }
void AerodynamicModel::ReadInputs() {}

/*
 * Turns a strut's length into its vertical force and sums the ground forces of its wheels.
 * VerticalForce keeps the last length between calls to get the damping rate, so a second call with
 * the same length in one step would see no damping. The other methods run over the first
 * wheelCount_ wheels or pass a request to one slot, ignoring slots that UsedSlot refuses.
 */
#include "LandingGearStrut.h"

#include <algorithm>
#include <cmath>

#include "ConfigControl.h"
#include "LimitFunctions.h"

LandingGearStrut::LandingGearStrut() {
    static bool registered = false;
    RegisterClassIdents(registered, "LandingGearStrut",
                        {"%Z% KT2112 LandingGearStrut $Revision: 1.1 $ ",
                         "%Z% KT2112 LandingGearStrut.h $Revision: 1.1 $ "});
}

void LandingGearStrut::Configure(const Config& c) {
    extendedLength_ = c.extendedLength;
    compressedLength_ = c.compressedLength;
    stiffness_ = c.stiffness;
    damping_ = c.damping;
    // A count below 1 becomes 2, which keeps the divisions by wheelCount_ away from zero; a large
    // one is cut to kMaxWheels.
    wheelCount_ = c.wheelCount < 1 ? 2 : std::min(c.wheelCount, kMaxWheels);
    strutId_ = c.strutId;
}

void LandingGearStrut::AttachWheel(const AircraftWheel::Parameters& record, int wheelNumber, int slot) {
    if (!UsedSlot(slot)) return;
    wheel_[slot].SetParameters(record);
    wheel_[slot].SetWheelNumber(wheelNumber);
}

void LandingGearStrut::ResetWheels() {
    for (int i = 0; i < wheelCount_; ++i) wheel_[i].Reset();
}

// The spring with its stiffening over the last metre of the stroke and the
// damper while compressed; below the bottoming length the stop adds its force
// to the fully compressed spring. A strut only pushes.
double LandingGearStrut::VerticalForce(double length, double dt) {
    // A length that is not finite is replaced by a very long one, so that NaN never reaches the
    // stored previous length.
    if (!std::isfinite(length)) length = 1000.0;
    const double c = Limit(compressedLength_, length, extendedLength_);
    const double stroke = extendedLength_ - compressedLength_;
    const double compression = extendedLength_ - c;
    const double remaining = Limit(0.0, stroke - compression, 1.0);
    // With 0.2 m of stroke left the added force is 0.8 * 0.8 = 0.64 of kStiffening * stiffness_;
    // with 1 m or more left it is zero.
    const double stiffening = (1.0 - remaining) * (1.0 - remaining) * kStiffening * stiffness_;
    // Called even when the strut is not compressed, so that the stored length keeps up until
    // touchdown.
    const double damper = DampingForce(length, dt);
    double force = -compression * stiffness_ - stiffening + (compression > 0.0 ? damper : 0.0);
    const double bottoming = kBottomingFraction * extendedLength_;
    if (length < bottoming) force -= (bottoming - length) * kBottomingStiffness;
    verticalForce_ = std::min(0.0, force);
    return verticalForce_;
}

double LandingGearStrut::DampingForce(double length, double dt) {
    if (!(dt > 0.0) || !std::isfinite(dt)) return 0.0;
    // Lengths beyond the extended one are not followed: a wheel coming down
    // onto the ground starts from its full extension.
    length = std::min(length, extendedLength_);
    // Both lengths start equal, so the first call gives a zero rate instead of a jump from the
    // initial value.
    if (firstPass_) {
        currentLength_ = previousLength_ = length;
        firstPass_ = false;
    }
    currentLength_ = length;
    // The rate is negative while the strut shortens, so with a positive damping_ the damper adds
    // to the push, which is negative too.
    compressionRate_ = Limit(-kMaxCompressionRate, (currentLength_ - previousLength_) / dt, kMaxCompressionRate);
    previousLength_ = currentLength_;
    return compressionRate_ * damping_;
}

double LandingGearStrut::LongitudinalForce(AircraftWheel::Input& in) {
    // The per-wheel share stays in the caller's record, so the whole load must be set again before
    // LateralForce: 100 over two wheels becomes 50, and a second division would make it 25.
    in.load /= wheelCount_;
    double sum = 0.0;
    for (int i = 0; i < wheelCount_; ++i) sum += wheel_[i].LongitudinalForce(in);
    return sum;
}

double LandingGearStrut::LateralForce(AircraftWheel::Input& in) {
    in.load /= wheelCount_;
    double sum = 0.0;
    for (int i = 0; i < wheelCount_; ++i) sum += wheel_[i].SideForce(in);
    return sum;
}

void LandingGearStrut::UpdateWheel(double ambient, AircraftWheel::Record& record, int slot) {
    if (UsedSlot(slot)) wheel_[slot].UpdateThermal(ambient, record);
}

void LandingGearStrut::ApplyTyreFault(int kind, int slot) {
    if (!UsedSlot(slot)) return;
    if (kind == 1) wheel_[slot].Leak();
    else if (kind == 2) wheel_[slot].Burst();
}

// Fills out[1] to out[wheelCount_] and leaves out[0] alone, so the array needs wheelCount_ + 1
// elements.
int LandingGearStrut::GetWheelValues(double* out) const {
    for (int i = 0; i < wheelCount_; ++i) out[1 + i] = wheel_[i].GetBrakeControlValue();
    return wheelCount_;
}

void LandingGearStrut::SetTyrePressure(double psi) {
    for (int i = 0; i < wheelCount_; ++i) wheel_[i].SetTyrePressure(psi);
}

double LandingGearStrut::AverageAngle() const {
    double s = 0.0;
    for (int i = 0; i < wheelCount_; ++i) s += wheel_[i].GetAngleDeg();
    return wheelCount_ > 0 ? s / wheelCount_ : 0.0;
}

double LandingGearStrut::AverageSideSpeed() const {
    double s = 0.0;
    for (int i = 0; i < wheelCount_; ++i) s += wheel_[i].GetSideSpeed();
    return wheelCount_ > 0 ? s / wheelCount_ : 0.0;
}

double LandingGearStrut::AverageRollSpeed() const {
    double s = 0.0;
    for (int i = 0; i < wheelCount_; ++i) s += wheel_[i].GetRollSpeed();
    return wheelCount_ > 0 ? s / wheelCount_ : 0.0;
}

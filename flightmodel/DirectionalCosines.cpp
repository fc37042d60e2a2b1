/*
 * Carries the attitude as a quaternion and derives the direction cosine matrix and Euler angles
 * from it. SetEuler seeds the state, Step advances it with the body rates, and ComputeEuler fills
 * the output record. The e components are the working quaternion and the n components its unit
 * copy, from which the matrix is built. ComputeEuler uses the rates kept by the last Step, so it
 * belongs after it. Angles are in radians.
 */
#include "DirectionalCosines.h"

#include <cmath>

#include "EqmStateRecord.h"
#include "EulerMatrix.h"
#include "LimitFunctions.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Keeps pitch just short of vertical: the cosine there is still about 4.5e-6, so secTheta stays
// finite.
constexpr double kSinLimit = 0.99999999999;
}  // namespace

void DirectionalCosines::SetEuler(double theta, double phi, double psi) {
    theta_.Set(theta);
    phi_.Set(phi);
    psi_.Set(psi);
    EulerMatrix(std::cos(theta), std::sin(theta), std::cos(phi), std::sin(phi), std::cos(psi), std::sin(psi), c_);

    // Quaternions use half angles: a pure heading of 90 degrees gives e0 = e3 = 0.7071 and e1 = e2
    // = 0.
    const double cph = std::cos(phi / 2), sph = std::sin(phi / 2);
    const double cth = std::cos(theta / 2), sth = std::sin(theta / 2);
    const double cps = std::cos(psi / 2), sps = std::sin(psi / 2);
    e0_ = cps * cth * cph + sps * sth * sph;
    e1_ = cps * cth * sph - sps * sth * cph;
    e2_ = cps * sth * cph + sps * cth * sph;
    e3_ = sps * cth * cph - cps * sth * sph;
    Normalise();
    MatrixFromQuaternion();
}

void DirectionalCosines::Normalise() {
    const double n = e0_ * e0_ + e1_ * e1_ + e2_ * e2_ + e3_ * e3_;
    // A zero or non-finite sum leaves the previous scale_ in place, which avoids dividing by zero.
    if (n != 0.0 && std::isfinite(n)) scale_ = 1.0 / std::sqrt(n);
    n0_ = e0_ * scale_;
    n1_ = e1_ * scale_;
    n2_ = e2_ * scale_;
    n3_ = e3_ * scale_;
}

void DirectionalCosines::MatrixFromQuaternion() {
    // The formulas below give a pure rotation only for a unit quaternion, hence the n copy. With a
    // = d = 0.7071, c_[0] is 0, c_[1] is 1 and c_[3] is -1.
    const double a = n0_, b = n1_, c = n2_, d = n3_;
    c_[0] = a * a + b * b - c * c - d * d;
    c_[1] = 2.0 * (b * c + a * d);
    c_[2] = 2.0 * (b * d - a * c);
    c_[3] = 2.0 * (b * c - a * d);
    c_[4] = a * a - b * b + c * c - d * d;
    c_[5] = 2.0 * (c * d + a * b);
    c_[6] = 2.0 * (b * d + a * c);
    c_[7] = 2.0 * (c * d - a * b);
    c_[8] = a * a - b * b - c * c + d * d;
}

void DirectionalCosines::Step(double p, double q, double r, double dt) {
    // A negative dt holds the attitude still, and a dt of 2.5 advances it by only 1.
    step_ = Limit(0.0, dt, 1.0);
    p_ = p;
    q_ = q;
    r_ = r;
    // All four derivatives are taken before any component changes, so they share the same starting
    // attitude.
    const double d0 = -0.5 * (e1_ * p + e2_ * q + e3_ * r);
    const double d1 = 0.5 * (e0_ * p + e2_ * r - e3_ * q);
    const double d2 = 0.5 * (e0_ * q + e3_ * p - e1_ * r);
    const double d3 = 0.5 * (e0_ * r + e1_ * q - e2_ * p);
    e0_ += d0 * step_;
    e1_ += d1 * step_;
    e2_ += d2 * step_;
    e3_ += d3 * step_;
    Normalise();
    // The explicit step lengthens the quaternion a little every time; carrying
    // on with the unit copy gives the same attitude and keeps the length bounded.
    e0_ = n0_;
    e1_ = n1_;
    e2_ = n2_;
    e3_ = n3_;
    scale_ = 1.0;
    MatrixFromQuaternion();
}

void DirectionalCosines::ComputeEuler(EqmStateRecord& out) {
    const double sinTheta = Limit(-kSinLimit, -c_[2], kSinLimit);
    const double theta = std::asin(sinTheta);
    const double cosTheta = std::cos(theta);
    const double secTheta = 1.0 / (cosTheta + 1e-10);

    // The small offset avoids a zero divisor when c_[8] is 0.
    double phi = std::atan(c_[5] / (c_[8] + 1e-10));
    // atan covers only -90 to 90 degrees, so inverted attitudes are shifted by half a turn: c_[5]
    // = 0.5 with c_[8] = -0.866 gives -30, then 150 degrees.
    if (c_[8] < 0.0) phi += c_[5] > 0.0 ? kPi : -kPi;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);

    // c_[0] and c_[1] carry a factor of cos(theta), which secTheta removes.
    const double cosPsi = Limit(-kSinLimit, c_[0] * secTheta, kSinLimit);
    const double sinPsi = Limit(-kSinLimit, c_[1] * secTheta, kSinLimit);
    double psi = std::atan2(sinPsi, cosPsi);
    // Moves heading from atan2's signed range to 0 to 2 pi, so -90 degrees becomes 270.
    if (psi < 0.0) psi += 2.0 * kPi;

    // Must come first, as the roll rate uses it.
    headingRate_ = (r_ * cosPhi + q_ * sinPhi) * secTheta;
    rollRate_ = p_ + headingRate_ * sinTheta;
    pitchRate_ = q_ * cosPhi - r_ * sinPhi;

    theta_.Set(theta);
    phi_.Set(phi);
    psi_.Set(psi);

    out.rollRate = rollRate_;
    out.headingRate = headingRate_;
    out.pitchRate = pitchRate_;
    out.roll = phi;
    out.heading = psi;
    out.pitch = theta;
    out.cosPitch = cosTheta;
    out.cosRoll = cosPhi;
    out.cosHeading = cosPsi;
    out.sinPitch = sinTheta;
    out.sinRoll = sinPhi;
    out.sinHeading = sinPsi;
    for (int i = 0; i < 9; ++i) out.c[i] = c_[i];
    out.e0 = n0_;
    out.e1 = n1_;
    out.e2 = n2_;
    out.e3 = n3_;
}

void DirectionalCosines::GetMatrix(double out[9]) const {
    for (int i = 0; i < 9; ++i) out[i] = c_[i];
}

void DirectionalCosines::GetQuaternion(double out[4]) const {
    out[0] = n0_;
    out[1] = n1_;
    out[2] = n2_;
    out[3] = n3_;
}

double DirectionalCosines::GetQuaternionNorm() const {
    // Measures the working components; Step has just replaced them with the unit copy, so expect
    // about 1 after it.
    return std::sqrt(e0_ * e0_ + e1_ * e1_ + e2_ * e2_ + e3_ * e3_);
}

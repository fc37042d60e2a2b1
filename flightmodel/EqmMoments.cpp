/*
 * Sums the aerodynamic, gear and engine moments, solves the rigid-body equations for the angular
 * accelerations and integrates the body rates, which are kept here and copied to the shared record
 * for the other parts to read.
 */
#include "EqmMoments.h"

#include "EqmStateRecord.h"
#include "LimitFunctions.h"

void EqmMoments::Step(const EqmMomentInputs& in) {
    in_ = in;
    L_ = in.aeroRolling + in.gearRolling + in.engineRolling;
    M_ = in.aeroPitching + in.gearPitching + in.enginePitching;
    N_ = in.aeroYawing + in.gearYawing + in.engineYawing;

    const double Ixx = in.Ixx, Iyy = in.Iyy, Izz = in.Izz, Ixz = in.Ixz;
    // Ixz couples roll and yaw, so the two are solved together over the determinant Gamma_. The
    // added 1.0 is lost beside real aircraft inertias but makes Gamma_ 1 instead of 0 when all of
    // them are zero.
    T1_ = (Izz - Iyy) * Izz + Ixz * Ixz + 1.0;
    T2_ = (Ixx - Iyy) * Ixx + Ixz * Ixz + 1.0;
    Gamma_ = Ixx * Izz - Ixz * Ixz + 1.0;
    T4_ = (Izz - Iyy + Ixx) * Ixz + 1.0;

    const double p = p_, q = q_, r = r_;
    pDot_ = (L_ * Izz + N_ * Ixz - q * r * T1_ + p * q * T4_) / Gamma_;
    qDot_ = Iyy > 0.0 ? (M_ - r * p * (Ixx - Izz) + (r * r - p * p) * Ixz) / Iyy : 0.0;
    rDot_ = (L_ * Ixz + N_ * Ixx + p * q * T2_ - q * r * T4_) / Gamma_;

    pDot_ = Limit(-kAccelerationLimit, pDot_, kAccelerationLimit);
    qDot_ = Limit(-kAccelerationLimit, qDot_, kAccelerationLimit);
    rDot_ = Limit(-kAccelerationLimit, rDot_, kAccelerationLimit);

    // Limiting the acceleration first bounds the change per step: at 50 deg/s2 and dt = 0.02 s a
    // rate moves by at most 1 deg/s.
    p_ = Limit(-kRateLimit, p_ + pDot_ * in.dt, kRateLimit);
    q_ = Limit(-kRateLimit, q_ + qDot_ * in.dt, kRateLimit);
    r_ = Limit(-kRateLimit, r_ + rDot_ * in.dt, kRateLimit);

    if (state_) {
        state_->pDot = pDot_;
        state_->qDot = qDot_;
        state_->rDot = rDot_;
        state_->p = p_;
        state_->q = q_;
        state_->r = r_;
    }
}

void EqmMoments::GetRates(double out[6]) const {
    out[0] = pDot_;
    out[1] = qDot_;
    out[2] = rDot_;
    out[3] = p_;
    out[4] = q_;
    out[5] = r_;
}

void EqmMoments::ClearRates() { SetRates(0.0, 0.0, 0.0); }

void EqmMoments::SetRates(double p, double q, double r) {
    p_ = Limit(-kRateLimit, p, kRateLimit);
    q_ = Limit(-kRateLimit, q, kRateLimit);
    r_ = Limit(-kRateLimit, r, kRateLimit);
    // Written at once, so the record shows the new rates before the next step; the angular
    // accelerations stay as they were.
    if (state_) {
        state_->p = p_;
        state_->q = q_;
        state_->r = r_;
    }
}

/*
 * Turns the earth-axis velocity into body axes with the matrix in the shared state record, adds
 * the derivatives seen from the turning body and takes the wind off for the airspeed, so the
 * record's matrix, rates and accelerations must already be those of this step.
 */
#include "EqmBodyAxis.h"

#include <cmath>

#include "EqmStateRecord.h"
#include "LimitFunctions.h"

void EqmBodyAxis::Step(double dt, double vNorth, double vEast, double vDown, double windNorth, double windEast,
                       double windDown) {
    dt_ = dt;
    velocity_[0] = vNorth;
    velocity_[1] = vEast;
    velocity_[2] = vDown;
    wind_[0] = windNorth;
    wind_[1] = windEast;
    wind_[2] = windDown;
    const double* c = state_->c;
    uvw_[0] = c[0] * vNorth + c[1] * vEast + c[2] * vDown;
    uvw_[1] = c[3] * vNorth + c[4] * vEast + c[5] * vDown;
    uvw_[2] = c[6] * vNorth + c[7] * vEast + c[8] * vDown;
    const double u = uvw_[0], v = uvw_[1], w = uvw_[2];
    const double p = state_->p, q = state_->q, r = state_->r;
    // The derivative seen in turning axes is the inertial acceleration less rates cross velocity:
    // with r = 0.1 rad/s and v = 10 m/s, r * v adds 1 m/s2 to uDot.
    uvwDot_[0] = state_->ax + r * v - q * w;
    uvwDot_[1] = state_->ay + p * w - r * u;
    uvwDot_[2] = state_->az + q * u - p * v;
    state_->u = u;
    state_->v = v;
    state_->w = w;
    state_->uDot = uvwDot_[0];
    state_->vDot = uvwDot_[1];
    state_->wDot = uvwDot_[2];

    // Wind is the velocity of the air itself: 100 m/s north in a 20 m/s northward wind leaves 80.
    for (int i = 0; i < 3; ++i) airVelocity_[i] = velocity_[i] - wind_[i];
    trueAirspeed_ = Limit(0.0,
                          std::sqrt(airVelocity_[0] * airVelocity_[0] + airVelocity_[1] * airVelocity_[1] +
                                    airVelocity_[2] * airVelocity_[2]),
                          kAirspeedLimit);
}

void EqmBodyAxis::GetVelocities(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = uvw_[i];
}

void EqmBodyAxis::GetAccelerations(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = uvwDot_[i];
}

void EqmBodyAxis::GetAirVelocity(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = airVelocity_[i];
}

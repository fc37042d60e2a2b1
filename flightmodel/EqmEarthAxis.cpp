/*
 * Turns the record's body accelerations into earth axes, integrates them into the velocities it
 * keeps from step to step, and splits the ground velocity along and across the heading.
 */
#include "EqmEarthAxis.h"

#include <cmath>

#include "EqmStateRecord.h"
#include "LimitFunctions.h"

void EqmEarthAxis::Step(double cosPsi, double sinPsi, double dt) {
    cosPsi_ = cosPsi;
    sinPsi_ = sinPsi;
    dt_ = dt;
    const double* c = state_->c;
    const double ax = state_->ax, ay = state_->ay, az = state_->az;
    // The matrix goes earth to body row by row, so reading it by columns, its transpose, brings
    // the body vector back to earth axes.
    acceleration_[0] = Limit(-kAccelerationLimit, c[0] * ax + c[3] * ay + c[6] * az, kAccelerationLimit);
    acceleration_[1] = Limit(-kAccelerationLimit, c[1] * ax + c[4] * ay + c[7] * az, kAccelerationLimit);
    acceleration_[2] = Limit(-kAccelerationLimit, c[2] * ax + c[5] * ay + c[8] * az, kAccelerationLimit);
    for (int i = 0; i < 3; ++i)
        velocity_[i] = Limit(-kVelocityLimit, velocity_[i] + acceleration_[i] * dt, kVelocityLimit);
    groundSpeed_ = std::sqrt(velocity_[0] * velocity_[0] + velocity_[1] * velocity_[1]);
    state_->groundSpeed = groundSpeed_;
    // Cross-heading speed is positive to the right: heading east (cosPsi 0, sinPsi 1) and moving
    // north at 100 m/s gives 0 along and -100 across.
    alongHeading_ = Limit(-kVelocityLimit, velocity_[0] * cosPsi + velocity_[1] * sinPsi, kVelocityLimit);
    crossHeading_ = Limit(-kVelocityLimit, velocity_[1] * cosPsi - velocity_[0] * sinPsi, kVelocityLimit);
}

// Replaces the integrated velocities at once; the record's ground speed and the two heading
// components follow at the next Step.
void EqmEarthAxis::SetVelocities(double north, double east, double down) {
    velocity_[0] = Limit(-kVelocityLimit, north, kVelocityLimit);
    velocity_[1] = Limit(-kVelocityLimit, east, kVelocityLimit);
    velocity_[2] = Limit(-kVelocityLimit, down, kVelocityLimit);
    groundSpeed_ = std::sqrt(velocity_[0] * velocity_[0] + velocity_[1] * velocity_[1]);
}

void EqmEarthAxis::GetVelocities(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = velocity_[i];
}

void EqmEarthAxis::GetAccelerations(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = acceleration_[i];
}

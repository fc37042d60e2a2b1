/*
 * Advances a rigid aircraft by one time step from the forces and moments its owner sets. SetInputs
 * filters the inputs, and Iterate carries them through body forces, rotation, attitude,
 * acceleration, earth velocity, wind and air angles to the altitude. The parts share state_:
 * stages write values there that later stages read, so their order matters. The setters place the
 * aircraft directly, and a value that is not finite is replaced by a fallback.
 */
#include "EquationsOfMotion.h"

#include <cmath>

#include "FiniteField.h"
#include "LimitFunctions.h"

EquationsOfMotion::EquationsOfMotion() {
    cosines_.ComputeEuler(state_);
    // These parts keep the address of state_, so a plain memberwise copy of this object would
    // leave them pointing at the old object's record.
    moments_.Bind(&state_);
    earth_.Bind(&state_);
    body_.Bind(&state_);
    wind_.SetMatrixSource(state_.c);
    wind_.SetWind(0.0, 0.0, 0.0);
    state_.altitude = 0.0;
    state_.downVelocity = 0.0;
    earth_.SetVelocities(0.0, 0.0, 0.0);
    SetState({0.0, 0.0, 0.0, 0.0, 0.0});
}

void EquationsOfMotion::SetInputs(const EqmInputs& in) {
    long& n = rejectedInputs_;
    in_.lift = FiniteOr(in.lift, 0.0, n);
    in_.drag = FiniteOr(in.drag, 0.0, n);
    in_.sideForce = FiniteOr(in.sideForce, 0.0, n);
    in_.engineForceX = FiniteOr(in.engineForceX, 0.0, n);
    in_.engineForceY = FiniteOr(in.engineForceY, 0.0, n);
    in_.engineForceZ = FiniteOr(in.engineForceZ, 0.0, n);
    in_.gearForceX = FiniteOr(in.gearForceX, 0.0, n);
    in_.gearForceY = FiniteOr(in.gearForceY, 0.0, n);
    in_.gearForceZ = FiniteOr(in.gearForceZ, 0.0, n);
    in_.aeroRolling = FiniteOr(in.aeroRolling, 0.0, n);
    in_.aeroPitching = FiniteOr(in.aeroPitching, 0.0, n);
    in_.aeroYawing = FiniteOr(in.aeroYawing, 0.0, n);
    in_.gearRolling = FiniteOr(in.gearRolling, 0.0, n);
    in_.gearPitching = FiniteOr(in.gearPitching, 0.0, n);
    in_.gearYawing = FiniteOr(in.gearYawing, 0.0, n);
    in_.engineRolling = FiniteOr(in.engineRolling, 0.0, n);
    in_.enginePitching = FiniteOr(in.enginePitching, 0.0, n);
    in_.engineYawing = FiniteOr(in.engineYawing, 0.0, n);
    in_.totalMass = FiniteOr(in.totalMass, 0.0, n);
    // The fallbacks 1 and 0 together mean zero angle of attack, which leaves lift along -z and
    // drag along -x.
    in_.cosAlpha = FiniteOr(in.cosAlpha, 1.0, n);
    in_.sinAlpha = FiniteOr(in.sinAlpha, 0.0, n);
}

void EquationsOfMotion::SetState(const EqmStateRequest& request) {
    long& n = rejectedInputs_;
    const double pitch = FiniteOr(request.pitch, 0.0, n);
    const double roll = FiniteOr(request.roll, 0.0, n);
    const double heading = FiniteOr(request.heading, 0.0, n);
    const double speed = FiniteOr(request.speed, 0.0, n);
    moments_.ClearRates();
    cosines_.SetEuler(pitch, roll, heading);
    // The speed is laid horizontally along the heading whatever the pitch: 100 m/s at pi/2 rad
    // gives 0 north and 100 east. The record's velocities and angles follow at the next Iterate.
    earth_.SetVelocities(speed * std::cos(heading), speed * std::sin(heading), 0.0);
    state_.altitude = FiniteOr(request.altitude, state_.altitude, n);
}

void EquationsOfMotion::SetAltitude(double h) {
    // A height that is not finite keeps the present one.
    state_.altitude = Limit(kAltitudeMin, FiniteOr(h, state_.altitude, rejectedInputs_), kAltitudeMax);
}

void EquationsOfMotion::SetVelocities(double north, double east, double down) {
    long& n = rejectedInputs_;
    earth_.SetVelocities(FiniteOr(north, 0.0, n), FiniteOr(east, 0.0, n), FiniteOr(down, 0.0, n));
}

void EquationsOfMotion::SetBodyRates(double p, double q, double r) {
    long& n = rejectedInputs_;
    moments_.SetRates(FiniteOr(p, 0.0, n), FiniteOr(q, 0.0, n), FiniteOr(r, 0.0, n));
}

void EquationsOfMotion::Iterate(double dt) {
    // 1. Step copies.
    if (!std::isfinite(dt)) dt = 0.0;
    // With dt = 0 the rates, velocities and altitude gain nothing, yet the forces and
    // accelerations are still computed.
    dt_ = dt;
    state_.dt = dt;
    Ixx_s_ = Ixx_;
    Iyy_s_ = Iyy_;
    Izz_s_ = Izz_;
    Ixz_s_ = Ixz_;

    // 2. Aerodynamic forces to body axes.
    const double ca = in_.cosAlpha, sa = in_.sinAlpha;
    // Lift acts across the airflow and drag along it, so both are turned by alpha. With lift
    // 100000 N, drag 10000 N, cosine 0.995 and sine 0.1, x gets 50 N and z gets -100500 N,
    // upwards.
    aeroForceBody_[0] = in_.lift * sa - in_.drag * ca;
    aeroForceBody_[1] = in_.sideForce;
    aeroForceBody_[2] = -in_.lift * ca - in_.drag * sa;

    // 3. Aerodynamic moments to body axes, moved to the centre of gravity.
    const double Ls = in_.aeroRolling, Ns = in_.aeroYawing;
    aeroMomentBody_[0] = Ls * ca - Ns * sa;
    aeroMomentBody_[1] = in_.aeroPitching;
    aeroMomentBody_[2] = Ls * sa + Ns * ca;
    const double* ro = aeroReference_;
    const double* F = aeroForceBody_;
    // Adds arm cross force, which needs the body-axis forces from above. An arm 1 m forward with
    // -100000 N along z gives +100000 N m in pitch, nose up.
    aeroMomentBody_[0] += ro[1] * F[2] - ro[2] * F[1];
    aeroMomentBody_[1] += ro[2] * F[0] - ro[0] * F[2];
    aeroMomentBody_[2] += ro[0] * F[1] - ro[1] * F[0];

    // 4. Rotation.
    const double inputMass = totalMass_;
    // Without a usable mass the weight and the linear accelerations become zero, which avoids the
    // division; the rotation still runs, since it depends on the inertias.
    const bool haveMass = std::isfinite(inputMass) && inputMass >= kMinimumMass;
    EqmMomentInputs m{};
    m.aeroRolling = aeroMomentBody_[0];
    m.aeroPitching = aeroMomentBody_[1];
    m.aeroYawing = aeroMomentBody_[2];
    m.gearRolling = in_.gearRolling;
    m.gearPitching = in_.gearPitching;
    m.gearYawing = in_.gearYawing;
    m.engineRolling = in_.engineRolling;
    m.enginePitching = in_.enginePitching;
    m.engineYawing = in_.engineYawing;
    m.mass = inputMass;
    m.Ixx = Ixx_s_;
    m.Iyy = Iyy_s_;
    m.Izz = Izz_s_;
    m.Ixz = Ixz_s_;
    m.dt = dt;
    // This puts the new p, q, r in the record, so the attitude below is integrated with the rates
    // at the end of the step.
    moments_.Step(m);

    // 5, 6. Attitude.
    cosines_.Step(state_.p, state_.q, state_.r, dt);
    // Gravity, the earth axes and the body axes below all use the sines, cosines and matrix
    // refreshed here.
    cosines_.ComputeEuler(state_);

    // 7. Gravity in body axes.
    const double W = haveMass ? inputMass * kGravity : 0.0;
    gravityBody_[0] = -W * state_.sinPitch;
    gravityBody_[1] = W * state_.cosPitch * state_.sinRoll;
    gravityBody_[2] = W * state_.cosPitch * state_.cosRoll;

    // 8. Total force.
    totalForce_[0] = aeroForceBody_[0] + in_.gearForceX + in_.engineForceX;
    totalForce_[1] = aeroForceBody_[1] + in_.gearForceY + in_.engineForceY;
    totalForce_[2] = aeroForceBody_[2] + in_.gearForceZ + in_.engineForceZ;

    // 9. Body accelerations; a body without mass takes none.
    if (haveMass) {
        state_.ax = (gravityBody_[0] + totalForce_[0]) / inputMass;
        state_.ay = (gravityBody_[1] + totalForce_[1]) / inputMass;
        state_.az = (gravityBody_[2] + totalForce_[2]) / inputMass;
    } else {
        state_.ax = state_.ay = state_.az = 0.0;
    }

    // 10, 11. Earth axes.
    earth_.Step(state_.cosHeading, state_.sinHeading, dt);
    double v[3];
    earth_.GetVelocities(v);
    state_.velocityNorth = v[0];
    state_.velocityEast = v[1];
    state_.velocityDown = v[2];

    // 12. Wind as the owner set it after the previous step.
    double wind[3];
    wind_.GetWind(wind);
    state_.windNorth = wind[0];
    state_.windEast = wind[1];
    state_.windDown = wind[2];

    // 13. Body axes.
    body_.Step(dt, v[0], v[1], v[2], wind[0], wind[1], wind[2]);

    // 14. Load factors.
    state_.loadFactor = haveMass ? in_.lift / (inputMass * kGravity) : 0.0;
    // az already contains gravity, so its share is put back to get what an accelerometer feels:
    // level and unaccelerated gives 1, level free fall with az = kGravity gives 0.
    sensedNz_ = -state_.az / kGravity + state_.cosPitch * state_.cosRoll;

    // 15, 16. Air velocity.
    body_.GetAirVelocity(airVelocityEarth_);
    state_.trueAirspeed = body_.GetTrueAirspeed();
    const double* c = state_.c;
    const double* a = airVelocityEarth_;
    airVelocityBody_[0] = c[0] * a[0] + c[1] * a[1] + c[2] * a[2];
    airVelocityBody_[1] = c[3] * a[0] + c[4] * a[1] + c[5] * a[2];
    airVelocityBody_[2] = c[6] * a[0] + c[7] * a[1] + c[8] * a[2];
    const double ua = airVelocityBody_[0], va = airVelocityBody_[1], wa = airVelocityBody_[2];

    // 17. Aerodynamic angles.
    if (ua * ua <= 1.0) {
        // Within 1 m/s of forward airspeed the ratio wa / ua means little and could divide by
        // zero, so the angle and its rate are held at zero.
        state_.alpha = 0.0;
        state_.alphaDot = 0.0;
    } else {
        state_.alpha = std::atan(wa / ua);
        // Quotient rule applied to atan(wa / ua). The derivatives are those over the ground that
        // body_.Step has just written, so a changing wind does not enter.
        state_.alphaDot = (ua * state_.wDot - wa * state_.uDot) / (ua * ua + wa * wa + 1e-10);
    }
    if (state_.trueAirspeed <= 1.0) {
        state_.beta = 0.0;
        state_.betaDot = 0.0;
    } else {
        // The airspeed is capped at 1000 m/s but va is not, so the ratio can pass 1, as in 1200 /
        // 1000; the limit keeps asin within its domain.
        state_.beta = std::asin(Limit(-1.0, va / state_.trueAirspeed, 1.0));
        state_.betaDot = state_.vDot / (std::sqrt(ua * ua + wa * wa) + 1e-10);
    }
    state_.alpha = Limit(-1.0, state_.alpha, 1.0);
    state_.alphaDot = Limit(-0.3, state_.alphaDot, 0.3);
    state_.beta = Limit(-1.0, state_.beta, 1.0);
    state_.betaDot = Limit(-0.3, state_.betaDot, 0.3);
    // The tiny floor keeps the second argument positive: falling straight down gives about -pi/2,
    // and standing still gives 0.
    const double gs = earth_.GetGroundSpeed() < 1e-10 ? 1e-10 : earth_.GetGroundSpeed();
    state_.gamma = std::atan2(-v[2], gs);

    // 18. Altitude.
    state_.downVelocity = v[2];
    // Velocity is positive downwards, hence the minus: v[2] = -5 m/s over 0.02 s raises the
    // altitude by 0.1 m.
    state_.altitude = Limit(kAltitudeMin, state_.altitude - v[2] * dt, kAltitudeMax);
}

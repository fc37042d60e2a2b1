#pragma once
// Rigid-body motion of the aircraft over a flat, non-rotating earth: body
// rates from the moments, attitude as a quaternion, earth-axis velocity from
// the forces, altitude from the vertical speed, and the derived air data.
// SI units throughout; body axes x forward, y right, z down.
#include "CInertia.h"
#include "DirectionalCosines.h"
#include "EqmBodyAxis.h"
#include "EqmEarthAxis.h"
#include "EqmMoments.h"
#include "EqmStateRecord.h"
#include "Wind.h"

// Inputs set by the owner before each step.
struct EqmInputs {
    double lift, drag, sideForce;                  // aerodynamic, N
    double engineForceX, engineForceY, engineForceZ;
    double gearForceX, gearForceY, gearForceZ;
    double aeroRolling, aeroPitching, aeroYawing;  // rolling and yawing about the stability axes, N m
    double gearRolling, gearPitching, gearYawing;
    double engineRolling, enginePitching, engineYawing;
    double totalMass;                              // kg
    double cosAlpha, sinAlpha;                     // of the last published angle of attack
};

// Pitch, roll, heading (rad), speed (m/s) and altitude (m) of SetState.
struct EqmStateRequest {
    double pitch;
    double roll;
    double heading;
    double speed;
    double altitude;
};

class EquationsOfMotion : public CInertia {
public:
    static constexpr double kGravity = 9.8065;
    static constexpr double kAltitudeMin = -2000.0;
    static constexpr double kAltitudeMax = 30000.0;
    // Below this a mass counts as missing: the body then takes no linear acceleration.
    static constexpr double kMinimumMass = 1.0;

    EquationsOfMotion();
    EquationsOfMotion(const EquationsOfMotion&) = delete;
    EquationsOfMotion& operator=(const EquationsOfMotion&) = delete;

    // A value that is not finite is taken as 0 (the cosine of alpha as 1);
    // the count of such values grows by one for each.
    void SetInputs(const EqmInputs& inputs);
    // Attitude, level velocity along the heading and altitude; body rates 0.
    void SetState(const EqmStateRequest& request);
    void SetAltitude(double h);
    // Earth-axis velocity (north, east, down), each held in +-5000 m/s.
    void SetVelocities(double north, double east, double down);
    // Body rates of a body that already turns.
    void SetBodyRates(double p, double q, double r);
    void Iterate(double dt);

    Wind& GetWindHolder() { return wind_; }
    const EqmStateRecord& GetState() const { return state_; }
    double GetSensedNormalLoadFactor() const { return sensedNz_; }
    double GetLoadFactor() const { return state_.loadFactor; }
    double GetDownwardVelocity() const { return state_.downVelocity; }
    double GetAltitude() const { return state_.altitude; }
    double GetTrueAirspeed() const { return state_.trueAirspeed; }
    void GetEarthVelocities(double out[3]) const { earth_.GetVelocities(out); }
    void GetEarthAccelerations(double out[3]) const { earth_.GetAccelerations(out); }
    double GetGroundSpeed() const { return earth_.GetGroundSpeed(); }
    void GetQuaternion(double out[4]) const { cosines_.GetQuaternion(out); }
    double GetQuaternionNorm() const { return cosines_.GetQuaternionNorm(); }
    long GetRejectedInputCount() const { return rejectedInputs_; }

private:
    EqmInputs in_{};
    double Ixx_s_ = 0.0, Iyy_s_ = 0.0, Izz_s_ = 0.0, Ixz_s_ = 0.0, dt_ = 0.0;
    EqmStateRecord state_{};
    Wind wind_;
    DirectionalCosines cosines_;
    EqmMoments moments_;
    EqmEarthAxis earth_;
    EqmBodyAxis body_;

    double airVelocityEarth_[3] = {};
    double airVelocityBody_[3] = {};
    double aeroForceBody_[3] = {};
    double aeroMomentBody_[3] = {};
    double gravityBody_[3] = {};
    double totalForce_[3] = {};
    double aeroReference_[3] = {};  // always zero
    double sensedNz_ = 0.0;
    long rejectedInputs_ = 0;
};

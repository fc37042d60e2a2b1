#pragma once
// Body-axis velocities over the ground and their derivatives, with the air
// velocity and the true airspeed.
struct EqmStateRecord;

class EqmBodyAxis {
public:
    static constexpr double kAirspeedLimit = 1000.0;  // m/s

    EqmBodyAxis() = default;

    void Bind(EqmStateRecord* state) { state_ = state; }
    void Step(double dt, double vNorth, double vEast, double vDown, double windNorth, double windEast,
              double windDown);
    void GetVelocities(double out[3]) const;
    void GetAccelerations(double out[3]) const;
    // Air velocity in earth axes (velocity - wind) and its length, limited to 0..1000 m/s.
    void GetAirVelocity(double out[3]) const;
    double GetTrueAirspeed() const { return trueAirspeed_; }

private:
    EqmStateRecord* state_ = nullptr;
    double velocity_[3] = {};
    double wind_[3] = {};
    double airVelocity_[3] = {};
    double trueAirspeed_ = 0.0;
    double uvw_[3] = {};
    double uvwDot_[3] = {};
    double dt_ = 0.0;
};

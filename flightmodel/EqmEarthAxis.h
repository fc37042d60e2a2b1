#pragma once
// Translational part of the equations of motion in earth axes: accelerations
// from the body accelerations through the direction-cosine matrix, then the
// velocities by explicit Euler.
struct EqmStateRecord;

class EqmEarthAxis {
public:
    static constexpr double kAccelerationLimit = 300.0;  // m/s2
    static constexpr double kVelocityLimit = 5000.0;     // m/s

    EqmEarthAxis() = default;

    void Bind(EqmStateRecord* state) { state_ = state; }
    void Step(double cosPsi, double sinPsi, double dt);
    void SetVelocities(double north, double east, double down);
    double GetGroundSpeed() const { return groundSpeed_; }
    double GetNorthVelocity() const { return velocity_[0]; }
    double GetEastVelocity() const { return velocity_[1]; }
    double GetAlongHeadingSpeed() const { return alongHeading_; }
    double GetCrossHeadingSpeed() const { return crossHeading_; }
    void GetVelocities(double out[3]) const;
    void GetAccelerations(double out[3]) const;

private:
    EqmStateRecord* state_ = nullptr;
    double groundSpeed_ = 0.0;
    double alongHeading_ = 0.0;
    double crossHeading_ = 0.0;
    double acceleration_[3] = {};
    double velocity_[3] = {};
    double cosPsi_ = 1.0, sinPsi_ = 0.0;
    double dt_ = 0.0;
};

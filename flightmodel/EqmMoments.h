#pragma once
// Rotational part of the equations of motion: body angular accelerations from
// the total moments and the inertias, and the body rates by explicit Euler.
struct EqmStateRecord;

struct EqmMomentInputs {
    double aeroRolling, aeroPitching, aeroYawing;  // body axes, N m
    double gearRolling, gearPitching, gearYawing;
    double engineRolling, enginePitching, engineYawing;
    double mass;                                   // kg
    double Ixx, Iyy, Izz, Ixz;                     // kg m2
    double dt;                                     // s
};

class EqmMoments {
public:
    static constexpr double kAccelerationLimit = 0.8726646259971648;  // rad/s2, 50 deg/s2
    static constexpr double kRateLimit = 2.6179938779914944;          // rad/s, 150 deg/s

    EqmMoments() = default;

    void Bind(EqmStateRecord* state) { state_ = state; }
    void Step(const EqmMomentInputs& inputs);
    // pDot, qDot, rDot, p, q, r.
    void GetRates(double out[6]) const;
    void ClearRates();
    // Rates of a body that already turns (p, q, r in rad/s, limited as the step limits them).
    void SetRates(double p, double q, double r);

private:
    EqmStateRecord* state_ = nullptr;
    EqmMomentInputs in_{};
    double L_ = 0.0, M_ = 0.0, N_ = 0.0;
    double T1_ = 0.0, T2_ = 0.0, Gamma_ = 0.0, T4_ = 0.0;
    double pDot_ = 0.0, qDot_ = 0.0, rDot_ = 0.0;
    double p_ = 0.0, q_ = 0.0, r_ = 0.0;
};

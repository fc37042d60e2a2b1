#pragma once
// Attitude of the equations of motion as a quaternion: integrated from the
// body rates, normalised, turned into the direction-cosine matrix and the
// Euler angles with their rates.
#include "Angle.h"

struct EqmStateRecord;

class DirectionalCosines {
public:
    DirectionalCosines() = default;

    // Angles in radians: the matrix, then the quaternion from the half angles.
    void SetEuler(double theta, double phi, double psi);
    // One explicit Euler step of the quaternion, then the normalised copy
    // and the matrix from it.
    void Step(double p, double q, double r, double dt);
    // Euler angles, their rates, sines and cosines into out (and the state
    // record), with the matrix and the normalised quaternion.
    void ComputeEuler(EqmStateRecord& out);
    void GetMatrix(double out[9]) const;
    // e0, e1, e2, e3 of the normalised quaternion.
    void GetQuaternion(double out[4]) const;
    double GetQuaternionNorm() const;

private:
    void Normalise();
    void MatrixFromQuaternion();

    Angle theta_, phi_, psi_;
    double step_ = 0.0;
    double p_ = 0.0, q_ = 0.0, r_ = 0.0;
    double e0_ = 1.0, e3_ = 0.0, e2_ = 0.0, e1_ = 0.0;  // as integrated
    double n0_ = 1.0, n3_ = 0.0, n2_ = 0.0, n1_ = 0.0;  // normalised copy
    double scale_ = 1.0;                                 // 1 / |e|
    double c_[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    double rollRate_ = 0.0, headingRate_ = 0.0, pitchRate_ = 0.0;
};

#pragma once
// Base of an aircraft type's aerodynamic model: the run order of the six
// coefficients, the dynamic pressure and the forces and moments formed from
// them. SI units; coefficients dimensionless.
//
// The type model is deleted through its own type: the destructor is not virtual.

class AerodynamicModel {
public:
    enum Coefficient { kCL = 0, kCD, kCY, kCl, kCm, kCn, kCoefficientCount };
    enum Force { kLift = 0, kDrag, kSideForce, kPitchingMoment, kRollingMoment, kYawingMoment, kForceCount };

    AerodynamicModel();
    AerodynamicModel(const AerodynamicModel&) = delete;
    AerodynamicModel& operator=(const AerodynamicModel&) = delete;

    static void RegisterRevisions();

    // q, then PreCompute, the six coefficients in order, and the forces and
    // moments. ReadInputs is the type model's to call before.
    void Run();
    void PostCompute() {}

    double GetCoefficient(int which) const { return coefficients_[which]; }
    double GetForce(int which) const { return forces_[which]; }
    double GetDynamicPressure() const { return dynamicPressure_; }
    double GetReferenceArea() const { return S_; }
    double GetReferenceChord() const { return c_; }
    double GetSpan() const { return b_; }

    virtual void PreCompute();
    virtual double ComputeCL();
    virtual double ComputeCD();
    virtual double ComputeCY();
    virtual double ComputeCl();
    virtual double ComputeCm();
    virtual double ComputeCn();
    virtual void ReadInputs();

protected:
    ~AerodynamicModel() = default;

    double coefficients_[kCoefficientCount];  // CL, CD, CY, Cl, Cm, Cn
    double dynamicPressure_ = 0.0;            // Pa
    double S_ = 0.0;                          // m2
    double c_ = 0.0;                          // m
    double b_ = 0.0;                          // m
    double forces_[kForceCount];              // N, N m
    double rho_ = 0.0;                        // kg/m3
    double V_ = 0.0;                          // m/s
};

#pragma once
// Properties of a perfect gas (air) and the gas laws built on them.

class CGas {
public:
    // Flag 0: air (gamma 1.4, R 287.05); registers the class once per process.
    explicit CGas(int flag);
    // Explicit constants; registers nothing.
    CGas(double gamma, double R);

    void ComputeGasConstants();

    // sqrt(gamma R T); -1.0 when T <= 0.
    double SpeedOfSound(double T) const;
    // p / (R T); -1.0 when p T <= 0.
    double Density(double T, double p) const;
    double Density() const { return Density(T_, p_); }
    // rho R T; -1.0 when rho T <= 0.
    double Pressure(double T, double rho) const;
    // Isentropic (subsonic) impact pressure of a true speed V at p, rho.
    double ImpactPressure(double V, double p, double rho) const;
    double TrueAirspeed() const { return M_ * a_; }
    CGas& GetGas() { return *this; }

    double GetGamma() const { return gamma_; }
    double GetGasConstant() const { return R_; }
    double GetGammaR() const { return gammaR_; }

    static void RegisterRevisions();

protected:
    double gamma_;
    double R_;
    double qc_ = 0.0;
    double p_ = 0.0;
    double pt_ = 0.0;
    double rho_ = 0.0;
    double T_ = 0.0;
    double TAT_ = 0.0;
    double a_ = 0.0;
    double M_ = 0.0;
    double gammaR_ = 0.0;
    double gm1Over2g_ = 0.0;  // (gamma - 1) / (2 gamma)
    double gOverGm1_ = 0.0;   // gamma / (gamma - 1)
};

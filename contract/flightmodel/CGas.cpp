/*
 * Supplies the perfect-gas laws and holds the gas state that a derived class fills in. Both
 * constructors set gamma and R first, then ComputeGasConstants derives the factors that the speed
 * of sound and impact pressure rely on.
 */
#include "CGas.h"

#include <cmath>

#include "ConfigControl.h"

void CGas::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Gas Class ",
                        {"%Z% CGas KT2010:01 CGas $Revision: 1.2 $ ", "%Z% CGas KT2010:02 density $Revision: 1.2 $ ",
                         "%Z% CGas KT2010:03 Pressure $Revision: 1.2 $ ",
                         "%Z% CGas KT2010:04 GasSpeed $Revision: 1.1 $ ", "%Z% CGas KT2010:05 CGas $Revision: 1.1 $ ",
                         "%Z% CGas KT2010:06 CGasStructures $Revision: 1.1 $ ",
                         "%Z% CGas KT2010:07 GasConstants $Revision: 1.1 $ "});
}

CGas::CGas(int) : gamma_(1.4), R_(287.05) {
    RegisterRevisions();
    ComputeGasConstants();
}

CGas::CGas(double gamma, double R) : gamma_(gamma), R_(R) { ComputeGasConstants(); }

// Must run again whenever gamma_ or R_ changes; gamma must not be 1.
void CGas::ComputeGasConstants() {
    gammaR_ = gamma_ * R_;
    gm1Over2g_ = (gamma_ - 1.0) / (2.0 * gamma_);
    gOverGm1_ = gamma_ / (gamma_ - 1.0);
}

double CGas::SpeedOfSound(double T) const { return T <= 0.0 ? -1.0 : std::sqrt(gammaR_ * T); }

double CGas::Density(double T, double p) const { return p * T <= 0.0 ? -1.0 : p / (R_ * T); }

double CGas::Pressure(double T, double rho) const { return rho * T <= 0.0 ? -1.0 : rho * R_ * T; }

double CGas::ImpactPressure(double V, double p, double rho) const {
    // The 1e-10 keeps the division finite at zero pressure, where the leading factor p then makes
    // the result zero.
    return p * (std::pow(1.0 + gm1Over2g_ * V * V * rho / (p + 1e-10), gOverGm1_) - 1.0);
}

/*
 * Models a two-layer standard atmosphere and derives full air data from height and true airspeed,
 * or a smaller set from measured pressures. The constructors set the base constants, then the
 * derived ones, then fill the record for sea level at rest. An update first sets pressure,
 * pressure altitude and temperature; FinishUpdate computes the rest from these members, and
 * FillRecord copies them out. Conversions between calibrated and true airspeed pass through impact
 * pressure and leave the state unchanged.
 */
#include "CAtmosphere.h"

#include <cfloat>
#include <cmath>

#include "ConfigControl.h"
#include "LimitFunctions.h"

namespace {
constexpr double kGravity = 9.8065;
constexpr double kTiny = 1e-10;
constexpr double kKelvinToCelsius = 273.15;
}  // namespace

void CAtmosphere::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "CAtmosphere Class ",
                        {"%Z% CAtmosphere KT2011:002 CAtmosphere $Revision: 1.9 $ ",
                         "%Z% CAtmosphere KT2011:003 Temperature $Revision: 1.1 $ ",
                         "%Z% CAtmosphere KT2011:004 Pressure $Revision: 1.1 $ ",
                         "%Z% CAtmosphere KT2011:005 AtmosphericConstants $Revision: 1.2 $ ",
                         "%Z% CAtmosphere KT2011:006 Altitude $Revision: 1.1 $ ",
                         "%Z% CAtmosphere KT2011 Speed $Revision: 1.4 $ ",
                         "%Z% CAtmosphere KT2011 AirData $Revision: 1.3 $ ",
                         "%Z% CAtmosphere KT2011 AtmosphereStructures $Revision: 1.4 $ ",
                         "%Z% CAtmosphere KT2011:009 CAtmosphere $Revision: 1.9 $ "});
}

CAtmosphere::CAtmosphere() : CGas(0) {
    SetStandardConstants();
    ComputeDerivedConstants();
    InitialiseStandardDay();
}

// The argument is ignored: any value gives the standard constants.
CAtmosphere::CAtmosphere(int) : CAtmosphere() {}

CAtmosphere::CAtmosphere(const AtmosphereConstants& c) : CGas(c.gamma, c.R) {
    P0_ = c.P0;
    rho0_ = c.rho0;
    T0_ = c.T0;
    L_ = c.L;
    a0_ = c.a0;
    T11_ = c.T11;
    h11_ = c.h11;
    P11_ = c.P11;
    psl_ = P0_;
    tsl_ = T0_;
    ComputeDerivedConstants();
    InitialiseStandardDay();
}

void CAtmosphere::SetStandardConstants() {
    P0_ = 101325.0;
    rho0_ = 1.225;
    T0_ = 288.15;
    L_ = -0.0065;
    a0_ = 340.29;
    T11_ = 216.65;
    h11_ = 11000.0;
    P11_ = 22631.7;
    psl_ = P0_;
    tsl_ = T0_;
}

// Reads gamma, R and the base constants, so it must run after they are set and before any pressure
// or speed is computed. L and R must not be zero, nor gamma 1, since they end up in divisors.
void CAtmosphere::ComputeDerivedConstants() {
    const double g = gamma_;
    exponent_ = -R_ * L_ / kGravity;
    heightFactor_ = T0_ / L_;
    scaleHeight_ = R_ * T11_ / kGravity;
    invExponent_ = -kGravity / (R_ * L_);
    gOverRT11_ = kGravity / (R_ * T11_);
    gOverGm1d_ = g / (g - 1.0);
    gm1Over2gd_ = (g - 1.0) / (2.0 * g);
    gp1Over2_ = (g + 1.0) / 2.0;
    twoGOverGp1_ = 2.0 * g / (g + 1.0);
    gm1OverGp1_ = (g - 1.0) / (g + 1.0);
    inv1mg_ = 1.0 / (1.0 - g);
    gm1OverG_ = (g - 1.0) / g;
    twoGOverGm1_ = 2.0 * g / (g - 1.0);
    casConstant_ = twoGOverGm1_ * P0_ / rho0_;
}

void CAtmosphere::SetSeaLevelConditions(double p, double T) {
    psl_ = Limit(95000.0, p, 105000.0);
    tsl_ = Limit(233.15, T, 313.15);
}

void CAtmosphere::SetReferenceConditions(double p, double T) {
    P0_ = Limit(95000.0, p, 105000.0);
    T0_ = Limit(233.15, T, 313.15);
}

double CAtmosphere::GetTemperature(double h) const { return h < h11_ ? T0_ + L_ * h : T11_; }

double CAtmosphere::GetPressure(double h) const {
    if (h >= h11_) return P11_ * std::exp((h11_ - h) * gOverRT11_);
    // heightFactor_ is negative, so the base falls with height: at 5000 m it is about 0.887, which
    // to the power 5.256 gives about 54.0 kPa.
    return P0_ * std::pow(1.0 + h / heightFactor_, invExponent_);
}

double CAtmosphere::GetPressureAltitude(double p) const {
    if (p <= 0.0) return -1.0;
    if (p <= P11_) {
        // A pressure near zero (a subnormal one) divided by the tropopause's
        // would underflow to zero and its logarithm to minus infinity: there
        // the logarithms are taken apart, so every positive pressure has a
        // finite height (at most about 4.8e6 m).
        const double ratio = p / P11_;
        const double ln = ratio >= 1.0       ? 0.0
                          : ratio >= DBL_MIN ? std::log(ratio)
                                             : std::log(p) - std::log(P11_);
        // Each fall of pressure by a factor of e adds one scale height, about 6342 m with the
        // standard constants; at P11 itself the result is exactly h11.
        return h11_ - ln * scaleHeight_;
    }
    // The inverse of the troposphere law in GetPressure. A pressure above P0 gives a negative
    // height: 105000 Pa comes out near -302 m.
    return (std::pow(p / P0_, exponent_) - 1.0) * heightFactor_;
}

double CAtmosphere::CasToTas(double cas, double h) const {
    const double p = GetPressure(h);
    const double T = GetTemperature(h);
    const double rho = CGas::Density(T, p);
    const double a = SpeedOfSound(T);
    return SpeedFromImpactPressure(ImpactPressureFromCas(cas), p, rho, a);
}

double CAtmosphere::TasToCas(double tas, double h) const {
    const double p = GetPressure(h);
    const double rho = CGas::Density(GetTemperature(h), p);
    return CasFromImpactPressure(ImpactPressure(tas, p, rho));
}

double CAtmosphere::MachToTas(double mach, double h) const { return mach * SpeedOfSound(GetTemperature(h)); }

double CAtmosphere::TasToMach(double tas, double h) const {
    const double a = SpeedOfSound(GetTemperature(h));
    // SpeedOfSound returns -1.0 for a temperature at or below zero; the test keeps that marker
    // from becoming a negative Mach number.
    return a <= 0.0 ? 0.0 : tas / a;
}

double CAtmosphere::MachToCas(double mach, double h) const { return TasToCas(MachToTas(mach, h), h); }

double CAtmosphere::ImpactPressureToTas(double qc, double h) const {
    const double p = GetPressure(h);
    const double T = GetTemperature(h);
    return SpeedFromImpactPressure(qc, p, CGas::Density(T, p), SpeedOfSound(T));
}

double CAtmosphere::TotalPressureToTas(double pt, double h) const { return ImpactPressureToTas(pt - GetPressure(h), h); }

double CAtmosphere::IncompressibleTasFromTotalPressure(double pt, double h) const {
    const double p = GetPressure(h);
    const double rho = CGas::Density(GetTemperature(h), p);
    const double arg = 2.0 * (pt - p) / rho;
    // Density can return -1.0, which would turn a total pressure below static into a positive
    // argument, so pt < p is tested as well.
    return (pt < p || arg < 0.0) ? -1.0 : std::sqrt(arg);
}

double CAtmosphere::IncompressibleTasFromDynamicPressure(double q, double h) const {
    const double rho = CGas::Density(GetTemperature(h), GetPressure(h));
    const double arg = 2.0 * q / rho;
    return arg < 0.0 ? -1.0 : std::sqrt(arg);
}

double CAtmosphere::CasFromImpactPressure(double qc) const {
    if (qc < 0.0) return -1.0;
    if (qc == 0.0) return 0.0;  // standing still is a valid zero speed
    // With the standard constants casConstant_ is 579000, so 10000 Pa gives a bracket of about
    // 0.02726 and a speed of about 125.6 m/s.
    const double bracket = std::pow(qc / P0_ + 1.0, gm1OverG_) - 1.0;
    return bracket < 0.0 ? -1.0 : std::sqrt(casConstant_ * bracket);
}

double CAtmosphere::ImpactPressureFromCas(double cas) const {
    // Both laws give about 0.893 P0 at Mach 1, so changing over at a0 causes no significant jump.
    if (cas >= a0_) return SupersonicImpactPressure(cas / a0_, P0_);
    return ImpactPressure(cas, P0_, rho0_);
}

// Rayleigh pitot law, with the normal shock ahead of the probe, meant for Mach 1 and above. For
// gamma 1.4 the second base turns negative below about Mach 0.378, where pow yields NaN.
double CAtmosphere::SupersonicImpactPressure(double mach, double p) const {
    const double m2 = mach * mach;
    return p * (std::pow(gp1Over2_ * m2, gOverGm1d_) * std::pow(twoGOverGp1_ * m2 - gm1OverGp1_, inv1mg_) - 1.0);
}

double CAtmosphere::SubsonicSpeedFromImpactPressure(double qc, double p, double rho) const {
    const double arg = twoGOverGm1_ * p / (rho + kTiny) * (std::pow(qc / (p + kTiny) + 1.0, gm1OverG_) - 1.0);
    // Written as a negated comparison so that NaN also gives -1.0; pow produces one when qc is
    // below -p.
    if (!(arg >= 0.0)) return -1.0;
    return std::sqrt(arg);
}

double CAtmosphere::SpeedFromImpactPressure(double qc, double p, double rho, double a) const {
    const double qs = SupersonicImpactPressure(1.0, p);
    if (qc <= qs) return SubsonicSpeedFromImpactPressure(qc, p, rho);
    double mach = 1.0;
    double q = 0.0;
    // The supersonic law has no closed inverse for Mach, so it is approached by steps of 1e-6 Mach
    // per pascal of error, bounded at 0.02. Starting q at zero makes the first pass evaluate Mach
    // 1. The loop ends within 5 Pa, or after 10000 passes with the last estimate.
    for (int count = 0; std::fabs(qc - q) > 5.0 && count < 10000; ++count) {
        q = SupersonicImpactPressure(mach, p);
        mach += Clamp((qc - q) * 1e-6, 0.02, -0.02);
    }
    return mach * a;
}

double CAtmosphere::StateImpactPressure() const {
    return M_ <= 1.0 ? ImpactPressure(tas_, p_, rho_) : SupersonicImpactPressure(M_, p_);
}

double CAtmosphere::MachFromPressures(double ps, double qc) const {
    if (ps <= 0.0) return -1.0;
    if (qc <= 0.0) return 0.0;
    return std::sqrt(5.0 * (std::pow(qc / ps + 1.0, gm1OverG_) - 1.0));
}

double CAtmosphere::StaticFromTotalTemperature(double tat, double mach) const {
    if (tat <= 0.0) return -1.0;
    return tat / (1.0 + (gamma_ - 1.0) / 2.0 * mach * mach);
}

double CAtmosphere::TotalFromStaticTemperature(double T, double mach, double recovery) const {
    if (T <= 0.0) return -1.0;
    return T * (1.0 + recovery * (gamma_ - 1.0) / 2.0 * mach * mach);
}

// Needs p_ and T_ already set. The order matters: density and Mach must be known before
// StateImpactPressure reads them, and qc_ before total pressure and CAS.
void CAtmosphere::FinishUpdate(double tas) {
    tas_ = tas;
    rho_ = CGas::Density();
    sigma_ = rho_ / rho0_;
    a_ = SpeedOfSound(T_);
    M_ = tas / a_;
    qc_ = StateImpactPressure();
    pt_ = p_ + qc_;
    TAT_ = TotalFromStaticTemperature(T_, M_, 1.0);
    cas_ = M_ <= 1.0 ? SubsonicSpeedFromImpactPressure(qc_, P0_, rho0_) : SpeedFromImpactPressure(qc_, P0_, rho0_, a0_);
    eas_ = std::sqrt(sigma_) * tas;
    // Equals half rho times TAS squared, because EAS already contains the density ratio: sigma
    // 0.25 and TAS 200 give EAS 100 and 6125 Pa either way.
    q_ = 0.5 * rho0_ * eas_ * eas_;
}

void CAtmosphere::UpdateAirData(double h, double tas) {
    // The first term returns h itself; the second shifts it by the day's sea-level pressure. At
    // 100000 Pa the shift is about +111 m, so 1000 m becomes 1111 m.
    hp_ = GetPressureAltitude(GetPressure(h)) + GetPressureAltitude(psl_);
    p_ = GetPressure(hp_);
    // The sea-level temperature deviation is applied unchanged at all heights: 298.15 K against
    // 288.15 K adds 10 K.
    T_ = GetTemperature(hp_) - (T0_ - tsl_);
    FinishUpdate(tas);
}

void CAtmosphere::UpdateStandardAirData(double h, double tas) {
    p_ = GetPressure(h);
    // Reads p_, so the pressure must be stored first.
    hp_ = StatePressureAltitude();
    T_ = GetTemperature(hp_);
    FinishUpdate(tas);
}

void CAtmosphere::FillRecord(AirDataRecord& out) const {
    out.impactPressure = qc_;
    out.staticPressure = p_;
    out.totalPressure = pt_;
    out.trueAirspeed = tas_;
    out.calibratedAirspeed = cas_;
    out.equivalentAirspeed = eas_;
    out.staticTemperature = T_;
    out.totalTemperature = TAT_;
    out.density = rho_;
    out.speedOfSound = a_;
    out.mach = M_;
    out.densityRatio = sigma_;
    out.dynamicPressure = q_;
    out.pressureAltitude = hp_;
    out.staticTemperatureC = T_ - kKelvinToCelsius;
    out.totalTemperatureC = TAT_ - kKelvinToCelsius;
}

// Changes the object's current state but not airData_, so CopyAirDataRecord still returns the
// record stored earlier.
void CAtmosphere::GetAirData(double h, double tas, AirDataRecord& out) {
    UpdateAirData(Limit(-1000.0, h, 15000.0), Limit(0.0, tas, 700.0));
    FillRecord(out);
}

CAtmosphere& CAtmosphere::UpdateAirDataRecord(double h, double tas) {
    UpdateAirData(Limit(-1000.0, h, 15000.0), Limit(0.0, tas, 700.0));
    FillRecord(airData_);
    return *this;
}

// Applies no limits to height or speed. The reference is to the member record, which the next
// stored update overwrites.
const AirDataRecord& CAtmosphere::GetStandardAirDataRecord(double h, double tas) {
    UpdateStandardAirData(h, tas);
    FillRecord(airData_);
    return airData_;
}

void CAtmosphere::InitialiseStandardDay() {
    UpdateStandardAirData(0.0, 0.0);
    FillRecord(airData_);
}

void CAtmosphere::ComputeAirDataFromPressures(double ps, double pt, double tat) {
    PressureAirDataRecord& r = pressureAirData_;
    const double hp = GetPressureAltitude(ps);
    double qc = pt - ps;
    // A total pressure below static counts as standing still, so Mach and CAS become 0 instead of
    // CAS reporting -1.0.
    if (qc < 0.0) qc = 0.0;
    const double mach = MachFromPressures(ps, qc);
    r.value[PressureAirDataRecord::kPressureAltitude] = hp;
    r.value[PressureAirDataRecord::kMach] = mach;
    r.value[PressureAirDataRecord::kCalibratedAirspeed] = CasFromImpactPressure(qc);
    // Pressure and temperature are taken from the standard atmosphere at hp; tat does not enter
    // this speed.
    r.value[PressureAirDataRecord::kTrueAirspeed] = ImpactPressureToTas(qc, hp);
    r.value[PressureAirDataRecord::kStaticTemperature] = StaticFromTotalTemperature(tat, mach);
}

#pragma once
// International Standard Atmosphere of two layers (troposphere and the
// isothermal layer above 11 km), airspeed conversions by the subsonic and
// supersonic pitot laws, and complete air-data updates.
//
// Units: m, m/s, Pa, K, kg/m3. Invalid inputs give -1.0 (see each operation).
#include "AtmosphereStructures.h"
#include "CGas.h"

class CAtmosphere : public CGas {
public:
    CAtmosphere();
    explicit CAtmosphere(int standard);  // 0: the standard values
    explicit CAtmosphere(const AtmosphereConstants& constants);

    static void RegisterRevisions();

    // Sea-level pressure and temperature of UpdateAirData, limited to
    // 95000..105000 Pa and 233.15..313.15 K.
    void SetSeaLevelConditions(double p, double T);
    // The same limits on the reference P0 and T0; the derived constants stay.
    void SetReferenceConditions(double p, double T);

    // Standard atmosphere at a pressure altitude h.
    double GetPressure(double h) const;
    double GetTemperature(double h) const;
    // Pressure altitude of a static pressure; -1.0 when p <= 0.
    double GetPressureAltitude(double p) const;
    double GetPressureAltitudeOf(double p) const { return GetPressureAltitude(p); }
    double StatePressureAltitude() const { return GetPressureAltitude(p_); }

    // Speed conversions at pressure altitude h.
    double CasToTas(double cas, double h) const;
    double TasToCas(double tas, double h) const;
    double MachToTas(double mach, double h) const;
    double TasToMach(double tas, double h) const;
    double MachToCas(double mach, double h) const;
    double TotalPressureToTas(double pt, double h) const;
    double ImpactPressureToTas(double qc, double h) const;
    double IncompressibleTasFromTotalPressure(double pt, double h) const;
    double IncompressibleTasFromDynamicPressure(double q, double h) const;

    // Pitot laws and temperatures.
    // CAS of an impact pressure by the subsonic law at sea-level reference:
    // -1.0 for a negative impact pressure, 0 for none.
    double CasFromImpactPressure(double qc) const;
    double ImpactPressureFromCas(double cas) const;
    double SupersonicImpactPressure(double mach, double p) const;
    // -1.0 when the impact pressure is too negative for a real speed.
    double SubsonicSpeedFromImpactPressure(double qc, double p, double rho) const;
    double SpeedFromImpactPressure(double qc, double p, double rho, double a) const;
    double StateImpactPressure() const;
    double MachFromPressures(double ps, double qc) const;
    double MachOf(double tas, double a) const { return tas / a; }
    double StaticFromTotalTemperature(double tat, double mach) const;
    double TotalFromStaticTemperature(double T, double mach, double recovery) const;

    // Air-data updates.
    void UpdateAirData(double h, double tas);
    void UpdateStandardAirData(double h, double tas);
    // Altitude limited to -1000..15000 m and TAS to 0..700 m/s, then
    // UpdateAirData; the result into out.
    void GetAirData(double h, double tas, AirDataRecord& out);
    CAtmosphere& UpdateAirDataRecord(double h, double tas);
    const AirDataRecord& GetStandardAirDataRecord(double h, double tas);
    void CopyAirDataRecord(AirDataRecord& out) const { out = airData_; }
    void InitialiseStandardDay();

    // Pressure-driven air data (static pressure, total pressure, total air
    // temperature) for an air-data computer.
    void ComputeAirDataFromPressures(double ps, double pt, double tat);
    void GetAirDataRecord(PressureAirDataRecord& out) const { out = pressureAirData_; }

    double GetSeaLevelPressure() const { return psl_; }
    double GetSeaLevelTemperature() const { return tsl_; }
    double GetReferencePressure() const { return P0_; }
    double GetReferenceTemperature() const { return T0_; }

private:
    void SetStandardConstants();
    void ComputeDerivedConstants();
    void FinishUpdate(double tas);
    void FillRecord(AirDataRecord& out) const;

    AirDataRecord airData_{};
    double tas_ = 0.0;
    double cas_ = 0.0;
    double eas_ = 0.0;
    double sigma_ = 0.0;
    double q_ = 0.0;
    double hp_ = 0.0;
    double psl_ = 101325.0;
    double tsl_ = 288.15;
    double P0_ = 101325.0;
    double rho0_ = 1.225;
    double T0_ = 288.15;
    double L_ = -0.0065;
    double a0_ = 340.29;
    double T11_ = 216.65;
    double h11_ = 11000.0;
    double P11_ = 22631.7;
    // Derived constants.
    double exponent_ = 0.0;        // -R L / g
    double heightFactor_ = 0.0;    // T0 / L
    double scaleHeight_ = 0.0;     // R T11 / g
    double invExponent_ = 0.0;     // -g / (R L)
    double gOverRT11_ = 0.0;       // g / (R T11)
    double gOverGm1d_ = 0.0;       // gamma / (gamma - 1)
    double gm1Over2gd_ = 0.0;      // (gamma - 1) / (2 gamma)
    double gp1Over2_ = 0.0;        // (gamma + 1) / 2
    double twoGOverGp1_ = 0.0;     // 2 gamma / (gamma + 1)
    double gm1OverGp1_ = 0.0;      // (gamma - 1) / (gamma + 1)
    double inv1mg_ = 0.0;          // 1 / (1 - gamma)
    double gm1OverG_ = 0.0;        // (gamma - 1) / gamma
    double twoGOverGm1_ = 0.0;     // 2 gamma / (gamma - 1)
    double casConstant_ = 0.0;     // 2 gamma / (gamma - 1) P0 / rho0
    PressureAirDataRecord pressureAirData_{};
};

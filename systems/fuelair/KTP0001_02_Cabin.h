#pragma once
// The cabin as a pressure vessel of 800 m3: air in from the packs, out
// through the outflow valves, the safety valve and the leaks (more with a
// door open); the cabin pressure, temperature, altitude and vertical speed.
#include <cmath>
#include <memory>

#include "EngineeringFilter.h"
#include "PressureVessel.h"

class CAtmosphere;

struct CabinInput {
    double ambientPressure;     // Pa
    double cabinTemperature;    // degrees C
    double dt;
    double inflow;
    double outflow;
};

struct CabinOutput {
    double pressure;            // Pa
    double temperature;         // K
    double altitude;            // m
    double verticalSpeed;       // m/s
    double spare;               // always 0
    double differentialPressure;  // Pa
    bool negativeRelief;
};

class KTP0001_02_Cabin {
public:
    static constexpr double kVolume = 800.0;  // m3

    KTP0001_02_Cabin();
    virtual ~KTP0001_02_Cabin();
    KTP0001_02_Cabin(const KTP0001_02_Cabin&) = delete;
    KTP0001_02_Cabin& operator=(const KTP0001_02_Cabin&) = delete;

    // To a quarter of the altitude (m), no higher than 8,000 ft, in the ISA;
    // the air at the cabin's temperature (degrees C) when one is given, so
    // that the next update, which brings it to that temperature, keeps the
    // pressure and the altitude.
    virtual void Reset(double altitude, double cabinTemperature = std::nan(""));
    virtual double LeakFlow(double differentialPressure);
    virtual double GetLeakFlow() { return leak_; }
    // A vertical speed strictly between -1 and 1 m/s reads 0.
    virtual void ApplyRateDeadBand();

    void SetBlock(void* block) { block_ = block; }
    void Iterate(const CabinInput& input, CabinOutput& output);
    // The lagged cabin pressure; the vessel's mass stays.
    void SetPressure(double pressure);
    // The cabin opened to the outside: at its pressure (Pa), the air in it
    // too, at the cabin's temperature (degrees C), at rest; the output as
    // Iterate gives it.
    void Equalise(double ambientPressure, double cabinTemperature, CabinOutput& output);

    const PressureVessel& GetVessel() const { return vessel_; }
    double GetPressure() const { return pressure_; }
    double GetAltitude() const { return altitude_; }

private:
    PressureVessel vessel_;
    double pressure_ = 101325.0;
    double temperature_ = 288.15;
    double altitude_ = 0.0;
    double verticalSpeed_ = 0.0;
    double spare_ = 0.0;
    bool negativeRelief_ = false;
    std::unique_ptr<CAtmosphere> atmosphere_;
    EngineeringFilter pressureLag_;
    double leak_ = 0.0;
    void* block_ = nullptr;
    double previousAltitude_ = 0.0;
};

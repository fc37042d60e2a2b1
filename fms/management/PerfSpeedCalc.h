#pragma once
// The speed calculator of the narrow-body green dot: from weight, altitude,
// outside air temperature and a minimum speed a true airspeed, the matching
// calibrated airspeed and the Mach number, in the standard atmosphere.
#include <cstdint>

#include "CAtmosphere.h"

class PerfSpeedCalc {
public:
    struct Inputs {
        double weight;       // kg
        double altitude;     // m
        double temperature;  // degrees C
        double minimumSpeed; // CAS, m/s
        std::int32_t type;   // aircraft type
    };

    static constexpr double kMaxTas = 500.0;  // m/s

    // Stores the inputs and computes; the CAS of the result.
    double Calculate(const Inputs& inputs);
    double GetTas() const { return tas_; }
    double GetCas() const { return cas_; }
    double GetMach() const { return mach_; }
    double GetBaseSpeed() const { return baseSpeed_; }
    double GetAltitudeIncrement() const { return altitudeIncrement_; }

    // The speed coefficient of an aircraft type (the types of the family share one).
    static double Coefficient(int type);

private:
    Inputs inputs_{};
    CAtmosphere atmosphere_;
    double resultCas_ = 0.0;
    double tas_ = 0.0;
    double cas_ = 0.0;
    double mach_ = 0.0;
    double baseSpeed_ = 0.0;
    double altitudeIncrement_ = 0.0;
};

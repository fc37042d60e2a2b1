#pragma once
// Computing core of a simulated air-data computer: from static pressure,
// total pressure, total air temperature and the barometric reference it
// derives pressure and baro-corrected altitude, vertical speed, CAS, TAS,
// Mach and static air temperature. Units: Pa, m, m/s, K (SAT in degrees C).
#include <memory>
#include <cstddef>

class CAtmosphere;
class EngineeringFilter;

// Input of Update.
struct ADC_In {
    double dt;             // s
    double staticPressure;
    double totalPressure;
    double totalTemperature;  // K
    double unused;
    double baroReference;     // Pa
};
static_assert(sizeof(ADC_In) == 48);

// Outputs, read in place by the owners.
struct ADC_Out {
    double pressureAltitude;
    double baroAltitude;
    double verticalSpeed;
    double calibratedAirspeed;
    double trueAirspeed;
    double mach;
    double totalTemperature;  // K
    double staticTemperature; // degrees C
    double altitudeRate;      // the vertical speed again
};
static_assert(sizeof(ADC_Out) == 72);
static_assert(offsetof(ADC_Out, calibratedAirspeed) == 24 && offsetof(ADC_Out, altitudeRate) == 64);

// Air data taken ready-made (direct mode).
struct ADC_Direct {
    double altitude;
    double calibratedAirspeed;
    double totalTemperature;
    double unused;
    double staticTemperature;  // degrees C
    double mach;
    double verticalSpeed;
};

class ADC {
public:
    ADC();
    ~ADC();
    ADC(const ADC&) = delete;
    ADC& operator=(const ADC&) = delete;

    void Update(const ADC_In& input);
    // Passes the direct inputs through to the outputs (TAS keeps its value).
    void SetDirect();
    // The vertical-speed washout restarts from 0.
    int Reset();
    void GetOutputs(ADC_Out& out) const { out = outputs_; }
    const ADC_Out& Outputs() const { return outputs_; }
    ADC_Direct& DirectInputs() { return direct_; }

protected:
    void WriteOutputs();

    double pressureAirData_[10] = {};
    ADC_Out outputs_{};
    ADC_Direct direct_{};
    double pressureAltitude_ = 0.0;
    double calibratedAirspeed_ = 0.0;
    double trueAirspeed_ = 0.0;
    double mach_ = 0.0;
    double verticalSpeed_ = 0.0;
    double baroAltitude_ = 0.0;
    double staticTemperature_ = 0.0;  // degrees C
    double totalTemperature_ = 0.0;
    std::unique_ptr<EngineeringFilter> verticalSpeedFilter_;
    std::unique_ptr<EngineeringFilter> airspeedFilter_;
    std::unique_ptr<CAtmosphere> atmosphere_;
};

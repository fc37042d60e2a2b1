#pragma once
// A pneumatic duct: passes pressure and temperature through first-order lags
// (0.25 s, 4 s) and loss factors, and the flow while it is fed from above its
// downstream pressure.
#include "EngineeringFilter.h"

// What a duct is fed each step.
struct DuctInput {
    double downstreamPressure;  // Pa
    double pressure;            // Pa
    double temperature;         // degrees C
    double flow;
    bool valid;
    bool open;
};

// A duct's state: pressure, temperature and flow.
struct DuctState {
    double pressure;
    double temperature;
    double flow;
};

class Duct {
public:
    Duct();

    // The temperature factor is k within 0.97..1.03, the pressure factor 0.999 times that.
    void SetLossFactor(double k);
    void Update(double dt, const DuctInput& input);

    double GetPressure() const { return pressure_; }
    double GetTemperature() const { return temperature_; }
    double GetFlow() const { return flow_; }
    DuctState GetState() const { return {pressure_, temperature_, flow_}; }
    double GetTemperatureFactor() const { return temperatureFactor_; }
    double GetPressureFactor() const { return pressureFactor_; }

private:
    double pressure_ = 101325.0;
    double temperature_ = 15.0;
    double flow_ = 0.0;
    double temperatureFactor_ = 1.0;
    double pressureFactor_ = 1.0;
    EngineeringFilter pressureLag_;
    EngineeringFilter temperatureLag_;
};

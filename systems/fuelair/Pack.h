#pragma once
// An air-conditioning pack: its flow ramps towards the demand, a compressor
// outlet temperature follows the inlet air, and an outlet temperature loop
// drives the pack outlet towards its target.
#include "EngineeringFilter.h"

struct PackInput {
    double inletPressure;      // Pa above ambient
    double flowDemand;         // the pack flow figure
    double inletTemperature;   // degrees C
    double outletTarget;       // degrees C
    double ambientTemperature; // degrees C
    bool valveOpen;
};

struct PackOutput {
    double compressorOutletTemperature;  // degrees C
    double outletTemperature;            // degrees C
    double flow;
    double bypassValve;                  // 0.2..1
};

class Pack {
public:
    Pack();

    // k within 0.97..1.03; the flow starts again from 0.
    void SetLossFactor(double k);
    void Update(double dt, const PackInput& input);
    PackOutput GetOutputs() const;

    double GetFlow() const { return flow_; }
    double GetCompressorOutletTemperature() const { return compressorOutlet_; }
    double GetOutletTemperature() const { return outlet_; }

private:
    bool valveOpen_ = false;
    double flowDemand_ = 0.0;
    double coolingRate_ = 1.0;  // degrees C per second while shut
    double timeClosed_ = 0.0;
    double k_ = 1.0;
    double k999_ = 0.999;
    double flow_ = 0.0;
    double outletCommand_ = 0.0;
    double outletError_ = 0.0;
    double compressorOutlet_ = 0.0;
    EngineeringFilter compressorLag_;
    double outlet_ = 0.0;
    EngineeringFilter outletLag_;
};

#pragma once
// The ram-air turbine of the green system: two deployment solenoids (manual
// from RAT MAN ON, automatic from the monitoring unit), the one-way
// deployment over one second, and the turbine speed and pressure at a
// calibrated airspeed. Its pressure is the green circuit's last-choice source.
#include <memory>

#include "Table.h"

struct HydSysOut;

class RAT {
public:
    RAT();
    ~RAT();
    RAT(const RAT&) = delete;
    RAT& operator=(const RAT&) = delete;

    void SetPointers(void* block, HydSysOut* out);
    // Solenoids and deployment cleared, stowed.
    void Reset();
    // dt: circuit time step (s); cas: calibrated airspeed (m/s).
    void Iterate(double dt, double cas);

    double GetDeploymentFraction() const { return fraction_; }

private:
    void UpdateDeployment();
    void UpdateOutput(double cas);

    HydSysOut* out_ = nullptr;
    void* block_ = nullptr;
    double dt_ = 0.0;
    double tableSpeed_ = 0.0;
    double tablePressure_ = 0.0;
    double fraction_ = 0.0;
    std::unique_ptr<Table> speedTable_;
    std::unique_ptr<Table> pressureTable_;
};

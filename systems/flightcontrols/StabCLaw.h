#pragma once
// The pitch auto-trim law: while the elevator stays deflected beyond a level
// it integrates a trim demand and, past a threshold, asks for a trim drive
// until the elevator has unloaded or a time limit runs out. Each flight-
// control computer holds one.
#include <cstdint>

#include "ControlLawRecords.h"

struct StabTrimSet {
    double onLevel;       // elevator, degrees
    double offLevel;
    double inhibitLimit;
    double threshold;     // of the trim integral
    double timeLimit;     // s
};

struct StabTrimConfiguration {
    std::uint8_t flag;  // ignored
    StabTrimSet setA;
    StabTrimSet setB;
};

class StabCLaw {
public:
    enum State : int { kDrivingDown = 0, kNotTrimming = 1, kDrivingUp = 2 };

    void Initialise();
    void Configure(const StabTrimConfiguration& configuration);
    void Reset();
    // Returns the drive: -0.1 (down), +0.1 (up) or 0.
    double Compute(bool useSetA, double signal, double dt, double inhibitSignal);
    void GetDebugData(StabTrimDebugData& out) const { out = debug_; }

    int GetState() const { return state_; }
    double GetTrimIntegral() const { return trimIntegral_; }
    double GetTrimDrive() const { return trimDrive_; }
    bool IsConfigured() const { return configured_; }

private:
    void SelectLevels(bool useSetA, double& inhibitLimit);

    bool configured_ = false;
    StabTrimSet sets_[2] = {};
    int state_ = kNotTrimming;
    double level_ = 0.0;
    double trimCommand_ = 0.0;
    double trimIntegral_ = 0.0;
    bool trimReset_ = true;
    double trimDrive_ = 0.0;
    StabTrimDebugData debug_{};
    double upperThreshold_ = 1.0, lowerThreshold_ = -1.0;
    double driveDown_ = -0.1, driveUp_ = 0.1;
    double onLevel_ = 0.0, offLevel_ = 0.0;
    double timer_ = 0.0;
    double timeLimit_ = 10.0;
};

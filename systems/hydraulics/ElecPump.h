#pragma once
// A hydraulic system's electric pump: its command from the push-button and
// the monitoring unit's relay, its pressure ramp per circuit step, the trip on
// reservoir overheat, the run-time overheat and its outputs.
#include <cstdint>

struct HydSystemState;

// What the system step hands the pump each circuit step.
struct ElecPumpInputs {
    std::uint8_t controlPower;
    std::uint8_t acPower;
    std::uint8_t pushButton;    // 1 = in
    std::uint8_t relayCommand;  // the monitoring unit's
    std::uint8_t lowLevel;
    std::uint8_t overheat;      // reservoir
    std::uint8_t malfunction;   // pump overheat
    double dt;                  // circuit time step, s
};

class ElecPump {
public:
    static constexpr double kMaxPressure = 300.0;  // bar
    static constexpr double kRise = 50.0;          // bar per circuit step while running
    static constexpr double kFall = 20.0;          // bar per circuit step while stopped
    static constexpr double kLowLevelFall = 5.0;   // bar per circuit step on low level
    static constexpr int kTripSteps = 20;
    static constexpr double kMaxHeat = 7100.0;     // s
    static constexpr double kOverheatHeat = 7000.0;

    void SetInputs(const ElecPumpInputs& in);
    void Update(bool lowLevel, bool overheat, bool malfunction);
    void GetOutputs(HydSystemState& state) const;

    bool IsRunning() const { return running_; }
    bool IsTripped() const { return tripped_; }
    double GetPressure() const { return pressure_; }

private:
    bool controlAvailable_ = false;
    bool request_ = false;
    bool command_ = false;
    bool running_ = false;
    bool controlPower_ = false;
    bool acPower_ = false;
    bool runningOut_ = false;
    bool tripped_ = false;
    bool pushButton_ = false;
    double pressure_ = 0.0;
    int tripCounter_ = 0;
    bool runOverheat_ = false;
    double heat_ = 0.0;  // s of running
    double dt_ = 0.0;
};

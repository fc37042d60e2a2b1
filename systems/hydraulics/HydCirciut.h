#pragma once
// One hydraulic system's circuit: its sources (two engine pumps, an electric
// pump, for green the RAT), the system pressure with its start-up overshoot
// and the accumulator that holds it at 3000 psi, the pressure state with
// hysteresis, the reservoir quantity, the fluid temperature and the reservoir
// air check. Stepped once per circuit step (three model steps); pressures in
// bar, volumes in litres, temperatures in degrees C, quantity in per cent.
#include <cstdint>

#include "ElecPump.h"
#include "EngPump.h"
#include "EngineeringFilter.h"

struct HydSystemState;

// What the system step hands the circuit each circuit step.
struct HydCircuitInputs {
    std::uint8_t engPump1PushButton;
    std::uint8_t engPump2PushButton;
    std::uint8_t engPump1Pressurising;  // taken from the state record
    std::uint8_t engPump2Pressurising;
    std::uint8_t elecRunning;           // taken from the state record
    std::uint8_t fireValve1Open;
    std::uint8_t fireValve2Open;
    std::uint8_t leak;
    double demand;
    double ambientTemperature;  // degrees C
    double lowLevelMark;        // litres
    double airPressure;         // Pa
    double dt;                  // s
    double ratPressure;         // bar
};

// {initial temperature, volume, initial pressure, maximum pump pressure, system factor, low-pressure threshold}
struct HydCircuitConfig {
    double initialTemperature;
    double volume;
    double initialPressure;
    double maxPumpPressure;
    double systemFactor;
    double lowPressureThreshold;
};

class HydCirciut {
public:
    static constexpr double kNominalPressure = 206.83955496775445;  // bar, 3000 psi
    static constexpr double kAirLow = 151682.3403096866;            // Pa, 22 psi
    static constexpr double kAirOk = 172366.29580646203;            // Pa, 25 psi
    static constexpr double kSourceGood = 80.0;                     // bar
    static constexpr double kPublishFloor = 20.0;                   // bar of raw pressure

    HydCirciut();

    void Configure(int system, HydSystemState* state);
    void Configure(const HydCircuitConfig& config);
    void IterateElecPump(const ElecPumpInputs& in);
    void IterateEngPump(int pump, bool on, bool failed, double n2);
    void Iterate(const HydCircuitInputs& in);
    // The temperature add: the first while the reservoir overheat malfunction is active.
    void UpdateOverheat();
    void UpdateTemperatureAdd();
    void Reset();

    double GetPressure() const { return filteredPressure_; }
    double GetQuantity() const { return quantity_; }
    double GetTemperature() const { return fluidTemperature_; }
    bool IsAirOk() const { return airOk_; }
    double GetRawPressure() const { return rawPressure_; }
    double GetHeldPressure() const { return heldPressure_; }
    double GetAccumulator() const { return accumulator_; }
    double GetEngineSpool() const { return engineSpool_; }
    double GetElecSpool() const { return elecSpool_; }
    double GetQuantityFactor() const { return quantityFactor_; }
    double GetVolume() const { return v0_; }
    bool IsSourceGood() const { return sourceGood_; }
    bool IsOnRat() const { return onRat_; }
    int GetPressureState() const { return pressureState_; }
    const ElecPump& GetElecPump() const { return elecPump_; }

private:
    void Update();
    void UpdateQuantity();
    void UpdateQuantityFactor();
    void UpdateAccumulator();
    void CheckReservoirAir();
    void WriteOutputs();

    ElecPump elecPump_;
    EngPump engPump_[2];
    HydSystemState* state_ = nullptr;
    HydCircuitInputs in_ = {};
    int system_ = 0;

    double accumulatorTarget_ = kNominalPressure;
    double dt_ = 0.1;
    double riseRate_ = 0.0008333333333333334;
    double fallRate_ = -0.002777777777777778;
    double maxTemperature_ = 81.0;
    double accumulatorGain_ = 0.01;
    double lowPressureThreshold_ = 100.0;
    double systemFactor_ = 1.0;
    double fluidTemperature_ = 0.0;
    double demand_ = 0.0;
    double heldPressure_ = 0.0;
    double v0_ = 0.0;
    double v0Reference_ = 0.0;
    double absorbedVolume_ = 0.0;
    double bodyTemperature_ = 210.0;
    double overheatAdd_ = 0.0;
    double quantity_ = 0.0;
    double rawPressure_ = 0.0;
    double filteredPressure_ = 0.0;
    double laggedSource_ = 0.0;
    double maxPumpPressure_ = 215.0;
    bool airOk_ = true;
    int pressureState_ = 1;
    double accumulator_ = 0.0;
    bool engineDrive_ = false;
    EngineeringFilter temperatureLag_{FilterDefinition{EngineeringFilter::kLag, 25.0, 0.0, 0.1}};
    EngineeringFilter quantityLag_{FilterDefinition{EngineeringFilter::kLag, 20.0, 0.0, 0.1}};
    EngineeringFilter sourceLag_{FilterDefinition{EngineeringFilter::kLag, 0.5, 0.0, 0.1}};
    EngineeringFilter pressureLag_{FilterDefinition{EngineeringFilter::kLag, 0.4, 0.0, 0.1}};
    double timeNormal_ = 0.0;
    double timeLow_ = 0.0;

    double elecDelivery_ = 0.0;
    double engineDelivery_ = 0.0;
    double quantityFactor_ = 0.0;
    double engineSpool_ = 0.0;
    double elecSpool_ = 0.0;
    bool sourceGood_ = false;
    bool onRat_ = false;
};

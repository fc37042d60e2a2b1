#pragma once
// The thermodynamic core of the APU: from its discretes (run command, fuel
// cut, starter power, bleed and generator load), the ambient air and the
// battery voltage it integrates the rotor speed N (%) and the exhaust gas
// temperature (degrees C above ambient) once per APU step, and gives a fuel
// flow. Two parameter sets: a default one, loaded at construction, and the
// Z26 one that the APU model loads right after.
#include <cstdint>

#include "KT_Remember.h"

// The eight bytes of ApuCore::SetDiscretes, in their order.
struct ApuCoreDiscretes {
    std::uint8_t bleedLoad;
    std::uint8_t generatorLoad;
    std::uint8_t runCommand;
    std::uint8_t stopRequest;
    std::uint8_t fuelReady;
    std::uint8_t spare;  // ignored by the core
    std::uint8_t masterSwitch;
    std::uint8_t starterPowered;
};

struct ApuCoreAmbient {
    double airDensity;          // kg/m3
    double outsideTemperature;  // degrees C
};

struct ApuCoreStep {
    double dt;             // s
    double speedReference;  // %
    double speedCeiling;    // %, the failure ceiling
    double batteryVoltage;  // V
};

struct ApuCoreOutputs {
    double n;         // %
    double egt;       // degrees C above ambient
    double fuelFlow;
};

class ApuCore {
public:
    enum State : std::int32_t { kStarting = 0, kRunning = 1, kStopping = 2 };

    struct Parameters {
        double bleedLoadStep;
        double generatorLoadStep;
        double starterGain;
        double starterCutOut;       // %
        double stoppingDeceleration;  // above 20 %
        double lightOffSpeed;       // %
        double selfSustainingSpeed;  // %
        double egtCeiling;          // degrees C
        double egtStartPeak;
        double runningEgtBase;
        double bleedEgtIncrement;
        double generatorEgtIncrement;
        bool starterAlwaysPowered;
    };

    ApuCore();

    // N, EGT and the load droop to 0, the default parameters, stopping.
    void Reset();
    void LoadDefaultParameters();
    void LoadZ26Parameters();
    // N 99.9 %, EGT 350 degrees C, the start and load terms cleared.
    void QuickStart();

    void SetDiscretes(const ApuCoreDiscretes& d);
    void SetAmbient(const ApuCoreAmbient& a);
    void Iterate(const ApuCoreStep& step);
    ApuCoreOutputs GetOutputs() const { return {n_, egt_, fuelFlow_}; }

    State GetState() const { return state_; }
    bool IsFuelFlowing() const { return fuelFlowing_; }
    const Parameters& GetParameters() const { return p_; }

private:
    double NGain() const;
    double AccelerationGain() const;
    double AccelerationCommand() const;
    void UpdateLoadDroop();
    void UpdateEgt();

    double dt_ = 0.0;
    double n_ = 0.0;
    double egt_ = 0.0;
    double egtTarget_ = 0.0;
    double fuelFlow_ = 0.0;
    // The governor's moving upper limit of N; raised to the speed reference
    // by the first step.
    double nCeiling_ = 0.0;
    State state_ = kStopping;
    double accelerationTerm_ = 0.0;
    double starterTerm_ = 0.0;
    double loadDroop_ = 0.0;
    double netRate_ = 0.0;
    bool bleedLoad_ = false, generatorLoad_ = false, runCommand_ = false, fuelCut_ = true, fuelFlowing_ = false;
    bool masterSwitch_ = false, starterPowered_ = false;
    Parameters p_ = {};
    double airDensity_ = 1.2;
    double outsideTemperature_ = 15.0;
    double densityRatio1_ = 1.0, densityRatio1Squared_ = 1.0, densityRatio2_ = 1.0;
    KT_Remember bleedEdge_;
    KT_Remember generatorEdge_;
    double nGain_ = 0.0, accelerationGain_ = 0.0;
    // Kept from step to step at and above 85 % N.
    double egtGain_ = 0.0;
    double accelerationCommand_ = 0.0;
};

#pragma once
// The zone temperature control: two hot-air valves from the HOT AIR
// buttons, nine trim circuits mixing hot air into the conditioned air towards
// their targets, and six zone temperatures, two of them the cargo
// compartments whose targets come from the ventilation panel.
#include <cstdint>

#include "EngineeringFilter.h"

struct EcsOutputArea;

struct EcsInput {
    bool hotAir1, hotAir2;   // buttons
    bool supply1, supply2;   // supply flow of each side
    double dt;
    double ambientTemperature;  // degrees C
    double selector1, selector2;  // degrees C
};

class KTP0001_02_Ecs {
public:
    static constexpr int kCircuits = 9;
    static constexpr int kZones = 6;

    KTP0001_02_Ecs();

    void Initialise(EcsOutputArea* output);
    void Iterate(const EcsInput& input);
    // The cargo targets from the ventilation panel, used from the next step on.
    void SetCargoSettings(std::uint32_t coldHot, std::uint32_t offNormMax, bool button1, bool button4);

    double GetZoneTemperature(int zone) const { return zone >= 0 && zone < kZones ? zone_[zone] : 0.0; }
    double GetCircuitTemperature(int i) const { return i >= 0 && i < kCircuits ? circuit_[i] : 0.0; }
    double GetTrimValve(int i) const { return i >= 0 && i < kCircuits ? trim_[i] : 0.0; }
    double GetHotAirValve(int j) const { return j >= 0 && j < 3 ? hotAirValve_[j] : 0.0; }
    double GetConditionedAir() const { return conditioned_; }
    double GetCargoTarget(int k) const { return k == 0 ? cargoTarget_[0] : cargoTarget_[1]; }

    // Valve state code of a hot-air valve: 7 opening, 1 open, 6 closing, 2 shut.
    static std::uint32_t ValveState(bool commanded, double position);

private:
    void MoveValve(int j, bool commanded);

    EcsInput in_ = {};
    EcsOutputArea* out_ = nullptr;
    double dt_ = 0.0;
    double circuit_[kCircuits] = {};
    double target_[kCircuits] = {};
    double conditionedMin_ = -5.0, conditionedMax_ = 77.0;
    double hotAirValve_[3] = {};
    bool hotAirCommand_[3] = {};
    double trim_[kCircuits] = {};
    double zone_[kZones] = {};
    bool hotAirAvailable_[2] = {};
    double source_[2] = {83.0934, 77.727};
    double hotAir_[2] = {};
    double conditioned_ = 15.0;
    EngineeringFilter circuitLag_[kCircuits];
    EngineeringFilter zoneLag_[kZones];
    EngineeringFilter conditionedLag_;
    EngineeringFilter hotAirLag_[2];
    double cargoTarget_[2] = {14.0, 12.0};
};

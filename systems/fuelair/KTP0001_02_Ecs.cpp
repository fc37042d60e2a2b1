/*
 * Mixes hot air with conditioned outside air in nine circuits and blends these into six zone
 * temperatures. Within a step the hot-air valves move first; availability and hot-air temperature
 * follow from them, then the trims, the circuits and the zones. Valve and trim positions are
 * integrated over the step time and the temperatures are lagged, so the state carries over from
 * step to step.
 */
#include "KTP0001_02_Ecs.h"

#include <cmath>

#include "LimitFunctions.h"
#include "PneumaticSystemOut.h"

namespace {
constexpr double kCircuitLag[KTP0001_02_Ecs::kCircuits] = {55, 30, 70, 50, 40, 50, 20, 50, 80};
constexpr double kZoneLag[KTP0001_02_Ecs::kZones] = {200, 302, 406, 180, 300, 500};
constexpr double kInitialTarget[KTP0001_02_Ecs::kCircuits] = {26, 18, 14, 16, 20, 17, 15, 14, 18};
constexpr double kHotAirTemperature = 77.0;  // degrees C, the limit of both sources
constexpr double kValveRate = 20.0;          // % per second
constexpr double kAvailable = 75.0;          // %
// Hot-air side of each circuit: 0 side 1 (valve 0), 1 side 2 (valve 1).
constexpr int kCircuitSide[KTP0001_02_Ecs::kCircuits] = {1, 0, 1, 1, 0, 1, 0, 0, 1};
constexpr double kCargoBase[8] = {14, 16, 18, 20, 8, 8, 10, 12};
double Preset(EngineeringFilter& f) { return f.SetOutput(15.0); }
}  // namespace

KTP0001_02_Ecs::KTP0001_02_Ecs()
    : circuitLag_{EngineeringFilter(kCircuitLag[0]), EngineeringFilter(kCircuitLag[1]),
                  EngineeringFilter(kCircuitLag[2]), EngineeringFilter(kCircuitLag[3]),
                  EngineeringFilter(kCircuitLag[4]), EngineeringFilter(kCircuitLag[5]),
                  EngineeringFilter(kCircuitLag[6]), EngineeringFilter(kCircuitLag[7]),
                  EngineeringFilter(kCircuitLag[8])},
      zoneLag_{EngineeringFilter(kZoneLag[0]), EngineeringFilter(kZoneLag[1]), EngineeringFilter(kZoneLag[2]),
               EngineeringFilter(kZoneLag[3]), EngineeringFilter(kZoneLag[4]), EngineeringFilter(kZoneLag[5])},
      conditionedLag_(200.0),
      hotAirLag_{EngineeringFilter(3.0), EngineeringFilter(2.0)} {
    for (int z = 0; z < kZones; ++z) zone_[z] = Preset(zoneLag_[z]);
    conditioned_ = Preset(conditionedLag_);
}

void KTP0001_02_Ecs::Initialise(EcsOutputArea* output) {
    out_ = output;
    for (int i = 0; i < kCircuits; ++i) {
        // These targets hold until the first Iterate, which sets all nine from the selectors and
        // the cargo settings.
        target_[i] = kInitialTarget[i];
        trim_[i] = 0.0;
        circuit_[i] = Preset(circuitLag_[i]);
    }
    conditionedMin_ = -5.0;
    conditionedMax_ = 77.0;
    source_[0] = 83.0934;
    source_[1] = 77.727;
    for (int s = 0; s < 2; ++s) hotAir_[s] = Preset(hotAirLag_[s]);
}

std::uint32_t KTP0001_02_Ecs::ValveState(bool commanded, double position) {
    if (commanded) return position <= 99.0 ? 7u : 1u;
    return position >= 1.0 ? 6u : 2u;
}

void KTP0001_02_Ecs::MoveValve(int j, bool commanded) {
    hotAirCommand_[j] = commanded;
    // Full travel takes 5 s; a step of 0.1 s moves the valve by 2 %.
    hotAirValve_[j] = Limit(0.0, hotAirValve_[j] + (commanded ? kValveRate : -kValveRate) * dt_, 100.0);
}

void KTP0001_02_Ecs::Iterate(const EcsInput& input) {
    in_ = input;
    dt_ = input.dt;
    target_[0] = input.selector1;
    for (int i = 1; i <= 6; ++i) target_[i] = input.selector2;
    target_[7] = cargoTarget_[0];
    target_[8] = cargoTarget_[1];

    MoveValve(0, input.hotAir1);
    MoveValve(1, input.hotAir2);
    // A valve opening from shut passes 75 % after 3.75 s, and until then its side counts as
    // without hot air even with supply flow.
    hotAirAvailable_[0] = hotAirValve_[0] > kAvailable && input.supply1;
    hotAirAvailable_[1] = hotAirValve_[1] > kAvailable && input.supply2;

    conditioned_ = Limit(conditionedMin_, conditionedLag_.Filter(input.ambientTemperature, dt_), conditionedMax_);
    for (int s = 0; s < 2; ++s) {
        const double source = source_[s] > kHotAirTemperature ? kHotAirTemperature : source_[s];
        // A side without hot air drifts to the conditioned air, so its trims can no longer heat.
        hotAir_[s] = hotAirLag_[s].Filter(hotAirAvailable_[s] ? source : conditioned_, dt_);
    }

    for (int i = 0; i < kCircuits; ++i) {
        const int side = kCircuitSide[i];
        const double authority = hotAirValve_[side] / 100.0;
        const double d = Limit(-1.5, target_[i] - circuit_[i], 1.5);
        // The trim integrates the error, at most 1.5 % per second, scaled by the valve position.
        // With the valve half open and the circuit 4 degrees below target it opens by 0.75 % per
        // second; with the valve shut it keeps its place.
        trim_[i] = Limit(0.0, trim_[i] + authority * d * dt_, 100.0);
        const double f = trim_[i] / 100.0;
        // At 25 % trim, hot air of 77 and conditioned air of 15 degrees the circuit tends to 19.25
        // + 11.25 = 30.5.
        circuit_[i] = circuitLag_[i].Filter(f * hotAir_[side] + (1.0 - f) * conditioned_, dt_);
    }

    const double x = 0.05 * input.ambientTemperature;
    const double c[kCircuits] = {circuit_[0], circuit_[1], circuit_[2], circuit_[3], circuit_[4],
                                 circuit_[5], circuit_[6], circuit_[7], circuit_[8]};
    // The weights of a blended zone add up to 1: circuits at 22, 21 and 20 degrees give 8.8 + 6.3
    // + 6.0 = 21.1. The outside air then adds a twentieth of its temperature, so -20 takes off one
    // degree.
    const double mix[kZones] = {c[0], c[1], 0.4 * c[2] + 0.3 * c[3] + 0.3 * c[4], 0.6 * c[5] + 0.4 * c[6], c[7], c[8]};
    for (int z = 0; z < kZones; ++z) zone_[z] = zoneLag_[z].Filter(x + mix[z], dt_);

    // Valve 2 stands in while either side's hot air is missing.
    MoveValve(2, !(hotAirAvailable_[0] && hotAirAvailable_[1]));

    if (!out_) return;
    EcsOutputArea& o = *out_;
    for (int z = 0; z < kZones; ++z) o.zoneTemperature[z] = zone_[z];
    for (int i = 0; i < kCircuits; ++i) {
        o.circuitTemperature[i] = circuit_[i];
        o.trimValve[i] = trim_[i];
    }
    for (int j = 0; j < 3; ++j) o.hotAirValve[j] = ValveState(hotAirCommand_[j], hotAirValve_[j]);
    o.valid = 1;
    o.hotAir1Available = hotAirAvailable_[0];
    o.hotAir2Available = hotAirAvailable_[1];
}

void KTP0001_02_Ecs::SetCargoSettings(std::uint32_t coldHot, std::uint32_t offNormMax, bool button1, bool button4) {
    // A selector word off its positions takes the nearest end.
    const double base = kCargoBase[coldHot > 7u ? 7u : coldHot];
    const double addition = offNormMax == 0u ? 1.0 : (offNormMax == 1u ? 0.1 : 2.0);
    // Selector 2 with offNormMax 1 and button1 off gives 18 + 0.1 + 0.3 = 18.4 degrees.
    cargoTarget_[0] = base + addition + (button1 ? 0.0 : 0.3);
    // The second compartment depends on its button alone.
    cargoTarget_[1] = button4 ? 18.0 : 12.0;
}

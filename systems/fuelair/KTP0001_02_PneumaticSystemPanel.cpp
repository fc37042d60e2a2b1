// The pneumatic model's panel side: the lights of the AIR panel buttons that
// the model itself drives, of the ventilation panel and of the cargo smoke
// push-button, and the anti-ice states with the nacelle temperatures.
#include "BlockField.h"
#include "FuelAirInputs.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "LimitFunctions.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

namespace {
constexpr double kHeatUp = 0.2, kHeatDown = 0.05;       // degrees C per step
constexpr double kWarmUp = 0.01, kCoolDown = 0.002;     // degrees C per step
constexpr double kWarmUpLimit[2] = {203.0, 211.0};      // degrees C
constexpr int kVentilationButtonCount = 4;
}  // namespace

void KTP0001_02_PneumaticSystem::UpdateLights() {
    auto* b = static_cast<unsigned char*>(block_);
    const bool power = b[BusPowered(kDc1)];
    const bool test = b[kLampTestFlag];
    // Without DC 1 power a light stays dark even in the lamp test. A line that passes false as its
    // condition therefore lights in the lamp test alone.
    auto light = [&](std::size_t offset, bool condition) { b[offset] = power && (test || condition); };
    const AirPanelSwitches& p = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    light(AirLight(kRamAirButton, 0), false);
    light(AirLight(kRamAirButton, 1), p.ramAir);
    light(AirLight(kHotAir1Button, 0), false);
    // Inverted, unlike ram air and ditching: this light shows while the switch value is zero.
    light(AirLight(kHotAir1Button, 1), !p.hotAir1);
    light(AirLight(kHotAir2Button, 0), false);
    light(AirLight(kHotAir2Button, 1), !p.hotAir2);
    light(AirLight(kDitchingButton, 0), false);
    light(AirLight(kDitchingButton, 1), p.ditching);
    for (int k = 0; k < kVentilationButtonCount; ++k) {
        // Each ventilation button owns two adjacent light bytes, the first for the lamp test only
        // and the second lit while the button value is zero.
        light(kVentilationLights + 2 * k, false);
        light(kVentilationLights + 2 * k + 1, !b[kVentilationButtons + k]);
    }
    light(kCargoSmokeLight, !b[kCargoSmokeButton]);
}

void KTP0001_02_PneumaticSystem::UpdateAntiIce() {
    PneumaticArea& a = Area();
    const AirPanelSwitches& p = *GenericBlock::AreaAt<AirPanelSwitches>(block_);
    const auto* b = static_cast<const unsigned char*>(block_);
    // A side counts as a supply only with bleed pressure and without the cross-fed flag that
    // UpdatePlantFaults leaves in the area.
    const bool side1 = a.bleed[0].pressureAvailable && !a.wingAntiIceCrossFed[0];
    const bool side2 = a.bleed[1].pressureAvailable && !a.wingAntiIceCrossFed[1];
    const bool wing = p.wingAntiIce != 0;
    a.wingAntiIceCommanded[0] = a.wingAntiIceCommanded[1] = wing;
    wingAntiIce_ = wing && (side1 || side2);
    // One side is enough to run the wing anti-ice, but the fault needs only one side missing. With
    // side 1 available and side 2 not, wingAntiIce_ and wingAntiIceFault_ are both true.
    wingAntiIceFault_ = (wing && !side1) || (wing && !side2);
    const bool buttons[2] = {p.eng1AntiIce != 0, p.eng2AntiIce != 0};
    for (int e = 0; e < 2; ++e) {
        // Either side can feed either engine, so losing one bleed does not stop the anti-ice of
        // the engine on that side.
        engineAntiIce_[e] = buttons[e] && (side1 || side2);
        a.engineAntiIceOpen[e] = engineAntiIce_[e];
        // Per step, not per second.
        heat_[e] = Limit(0.0, heat_[e] + (engineAntiIce_[e] ? kHeatUp : -kHeatDown),
                         a.node[PneumaticArea::kLeftSupply + e].temperature);
        const bool running = b[ForEngine(kEngineRunning, e)];
        // This also moves per call: from 0, engine 1 needs 20,300 running steps to reach 203
        // degrees, and it cools five times more slowly than it warms.
        warmUp_[e] = Limit(0.0, warmUp_[e] + (running ? kWarmUp : -kCoolDown), kWarmUpLimit[e]);
        // Both rises are kept relative to ambient, so a change of outside temperature shows at
        // once while the rises themselves build up and decay slowly.
        nacelle_[e] = heat_[e] + ambientTemperature_ + warmUp_[e];
    }
    button14_ = p.button14;
}

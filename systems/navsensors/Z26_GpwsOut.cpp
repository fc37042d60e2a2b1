// The lights of the GPWS panel and of the glareshield GPWS, PULL UP and
// TERR ON ND push buttons, each through the annunciator gate.
#include "BlockField.h"
#include "GpwsPanelInputs.h"
#include "SurveillanceInputs.h"
#include "Z26_Gpws.h"

// Works from the switch states of ReadPanel and the validities of SetModeValidity; both must be up
// to date for the lamps to match the step.
void Z26_Gpws::WriteOutputs() {
    if (!block_) return;
    auto set = [this](std::size_t offset, bool lit) { SetField<std::uint8_t>(block_, offset, lit ? 1 : 0); };
    auto& lamp = lamps_->lamps;
    // The fault and off conditions of this key exclude each other: with terrOff set the fault
    // condition is false.
    lamp[0][0] = Gate(!terrainAwarenessValid_ && !panel_.terrOff, kLightIndex);  // TERR FAULT
    lamp[0][1] = Gate(panel_.terrOff, kLightIndex);
    bool anyValid = false;
    // A single valid mode is enough to hold the SYS FAULT condition off.
    for (int m = 0; m < kModeCount; ++m) anyValid = anyValid || modeValid_[m];
    lamp[1][0] = Gate(!anyValid && panel_.sysOn, kLightIndex);  // SYS FAULT
    lamp[1][1] = Gate(!panel_.sysOn, kLightIndex);
    lamp[2][1] = Gate(panel_.glideSlopeModeOff, kLightIndex);
    lamp[3][1] = Gate(panel_.flapModeOff, kLightIndex);

    terrOnNdEnable_ = GetField<std::uint8_t>(block_, survinputs::kTerrOnNdEnable);
    // A selected TERR ON ND button lights only when the enable byte, panel power and valid terrain
    // awareness come together.
    const bool enable = terrOnNdEnable_ && panel_.powered && terrainAwarenessValid_;
    set(survinputs::kTerrOnNdLightCaptain, Gate(panel_.terrOnNd[0] && enable, kTerrOnNdIndex));
    set(survinputs::kTerrOnNdLightFirstOfficer, Gate(panel_.terrOnNd[1] && enable, kTerrOnNdIndex));

    // A self-test raises both groups without a valid mode. Otherwise a caution or warning counts
    // only while its own mode is valid.
    bool caution = selfTestActive_;
    bool warning = selfTestActive_;
    for (int m = 0; m < kModeCount; ++m) {
        caution = caution || (modeCaution_[m] && modeValid_[m]);
        warning = warning || (modeWarning_[m] && modeValid_[m]);
    }
    // Both pilots' lamps get one state. It is kept in lights_ so that GetLight and the debug page
    // report what goes to the block.
    lights_[0] = lights_[1] = Gate(caution, kLightIndex);
    lights_[2] = lights_[3] = Gate(warning, kLightIndex);
    set(survinputs::kGpwsLightCaptain, lights_[0]);
    set(survinputs::kGpwsLightFirstOfficer, lights_[1]);
    set(survinputs::kPullUpLightCaptain, lights_[2]);
    set(survinputs::kPullUpLightFirstOfficer, lights_[3]);
}

// The engine fire and APU fire panels: FIRE, SQUIB and DISCH lamps and the
// agent discharge times.
#include "BlockField.h"
#include "FireSystemArea.h"
#include "FireSystemModel.h"

using namespace FireSystemArea;

namespace {
constexpr double kBottleEmptyTime = 10.0;  // s: an agent held longer has discharged its bottle
}  // namespace

void FireSystemModel::UpdateEnginePanel(int engine) {
    // Set again for each engine, but from shared flags, so both panels test together.
    panelTest_ = engTestActive_ || lampTest_;
    const bool warning = Byte(kEngine1FireWarning + static_cast<std::size_t>(engine));
    const std::size_t pbLamps = kEngineFirePbLamps + 2 * static_cast<std::size_t>(engine);
    // The two lamps of a push-button hang on different supplies, so losing one still leaves the
    // other to show the warning.
    Put(pbLamps, lampSupplyA_ && (warning || panelTest_));
    Put(pbLamps + 1, lampSupplyB_ && (warning || panelTest_));
    const bool released = Byte(kEngineFirePbSwitch + static_cast<std::size_t>(engine));
    Put(kEngine1FirePb + static_cast<std::size_t>(engine), released);
    // Agents lie in pairs: engine index 1 handles 2 and 3.
    for (int a = 2 * engine; a < 2 * engine + 2; ++a) {
        Put(SquibLamp(a), lampSupplyA_ && (released || panelTest_));
        // Separate presses add up, as nothing here resets the time on release: two of 6 s give 12
        // s and empty the bottle. The empty flag then stays set until Reset.
        if (Byte(kEngineAgentSwitch + static_cast<std::size_t>(a))) agentTime_[a] += dt_;
        if (agentTime_[a] > kBottleEmptyTime) bottleEmpty_[a] = true;
        Put(DischLamp(a), lampSupplyB_ && (bottleEmpty_[a] || engTestTimer_ > 0.0 || panelTest_));
    }
}

void FireSystemModel::UpdateApuPanel() {
    // No test flag is needed here, because UpdateTests sets the warning byte itself.
    const bool lit = Byte(kApuFireWarning) || apuLampHold_ >= 1 || lampTest_;
    Put(kApuFireLamp1, lampSupplyB_ && lit);
    Put(kApuFireLamp2, lampSupplyA_ && lit);
    Put(kApuFireLamp3, lampSupplyB_ && lit);
    if (Byte(kApuAgentSwitch)) apuAgentTime_ += dt_;
    if (apuAgentTime_ > kBottleEmptyTime) apuBottleEmpty_ = true;
    Put(kApuAgentDischLamp, lampSupplyB_ && (apuBottleEmpty_ || apuTestTimer_ > 0.0 || lampTest_));
}

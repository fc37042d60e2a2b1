// The ADIRS overhead panel: push buttons and selectors into the unit
// records, the panel lights, and the switching selectors.
#include "AdirsPanelArea.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "NavSensorInputs.h"
#include "Z26_Adirs.h"

using namespace navinputs;

namespace {
// Position of the EFIS switching panel's selector word: 0 gives 2, 1 gives 1,
// 7 gives 0; any other position leaves the word as it is.
void TakeSwitchingPosition(std::int32_t position, AdirsOut& out, int word) {
    switch (position) {
        case 0: out.SetSwitchingWord(word, 2); break;
        case 1: out.SetSwitchingWord(word, 1); break;
        case 7: out.SetSwitchingWord(word, 0); break;
        default: break;
    }
}
}  // namespace

void Z26_Adirs::UpdatePanel() {
    lights_->light[AdirsLightArea::kAlign] = GetField<std::uint8_t>(block_, GenericBlock::kQuickAdiruAlign);
    lampTest_ = GetField<std::uint8_t>(block_, GenericBlock::kLampTestFlag);
    for (int u = 0; u < 3; ++u) {
        selectorOff_[u] = panel_->modeSelector[u] == AdirsPanelArea::kOff;
        out_.adiru[u].adrPushButton = panel_->adrPushButton[u];
        out_.adiru[u].irPushButton = panel_->irPushButton[u];
    }
    UpdateLights();
    ReadSwitchingSelectors();
}

void Z26_Adirs::UpdateLights() {
    const std::uint8_t statInv = GetField<std::uint8_t>(block_, kAnnunciatorStatInv);
    const std::uint8_t sys2 = GetField<std::uint8_t>(block_, kAnnunciatorSys2);
    const bool unit1Lp2 = GetField<std::uint8_t>(block_, kAnnunciatorUnit1Lp2A2) != 0;
    const bool unit1Lp3 = GetField<std::uint8_t>(block_, kAnnunciatorUnit1Lp3A2) != 0;
    const bool flasher = GetField<std::uint8_t>(block_, GenericBlock::kHalfSecondFlasher) != 0;
    // ADIRU 2's lights hang on SYS 2 and unit 1LP2, the others on STINV and 1LP3.
    const std::uint8_t supply[3] = {statInv, sys2, statInv};
    const bool unit[3] = {unit1Lp3, unit1Lp2, unit1Lp3};
    std::uint8_t* light = lights_->light;
    anyOnBat_ = 0;
    for (int u = 0; u < 3; ++u) {
        const AdiruRecord& r = out_.adiru[u];
        const bool lit = supply[u] != 0;
        light[AdirsLightArea::kAdrFault + 2 * u] = lit && ((r.adrFaultLight && unit[u]) || lampTest_);
        light[AdirsLightArea::kAdrFault + 2 * u + 1] = lit && ((r.adrOffLight && unit[u]) || lampTest_);
        light[AdirsLightArea::kIrFault + 2 * u] = lit && (r.irFaultLight || (flasher && r.irTest) || lampTest_);
        light[AdirsLightArea::kIrFault + 2 * u + 1] = lit && (r.irOff || lampTest_);
        onBat_[u] = r.onBat;
        anyOnBat_ = anyOnBat_ || r.onBat;
    }
    light[AdirsLightArea::kOnBat] = Bus(kBatHot2Bus) && (anyOnBat_ || lampTest_);
}

void Z26_Adirs::ReadSwitchingSelectors() {
    TakeSwitchingPosition(GetField<std::int32_t>(block_, kEfisSwitchingSecond), out_, 0);
    TakeSwitchingPosition(GetField<std::int32_t>(block_, kEfisSwitchingThird), out_, 1);
}

#include "AbsentPanelPresets.h"

#include <initializer_list>

#include "AdirsPanelArea.h"
#include "ElecPanelArea.h"
#include "GenericBlockMap.h"

namespace {
constexpr std::size_t kEfisDmcUnits[4] = {97696, 97697, 97704, 97705};
// The push buttons of the F/CTL panels (+97260 left, +97272 right), three each from +3.
constexpr std::size_t kFlightControlButtons[6] = {97263, 97264, 97265, 97275, 97276, 97277};
// The hydraulic panel's ENG 1, ENG 2 and ELEC pump push buttons (+97178 to +97184).
constexpr std::size_t kHydraulicPumpButtons = 97178;

void SetElec(void* block, bool commercial) {
    if (!block) return;
    ElecPanelSwitches& s = *GenericBlock::AreaAt<ElecPanelSwitches>(block);
    for (std::uint8_t* b : {&s.bat1, &s.bat2, &s.apuBat, &s.galley, &s.acEssFeed, &s.busTie, &s.idg1, &s.idg2,
                            &s.gen1, &s.gen2, &s.apuGen})
        *b = 1;
    s.commercial = commercial ? 1 : 0;
    s.extA = 0;
    s.extB = 0;
}
}  // namespace

void AbsentPanelPresets::SetElecNormal(void* block) { SetElec(block, true); }

void AbsentPanelPresets::SetElecCold(void* block) { SetElec(block, false); }

void AbsentPanelPresets::SetAdirsNormal(void* block) {
    if (!block) return;
    AdirsPanelArea& p = *GenericBlock::AreaAt<AdirsPanelArea>(block);
    for (int u = 0; u < 3; ++u) {
        // An ADR push button is momentary: it is out again after the preset.
        p.adrPushButton[u] = 0;
        p.irPushButton[u] = 1;
        p.modeSelector[u] = AdirsPanelArea::kNav;
    }
}

void AbsentPanelPresets::SetFlightControlsNormal(void* block) {
    if (!block) return;
    for (std::size_t offset : kFlightControlButtons) static_cast<std::uint8_t*>(block)[offset] = 1;
}

void AbsentPanelPresets::SetHydraulicsNormal(void* block) {
    if (!block) return;
    auto* bytes = static_cast<std::uint8_t*>(block);
    for (std::size_t offset = kHydraulicPumpButtons; offset < kHydraulicPumpButtons + 7; ++offset) bytes[offset] = 1;
}

void AbsentPanelPresets::SetDisplayUnitsOn(void* block) {
    if (!block) return;
    for (std::size_t offset : kEfisDmcUnits) static_cast<std::uint8_t*>(block)[offset] = 1;
}

bool AbsentPanelPresets::PressExtAWhenAvailable(void* block, bool armed) {
    if (!block || !armed) return false;
    auto* bytes = static_cast<std::uint8_t*>(block);
    ElecPanelSwitches& s = *GenericBlock::AreaAt<ElecPanelSwitches>(block);
    const ElecPanelLights& lights = *GenericBlock::AreaAt<ElecPanelLights>(block);
    if (lights.extAOn) {
        s.extA = 0;
        return false;
    }
    s.extA = bytes[GenericBlock::kGroundPowerConnected] ? 1 : 0;
    return true;
}

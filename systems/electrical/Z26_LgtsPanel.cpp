/*
 * Binds pointers to the switch and lamp areas of the shared block and writes one lamp there from
 * its switch, the lamp-test flag and the AC STAT INV bank.
 */
#include "Z26_LgtsPanel.h"

#include "AnnunciatorSupplyArea.h"
#include "ElexInputFields.h"
#include "LightSwitchPanelArea.h"

namespace {
constexpr std::size_t kLampArea = LightSwitchInputs::kOffset;
constexpr std::size_t kSwitchArea = LightSwitchOutputs::kOffset;
static_assert(elex_fields::kPanelLamp == kLampArea + 5 && elex_fields::kApuMasterSwitch == kSwitchArea + 3);
}  // namespace

void Z26_LgtsPanel::Bind(void* block) {
    auto* bytes = static_cast<std::uint8_t*>(block);
    lamps_ = bytes ? bytes + kLampArea : nullptr;
    switches_ = bytes ? bytes + kSwitchArea : nullptr;
}

void Z26_LgtsPanel::UpdateLamp(const void* block) {
    // Bind sets both pointers together, so testing lamps_ covers switches_ too; after binding a
    // null block nothing is written.
    if (!lamps_ || !block) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    const auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block);
    const bool on = switches_[elex_fields::kPanelLampSwitch - kSwitchArea] || bytes[GenericBlock::kLampTestFlag];
    lamps_[elex_fields::kPanelLamp - kLampArea] = on && supplies->bankStInv;
}

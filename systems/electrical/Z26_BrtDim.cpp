/*
 * Update keeps no state: each call works out the four bank bytes anew from the bus table and the
 * switch bytes in the block, so a bank follows its bus only as freshly as that table.
 */
#include "Z26_BrtDim.h"

#include "AnnunciatorSupplyArea.h"
#include "ElexBusTable.h"
#include "ElexInputFields.h"

void Z26_BrtDim::Update(void* block) {
    if (!block) return;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block);
    auto* supplies = GenericBlock::AreaAt<AnnunciatorSupplyArea>(block);
    // With both switch bytes set, dim wins.
    const bool test = bytes[elex_fields::kAnnLightTest] && !bytes[elex_fields::kAnnLightDim];
    const std::uint8_t brightness = test ? AnnunciatorSupplyArea::kBright : AnnunciatorSupplyArea::kDim;
    auto bank = [&](int bus) -> std::uint8_t { return buses->bus[bus].powered ? brightness : 0; };
    supplies->bankSys1 = bank(kBusAc1);
    supplies->bankSys2 = bank(kBusAc2);
    supplies->bankStInv = bank(kBusAcStatInv);
    supplies->bankEss = bank(kBusAcEss);
}

/*
 * Hands CFirePanel the APU's three key rows and the offsets of its words in the block; nothing
 * here adds behaviour beyond that base class.
 */
#include "CApuFirePanel.h"

namespace {
constexpr int kRow = 0;
// Row order is the key index: kTest 0, kAgent 1, kFire 2.
constexpr CFirePanel::Key kKeys[] = {{"Buttons\\FireTestPb", 23, kRow + 75, true, -1},
                                     {"Buttons\\Squib", 232, kRow + 70, false, -1},
                                     {"Buttons\\FireButton", 85, kRow + 45, false, 0}};
constexpr CFirePanel::Layout kLayout{kKeys, 3, 1, ApuFireOutputs::kOffset, ApuFireInputs::kOffset,
                                     offsetof(ApuFireInputs, lampTest), offsetof(ApuFireInputs, resetRequest)};
}  // namespace

CApuFirePanel::CApuFirePanel()
    : CFirePanel("%Z% ApuFirePanel KT-P-0001-03-2025 ApuFirePanel $Revision: 1.3 $ ",
                 "%Z% HydPanelPanel KT-P-0001-03-2025  Z26_FltCtl $Revision: 1.1 $ ", kLayout) {}

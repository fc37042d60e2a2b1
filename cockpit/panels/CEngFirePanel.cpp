/*
 * Supplies the key table and block offsets from which CFirePanel builds and runs this panel; no
 * behaviour of its own is added.
 */
#include "CEngFirePanel.h"

namespace {
// Row order is the key index: rows 4, 5 and 6 must stay in step with kFire1, kFire2 and kTest.
constexpr CFirePanel::Key kKeys[] = {
    {"Buttons\\Squib", 69, 156, false, -1},      {"Buttons\\Squib", 172, 156, false, -1},
    {"Buttons\\Squib", 423, 156, false, -1},     {"Buttons\\Squib", 541, 156, false, -1},
    {"Buttons\\FireButton", 80, 67, false, 0},   {"Buttons\\FireButton", 440, 65, false, 1},
    {"Buttons\\FireTestPb", 305, 90, true, -1}};
constexpr CFirePanel::Layout kLayout{kKeys, 7, 2, EngFireOutputs::kOffset, EngFireInputs::kOffset,
                                     offsetof(EngFireInputs, lampTest), offsetof(EngFireInputs, resetRequest)};
static_assert(sizeof kKeys / sizeof kKeys[0] <= CFirePanel::kMaxKeys);
}  // namespace

CEngFirePanel::CEngFirePanel()
    : CFirePanel("%Z% EngFirePanel KT-P-0001-03-2024 EngFirePanel $Revision: 1.4 $ ",
                 "%Z% HydPanelPanel KT-P-0001-03-2024  Z26_FltCtl $Revision: 1.2 $ ", kLayout) {}

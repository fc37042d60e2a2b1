/*
 * Writes 1 into four fixed bytes of the block it is given, and nothing when the block is null.
 */
#include "AbsentPanelPresets.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kEfisDmcUnits[4] = {97696, 97697, 97704, 97705};
}  // namespace

void AbsentPanelPresets::SetDisplayUnitsOn(void* block) {
    if (!block) return;
    for (std::size_t offset : kEfisDmcUnits) static_cast<std::uint8_t*>(block)[offset] = 1;
}

#include "OverheadPanelDefaults.h"

#include <cstddef>

#include "GenericBlockMap.h"

namespace {
struct Area {
    std::size_t first;  // the output byte of the panel's first push button
    int count;
    std::uint8_t value;
};
// ELEC (+97088): push buttons 0 to 11 pressed, 12 and 13 (EXT B, EXT A) released.
// F/CTL (+97260) and F/CTL 2 (+97272): buttons 0 to 2 pressed.
constexpr Area kAreas[] = {
    {97088 + 3, 12, 1},
    {97088 + 3 + 12, 2, 0},
    {97260 + 3, 3, 1},
    {97272 + 3, 3, 1},
};
static_assert(97088 + 3 + 14 <= 97260 && 97272 + 6 <= GenericBlock::kCockpitAreaEnd);
}  // namespace

void OverheadPanelDefaults::Apply(void* block) {
    if (!block) return;
    auto* bytes = static_cast<std::uint8_t*>(block);
    for (const Area& a : kAreas)
        for (int i = 0; i < a.count; ++i) bytes[a.first + static_cast<std::size_t>(i)] = a.value;
}

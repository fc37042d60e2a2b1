#pragma once
// Debug page area of the generic block (131698 to 132183): twenty lines and
// the page selection made by a viewer outside the system.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct DebugPageArea {
    static constexpr std::size_t kOffset = GenericBlock::kDebugPageArea;

    char lines[GenericBlock::kDebugLineCount][GenericBlock::kDebugLineSize];  // line 0 the title
    std::int16_t selectedPage;     // 0 selects none
    std::int16_t selectedSubPage;
    std::int16_t subPageCount;
};

namespace debug_page_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kDebugPageArea + member; }
static_assert(sizeof(DebugPageArea) == kDebugPageAreaEnd - kDebugPageArea);
static_assert(At(offsetof(DebugPageArea, lines)) == kDebugLines);
static_assert(At(offsetof(DebugPageArea, selectedPage)) == kDebugSelectedPage);
static_assert(At(offsetof(DebugPageArea, selectedSubPage)) == kDebugSelectedSubPage);
static_assert(At(offsetof(DebugPageArea, subPageCount)) == kDebugSubPageCount);
}  // namespace debug_page_layout

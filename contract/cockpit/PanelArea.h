// Written by the panels: how each panel's area struct is placed in the generic block.
#pragma once
// Placing a panel's area struct in the generic block. Panel areas are packed
// byte records (alignment 1), so an area at any offset is read safely.
#include <cstddef>

#include "GenericBlockMap.h"

template <class Area>
inline Area* PanelAreaAt(void* block, std::size_t offset) {
    static_assert(alignof(Area) == 1, "panel areas are packed records");
    return reinterpret_cast<Area*>(static_cast<unsigned char*>(block) + offset);
}

// The wide-body area or, for fits 10 to 13, the narrow-body one; null for a fit served by neither.
template <class Area>
inline Area* PanelAreaForFit(void* block, int fit) {
    if (!block) return nullptr;
    if (fit >= 7 && fit <= 9) return PanelAreaAt<Area>(block, Area::kOffset);
    if (fit >= 10 && fit <= 13) return PanelAreaAt<Area>(block, Area::kNarrowBodyOffset);
    return nullptr;
}

// An area lies inside the cockpit part of the block (wide body) or the narrow-body part.
template <class Area>
constexpr bool InCockpitArea(std::size_t offset) {
    return offset >= GenericBlock::kCockpitArea && offset + sizeof(Area) <= GenericBlock::kCockpitAreaEnd;
}
template <class Area>
constexpr bool InNarrowBodyArea(std::size_t offset) {
    return offset >= GenericBlock::kNarrowBodyArea && offset + sizeof(Area) <= GenericBlock::kNarrowBodyAreaEnd;
}

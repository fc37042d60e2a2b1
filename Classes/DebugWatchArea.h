/*
 * The struct that AreaAt places at kOffset in the mapped block, with compile-time checks that tie
 * its size and members to the offsets in GenericBlockMap.h.
 */
#pragma once
// Debug watch area of the generic block (275408 to 275803).
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct DebugWatchArea {
    static constexpr std::size_t kOffset = GenericBlock::kDebugWatchArea;

    std::uint32_t watchId;
    char watchText[128];
    // The map names these bytes kWatchSelection, written from outside, so writers here leave them
    // alone; they also keep pairs at 275544 (275408 + 4 + 128 + 4).
    std::uint8_t unused132[4];
    std::uint32_t pairs[GenericBlock::kWatchCount][2];
    std::uint32_t words[GenericBlock::kWatchCount];
    std::uint8_t bytes[GenericBlock::kWatchCount];
};

namespace debug_watch_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kDebugWatchArea + member; }
static_assert(sizeof(DebugWatchArea) == kDebugWatchAreaEnd - kDebugWatchArea);
static_assert(At(offsetof(DebugWatchArea, watchId)) == kWatchId);
static_assert(At(offsetof(DebugWatchArea, watchText)) == kWatchText);
static_assert(At(offsetof(DebugWatchArea, unused132)) == kWatchSelection);
static_assert(At(offsetof(DebugWatchArea, pairs)) == kWatchPairs);
static_assert(At(offsetof(DebugWatchArea, words)) == kWatchWords);
static_assert(At(offsetof(DebugWatchArea, bytes)) == kWatchBytes);
}  // namespace debug_watch_layout

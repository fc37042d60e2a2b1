#pragma once
// Fire-present bytes that the fire protection model writes into the generic
// block, one per zone.
#include <cstddef>

#include "GenericBlockMap.h"

namespace FireSystemArea {
inline constexpr std::size_t kEngine1FirePresent = 52281;  // byte
inline constexpr std::size_t kEngine2FirePresent = 52282;  // byte
inline constexpr std::size_t kApuFirePresent = 52283;      // byte

// Engine index 0 reads engine 1's byte, any other index engine 2's.
constexpr std::size_t EngineFirePresent(int engineIndex) {
    return engineIndex == 0 ? kEngine1FirePresent : kEngine2FirePresent;
}

static_assert(kEngine1FirePresent >= GenericBlock::kAircraftArea && kApuFirePresent < GenericBlock::kAircraftAreaEnd);
}  // namespace FireSystemArea

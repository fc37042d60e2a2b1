#pragma once
// The per-engine reverser areas of the generic block (24 bytes each from
// +98560): the reverse byte (reverser angle above 30 and deploy confirmed) and
// the reverser angle.
#include <cstddef>

#include "GenericBlockMap.h"

namespace ReverserArea {
inline constexpr std::size_t kOffset = 98560;
inline constexpr std::size_t kStride = 24;
inline constexpr std::size_t kReverseActive = 0;  // byte
inline constexpr std::size_t kReverserAngle = 8;  // double, degrees 0 to 75

// Engine index 0 and 1; any other index is taken as engine 2 (index 1).
constexpr std::size_t AreaOffset(int engineIndex) { return kOffset + kStride * (engineIndex == 0 ? 0u : 1u); }

static_assert(AreaOffset(1) + kReverseActive == 98584 && AreaOffset(0) + kReverserAngle == 98568);
static_assert(kOffset >= GenericBlock::kOptionsArea && AreaOffset(1) + kStride <= GenericBlock::kOptionsAreaEnd);
}  // namespace ReverserArea

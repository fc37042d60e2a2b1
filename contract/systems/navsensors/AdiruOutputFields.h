// Written by Z26_Adirs (the ADIRUs).
#pragma once
// The per-ADIRU output records of the generic block (8 bytes each from
// +98772); byte 3 of a record is set while that ADIRU transmits its ARINC 429
// outputs.
#include <cstddef>

#include "GenericBlockMap.h"

namespace adiru_output_fields {
inline constexpr std::size_t kOffset = 98772;
inline constexpr std::size_t kStride = 8;
inline constexpr std::size_t kTransmitting = 3;  // byte

constexpr std::size_t Transmitting(int adiru) { return kOffset + kStride * (adiru == 0 ? 0u : 1u) + kTransmitting; }

static_assert(Transmitting(0) == 98775 && Transmitting(1) == 98783);
static_assert(kOffset >= GenericBlock::kOptionsArea && Transmitting(1) < GenericBlock::kOptionsAreaEnd);
}  // namespace adiru_output_fields

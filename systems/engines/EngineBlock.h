#pragma once
// Reads and writes of generic-block fields for the engine models, by byte
// offset through memcpy (fields are not always aligned). A double that is not
// a number reads as the caller's fallback.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "BlockField.h"
#include "FiniteField.h"

namespace engine_block {
inline bool Byte(const void* block, std::size_t offset) {
    return static_cast<const std::uint8_t*>(block)[offset] != 0;
}
inline void PutByte(void* block, std::size_t offset, bool on) {
    static_cast<std::uint8_t*>(block)[offset] = on ? 1 : 0;
}
inline double Double(const void* block, std::size_t offset) { return GetField<double>(block, offset); }
inline std::int32_t Int(const void* block, std::size_t offset) { return GetField<std::int32_t>(block, offset); }
}  // namespace engine_block

#pragma once
// Reading the block's fields in the formatters: bytes as booleans, numbers
// that are not numbers replaced, and integers written into the records'
// narrower fields held inside their range.
#include <cstddef>
#include <cstdint>

#include "BlockField.h"
#include "DisplayMath.h"

namespace dmcfields {
inline std::uint8_t Byte(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset); }
inline bool Flag(const void* block, std::size_t offset) { return GetField<std::uint8_t>(block, offset) != 0; }
inline double Double(const void* block, std::size_t offset, double fallback = 0.0) {
    return GetFiniteField<double>(block, offset, fallback);
}
inline double Float(const void* block, std::size_t offset, float fallback = 0.0f) {
    return GetFiniteField<float>(block, offset, fallback);
}
inline std::int32_t Int(const void* block, std::size_t offset) { return GetField<std::int32_t>(block, offset); }

inline std::uint16_t SaturateU16(double v) {
    const std::int32_t n = displaymath::Trunc(v);
    return static_cast<std::uint16_t>(n < 0 ? 0 : (n > 65535 ? 65535 : n));
}
inline std::int32_t Trunc(double v) { return displaymath::Trunc(v); }
}  // namespace dmcfields

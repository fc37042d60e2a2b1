#pragma once
// The short names of the line flags and colours that the checks' tables use.
#include <cstdint>

#include "EcamLineRecord.h"

namespace check_line_style {
inline constexpr std::uint8_t kTitle = EcamLineRecord::kUnderline;
inline constexpr std::uint8_t kIndent = EcamLineRecord::kIndent;
inline constexpr std::uint8_t kPlain = 0;
inline constexpr std::int32_t kRed = EcamLineRecord::kRed;
inline constexpr std::int32_t kAmber = EcamLineRecord::kAmber;
inline constexpr std::int32_t kCyan = EcamLineRecord::kCyan;
inline constexpr std::int32_t kGreen = EcamLineRecord::kGreen;
inline constexpr std::int32_t kWhite = EcamLineRecord::kWhite;
}  // namespace check_line_style

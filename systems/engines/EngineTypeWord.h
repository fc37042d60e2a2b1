#pragma once
// The engine-type word of the generic block: which engine cores run.
#include <cstddef>
#include <cstdint>
#include "OptionFields.h"

namespace EngineTypeWord {
inline constexpr std::size_t kOffset = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);  // int32

enum Type : std::int32_t { kTrent700 = 0, kCf6 = 1, kPw4000 = 2 };

// The cores that run for a type word: any word outside 0..2 runs the Trent 700.
Type CoreType(std::int32_t word);
// "RR TRENT", "GE CFM6", "PW PW4000"; "XXXX" for any other word.
const char* TypeText(std::int32_t word);
}  // namespace EngineTypeWord

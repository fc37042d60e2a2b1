/*
 * Maps the engine-type word to the cores that run and to a display text, each with its own answer
 * for an unknown word.
 */
#include "EngineTypeWord.h"

#include "GenericBlockMap.h"

// All four bytes of the word must lie inside the options area, or the build stops.
static_assert(EngineTypeWord::kOffset >= GenericBlock::kOptionsArea &&
              EngineTypeWord::kOffset + 4 <= GenericBlock::kOptionsAreaEnd);

namespace EngineTypeWord {

Type CoreType(std::int32_t word) {
    switch (word) {
        case kCf6: return kCf6;
        case kPw4000: return kPw4000;
        default: return kTrent700;
    }
}

const char* TypeText(std::int32_t word) {
    switch (word) {
        case kTrent700: return "RR TRENT";
        case kCf6: return "GE CFM6";
        case kPw4000: return "PW PW4000";
        default: return "XXXX";
    }
}

}  // namespace EngineTypeWord

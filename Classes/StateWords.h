#pragma once
// Simulator state word and running flags of the generic block (38052 to 38058).
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct StateWords {
    static constexpr std::size_t kOffset = GenericBlock::kStateWordsArea;

    std::int32_t simState;          // 0 ended ... 9 position frozen after a reset
    std::uint8_t mainProgramUp;
    std::uint8_t mainInitComplete;
    std::uint8_t simulationEnded;
    // One byte of padding (38059) that belongs to no area; write the fields, not the struct.
};

namespace state_words_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kStateWordsArea + member; }
static_assert(At(offsetof(StateWords, simState)) == kSimStateWord);
static_assert(At(offsetof(StateWords, mainProgramUp)) == kMainProgramUp);
static_assert(At(offsetof(StateWords, mainInitComplete)) == kMainInitComplete);
static_assert(At(offsetof(StateWords, simulationEnded)) == kSimulationEnded);
static_assert(kStateWordsArea + sizeof(StateWords) <= kShortCutCodesArea);
}  // namespace state_words_layout

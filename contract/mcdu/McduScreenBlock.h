// Written by the MCDU manager (CMcduManagement) and its pages.
#pragma once
// The screen image of one MCDU side in the generic block (720 bytes, side s
// at kOffset + 720 s): lamp codes, the title, six data and label lines of 25
// cells (character, attribute), the scratch-pad state, the update count of
// the flight-management object, status bytes and the scratch-pad message. The
// two blocks are copied as one 1,440-byte area to kCopyOffset on every update of
// the flight-management object.
#include <cstddef>
#include <cstdint>

#include "FmsInputBlock.h"
#include "GenericBlockMap.h"

struct McduCell {
    char character;
    std::uint8_t attribute;
};

struct McduScreenBlock {
    static constexpr std::size_t kOffset = 93440;
    static constexpr std::size_t kCopyOffset = 165896;
    static constexpr int kCells = 25;
    static constexpr int kRows = 6;
    static constexpr std::size_t kMessageArea = 380;  // 40 bytes to 419
    static constexpr std::size_t kMessageAreaSize = 40;

    std::uint8_t reserved0[8];
    std::int32_t leftLampCode;   // +8: 0 off, 1 upper, 2 lower, 3 both
    std::int32_t rightLampCode;  // +12
    McduCell titleLine[kCells];  // +16
    McduCell dataLines[kRows][kCells];  // +66
    std::uint8_t reserved366[2];
    std::int32_t scratchPadState;   // +368
    std::uint32_t fmcUpdateCount;   // +372
    std::uint8_t moreLinesFlag;     // +376
    std::uint8_t clrAllowed;        // +377
    std::uint8_t mcduActive;        // +378
    std::uint8_t filePageFlag;      // +379
    char messageText[25];           // +380
    std::uint8_t reserved405[3];
    std::int32_t messageColour;  // +408
    std::uint8_t messageKind;    // +412
    std::uint8_t reserved413[3];
    std::uint32_t messageStamp;  // +416
    McduCell labelLines[kRows][kCells];  // +420
};

// Both sides' blocks.
struct McduScreenArea {
    static constexpr std::size_t kOffset = McduScreenBlock::kOffset;
    McduScreenBlock side[2];
};

namespace mcdu_screen_layout {
static_assert(sizeof(McduCell) == 2);
static_assert(offsetof(McduScreenBlock, leftLampCode) == 8 && offsetof(McduScreenBlock, titleLine) == 16);
static_assert(offsetof(McduScreenBlock, dataLines) == 66 && offsetof(McduScreenBlock, scratchPadState) == 368);
static_assert(offsetof(McduScreenBlock, fmcUpdateCount) == 372 && offsetof(McduScreenBlock, mcduActive) == 378);
static_assert(offsetof(McduScreenBlock, messageText) == McduScreenBlock::kMessageArea);
static_assert(offsetof(McduScreenBlock, messageColour) == 408 && offsetof(McduScreenBlock, messageStamp) == 416);
static_assert(offsetof(McduScreenBlock, labelLines) == 420 && sizeof(McduScreenBlock) == 720);
static_assert(sizeof(McduScreenArea) == 1440);
static_assert(McduScreenArea::kOffset >= GenericBlock::kCockpitArea &&
              McduScreenArea::kOffset + sizeof(McduScreenArea) <= FmsInputBlock::kOffset, "the FMS input block follows");
static_assert(McduScreenBlock::kCopyOffset >= GenericBlock::kNarrowBodyArea &&
              McduScreenBlock::kCopyOffset + sizeof(McduScreenArea) <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace mcdu_screen_layout

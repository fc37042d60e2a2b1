#pragma once
// Init-viewer message area of the generic block (132264 to 136423), read by the
// outside initialisation-message viewer.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct InitViewerArea {
    static constexpr std::size_t kOffset = GenericBlock::kInitViewerArea;

    std::uint32_t errorCounter;
    std::uint32_t messageCounter;
    char title[50];
    char text[512];
    std::uint8_t unused570[2];
    std::int32_t type;           // 2 after an error, 3 after a set of lines
    char lines[4][512];          // lines 1 to 4
    char errorTexts[3][512];     // error texts 1 to 3
};

namespace init_viewer_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kInitViewerArea + member; }
static_assert(sizeof(InitViewerArea) == kInitViewerAreaEnd - kInitViewerArea);
static_assert(At(offsetof(InitViewerArea, errorCounter)) == kViewerErrorCounter);
static_assert(At(offsetof(InitViewerArea, messageCounter)) == kViewerMessageCounter);
static_assert(At(offsetof(InitViewerArea, title)) == kViewerTitle);
static_assert(At(offsetof(InitViewerArea, text)) == kViewerText);
static_assert(At(offsetof(InitViewerArea, type)) == kViewerType);
static_assert(At(offsetof(InitViewerArea, lines)) == kViewerLine1);
static_assert(At(offsetof(InitViewerArea, lines) + 512) == kViewerLine2);
static_assert(At(offsetof(InitViewerArea, lines) + 3 * 512) == kViewerLine4);
static_assert(At(offsetof(InitViewerArea, errorTexts)) == kViewerErrorText1);
static_assert(At(offsetof(InitViewerArea, errorTexts) + 2 * 512) == kViewerErrorText3);
}  // namespace init_viewer_layout

/*
 * Names the fields of a fixed stretch of the generic block and checks at compile time that each
 * lies where GenericBlockMap.h puts it, so a change on one side only stops the build.
 */
#pragma once
// Start-up status area of the generic block (3876 to 5983), read by the banner program.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct StartupStatusArea {
    static constexpr std::size_t kOffset = GenericBlock::kStartupStatusArea;

    char programName[50];
    char statusText[1024];  // the current start-up step
    char detailText[1024];
    std::uint8_t ok;        // start-up complete
    std::uint8_t caution;
    std::uint8_t warning;
    // Fills +2101 to +2103, so progress falls on +2104, a multiple of 4, without hidden padding.
    std::uint8_t unused2101[3];
    std::int32_t progress;  // percent
};

namespace startup_status_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kStartupStatusArea + member; }
// 50 + 1024 + 1024 + 3 + 3 + 4 = 2108 bytes, the length from 3876 to 5983.
static_assert(sizeof(StartupStatusArea) == kStartupStatusAreaEnd - kStartupStatusArea);
static_assert(At(offsetof(StartupStatusArea, programName)) == kBannerProgramName);
static_assert(At(offsetof(StartupStatusArea, statusText)) == kBannerStatusText);
static_assert(At(offsetof(StartupStatusArea, detailText)) == kBannerDetailText);
static_assert(At(offsetof(StartupStatusArea, ok)) == kBannerOk);
static_assert(At(offsetof(StartupStatusArea, caution)) == kBannerCaution);
static_assert(At(offsetof(StartupStatusArea, warning)) == kBannerWarning);
static_assert(At(offsetof(StartupStatusArea, progress)) == kBannerProgress);
}  // namespace startup_status_layout

// Written by the first running Dmc (DmcSdStatus) for the STATUS page.
#pragma once
// The inoperative-systems list as the first running DMC keeps it for all
// three (in the display-system data) and the STATUS page's list view carries
// it at +60 of the SD record: counts, the shown page, the excluded fault and
// the lines of the shown page. Byte-exact, little-endian.
#include <cstddef>
#include <cstdint>

struct SdStatusListBlock {
    static constexpr int kLines = 17;
    static constexpr int kLineSize = 24;  // text of 16 bytes (13 characters), then the fault's id

    std::uint16_t lineCount;     // +0 inoperative systems
    std::uint16_t pageSize;      // +2 lines per page
    std::uint16_t pageIndex;     // +4 the status page shown, 0 the first
    std::uint16_t pageMode;      // +6 0..3
    std::uint16_t pagesBelow;    // +8 0..3
    std::uint16_t spare10;
    std::uint8_t excludedFault[24];            // +12
    std::uint8_t lines[kLines][kLineSize];     // +36
};

static_assert(sizeof(SdStatusListBlock) == 444);
static_assert(offsetof(SdStatusListBlock, excludedFault) == 12 && offsetof(SdStatusListBlock, lines) == 36);

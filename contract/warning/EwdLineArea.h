// Written by CEcamWarningEngine and the memos, through EwdLineOutput.
#pragma once
// The two E/WD line areas of the generic block: warnings and cautions on the
// left (91528), memos on the right (91796). The warning engine and the memos
// write them through EwdLineOutput; the E/WD reads them. The same layout
// serves the line buffers of the warning computer. Byte-exact.
#include <cstddef>
#include <cstdint>

#include "EcamLineRecord.h"

struct EwdLineArea {
    static constexpr std::size_t kWarningOffset = 91528;  // left
    static constexpr std::size_t kMemoOffset = 91796;     // right
    static constexpr int kLines = 8;

    std::uint32_t reserved0;  // no part of the system writes the two head words
    std::uint32_t reserved4;
    std::uint8_t overflow;        // left area only: the last sort filled all 8 lines
    std::uint8_t statusReminder;  // left area only
    std::uint8_t advisory;        // left area only
    std::uint8_t reserved11;
    EcamLineRecord lines[kLines];  // line 0 first
};

static_assert(sizeof(EwdLineArea) == 268);
static_assert(offsetof(EwdLineArea, overflow) == 8 && offsetof(EwdLineArea, advisory) == 10);
static_assert(offsetof(EwdLineArea, lines) == 12);
static_assert(EwdLineArea::kWarningOffset + offsetof(EwdLineArea, lines) == 91540);
static_assert(EwdLineArea::kMemoOffset + offsetof(EwdLineArea, lines) == 91808);
static_assert(EwdLineArea::kWarningOffset + offsetof(EwdLineArea, overflow) == 91536);
static_assert(EwdLineArea::kWarningOffset + offsetof(EwdLineArea, advisory) == 91538);
static_assert(EwdLineArea::kWarningOffset + sizeof(EwdLineArea) == EwdLineArea::kMemoOffset);
static_assert(EwdLineArea::kWarningOffset % alignof(EwdLineArea) == 0 &&
              EwdLineArea::kMemoOffset % alignof(EwdLineArea) == 0);

// Written by CEcamWarningEngine and the memos (one E/WD line).
#pragma once
// One ECAM text line as the warning engine and the memos write it into the
// E/WD line areas (EwdLineArea.h) and the SD STATUS page and the data screen
// hand it to the line item: 24 characters of text (at most 23 and a
// terminator; an empty text is a free line), the flags (indent, underline,
// box, centre) and the colour code. Byte-exact in the block.
#include <cstddef>
#include <cstdint>

struct EcamLineRecord {
    static constexpr int kTextSize = 24;
    // Flags.
    static constexpr std::uint8_t kIndent = 0x01;
    static constexpr std::uint8_t kUnderline = 0x02;
    static constexpr std::uint8_t kBox = 0x04;
    static constexpr std::uint8_t kCentre = 0x80;
    // Colour codes.
    enum Colour : std::int32_t {
        kBlack = 0, kRed = 1, kAmber = 2, kCyan = 3, kGreen = 4, kWhite = 5, kMagenta = 6, kDarkRed = 8,
        kDarkAmber = 9, kBlue = 10, kDarkGreen = 11, kDarkMagenta = 12,
    };

    char text[kTextSize];
    std::uint8_t flags;
    std::uint8_t spare[3];
    std::int32_t colour;
};

static_assert(sizeof(EcamLineRecord) == 32);
static_assert(offsetof(EcamLineRecord, flags) == 24 && offsetof(EcamLineRecord, colour) == 28);

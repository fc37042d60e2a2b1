#pragma once
// The text, flags and colour of one line of a warning record: flags and
// colour codes as in an E/WD line (EcamLineRecord.h). A descriptor carries its
// texts as pointers and leaves Text empty.
#include <cstdint>

struct LineAttributes {
    static constexpr int kTextSize = 24;  // at most 23 characters and a terminator

    char Text[kTextSize];
    std::uint8_t Flags;
    std::int32_t Colour;
};

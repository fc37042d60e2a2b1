#pragma once
// The line groups of the STATUS page's left column by code.
#include <cstdint>

namespace statustexts {
struct Line {
    const char* text;
    std::int8_t colour;  // EcamLineRecord colour code
    std::uint8_t flags;  // EcamLineRecord flags
    std::uint8_t speed;  // "%d" of the line selection's maximum speed
};
struct Group {
    std::int16_t code;
    std::uint8_t fit;        // 0 every fit, 1 the other fits, 2 the Z26 fit
    std::uint8_t heading;    // APP_PROC on the first line
    std::uint8_t selection;  // the line selection may choose the lines
    const Line* lines;
    std::uint8_t count;
};
extern const Group kLimitations[];
extern const int kLimitationsCount;
extern const Group kProcedures[];
extern const int kProceduresCount;
extern const Group kInformation[];
extern const int kInformationCount;

// The group of the code for the fit; none when the code has no lines.
inline const Group* Find(const Group* groups, int count, std::int32_t code, bool z26) {
    for (int i = 0; i < count; ++i) {
        const Group& g = groups[i];
        if (g.code == code && (g.fit == 0 || (g.fit == 2) == z26)) return &g;
    }
    return nullptr;
}
}  // namespace statustexts

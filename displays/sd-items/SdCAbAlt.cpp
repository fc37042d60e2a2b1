/*
 * Converts a cabin altitude from metres to feet and hands it to the shared dial, with the arc and
 * needle colours chosen from the state.
 */
#include "SdCAbAlt.h"

#include <cmath>

#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kAltSource[] = "%Z% SdCAbAlt KT-P-0001-03-1164 SdCAbAlt.cpp 1.2";
const char kAltHeader[] = "%Z% SdCAbAlt KT-P-0001-03-1164 SdCAbAlt.h 1.1";
constexpr double kFeetPerMetre = 3.280839895;

const CabinDial::SetUp kAltitude{3, 0.0, 10000.0,
                                 {{0, White, -1}, {5000, White, -1}, {10000, Red, 3}, {11000, Red, -1}},
                                 4, 50, 80, false,
                                 {{"CAB ALT", 25, 0, true, false}, {"FT", -1, 15, false, true},
                                  {"10", 60, 42, false, false}, {"0", 25, 90, false, false}},
                                 false};
}  // namespace

SdCAbAlt::SdCAbAlt() : CabinDial(kAltSource, kAltHeader, kAltitude) {}

double SdCAbAlt::Feet(float metres) {
    const double feet = static_cast<double>(metres) * kFeetPerMetre;
    // Truncation goes toward zero: 1000 m is 3280.84 ft and gives 3280, while -10 m is -32.8 ft
    // and gives -30. A non-finite input comes back as NAN.
    return std::isfinite(feet) ? 10.0 * std::trunc(feet / 10.0) : NAN;
}

void SdCAbAlt::Draw(float metres, int state) {
    if (!CanDraw()) return;
    // States 1, 4 and 8 give a white arc and a green needle; state 3 makes both red, and the
    // remaining states make both amber.
    const bool normal = state == 1 || state == 4 || state == 8;
    const draw::Colour arc = normal ? White : (state == 3 ? Red : Amber);
    const draw::Colour needle = normal ? Green : (state == 3 ? Red : Amber);
    const double feet = Feet(metres);
    DrawDial(feet, Shown(feet), state, arc, needle, true);
}

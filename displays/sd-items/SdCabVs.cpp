/*
 * Converts a vertical speed to feet per minute and feeds the shared dial two values: a held one
 * for the needle and a truncated one for the digits.
 */
#include "SdCabVs.h"

#include <cmath>

#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kVsSource[] = "%Z% SdCabVs KT-P-0001-03-1165 SdCabVs.cpp 1.2";
const char kVsHeader[] = "%Z% SdCabVs KT-P-0001-03-1165 SdCabVs.h 1.1";
constexpr double kFpmPerMps = 196.848;

const CabinDial::SetUp kVerticalSpeed{4, 0.0, 4.0,
                                      {{0, White, -1}, {1, White, -1}, {2, White, -1}, {3, White, -1}, {4, White, -1}},
                                      5, 70, 60, false,
                                      {{"V/S", 53, 0, true, false}, {"FT/MN", -1, 15, false, true},
                                       {"2", 48, 40, false, false}, {"2", 48, 90, false, false}},
                                      false};
}  // namespace

SdCabVs::SdCabVs() : CabinDial(kVsSource, kVsHeader, kVerticalSpeed) {}

void SdCabVs::Draw(float metresPerSecond, int state) {
    if (!CanDraw()) return;
    const double fpm = static_cast<double>(metresPerSecond) * kFpmPerMps;
    // The needle stops at the dial's ends while the digits go on: 15 m/s is 2952.72 ft/min, so the
    // needle holds 2000 and the digits show 2950.
    const double held = std::isfinite(fpm) ? std::fmax(-2000.0, std::fmin(2000.0, fpm)) : 0.0;
    const double shown = std::isfinite(fpm) ? 10.0 * std::trunc(fpm / 10.0) : NAN;
    // The dial counts 0 to 4, so -2000 maps to 0, standstill to 2 and 2000 to 4. A non-finite
    // speed leaves the needle at 2.
    DrawDial(held / 1000.0 + 2.0, Shown(shown), state, state == 5 ? Amber : White,
             state == 5 ? Amber : Green, !compact_);
}

/*
 * Converts a pressure difference from pascals to psi and passes it to the shared dial.
 */
#include "SdDeltaP.h"

#include <cmath>

#include "DisplayColours.h"

using namespace DisplayColour;

namespace {
const char kDpSource[] = "%Z% SdDeltaP KT-P-0001-03-1166 SdDeltaP.cpp 1.2";
const char kDpHeader[] = "%Z% SdDeltaP KT-P-0001-03-1166 SdDeltaP.h 1.1";
constexpr double kPsiPerPascal = 0.00014503996;

const CabinDial::SetUp kDifferential{3, 0.0, 10.0,
                                     {{0, White, -1}, {5, White, -1}, {9, Amber, 3}, {10, Amber, -1}},
                                     4, 50, 80, true,
                                     {{"P", 53, 0, true, false}, {"PSI", -1, 15, false, true},
                                      {"10", 60, 42, false, false}, {"0", 25, 90, false, false}},
                                     true};
}  // namespace

SdDeltaP::SdDeltaP() : CabinDial(kDpSource, kDpHeader, kDifferential) {}

void SdDeltaP::Draw(float pascals, int state) {
    if (!CanDraw()) return;
    const double psi = static_cast<double>(pascals) * kPsiPerPascal;
    // The psi value goes on without rounding or clamping here: 55000 Pa arrives as about 7.98.
    // State 5 turns arc and needle amber; any other state, known or not, gives the white and green
    // pair.
    DrawDial(psi, Shown(psi), state, state == 5 ? Amber : White, state == 5 ? Amber : Green, true);
}

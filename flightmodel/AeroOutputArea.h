#pragma once
// Forces, moments and coefficients that the aerodynamic model publishes in
// the generic block (42448..42567). The rolling and yawing moments are about
// the stability axes.
#include <cstddef>

#include "GenericBlockMap.h"

struct AeroOutputArea {
    static constexpr std::size_t kOffset = GenericBlock::kAeroOutputArea;
    // The stall speed (double, m/s), written apart from the area by the stall model.
    static constexpr std::size_t kStallSpeed = 98384;

    double lift;             // 42448, N
    double drag;             // 42456
    double sideForce;        // 42464
    double pitchingMoment;   // 42472, N m
    double rollingMoment;    // 42480
    double yawingMoment;     // 42488
    double CL, CD, CY;       // 42496
    double Cm, Cn, Cl;       // 42520
    double reserved42544;
    double tailLiftTerm;     // 42552, pitching term of the tail lift
    double tailVolumeTerm;   // 42560
};

namespace aero_output_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kAeroOutputArea + member; }
static_assert(sizeof(AeroOutputArea) == kAeroOutputAreaEnd - kAeroOutputArea);
static_assert(At(offsetof(AeroOutputArea, drag)) == 42456);
static_assert(At(offsetof(AeroOutputArea, pitchingMoment)) == 42472);
static_assert(At(offsetof(AeroOutputArea, yawingMoment)) == 42488);
static_assert(At(offsetof(AeroOutputArea, CL)) == 42496);
static_assert(At(offsetof(AeroOutputArea, Cm)) == 42520);
static_assert(At(offsetof(AeroOutputArea, Cl)) == 42536);
static_assert(At(offsetof(AeroOutputArea, tailLiftTerm)) == 42552);
static_assert(At(offsetof(AeroOutputArea, tailVolumeTerm)) == 42560);
}  // namespace aero_output_layout

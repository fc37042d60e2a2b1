#pragma once
// Output areas of the undercarriage model in the generic block.
#include <cstddef>

#include "GenericBlockMap.h"

// Total landing-gear force along the body axes and gear moments, for the
// flight model (48752..48799).
struct GearForcesArea {
    static constexpr std::size_t kOffset = GenericBlock::kGearForcesArea;

    double forceX;          // 48752, N
    double forceY;          // 48760
    double forceZ;          // 48768, negative when the gear holds the aircraft up
    double rollingMoment;   // 48776, N m
    double pitchingMoment;  // 48784
    double yawingMoment;    // 48792
};

namespace gear_forces_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kGearForcesArea + member; }
static_assert(sizeof(GearForcesArea) == kGearForcesAreaEnd - kGearForcesArea);
static_assert(At(offsetof(GearForcesArea, forceZ)) == 48768);
static_assert(At(offsetof(GearForcesArea, rollingMoment)) == 48776);
static_assert(At(offsetof(GearForcesArea, yawingMoment)) == 48792);
}  // namespace gear_forces_layout

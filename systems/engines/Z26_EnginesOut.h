#pragma once
// Output areas of the engines model in the generic block.
#include <cstddef>

#include "GenericBlockMap.h"

// Engine forces along the body axes and engine moments, for the flight
// model (47768..47815). The x force is the summed thrust of both engines;
// the rolling moment is written as 0.
struct EngineForcesArea {
    static constexpr std::size_t kOffset = GenericBlock::kEngineForcesArea;

    double forceX;          // 47768, N
    double forceY;          // 47776
    double forceZ;          // 47784
    double rollingMoment;   // 47792, N m
    double pitchingMoment;  // 47800
    double yawingMoment;    // 47808
};

namespace engine_forces_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kEngineForcesArea + member; }
static_assert(sizeof(EngineForcesArea) == kEngineForcesAreaEnd - kEngineForcesArea);
static_assert(At(offsetof(EngineForcesArea, forceZ)) == 47784);
static_assert(At(offsetof(EngineForcesArea, rollingMoment)) == 47792);
static_assert(At(offsetof(EngineForcesArea, yawingMoment)) == 47808);
}  // namespace engine_forces_layout

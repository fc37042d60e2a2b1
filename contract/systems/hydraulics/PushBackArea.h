// Written by PushBack (for Z26_LndGear): the tug's area PushBackArea.
#pragma once
// The push-back tug's record: the instructor's request and settings, and the
// gear's copies the tug steps on.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

// The tug's input record in the generic block (99360..99415).
struct PushBackArea {
    static constexpr std::size_t kOffset = 99360;

    std::uint8_t request;     // 99360, one-shot, cleared after each step in which it is set
    std::uint8_t parkBrake;   // 99361
    std::uint8_t antiSkidSwitch;  // 99362
    std::uint8_t onGround;    // 99363
    std::uint8_t noseRight;   // 99364: 1 "Nose Right", 0 "Nose Left"
    std::uint8_t reserved[11];
    double pushDistance;      // 99376, m (negative: behind the start)
    double yawRate;           // 99384, rad/s
    double speed;             // 99392, m/s
    double speedTerm;         // 99400
    double heading;           // 99408, degrees
};
static_assert(sizeof(PushBackArea) == 56);
static_assert(PushBackArea::kOffset + offsetof(PushBackArea, noseRight) == 99364);
static_assert(PushBackArea::kOffset + offsetof(PushBackArea, pushDistance) == 99376);
static_assert(PushBackArea::kOffset + offsetof(PushBackArea, heading) == 99408);
static_assert(PushBackArea::kOffset + sizeof(PushBackArea) <= GenericBlock::kOptionsAreaEnd);

#pragma once
// Output areas of the undercarriage model in the generic block.
#include <cstddef>
#include <cstdint>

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

// Extension of the three gear legs, nose, left main, right main (48800..48847).
struct GearExtensionArea {
    static constexpr std::size_t kOffset = GenericBlock::kGearForcesAreaEnd;
    enum PositionCode : std::int32_t { kDown = 0, kUp = 1, kMoving = 2 };
    enum Leg : int { kNose = 0, kLeftMain = 1, kRightMain = 2, kLegCount = 3 };

    struct LegRecord {
        double extension;          // 0 up and locked .. 1 down and locked
        std::int32_t positionCode; // PositionCode
        std::uint8_t reserved[4];
    };
    LegRecord leg[kLegCount];
};

// Gears on the ground, nose, left main, right main (49108..49110, bytes).
struct GearOnGroundArea {
    static constexpr std::size_t kOffset = GenericBlock::kOnGroundSaved;

    std::uint8_t nose;
    std::uint8_t leftMain;
    std::uint8_t rightMain;
};

namespace gear_forces_layout {
using namespace GenericBlock;
constexpr std::size_t At(std::size_t member) { return kGearForcesArea + member; }
static_assert(sizeof(GearForcesArea) == kGearForcesAreaEnd - kGearForcesArea);
static_assert(At(offsetof(GearForcesArea, forceZ)) == 48768);
static_assert(At(offsetof(GearForcesArea, rollingMoment)) == 48776);
static_assert(At(offsetof(GearForcesArea, yawingMoment)) == 48792);
static_assert(sizeof(GearExtensionArea) == 48);
static_assert(GearExtensionArea::kOffset == 48800);
static_assert(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[1]) == 48816);
static_assert(GearExtensionArea::kOffset + offsetof(GearExtensionArea, leg[2].positionCode) == 48840);
static_assert(GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, leftMain) == kOnGround);
static_assert(GearOnGroundArea::kOffset + offsetof(GearOnGroundArea, rightMain) == 49110);
}  // namespace gear_forces_layout

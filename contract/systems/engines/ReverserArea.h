// Written by the FADECs (FadecGeneral).
#pragma once
// The per-engine reverser areas of the generic block (24 bytes each from
// +98560), written by the FADEC from the reverser record of its engine.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct ReverserOutputArea {
    std::uint8_t active;    // +0: reverser angle above 30 and deploy confirmed
    std::uint8_t deployed;  // +1
    std::uint8_t stowed;    // +2
    std::uint8_t unused3[5];
    double angle;           // +8, 0 to 75
    std::uint8_t pressureUsable;     // +16
    std::uint8_t autoStow;           // +17: no engine routine sets it while running
    std::uint8_t failUncommanded;    // +18: out of the stowed position (0.9) without the reverse lever
    std::uint8_t failNotOpen;        // +19
    std::uint8_t failPressure;       // +20
    std::uint8_t fault;              // +21: no hydraulic pressure, or not running
    std::uint8_t unused22[2];
};

namespace ReverserArea {
inline constexpr std::size_t kOffset = 98560;
inline constexpr std::size_t kStride = 24;
inline constexpr std::size_t kReverseActive = offsetof(ReverserOutputArea, active);
inline constexpr std::size_t kDeployed = offsetof(ReverserOutputArea, deployed);
inline constexpr std::size_t kStowed = offsetof(ReverserOutputArea, stowed);
inline constexpr std::size_t kReverserAngle = offsetof(ReverserOutputArea, angle);
inline constexpr std::size_t kAutoStow = offsetof(ReverserOutputArea, autoStow);

// Engine index 0 and 1; any other index is taken as engine 2 (index 1).
constexpr std::size_t AreaOffset(int engineIndex) { return kOffset + kStride * (engineIndex == 0 ? 0u : 1u); }
inline ReverserOutputArea* Area(void* block, int engineIndex) {
    return reinterpret_cast<ReverserOutputArea*>(static_cast<unsigned char*>(block) + AreaOffset(engineIndex));
}

static_assert(sizeof(ReverserOutputArea) == kStride && kOffset % alignof(ReverserOutputArea) == 0);
static_assert(AreaOffset(1) + kReverseActive == 98584 && AreaOffset(0) + kReverserAngle == 98568);
static_assert(AreaOffset(0) + kAutoStow == 98577 && AreaOffset(1) + offsetof(ReverserOutputArea, fault) == 98605);
static_assert(kOffset >= GenericBlock::kOptionsArea && AreaOffset(1) + kStride <= GenericBlock::kOptionsAreaEnd);
}  // namespace ReverserArea

// Written by CDualFmc (present-position entry, selected courses).
#pragma once
// Navigation outputs of the flight management that the sensors read: the
// crew's present-position entry for the inertial references and the
// selected VOR and ILS courses.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

struct FmsNavigationArea {
    static constexpr std::size_t kOffset = 95312;
    static constexpr double kNoPosition = 99.0;

    std::uint8_t positionConfirmed;   // 95312: the crew confirmed the entry
    std::uint8_t spare95313[7];
    double enteredLatitude;           // 95320: degrees; 99.0 when none
    double enteredLongitude;          // 95328
    std::uint8_t spare95336[12];
    std::uint16_t selectedVorCourse[2];  // 95348: VOR 1, VOR 2, degrees magnetic
    std::uint8_t spare95352[61];
    std::uint8_t landingConfig3;      // 95413
    std::uint8_t spare95414[10];
    std::uint32_t selectedIlsCourse;  // 95424: degrees magnetic
};

namespace fms_navigation_layout {
constexpr std::size_t At(std::size_t member) { return FmsNavigationArea::kOffset + member; }
static_assert(At(offsetof(FmsNavigationArea, enteredLatitude)) == 95320);
static_assert(At(offsetof(FmsNavigationArea, enteredLongitude)) == 95328);
static_assert(At(offsetof(FmsNavigationArea, selectedVorCourse)) == 95348);
static_assert(At(offsetof(FmsNavigationArea, landingConfig3)) == 95413);
static_assert(At(offsetof(FmsNavigationArea, selectedIlsCourse)) == 95424);
static_assert(offsetof(FmsNavigationArea, selectedIlsCourse) + sizeof(std::uint32_t) == 95428 - 95312);
static_assert(FmsNavigationArea::kOffset >= GenericBlock::kCockpitArea &&
              FmsNavigationArea::kOffset + sizeof(FmsNavigationArea) <= GenericBlock::kCockpitAreaEnd);
}  // namespace fms_navigation_layout

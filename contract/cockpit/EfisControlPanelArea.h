// Written by the two EFIS control panels.
#pragma once
// The two EFIS control panels in the generic block: the baro reference
// setting and the two bearing-pointer selectors of each side. The wide-body
// fits (7 to 9) and the narrow-body fits (10 to 13) keep them apart.
#include <cstddef>
#include <cstdint>

#include "ClockPanelArea.h"
#include "GenericBlockMap.h"

// One side's panel record, written by the panel (CNavPanel's NavPanelOutputs).
struct EfisControlPanelRecord {
    std::uint8_t external;      // +0, set by the external cockpit link
    std::uint8_t spare1[2];
    char text[5];               // +3: the baro window's text as drawn
    float baroSetting;          // +8: hPa, or inHg x 100 above 1100; 1013.25 at STD
    std::uint8_t button[7];     // +12 + i: option key i pressed (CSTR, WPT, VOR.D, NDB, ARPT, FD, LS)
    std::uint8_t spare19;
    std::int32_t mode;          // +20: the ND mode selector's position
    std::int32_t range;         // +24: the ND range selector's position
    // +28: bearing pointer p (0, 1) set to ADF (pointer[p][0]) or VOR (pointer[p][1]).
    std::uint8_t pointer[2][2];
    std::uint8_t inHg;          // +32: the baro unit is inHg
    std::uint8_t spare33[3];
};

struct EfisControlPanelArea {
    static constexpr std::size_t kOffset = 97576;        // fits 7 to 9
    static constexpr std::size_t kNarrowOffset = 169852;  // fits 10 to 13
    // The standby (third) baro setting, hPa, int32.
    static constexpr std::size_t kThirdBaro = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, baro);
    static constexpr std::size_t kNarrowThirdBaro =
        ClockPanelOutputs::kNarrowBodyOffset + offsetof(ClockPanelOutputs, baro);
    // The true-reference switch (byte) of the heading references.
    static constexpr std::size_t kTrueReferenceSwitch =
        ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, trueReference);

    EfisControlPanelRecord side[2];  // left, right

    static bool IsNarrowFit(std::int32_t fit) { return fit >= 10 && fit <= 13; }
    static std::size_t OffsetFor(std::int32_t fit) { return IsNarrowFit(fit) ? kNarrowOffset : kOffset; }
    static std::size_t ThirdBaroFor(std::int32_t fit) { return IsNarrowFit(fit) ? kNarrowThirdBaro : kThirdBaro; }
};

namespace efis_panel_layout {
static_assert(sizeof(EfisControlPanelRecord) == 36);
static_assert(offsetof(EfisControlPanelRecord, baroSetting) == 8 && offsetof(EfisControlPanelRecord, pointer) == 28);
static_assert(offsetof(EfisControlPanelRecord, button) == 12 && offsetof(EfisControlPanelRecord, mode) == 20 &&
              offsetof(EfisControlPanelRecord, range) == 24 && offsetof(EfisControlPanelRecord, inHg) == 32);
static_assert(EfisControlPanelArea::kOffset + sizeof(EfisControlPanelRecord) == 97612);
static_assert(EfisControlPanelArea::kNarrowOffset + sizeof(EfisControlPanelRecord) == 169888);
static_assert(EfisControlPanelArea::kOffset % alignof(EfisControlPanelArea) == 0 &&
              EfisControlPanelArea::kNarrowOffset % alignof(EfisControlPanelArea) == 0);
static_assert(EfisControlPanelArea::kOffset + sizeof(EfisControlPanelArea) <= EfisControlPanelArea::kTrueReferenceSwitch);
static_assert(EfisControlPanelArea::kThirdBaro + 4 <= GenericBlock::kCockpitAreaEnd);
static_assert(EfisControlPanelArea::kNarrowOffset >= GenericBlock::kNarrowBodyArea &&
              EfisControlPanelArea::kNarrowThirdBaro + 4 <= GenericBlock::kNarrowBodyAreaEnd);
}  // namespace efis_panel_layout

// The panels' input areas, 22 bytes per side (the panel's NavPanelInputs):
// power and the key lamps, which the FCU logic sets; the FD key's lamp at +16.
namespace efis_panel_inputs {
inline constexpr std::size_t kOffset = 96808;             // fits 7 to 9
inline constexpr std::size_t kNarrowBodyOffset = 169096;  // fits 10 to 13
inline constexpr std::size_t kStride = 22;
inline constexpr std::size_t kFdLamp = 16;
static_assert(kOffset + 2 * kStride <= EfisControlPanelArea::kOffset && kOffset >= GenericBlock::kCockpitArea);
static_assert(kNarrowBodyOffset >= GenericBlock::kNarrowBodyArea &&
              kNarrowBodyOffset + 2 * kStride <= EfisControlPanelArea::kNarrowOffset);
}  // namespace efis_panel_inputs

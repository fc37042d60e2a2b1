// Written by the EFIS switching panel.
#pragma once
// The EFIS switching panel's area: the positions of its four source
// selectors, 0 normal, 1 and 7 the two switched settings. Read by the
// display-management computers and the autoflight system (IR, ADR and EIS
// at selectors 1 to 3; selector 4 on the narrow body only).
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct EfisSwitchOutputs {
    static constexpr std::size_t kOffset = 97764;
    static constexpr std::size_t kNarrowBodyOffset = 170020;
    static constexpr int kSelectorCount = 4;

    std::uint8_t external;                   // +0, set by the external cockpit link
    std::uint8_t spare1[3];
    std::uint32_t selector[kSelectorCount];  // +4, +8, +12, +16
};
#pragma pack(pop)

static_assert(sizeof(EfisSwitchOutputs) == 20 && offsetof(EfisSwitchOutputs, selector) == 4);
static_assert(EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector) == 97768);
static_assert(InCockpitArea<EfisSwitchOutputs>(EfisSwitchOutputs::kOffset) &&
              InNarrowBodyArea<EfisSwitchOutputs>(EfisSwitchOutputs::kNarrowBodyOffset));

// The narrow-body audio switching selector (i32: 0 normal, 7 captain on ACP 3,
// 1 first officer on ACP 3) lies apart from the narrow-body area above. No
// panel writes it at the narrow-body fits, so its reader sees the zero of a
// normal start.
inline constexpr std::size_t kNarrowAudioSwitchingSelector = 169756;
static_assert(InNarrowBodyArea<std::int32_t>(kNarrowAudioSwitchingSelector));

// Written by the EFIS DMC switching panels.
#pragma once
// The EFIS DMC switching panels' area, one record per side: the side's
// display-management computer selector, the PFD/ND transfer key and the two
// display units' push buttons (out: the unit on), and on the narrow body the
// GPWS glide-slope key. Read by the display-management computers and the
// warning computers.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct EfisDmcOutputs {
    static constexpr std::size_t kOffset = 97692;  // + 8 x side
    static constexpr std::size_t kNarrowBodyOffset = 169968;
    std::uint8_t external;   // +0
    std::uint8_t spare1[2];
    std::uint8_t toggle;     // +3
    std::uint8_t unitOff[2]; // +4, +5: 1 while the unit's push button is out
    std::uint8_t glideSlope; // +6
    std::uint8_t selector;   // +7
};

// The panels' input area, two bytes per side: the glide-slope key's upper
// and lower lamps. Nothing writes it yet: the lamps stay dark.
struct EfisDmcInputs {
    static constexpr std::size_t kOffset = 97068;  // + 2 x side
    static constexpr std::size_t kNarrowBodyOffset = 169356;
    std::uint8_t glideSlopeLamp[2];
};
#pragma pack(pop)

static_assert(sizeof(EfisDmcOutputs) == 8 && EfisDmcOutputs::kOffset + 4 == 97696);
static_assert(InCockpitArea<EfisDmcOutputs>(EfisDmcOutputs::kOffset + sizeof(EfisDmcOutputs)) &&
              InNarrowBodyArea<EfisDmcOutputs>(EfisDmcOutputs::kNarrowBodyOffset + sizeof(EfisDmcOutputs)));
static_assert(sizeof(EfisDmcInputs) == 2 &&
              InCockpitArea<EfisDmcInputs>(EfisDmcInputs::kOffset + sizeof(EfisDmcInputs)) &&
              InNarrowBodyArea<EfisDmcInputs>(EfisDmcInputs::kNarrowBodyOffset + sizeof(EfisDmcInputs)));

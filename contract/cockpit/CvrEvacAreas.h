// Written by the CVR and EVAC panels.
#pragma once
// The areas of the CVR and EVAC panels (every fit). No link group writes
// their external bytes: only the remote flag of their panel group makes
// these panels external.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct CvrOutputs {
    static constexpr std::size_t kOffset = 97473;
    // Two meanings: the warning computer's GPWS FLAP 3 memo reads this byte
    // as the GPWS panel's flap-3 selection.
    std::uint8_t external;  // +0
    std::uint8_t spare1[2];
    std::uint8_t key0Held;  // +3
    std::uint8_t key1Held;  // +4
};

struct CvrInputs {
    static constexpr std::size_t kOffset = 96528;
    std::uint8_t spare0[8];
    std::uint8_t lampTest;  // +8
    std::uint8_t spare9[3];
};

struct EvacOutputs {
    static constexpr std::size_t kOffset = 97478;
    std::uint8_t external;     // +0
    std::uint8_t spare1[2];
    std::uint8_t commandOn;    // +3, EVAC command key latched
    std::uint8_t switchUp;     // +4
    std::uint8_t callHeld;     // +5
};

struct EvacInputs {
    static constexpr std::size_t kOffset = 96540;
    std::uint8_t topLamp;      // +0
    std::uint8_t bottomLamp;   // +1
    std::uint8_t lampTest;     // +2
    std::uint8_t spare3;
    std::uint8_t forceCommand; // +4
    std::uint8_t spare5[3];
};
#pragma pack(pop)

static_assert(sizeof(CvrOutputs) == 5 && CvrOutputs::kOffset + sizeof(CvrOutputs) == EvacOutputs::kOffset);
static_assert(sizeof(EvacOutputs) == 6 && offsetof(EvacOutputs, callHeld) == 5);
static_assert(sizeof(CvrInputs) == 12 && CvrInputs::kOffset + sizeof(CvrInputs) == EvacInputs::kOffset);
static_assert(sizeof(EvacInputs) == 8 && offsetof(EvacInputs, forceCommand) == 4);
static_assert(InCockpitArea<EvacOutputs>(EvacOutputs::kOffset) && InCockpitArea<EvacInputs>(EvacInputs::kOffset));

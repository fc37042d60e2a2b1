// Written by the ATC/TCAS panel (panel block) and CTcasCmptr (lamp block).
#pragma once
// The ATC/TCAS panel's two areas: the panel block it writes (squawk code and
// the four selector positions, read by the TCAS computer) and the lamp block
// it reads (lights, power, lamp test and the defaults request, written by
// the TCAS computer and the cockpit manager's reset). Wide-body fits 7 to 9
// and narrow-body fits 10 to 13 have each their own pair.
#include <cstddef>
#include <cstdint>

#include "PanelArea.h"

#pragma pack(push, 1)
struct TcasPanelOutputs {
    static constexpr std::size_t kOffset = 98200;
    static constexpr std::size_t kNarrowBodyOffset = 170456;
    static constexpr int kKnobCount = 4;

    std::uint8_t external;               // +0, set by the external cockpit link
    std::uint8_t spare1[3];
    std::int32_t squawk;                 // +4, the code's numeric value
    std::uint8_t spare8[8];
    std::int32_t knob[kKnobCount];       // +16: transponder, side, altitude band, mode
};

struct TcasPanelInputs {
    static constexpr std::size_t kOffset = 96740;
    static constexpr std::size_t kNarrowBodyOffset = 169032;

    std::uint8_t systemLight;  // +0: transponder side 1 selected
    std::uint8_t spare1;
    std::uint8_t light;        // +2: ATC/TCAS fail
    std::uint8_t powered;      // +3
    std::uint8_t lampTest;     // +4
    std::uint8_t spare5;
    std::uint8_t defaults;     // +6: the cockpit manager's reset asks for the default positions
};
#pragma pack(pop)

static_assert(sizeof(TcasPanelOutputs) == 32 && offsetof(TcasPanelOutputs, squawk) == 4 &&
              offsetof(TcasPanelOutputs, knob) == 16);
static_assert(sizeof(TcasPanelInputs) == 7 && offsetof(TcasPanelInputs, light) == 2 &&
              offsetof(TcasPanelInputs, powered) == 3 && offsetof(TcasPanelInputs, lampTest) == 4 &&
              offsetof(TcasPanelInputs, defaults) == 6);
static_assert(InCockpitArea<TcasPanelOutputs>(TcasPanelOutputs::kOffset) &&
              InCockpitArea<TcasPanelInputs>(TcasPanelInputs::kOffset));
static_assert(InNarrowBodyArea<TcasPanelOutputs>(TcasPanelOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<TcasPanelInputs>(TcasPanelInputs::kNarrowBodyOffset));
// The words the TCAS computer reads.
static_assert(TcasPanelOutputs::kOffset + offsetof(TcasPanelOutputs, knob) == 98216);
static_assert(TcasPanelOutputs::kOffset + offsetof(TcasPanelOutputs, knob) + 12 == 98228);

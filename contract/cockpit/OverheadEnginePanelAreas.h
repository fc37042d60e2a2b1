// Written by the overhead engine and fire panels (keys) and the engine and fire models (lamps).
#pragma once
// The areas of the overhead engine panels: the manual engine start panel
// (MAN START and N1 MODE; their lamps, the EPR-rated byte and the reset
// request), the engine fire panel and the APU fire panel (push buttons; the
// lamps the fire protection writes). The fire panels bind them for every fit.
#include <cstddef>
#include <cstdint>

#include "EnginePanelFields.h"
#include "PanelArea.h"

#pragma pack(push, 1)
struct ManEngOutputs {
    static constexpr std::size_t kOffset = engine_panel_fields::kManualStartOutput;
    static constexpr std::size_t kNarrowBodyOffset = 169564;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t button[4];     // +3, +4 MAN START 1, 2; +5, +6 N1 MODE 1, 2
};

struct ManEngInputs {
    static constexpr std::size_t kOffset = engine_panel_fields::kManualStartInput;
    static constexpr std::size_t kNarrowBodyOffset = 168654;
    std::uint8_t eprRated;      // +0: the N1 MODE buttons exist
    std::uint8_t lamps[4][2];   // +1 + 2i upper, +2 + 2i lower
    std::uint8_t lampTest;      // +9
    std::uint8_t spare10;
    std::uint8_t resetRequest;  // +11
};

struct EngFireOutputs {
    static constexpr std::size_t kOffset = 97296;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t button[7];     // +3 + i: push button i in
};

struct EngFireInputs {
    static constexpr std::size_t kOffset = 96337;
    std::uint8_t lamps[6][2];   // +2i upper, +2i + 1 lower
    std::uint8_t spare12[2];
    std::uint8_t lampTest;      // +14
    std::uint8_t spare15;
    std::uint8_t resetRequest;  // +16
};

struct ApuFireOutputs {
    static constexpr std::size_t kOffset = 97284;
    std::uint8_t external;      // +0
    std::uint8_t spare1[2];
    std::uint8_t button[3];     // +3 + i
};

struct ApuFireInputs {
    static constexpr std::size_t kOffset = 96328;
    std::uint8_t lamps[3][2];   // +2i, +2i + 1 (the TEST button's pair unused)
    std::uint8_t lampTest;      // +6
    std::uint8_t spare7;
    std::uint8_t resetRequest;  // +8
};
#pragma pack(pop)

static_assert(sizeof(ManEngOutputs) == 7 && ManEngOutputs::kOffset + 3 == engine_panel_fields::kManStart &&
              ManEngOutputs::kOffset + 5 == engine_panel_fields::kN1Mode);
static_assert(sizeof(ManEngInputs) == 12 && ManEngInputs::kOffset + 1 == engine_panel_fields::kManStartLamp &&
              ManEngInputs::kOffset + 5 == engine_panel_fields::kN1ModeLamp);
static_assert(sizeof(EngFireOutputs) == 10 && EngFireOutputs::kOffset + 7 == engine_panel_fields::kFirePushButton);
static_assert(sizeof(EngFireInputs) == 17 && EngFireInputs::kOffset + 16 == 96353);
static_assert(sizeof(ApuFireOutputs) == 6 && sizeof(ApuFireInputs) == 9 && ApuFireInputs::kOffset + 8 == 96336);
static_assert(InCockpitArea<ManEngOutputs>(ManEngOutputs::kOffset) && InCockpitArea<ManEngInputs>(ManEngInputs::kOffset) &&
              InCockpitArea<EngFireOutputs>(EngFireOutputs::kOffset) &&
              InCockpitArea<EngFireInputs>(EngFireInputs::kOffset) &&
              InCockpitArea<ApuFireOutputs>(ApuFireOutputs::kOffset) &&
              InCockpitArea<ApuFireInputs>(ApuFireInputs::kOffset));
static_assert(InNarrowBodyArea<ManEngOutputs>(ManEngOutputs::kNarrowBodyOffset) &&
              InNarrowBodyArea<ManEngInputs>(ManEngInputs::kNarrowBodyOffset));

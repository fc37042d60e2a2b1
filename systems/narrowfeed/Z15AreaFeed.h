#pragma once
// The writer of the narrow-body supply bytes and cockpit switching areas that
// the DMCs, the standby instruments and the display manager read at fits 10
// to 13. It stands in for what the aircraft does not have: a narrow-body
// electrical model (none is built; which model fills those bus records is
// left open) and the panels at a narrow-body fit (the cockpit manager gives
// every panel the wide-body fit, and the ECAM control panel has no
// narrow-body binding). Each model step at those fits copies the wide-body
// bytes of the same role into them: the powered bytes of AC 1, AC 2, DC 2,
// DC 1, AC ESS, AC ESS SHED and DC ESS, the clock panel, both EFIS DMC
// switching areas, the data-screen keys, the IR/ADR/EIS selectors, the
// ECAM/ND transfer (a byte of the clock panel, a word on the narrow body) and
// the ECAM control panel with the E/WD and SD on bytes.
#include <cstddef>
#include "ClockPanelArea.h"
#include "DataScreenPanelArea.h"
#include "EcamPanelOutputs.h"
#include "EfisDmcOutputs.h"
#include "EfisSwitchOutputs.h"
#include "ElexBusTable.h"
#include "NarrowBusTable.h"

class Z15AreaFeed {
public:
    struct Copy {
        std::size_t from, to, size;
    };
    static constexpr Copy kCopies[] = {
        // The powered bytes of AC 1, AC 2, DC 2, DC 1, AC ESS, AC ESS SHED and DC ESS.
        {ElexBusPowered(kBusAc1), NarrowBusPowered(kNarrowBusAc1), 1},
        {ElexBusPowered(kBusAc2), NarrowBusPowered(kNarrowBusAc2), 1},
        {ElexBusPowered(kBusDc2), NarrowBusPowered(kNarrowBusDc2), 1},
        {ElexBusPowered(kBusDc1), NarrowBusPowered(kNarrowBusDc1), 1},
        {ElexBusPowered(kBusAcEss), NarrowBusPowered(kNarrowBusAcEss), 1},
        {ElexBusPowered(kBusAcEssShed), NarrowBusPowered(kNarrowBusAcEssShed), 1},
        {ElexBusPowered(kBusDcEss), NarrowBusPowered(kNarrowBusDcEss), 1},
        // the clock panel outputs
        {ClockPanelOutputs::kOffset, ClockPanelOutputs::kNarrowBodyOffset, sizeof(ClockPanelOutputs)},
        // EFIS DMC switching, both sides
        {EfisDmcOutputs::kOffset, EfisDmcOutputs::kNarrowBodyOffset, 2 * sizeof(EfisDmcOutputs)},
        // the data-screen keys
        {DataScreenPanelArea::kOffset, DataScreenPanelArea::kNarrowBodyOffset, 4},
        // EFIS switching: IR, ADR and EIS selectors
        {EfisSwitchOutputs::kOffset, EfisSwitchOutputs::kNarrowBodyOffset, 16},
        // ECAM control panel outputs, E/WD and SD on
        {EcamPanelOutputs::kOffset, EcamPanelOutputs::kNarrowBodyOffset, 16},
    };
    // byte of the clock panel
    static constexpr std::size_t kWideEcamNdTransfer = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ecam);
    static constexpr std::size_t kNarrowEcamNdTransfer = 170036;  // i32

    // Copies every area once; the block must be the whole generic block.
    static void Step(void* block);
};

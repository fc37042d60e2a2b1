#pragma once
// The narrow-body supply bytes and cockpit switching areas that the DMCs, the
// standby instruments and the display manager read at fits 10 to 13. No
// narrow-body electrical model or panel writes them yet, so each model step
// copies the wide-body bytes of the same role into them: the powered bytes of
// AC 1, AC 2, DC 2, DC 1, AC ESS, AC ESS SHED and DC ESS, the clock panel, both
// EFIS DMC switching areas, the data-screen keys, the IR/ADR/EIS selectors,
// the ECAM/ND transfer (a byte of the clock panel, a word on the narrow body)
// and the ECAM control panel with the E/WD and SD on bytes.
#include <cstddef>
#include "ClockPanelArea.h"

class Z15AreaFeed {
public:
    struct Copy {
        std::size_t from, to, size;
    };
    static constexpr Copy kCopies[] = {
        {55312, 157024, 1},  // AC 1 powered
        {55392, 157104, 1},  // AC 2
        {56112, 157184, 1},  // DC 2
        {56032, 157264, 1},  // DC 1
        {55472, 157344, 1},  // AC ESS
        {55552, 157424, 1},  // AC ESS SHED
        {56192, 157504, 1},  // DC ESS
        {97664, 169940, 28}, // clock panel outputs
        {97692, 169968, 16}, // EFIS DMC switching, both sides
        {97708, 169984, 4},  // data-screen keys
        {97764, 170020, 16}, // EFIS switching: IR, ADR and EIS selectors
        {97784, 170040, 16}, // ECAM control panel outputs, E/WD and SD on
    };
    // byte of the clock panel
    static constexpr std::size_t kWideEcamNdTransfer = ClockPanelOutputs::kOffset + offsetof(ClockPanelOutputs, ecam);
    static constexpr std::size_t kNarrowEcamNdTransfer = 170036;  // i32

    // Copies every area once; the block must be the whole generic block.
    static void Step(void* block);
};

// The pneumatic model's plant fault copies and its inoperative-system texts.
#include "CSystemFaultReporter.h"
#include "FuelAirInputs.h"
#include "KTP0001_02_PneumaticSystem.h"
#include "PneumaticSystemOut.h"

using namespace fuelair_inputs;

void KTP0001_02_PneumaticSystem::UpdatePlantFaults() {
    PneumaticArea& a = Area();
    // These copies repeat what the pack system and the anti-ice step hold at this moment, while
    // the cross-fed flags below are worked out here and read back by UpdateAntiIce.
    a.pack1HeldShut = packs_.IsPackHeldShut(0);
    a.pack2HeldShut = packs_.IsPackHeldShut(1);
    a.bleedOverheat[0] = packs_.IsOverheatLatched(0);
    a.bleedOverheat[1] = packs_.IsOverheatLatched(1);
    a.wingAntiIceFault = wingAntiIceFault_;
    const bool wing = GenericBlock::AreaAt<AirPanelSwitches>(block_)->wingAntiIce != 0;
    a.wingAntiIceSelected = wing;
    a.crossBleedOpenCopy = a.crossBleedOpen;
    const bool open1 = a.engineBleedValve[1], open2 = a.engineBleedValve[3];
    // Cross-feeding needs both packs flowing, wing anti-ice selected and at least one of the two
    // engine bleed valves shut. With valve 1 shut and valve 3 open, side 1 alone is flagged, and
    // UpdateAntiIce then no longer counts it as a supply.
    const bool crossFed = a.packFlowing[0] && a.packFlowing[1] && !(open1 && open2) && wing;
    a.wingAntiIceCrossFed[0] = crossFed && !open1;
    a.wingAntiIceCrossFed[1] = crossFed && !open2;
}

void KTP0001_02_PneumaticSystem::UpdateInops() {
    CSystemFaultReporter& r = *faultReporter_;
    const PneumaticArea& a = Area();
    const auto* b = static_cast<const unsigned char*>(block_);
    // Posts or clears on each call, so a text goes away as soon as its condition ends.
    auto line = [&r](bool post, const char* text, std::int32_t id) {
        if (post) r.PostFault(text, id);
        else r.ClearFault(id);
    };
    line(wingAntiIceFault_, "WING AI", kWingAntiIceId);
    if (a.bleedOverheat[0]) r.PostFaultWithLevels("ENG 1 BLEED", kEng1BleedId, 15, 1, 1);
    else r.ClearFault(kEng1BleedId);
    if (a.bleedOverheat[1]) r.PostFaultWithLevels("ENG 2 BLEED", kEng2BleedId, 15, 1, 1);
    else r.ClearFault(kEng2BleedId);

    const bool flowing[2] = {a.packFlowing[0] != 0, a.packFlowing[1] != 0};
    const bool starting = b[ForEngine(kEngineStarting, 0)] || b[ForEngine(kEngineStarting, 1)];
    const bool running[2] = {b[ForEngine(kEngineRunning, 0)] != 0, b[ForEngine(kEngineRunning, 1)] != 0};
    // "PACK 1+2" clears only while a pack flows; otherwise it stays as it was.
    const bool both = !flowing[0] && !flowing[1] && !starting && running[0] && running[1];
    if (both) r.PostFault("PACK 1+2", kPack12Id);
    else if (flowing[0] || flowing[1]) r.ClearFault(kPack12Id);
    const std::int32_t packIds[2] = {kPack1Id, kPack2Id};
    const char* packTexts[2] = {"PACK 1", "PACK 2"};
    for (int p = 0; p < 2; ++p) {
        // The combined text replaces the single ones. A pack that does not flow while its engine
        // is stopped, or while either engine starts, takes neither branch and keeps its text as it
        // was.
        if (flowing[p] || both) r.ClearFault(packIds[p]);
        else if (!starting && running[p]) r.PostFault(packTexts[p], packIds[p]);
    }

    const bool failed1 = controller_.IsControllerFailed(1), failed2 = controller_.IsControllerFailed(2);
    // The three cabin pressure texts exclude each other: two failures give the combined text, and
    // both single conditions below are then false.
    if (failed1 && failed2) r.PostFaultWithLevels("CAB PR 1+2", kCabPr12Id, 12, 19, 1);
    else r.ClearFault(kCabPr12Id);
    line(failed1 && !failed2, "CAB PR 1", kCabPr1Id);
    line(failed2 && !failed1, "CAB PR 2", kCabPr2Id);
}

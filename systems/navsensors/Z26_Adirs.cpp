/*
 * Spreads the ADIRS work over a repeating cycle of four calls of Iterate, with the three ADIRUs
 * themselves run on every call. The parts built by the constructor write into the shared out_,
 * which the panel, output, debug and inop code then reads. Phases 0 to 2 each serve one unit's
 * probes, supplies, status and selected mode, and phase 3 does the rest. Supplies decided in a
 * unit's phase therefore reach that unit on the next call. UpdatePower must run before
 * WriteUnitStatus, which reads the supply byte it leaves in the block.
 */
#include "Z26_Adirs.h"

#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "Adiru.h"
#include "Aoa.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "DebugPageIds.h"
#include "GenericBlockMap.h"
#include "NavSensorInputs.h"
#include "PitotStatic.h"
#include "Tat.h"

using namespace navinputs;

// The parts keep pointers into out_, so out_ must stay declared before them: members are destroyed
// in reverse order, and it then outlives them.
Z26_Adirs::Z26_Adirs(void* block) : BaseModel(block) {
    for (int u = 0; u < 3; ++u) units_[u] = std::make_unique<Adiru>(u, block, &out_);
    for (int u = 0; u < 3; ++u) pitot_[u] = std::make_unique<PitotStatic>(u, block, &out_.probes);
    for (int u = 0; u < 3; ++u) aoa_[u] = std::make_unique<Aoa>(u, block, &out_);
    for (int p = 0; p < 2; ++p) tat_[p] = std::make_unique<Tat>(p, block, &out_.probes);
    phase_ = 0;
    InitialiseState();
}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their
// complete types to delete them.
Z26_Adirs::~Z26_Adirs() = default;

void Z26_Adirs::InitialiseState() {
    // Assigned in place: out_ keeps its address, so the pointers already handed to the parts stay
    // valid.
    out_ = AdirsOut{};
    // Without a block panel_ and lights_ stay null; the block test in Iterate keeps the phases
    // from using them.
    if (block_) {
        panel_ = GenericBlock::AreaAt<AdirsPanelArea>(block_);
        lights_ = GenericBlock::AreaAt<AdirsLightArea>(block_);
    }
    // Sub-pages 0 to 17.
    debug_.SetDescriptor(debug_page_ids::kAdirs, 17, "Z26 ADIRU", block_);
    batteryTimer_ = 0.0;
    sinceBatteryCheck_ = 0.0;
}

void Z26_Adirs::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_Adirs",
                        {"%Z% KT-P-0032 KT-P-0032 Z26_Adirs $Revision: 1.12 $ ",
                         "%Z% KT-P-0032 KT-P-0032 Z26_Adirs $Revision: 1.6 $ ",
                         "%Z% KT-P-0032 KT-P-0032 AdirsOut $Revision: 1.4 $ ",
                         "%Z% KT-P-0032 KT-P-0032 Common $Revision: 1.2 $ ",
                         "%Z% KT-P-0032 KT-P-0032 AdirsPanel $Revision: 1.3 $ ",
                         "%Z% KT-P-0032 KT-P-0032 AdirsDebug $Revision: 1.5 $ ",
                         "%Z% KT-P-0032 KT-P-0032 Inops $Revision: 1.2 $ "});
    Adiru::RegisterRevisions();
    PitotStatic::RegisterRevisions();
    Tat::RegisterRevisions();
    Aoa::RegisterRevisions();
}

// The phase is not reset, so the cycle goes on with whichever phase was due.
void Z26_Adirs::Reset() {
    batteryTimer_ = 0.0;
    sinceBatteryCheck_ = 0.0;
    for (auto& unit : units_) unit->Reset();
}

// Out-of-range numbers are clamped, not refused: -1 gives unit 0 and 5 gives unit 2.
Adiru& Z26_Adirs::GetUnit(int unit) const { return *units_[unit < 0 ? 0 : (unit > 2 ? 2 : unit)]; }

bool Z26_Adirs::Bus(std::size_t offset) const { return GetField<std::uint8_t>(block_, offset) != 0; }

std::uint8_t Z26_Adirs::ProbeHeat(int unit, std::size_t byte) const {
    return GetField<std::uint8_t>(block_, kProbeHeatComputer1 + kProbeHeatRecordSize * unit + byte);
}

void Z26_Adirs::Iterate(double dt) {
    dt_ = dt;
    twoDt_ = 2.0 * dt;
    // A freeze stops the phase and the battery time as well, so both resume where they stood.
    if (!block_ || GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    sinceBatteryCheck_ += dt;
    // Done before the units run, so they see the forced supplies in this same step.
    if (GetField<std::uint8_t>(block_, GenericBlock::kQuickAdiruAlign))
        for (int u = 0; u < 3; ++u) QuickAlign(u);
    IterateAdirus();
    if (phase_ < 3) {
        RunUnitPhase(phase_);
    } else {
        UpdateTatProbe(0);
        UpdateTatProbe(1);
        UpdatePanel();
        CopyOutputs();
        ReadMalfunctions();
        PublishPositions();
    }
    if (++phase_ > 3) phase_ = 0;
    UpdateAlignSummary();
    WriteDebugPages();
    UpdateInops();
}

void Z26_Adirs::RunUnitPhase(int unit) {
    if (unit == 0) {
        UpdateAoaProbe(unit);
        UpdatePitotProbe(unit);
    } else {
        UpdatePitotProbe(unit);
        UpdateAoaProbe(unit);
    }
    UpdatePower(unit);
    WriteUnitStatus(unit);
    SetSelectedMode(unit, panel_->modeSelector[unit]);
}

void Z26_Adirs::IterateAdirus() {
    for (auto& unit : units_) unit->Iterate(dt_);
}

void Z26_Adirs::QuickAlign(int unit) {
    units_[unit]->QuickAlign();
    AdiruRecord& r = out_.adiru[unit];
    r.acSupply = r.dcSupply = r.thirdSupply = 1;
}

void Z26_Adirs::UpdatePower(int unit) {
    // A quick-aligned unit stays supplied while the request is held.
    if (GetField<std::uint8_t>(block_, GenericBlock::kQuickAdiruAlign)) return;
    AdiruRecord& r = out_.adiru[unit];
    const bool ac1 = Bus(kAc1Bus), ac2 = Bus(kAc2Bus), acEss = Bus(kAcEssBus), statInv = Bus(kAcStatInvBus);
    switch (unit) {
        case 0:
            r.acSupply = statInv;
            r.dcSupply = Bus(kBatHot1Bus);
            r.thirdSupply = ac1 && acEss;
            break;
        case 1:
            r.acSupply = ac2;
            // The timer call stands first because && stops at a false left side; the other way
            // round, time would not be counted while BAT HOT 2 is dead.
            r.dcSupply = Adiru2BatteryAvailable() && Bus(kBatHot2Bus);
            r.thirdSupply = ac2;
            break;
        default:
            r.acSupply = ac1 ? true : statInv;
            r.dcSupply = Bus(kBatHot2Bus);
            if (acEss && !(Bus(kBatHot1Bus) && !Bus(kElectricalPanelByte3)))
                r.thirdSupply = acEss;
            else
                r.thirdSupply = ac1 ? ac1 : acEss;
            break;
    }
    // WriteUnitStatus and the power page read this copy, not the record. It is not refreshed while
    // a quick alignment is held.
    SetField<std::uint8_t>(block_, AdirsArea::kAcSupplyCopy + unit, r.acSupply);
}

// Adds the time gathered since the last check, so the limit does not depend on how often the check
// runs. With steps of 0.05 s and a check every fourth step, each adds 0.2 s, and 300 s takes about
// 1500 checks. While DC 2 is live the timer restarts at each check.
bool Z26_Adirs::Adiru2BatteryAvailable() {
    if (Bus(kDc2Bus)) batteryTimer_ = 0.0;
    batteryTimer_ += sinceBatteryCheck_;
    sinceBatteryCheck_ = 0.0;
    return batteryTimer_ < kBatteryTime;
}

// An unknown position keeps the previous mode, and selectorOff follows that stored mode.
void Z26_Adirs::SetSelectedMode(int unit, std::int32_t position) {
    if (unit < 0 || unit > 2) return;
    AdiruRecord& r = out_.adiru[unit];
    switch (position) {
        case 0: r.selectedMode = AdiruRecord::kSelectedNav; break;
        case 1: r.selectedMode = AdiruRecord::kSelectedAtt; break;
        case 7: r.selectedMode = AdiruRecord::kSelectedOff; break;
        default: break;  // not a position of the selector
    }
    r.selectorOff = r.selectedMode == AdiruRecord::kSelectedOff;
}

void Z26_Adirs::UpdateAoaProbe(int unit) {
    // The third probe takes AC ESS only when switching word 0 is 0 and DC ESS is live; otherwise
    // it takes AC 1. The && binds before the ?:, so both conditions choose the bus.
    bool supply;
    if (unit == 0)
        supply = Bus(kAcEssBus);
    else if (unit == 1)
        supply = Bus(kAc2Bus);
    else
        supply = out_.SwitchingWord(0) == 0 && Bus(kDcEssBus) ? Bus(kAcEssBus) : Bus(kAc1Bus);
    aoa_[unit]->Iterate(supply, ProbeHeat(unit, kPhcAoaHeated), dt_);
}

void Z26_Adirs::UpdatePitotProbe(int unit) { pitot_[unit]->Iterate(0, ProbeHeat(unit, kPhcPitotHeated), dt_); }

void Z26_Adirs::UpdateTatProbe(int probe) { tat_[probe]->Iterate(ProbeHeat(probe, kPhcTatHeated), dt_); }

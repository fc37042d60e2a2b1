/*
 * Works out for one side which contactors should close and which external unit is selected. SetUp
 * comes first, then SetInputs before each Iterate, and WriteOutputs puts this side's results into
 * the caller's record. Nothing here moves a contactor: a command affects later decisions only
 * through the states in a following input record. Only the external power selection is remembered
 * between steps; the contactor commands follow from the current inputs alone.
 */
#include "Z26_Ecmu.h"

#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
// Rows are indexed by DcConfig code, so their order must match that enum. The off bits cannot
// index them directly: bits 3 (TR 1 and 2) are code 4, and bits 4 (TR ESS) are code 3.
struct DcConfigRow {
    const char* text;
    bool dcTie1, dcTie2, dcEssTie;
};
// By the code: bit 0 TR 1 off, bit 1 TR 2 off, bit 2 TR ESS off.
constexpr DcConfigRow kDcConfigRows[8] = {
    {"NORMAL", true, false, false},       {"TR1 FAIL", true, true, false},
    {"TR2 FAIL", true, true, false},      {"TR ESS FAIL", true, false, true},
    {"TR 1+2 FAIL", false, false, true},  {"TR 1+ESS FAIL", true, true, false},
    {"TR 2+ESS FAIL", true, true, false}, {"TR 1+2+ESS FAIL", false, false, false},
};
// The configuration code of the TR pattern, indexed by the off bits.
constexpr std::int32_t kConfigOfPattern[8] = {
    Z26_Ecmu::kDcNormal, Z26_Ecmu::kTr1Fail,    Z26_Ecmu::kTr2Fail,    Z26_Ecmu::kTr12Fail,
    Z26_Ecmu::kTrEssFail, Z26_Ecmu::kTr1EssFail, Z26_Ecmu::kTr2EssFail, Z26_Ecmu::kAllTrsFail,
};
}  // namespace

// An out-of-range side is clamped: -1 becomes 0 and 5 becomes 1. Until the first Iterate the unit
// reports all TRs off with every tie open.
void Z26_Ecmu::SetUp(void* block, int side) {
    block_ = block;
    side_ = LimitInt(0, side, 1);
    extASelectLatch_ = extBSelectLatch_ = extAPowering_ = extBPowering_ = false;
    extASelected_ = extBSelected_ = false;
    apuGlc_ = busTie_ = ac1Tie_ = ac2Tie_ = glc1_ = glc2_ = false;
    dcTie1_ = dcTie2_ = dcEssTie_ = false;
    dcConfig_ = kAllTrsFail;
    FormatText(dcConfigText_, sizeof dcConfigText_, "%s", kDcConfigRows[dcConfig_].text);
}

void Z26_Ecmu::Iterate(double dt) {
    dt_ = dt;
    SelectExternalPower();
    // The ties belong to side 0 alone, so the two units cannot give them conflicting commands.
    if (side_ == 0) BusTies();
    LineContactors();
    DcConfiguration();
}

void Z26_Ecmu::SelectExternalPower() {
    if (!block_) return;
    const auto* switches = GenericBlock::AreaAt<ElecPanelSwitches>(block_);
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(block_);
    const bool sideA = side_ == 1;
    KT_Remember& button = sideA ? extAButton_ : extBButton_;
    bool& latch = sideA ? extASelectLatch_ : extBSelectLatch_;
    // Sampled before the availability test, so the button is followed even while the unit is away.
    button.SetBool((sideA ? switches->extA : switches->extB) != 0);
    // The push-button toggles the selection while the unit is available; a
    // unit that goes away is deselected.
    if (sideA ? in_.extAAvailable : in_.extBAvailable) {
        if (button.Rising()) latch = !latch;
    } else {
        latch = false;
    }
    (sideA ? extASelected_ : extBSelected_) = latch;
    // Powering means that AC 1 or AC 2 names this unit as its source, which a selected unit need
    // not achieve.
    const std::int32_t source = sideA ? kSourceExtA : kSourceExtB;
    (sideA ? extAPowering_ : extBPowering_) =
        buses->bus[kBusAc1].sourceId == source || buses->bus[kBusAc2].sourceId == source;
}

void Z26_Ecmu::BusTies() {
    // True for exactly one generator. With both engine generators and no external unit on line,
    // all three conditions are false and the bus tie stays open.
    const bool oneEngineGen = (in_.gen1OnLine != 0) != (in_.gen2OnLine != 0);
    const bool oneExternal = (in_.extAOnLine != 0) != (in_.extBOnLine != 0);
    const bool apuAlone =
        in_.apuGenOnLine && !in_.extAOnLine && !in_.extBOnLine && !in_.gen1OnLine && !in_.gen2OnLine;
    // BUS TIE off opens the bus tie only: each external unit still reaches
    // its own side through its AC tie.
    busTie_ = in_.busTieSwitch && (oneEngineGen || apuAlone || oneExternal);
    if (busTie_) {
        ac1Tie_ = ac2Tie_ = true;
    } else {
        // The sides cross over: external B serves AC tie 1 and external A AC tie 2.
        ac1Tie_ = in_.extBContactor != 0;
        ac2Tie_ = in_.extAContactor != 0;
    }
}

void Z26_Ecmu::LineContactors() {
    // A generator goes on line only with its push-button on.
    if (side_ == 0) {
        glc1_ = in_.gen1Ready && in_.gen1Switch;
        apuGlc_ = in_.apuGenAvailable && in_.apuGenSwitch && in_.apuMasterSwitch;
    } else {
        glc2_ = in_.gen2Ready && in_.gen2Switch;
    }
}

void Z26_Ecmu::DcConfiguration() {
    // Example: TR 1 and TR 2 open, TR ESS closed gives 1 | 2 | 0 = 3, which maps to code 4, "TR
    // 1+2 FAIL", and only the DC ESS tie closes.
    const int pattern = (in_.tr1Contactor ? 0 : 1) | (in_.tr2Contactor ? 0 : 2) | (in_.trEssContactor ? 0 : 4);
    dcConfig_ = kConfigOfPattern[pattern];
    const DcConfigRow& row = kDcConfigRows[dcConfig_];
    dcTie1_ = row.dcTie1;
    dcTie2_ = row.dcTie2;
    dcEssTie_ = row.dcEssTie;
    FormatText(dcConfigText_, sizeof dcConfigText_, "%s", row.text);
}

// Each side leaves the other's fields untouched, so both units can fill one record in turn. The DC
// ties are written by both, and the later call stands.
void Z26_Ecmu::WriteOutputs(EcmuOutputRecord& out) const {
    if (side_ == 1) {
        out.extASelectLatch = extASelectLatch_;
        out.extAPowering = extAPowering_;
        out.glc2 = glc2_;
    } else {
        out.extBSelectLatch = extBSelectLatch_;
        out.extBPowering = extBPowering_;
        out.apuGlc = apuGlc_;
        out.busTie = busTie_;
        out.ac1Tie = ac1Tie_;
        out.ac2Tie = ac2Tie_;
        out.glc1 = glc1_;
    }
    out.dcTie1 = dcTie1_;
    out.dcTie2 = dcTie2_;
    out.dcEssTie = dcEssTie_;
}

// An engine generator as the old source falls to the default, so leaving one is never allowed
// here.
bool Z26_Ecmu::IsTransferAllowed(std::int32_t oldSource, std::int32_t newSource) const {
    if (!in_.onGround) return false;
    switch (oldSource) {
        case kSourceApuGen: return newSource == kSourceGen1 || newSource == kSourceGen2 || newSource == kSourceExtA;
        case kSourceExtA:
        case kSourceExtB: return newSource == kSourceGen1 || newSource == kSourceApuGen || newSource == kSourceGen2;
        default: return false;
    }
}

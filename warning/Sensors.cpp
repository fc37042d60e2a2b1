// Air data and inertial reference checks: ADR and IR faults with the
// switching actions, IR alignment and the baro reference discrepancy.
#include <cmath>
#include <cstdint>
#include <limits>

#include "BlockField.h"
#include "AdirsArea.h"
#include "AdirsPanelArea.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EfisControlPanelArea.h"
#include "EfisSwitchOutputs.h"
#include "KTP0001_02_ArincBus.h"
#include "TextFunctions.h"

using namespace check_line_style;

namespace {
// Unit n's speed block at + 24 n: its aligning byte and its copy of the align fault.
constexpr std::size_t SpeedBlockByte(std::size_t member) { return AdirsArea::kOffset + member - AdirsArea::kSpeedBlockFrom; }
// The member's offset in AdiruRecord is rebased: minus the start of the speed block, plus the
// start of the area. A member moved within AdiruRecord therefore moves this offset with it. The
// readers add 24 * n, so the third unit is 48 bytes further on.
constexpr std::size_t kIrInAlign = SpeedBlockByte(offsetof(AdiruRecord, aligning));
// This byte packs several flags, so it is tested with the masks below and not through Flag().
constexpr std::size_t kIrStatusBits = SpeedBlockByte(offsetof(AdiruRecord, alignFaultCopy));
constexpr std::size_t kAdrPbOn = AdirsPanelArea::kOffset + offsetof(AdirsPanelArea, adrPushButton[0]);  // + n
// The IR mode selectors as the ADIRS panel publishes them (i32 + 4 n).
constexpr std::size_t kIrModeSelector = AdirsPanelArea::kOffset + offsetof(AdirsPanelArea, modeSelector[0]);
// f32
constexpr std::size_t kBaroRefCapt =
    EfisControlPanelArea::kOffset + offsetof(EfisControlPanelArea, side[0].baroSetting);
// f32
constexpr std::size_t kBaroRefFo = EfisControlPanelArea::kOffset + offsetof(EfisControlPanelArea, side[1].baroSetting);
// i32: 7 CAPT ON 3, 1 F/O ON 3
constexpr std::size_t kAirDataSwitching = EfisSwitchOutputs::kOffset + offsetof(EfisSwitchOutputs, selector[1]);
// The ADR and the IR evaluation both gate unit n on this same byte, so a unit without supply
// counts as unpowered, not as faulty, in either of them.
constexpr std::size_t kAdsPowered = AdirsArea::kAcSupplyCopy;  // + n
constexpr std::size_t kIrsInAlign = AdirsArea::kAnyAligning;
constexpr std::size_t kIrsAlignTimeLeft = AdirsArea::kLongestAlignTime;  // f64, s
// Equal to kCaptOn3 by number only: this one is compared with the IR mode selectors, the other
// with the air data switching selector.
constexpr std::int32_t kSelectorOff = 7;
constexpr std::int32_t kCaptOn3 = 7, kFoOn3 = 1;
// This mask and the next are bit values, not bit numbers. A byte of 18 has both set; 16 alone asks
// for flashing without reporting motion.
constexpr std::uint8_t kExcessMotion = 2;
constexpr std::uint8_t kAlignFlash = 16;
constexpr int kFirstIrLri = 4;  // LRIs 1..3 ADR 1..3, 4..6 IR 1..3
constexpr double kBaroDiscrepancy = 0.8;
// Counted in runs of the check, so the time it stands for depends on how often CheckAltDiscrepancy
// is called.
constexpr std::int32_t kAltDiscrepancyRuns = 200;

// The first of three units set: 0, 1, 2; 3 for none.
int FirstUnit(const bool (&units)[3]) {
    // The lowest index wins: units 2 and 3 faulty gives 1. The result for none, 3, is past the end
    // of the three-entry text tables, so callers must test it before indexing.
    for (int n = 0; n < 3; ++n)
        if (units[n]) return n;
    return 3;
}

// Line texts and visibility of the switching line by the first faulty unit.
void SwitchingLine(CEcamWarningRecord& record, int line, int first, const char* const (&texts)[3], bool captOn3,
                   bool foOn3, bool* visible) {
    // With no faulty unit texts[3] would be read past its end. Returning here leaves the line's
    // text and visibility as they were.
    if (first > 2) return;
    record.SetActionLine(line, texts[first]);
    // The line stays until the switching it asks for is done. A first fault in unit 1 hides it
    // once CAPT is on 3, in unit 2 once F/O is on 3. For unit 3 the sense is reversed: it shows
    // while either side is still on 3 and has to go back to NORM.
    visible[line] = first == 0 ? !captOn3 : first == 1 ? !foOn3 : captOn3 || foOn3;
}
}  // namespace

// Refreshes the fault and pushbutton members first and runs the NAV ADR check last, because that
// check takes its units from these members and not from the shared block.
void CEcamWarningEngine::EvaluateAdrFaults() {
    for (int n = 0; n < 3; ++n) {
        // A fault is a supplied unit whose LRI is not powered on the bus. A null bus1_ counts as
        // not powered, so every supplied ADR is then faulty.
        adrFault_[n] = Flag(kAdsPowered + static_cast<std::size_t>(n)) && !(bus1_ && bus1_->IsLriPowered(n + 1));
        adrPbOnCopy_[n] = Flag(kAdrPbOn + static_cast<std::size_t>(n));
    }
    // The phase inhibit clears the fault members themselves, after the loop has filled them.
    // CheckNavAdrFault then sees no faulty unit and needs no phase test of its own.
    if (IsFlightPhase({1, 4, 8, 10})) adrFault_[0] = adrFault_[1] = adrFault_[2] = false;
    // One selector value serves both tests, so CAPT ON 3 and F/O ON 3 cannot both be true. Any
    // value other than 7 or 1 makes both false.
    const std::int32_t switching = GetField<std::int32_t>(shm_, kAirDataSwitching);
    CheckNavAdrFault(switching == kCaptOn3, switching == kFoOn3);
}

void CEcamWarningEngine::CheckNavAdrFault(bool captOn3, bool foOn3) {
    static constexpr CheckSpec kSpec = {"To Do", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"GPWS ...OFF", kIndent, kCyan},
                                         {"Tbd", kIndent, kCyan},
                                         {"ADR 1 ... OFF", kIndent, kCyan},
                                         {"ADR 2 ... OFF", kIndent, kCyan},
                                         {"ADR 3 ... OFF", kIndent, kCyan},
                                         {"BARRO REF ... CHECK", kIndent, kCyan},
                                         {"ATC ...SYS 2", kIndent, kCyan},
                                         {"ATC ...SYS 1", kIndent, kCyan}}};
    static constexpr const char* kSwitching[3] = {"AIRDATASW ... CAPT ON 3", "AIRDATASW ... F/O ON 3",
                                                  "AIRDATASW ... NORM"};
    BeginCheck(navAdrFaultRecord_, kSpec);
    const bool (&f)[3] = adrFault_;
    navAdrFaultRecord_.FormatTitle("NAV ADR", "FAULT", UnitListText(f[0], f[1], f[2]));
    bool* visible = input_.LineVisible;
    visible[0] = f[0];
    SwitchingLine(navAdrFaultRecord_, 1, FirstUnit(f), kSwitching, captOn3, foOn3, visible);
    for (int n = 0; n < 3; ++n) visible[2 + n] = f[n] && adrPbOnCopy_[n];
    visible[5] = f[0] || f[1];
    visible[6] = f[0] && f[2];
    visible[7] = f[1] && f[2];
    input_.Active = f[0] || f[1] || f[2];
    EndCheck(navAdrFaultRecord_);
}

void CEcamWarningEngine::EvaluateIrFaults() {
    int faults = 0;
    for (int n = 0; n < 3; ++n) {
        // The same test as for the ADRs, with the LRIs shifted: n = 0 to 2 asks the bus for LRI 4
        // to 6.
        irFault_[n] = Flag(kAdsPowered + static_cast<std::size_t>(n)) && !(bus1_ && bus1_->IsLriPowered(kFirstIrLri + n));
        faults += irFault_[n] ? 1 : 0;
        irNotSelectedOff_[n] =
            GetField<std::int32_t>(shm_, kIrModeSelector + 4 * static_cast<std::size_t>(n)) != kSelectorOff;
    }
    // Taken from the count before the phase inhibit clears the faults, since it decides which
    // phases inhibit. It keeps its value even when the faults are then cleared.
    multipleIrFault_ = faults > 1;
    // A single fault is also inhibited in phases 5 and 7, a multiple one is not. In phase 5 one
    // faulty IR is dropped, while two faulty IRs remain and raise the alert.
    if (multipleIrFault_ ? IsFlightPhase({1, 4, 8, 10}) : IsFlightPhase({1, 4, 5, 7, 8, 10}))
        irFault_[0] = irFault_[1] = irFault_[2] = false;
    CheckNavIrFault(data_->AttHdgCaptOn3, data_->AttHdgFoOn3);
}

void CEcamWarningEngine::CheckNavIrFault(bool captOn3, bool foOn3) {
    static constexpr CheckSpec kSpec = {"To Do", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"To Do", kIndent, kCyan},
                                         {"    IF IR AVAIL IN ATT", kIndent, kWhite},
                                         {"To do", kIndent, kCyan},
                                         {"    IF IR TOTAL FAIL", kIndent, kWhite},
                                         {"ToDo", kIndent, kCyan},
                                         {"SPD BRK ...DO NOT USE", kIndent, kCyan},
                                         {"    IF CG AFT 32 %", kIndent, kWhite},
                                         {"T TANK MODE...FWD", kIndent, kCyan}}};
    static constexpr const char* kSwitching[3] = {"ATT HDG SW...CAPT ON 3", "ATT HDG SW...F/O ON 3",
                                                  "ATT HDG SW...NORM"};
    static constexpr const char* kModeSel[3] = {"IR 1 MODE SEL...ATT", "IR 2 MODE SEL...ATT", "IR 3 MODE SEL...ATT"};
    static constexpr const char* kOff[3] = {"IR 1...OFF", "IR 2...OFF", "IR 3...OFF"};
    BeginCheck(navIrFaultRecord_, kSpec);
    const bool (&f)[3] = irFault_;
    navIrFaultRecord_.FormatTitle("NAV IR", "FAULT", UnitListText(f[0], f[1], f[2]));
    bool* visible = input_.LineVisible;
    // The title lists all faulty units, but the switching, mode selector and OFF lines deal with
    // the first one. IR 2 and 3 faulty gives first = 1 and lines for IR 2.
    const int first = FirstUnit(f);
    SwitchingLine(navIrFaultRecord_, 0, first, kSwitching, captOn3, foOn3, visible);
    visible[1] = visible[2] = visible[3] = true;
    // Without a fault first is 3, which must not index the three-entry tables.
    if (first <= 2) {
        navIrFaultRecord_.SetActionLine(2, kModeSel[first]);
        navIrFaultRecord_.SetActionLine(4, kOff[first]);
        // The OFF line goes away once the mode selector of that same unit reads OFF.
        visible[4] = irNotSelectedOff_[first];
    }
    // The speed brake and trim tank lines apply to two or more faulty IRs; a single fault leaves
    // them hidden.
    visible[5] = visible[6] = visible[7] = multipleIrFault_;
    input_.Active = first <= 2;
    EndCheck(navIrFaultRecord_);
}

void CEcamWarningEngine::CheckNavIrNotAligned() {
    static constexpr CheckSpec kSpec = {"NAV IR NOT ALIGNED", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"EXCESS MOTION", kIndent, kAmber}, {"IR  IN ALIGN", kIndent, kAmber}}};
    BeginCheck(navIrNotAlignedRecord_, kSpec);
    bool motion = false, aligning[3];
    for (std::size_t n = 0; n < 3; ++n) {
        // Motion at one unit is enough for the alert. The result does not say which unit it was;
        // the second line lists the units that are aligning.
        motion = motion || (shm_[kIrStatusBits + 24 * n] & kExcessMotion) != 0;
        aligning[n] = Flag(kIrInAlign + 24 * n);
    }
    char text[24];
    FormatText(text, sizeof text, "IR %s IN ALIGN", UnitListText(aligning[0], aligning[1], aligning[2]));
    navIrNotAlignedRecord_.SetActionLine(1, text);
    // Alignment by itself raises nothing here: both lines and the alert depend on motion.
    input_.Active = motion;
    input_.LineVisible[0] = input_.LineVisible[1] = motion;
    EndCheck(navIrNotAlignedRecord_);
}

// The memo names the whole minutes of alignment left; amber without them
// once both engines run.
void CEcamWarningEngine::CheckIrsInAlign() {
    static constexpr CheckSpec kSpec = {"IRS IN ALIGN", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(irsInAlignRecord_, kSpec);
    const double t = GetField<double>(shm_, kIrsAlignTimeLeft);
    // The comparisons are strict, so a started minute is rounded up: 61 s gives 2 MN, 420 s still
    // gives 7 MN and 420.5 s gives >7 MN. Anything at or below 60 s, zero included, reads 1 MN.
    const char* title = t > 420.0   ? "IRS IN ALIGN >7 MN"
                        : t > 360.0 ? "IRS IN ALIGN 7 MN"
                        : t > 300.0 ? "IRS IN ALIGN 6 MN"
                        : t > 240.0 ? "IRS IN ALIGN 5 MN"
                        : t > 180.0 ? "IRS IN ALIGN 4 MN"
                        : t > 120.0 ? "IRS IN ALIGN 3 MN"
                        : t > 60.0  ? "IRS IN ALIGN 2 MN"
                                    : "IRS IN ALIGN 1 MN";
    // With both engines running the amber colour is fixed and the flash bits are not looked at;
    // otherwise one unit with its flash bit set makes the title flash.
    if (data_->BothEnginesAbove40) {
        title = "IRS IN ALIGN ";
        irsInAlignRecord_.SetTitleColour(kAmber);
    } else {
        bool flash = false;
        for (std::size_t n = 0; n < 3; ++n) flash = flash || (shm_[kIrStatusBits + 24 * n] & kAlignFlash) != 0;
        SetFlashingTitleColour(flash, kGreen, irsInAlignRecord_);
    }
    // This memo enters the active list here and not through EndCheck, because its title changes
    // from run to run. The flag for any unit aligning is handed over with the title, and the
    // record is added when SetTitleVariant returns true.
    if (irsInAlignRecord_.SetTitleVariant(title, Flag(kIrsInAlign), input_.RclHeld)) AddToActiveList(&irsInAlignRecord_);
}

// More than 200 runs in a row with the two baro references apart.
void CEcamWarningEngine::CheckAltDiscrepancy() {
    static constexpr CheckSpec kSpec = {"ALT DISCREPANCY", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"BARO REF ...X CHECK", kIndent, kCyan}}};
    BeginCheck(altDiscrepancyRecord_, kSpec);
    const float capt = GetField<float>(shm_, kBaroRefCapt), fo = GetField<float>(shm_, kBaroRefFo);
    // Settings of 30.0 and 29.0 count as apart, 30.0 and 29.5 do not. A NaN setting makes the
    // comparison false and so resets the count.
    if (std::fabs(static_cast<double>(capt) - static_cast<double>(fo)) > kBaroDiscrepancy) {
        // Stopping at the largest value keeps a long discrepancy from overflowing the signed
        // counter, which is undefined behaviour and could drop the alert.
        if (altDiscrepancyCount_ < std::numeric_limits<std::int32_t>::max()) ++altDiscrepancyCount_;
    } else {
        // One run in agreement is enough to start the count again from zero, which also ends the
        // alert at once.
        altDiscrepancyCount_ = 0;
    }
    // The 200th run in a row is still silent; the 201st raises the alert.
    input_.Active = altDiscrepancyCount_ > kAltDiscrepancyRuns;
    input_.LineVisible[0] = input_.Active;
    EndCheck(altDiscrepancyRecord_);
}

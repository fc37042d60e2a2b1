// Cabin signs, cargo smoke, display computers, true north reference and GPWS.
#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"

namespace in = ecam_inputs;

using namespace check_line_style;

namespace {
constexpr std::int32_t kCargoCoolingOff = 7;  // the selector's OFF position
// Compared with a single raw byte of the shared block, unlike the cargo cooling selector, which is
// read as a 32-bit value.
constexpr std::uint8_t kDmc3 = 3;             // an EFIS DMC selector on DMC 3
}  // namespace

void CEcamWarningEngine::CheckNoSmoking() {
    static constexpr CheckSpec kSpec = {"NO SMOKING", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(noSmokingRecord_, kSpec);
    // ON and OFF arrive as two separate flags. The memo needs ON without OFF, so neither set or
    // both set shows nothing. The seat belts memo uses the same rule.
    input_.Active = Flag(in::kNoSmokingSignOn) && !Flag(in::kNoSmokingSignOff);
    EndCheck(noSmokingRecord_);
}

void CEcamWarningEngine::CheckSeatBelts() {
    static constexpr CheckSpec kSpec = {"SEAT BELTS", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(seatBeltsRecord_, kSpec);
    input_.Active = Flag(in::kSeatBeltsSignOn) && !Flag(in::kSeatBeltsSignOff);
    EndCheck(seatBeltsRecord_);
}

void CEcamWarningEngine::CheckStrobeLtOff() {
    static constexpr CheckSpec kSpec = {"STROBE LT OFF", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(strobeRecord_, kSpec);
    input_.Active = Flag(in::kStrobeSwitchOff);
    EndCheck(strobeRecord_);
}

// The cargo smoke inputs, none during the lamp test; smoke in both holds
// shows neither warning.
void CEcamWarningEngine::RunCargoSmokeChecks() {
    // Read once, so that both holds are judged with the same lamp test state in this run.
    const bool lampTest = Flag(in::kLampTest);
    // The raw detector states are kept apart from fwdCargoSmoke_ and aftCargoSmoke_: during a lamp
    // test the copies stay true while the smoke inputs used by the checks are false.
    fwdSmokeDetectedCopy_ = Flag(in::kFwdCargoSmokeDetected);
    aftSmokeDetectedCopy_ = Flag(in::kAftCargoSmokeDetected);
    fwdCargoSmoke_ = fwdSmokeDetectedCopy_ && !lampTest;
    aftCargoSmoke_ = aftSmokeDetectedCopy_ && !lampTest;
    // Must be worked out before either check runs, since each of them needs to know about the
    // other hold. With smoke in both holds it is true and both checks stay inactive; with smoke
    // forward only, the forward warning alone comes up.
    bothCargoSmoke_ = fwdCargoSmoke_ && aftCargoSmoke_;
    fwdAgentDischargedCopy_ = Flag(in::kFwdCargoAgentDischarged);
    aftAgentDischargedCopy_ = Flag(in::kAftCargoAgentDischarged);
    fwdIsolValvesOffCopy_ = Flag(in::kFwdCargoIsolValvesOff);
    aftIsolValvesOffCopy_ = Flag(in::kAftCargoIsolValvesOff);
    fwdCargoCoolingOff_ = GetField<std::int32_t>(shm_, in::kFwdCargoCoolingSel) == kCargoCoolingOff;
    // The two checks read members only and not the shared block, so all the copies above have to
    // be refreshed first or the lines would show the state of an earlier run.
    CheckSmokeFwdCrgSmoke();
    CheckSmokeAftCrgSmoke();
}

void CEcamWarningEngine::CheckSmokeFwdCrgSmoke() {
    static constexpr CheckSpec kSpec = {"SMOKE FWD CRG SMOKE", EcamLineRecord::kUnderline, EcamLineRecord::kRed,
                                        ecam::kWarning, ecam::kPageNone,
                                        {{"FWD ISOL VALVLE ...OFF", kIndent, kCyan},
                                         {"FWD AGENT ...DSCH", kIndent, kCyan},
                                         {"FWD CRG COOLING ... OFF", kIndent, kCyan}}};
    BeginCheck(fwdSmokeRecord_, kSpec);
    input_.Active = fwdCargoSmoke_ && !bothCargoSmoke_;
    input_.LineVisible[0] = !fwdIsolValvesOffCopy_;
    input_.LineVisible[1] = !fwdAgentDischargedCopy_;
    input_.LineVisible[2] = !fwdCargoCoolingOff_;
    EndCheck(fwdSmokeRecord_);
}

// Mirrors the forward check, but has no cooling line, so fwdCargoCoolingOff_ plays no part here.
void CEcamWarningEngine::CheckSmokeAftCrgSmoke() {
    static constexpr CheckSpec kSpec = {"SMOKE AFT CRG SMOKE", EcamLineRecord::kUnderline, EcamLineRecord::kRed,
                                        ecam::kWarning, ecam::kPageNone,
                                        {{"AFT ISOL VALVLE ...OFF", kIndent, kCyan},
                                         {"AFT AGENT ...DSCH", kIndent, kCyan}}};
    BeginCheck(aftSmokeRecord_, kSpec);
    input_.Active = aftCargoSmoke_ && !bothCargoSmoke_;
    input_.LineVisible[0] = !aftIsolValvesOffCopy_;
    input_.LineVisible[1] = !aftAgentDischargedCopy_;
    EndCheck(aftSmokeRecord_);
}

// "DMC 1+3 FAULT" and the EFIS selectors to turn to DMC 3.
void CEcamWarningEngine::CheckDmcFault() {
    // The kAmberSilent class puts this alert in the sort pass that adds nothing to the caution
    // count and is held back while the red ASAP memo is shown.
    static constexpr CheckSpec kSpec = {"TBD", EcamLineRecord::kUnderline, EcamLineRecord::kAmber, ecam::kAmberSilent,
                                        ecam::kPageNone,
                                        {{"CAPT EFIS DMC ...3", kIndent, kCyan}, {"F/O EFIS DMC ...3", kIndent, kCyan}}};
    BeginCheck(dmcRecord_, kSpec);
    for (int i = 0; i < 3; ++i) dmcFaultCopy_[i] = Flag(in::kDmcFault[i]);
    // One faulty DMC is enough. A fault of DMC 3 alone raises the alert with its title and no
    // action line, since the two lines belong to DMC 1 and 2.
    input_.Active = dmcFaultCopy_[0] || dmcFaultCopy_[1] || dmcFaultCopy_[2];
    // The title is built from the faulty units, so it is formatted only when there is at least one
    // to name.
    if (input_.Active)
        dmcRecord_.FormatTitle("DMC", "FAULT", UnitListText(dmcFaultCopy_[0], dmcFaultCopy_[1], dmcFaultCopy_[2]));
    // With DMC 1 faulty the captain's line shows until the captain's selector reads 3, and with
    // DMC 2 faulty the same holds for the F/O side. The alert itself stays while the fault lasts,
    // even when both lines are gone.
    input_.LineVisible[0] = dmcFaultCopy_[0] && shm_[in::kCaptEfisDmcSel] != kDmc3;
    input_.LineVisible[1] = dmcFaultCopy_[1] && shm_[in::kFoEfisDmcSel] != kDmc3;
    EndCheck(dmcRecord_);
}

void CEcamWarningEngine::CheckTrueNorthRef() {
    static constexpr CheckSpec kSpec = {"TRUE NORTH REF", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(trueNorthRecord_, kSpec);
    // The lamp test hides this memo even when true north is selected.
    input_.Active = Flag(in::kTrueNorthRefSelected) && !Flag(in::kLampTest);
    EndCheck(trueNorthRecord_);
}

void CEcamWarningEngine::CheckGpwsFault() {
    static constexpr CheckSpec kSpec = {"GPWS FAULT", EcamLineRecord::kUnderline, EcamLineRecord::kAmber,
                                        ecam::kAmber, ecam::kPageNone, {}};
    BeginCheck(gpwsFaultRecord_, kSpec);
    input_.Active = Flag(in::kGpwsFault);
    EndCheck(gpwsFaultRecord_);
}

void CEcamWarningEngine::CheckGpwsTerrDetFault() {
    static constexpr CheckSpec kSpec = {"GPWS TERR DET FAULT", EcamLineRecord::kUnderline, EcamLineRecord::kAmber,
                                        ecam::kAmber, ecam::kPageNone, {}};
    BeginCheck(gpwsTerrDetRecord_, kSpec);
    // The fault needs both flags false. With TERR STBY set the memo of the next check shows in its
    // place, so the fault and the memo are not active together for the same inputs.
    input_.Active = !Flag(in::kGpwsTerrPb) && !Flag(in::kTerrStby);
    EndCheck(gpwsTerrDetRecord_);
}

void CEcamWarningEngine::CheckTerrStby() {
    // As a kMemo record it is placed only when no alert or configuration message takes the lines,
    // so an active TERR STBY need not be visible.
    static constexpr CheckSpec kSpec = {"TERR STBY", 0, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(terrStbyRecord_, kSpec);
    input_.Active = Flag(in::kTerrStby);
    EndCheck(terrStbyRecord_);
}

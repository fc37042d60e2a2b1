// Engine checks: EIU fault, engine failure and shut-down, EPR mode fault,
// EGT, N1, N2 and N3 overlimit, fuel filter clog, the engine anti-ice memo,
// and the thrust-lever idle timers that the overlimit warnings read.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "AutoThrustFields.h"
#include "EcamLineRecord.h"
#include "GenericBlockMap.h"
#include "LandingGearPanelArea.h"
#include "OptionFields.h"
#include "OverheadPanelAreas.h"
#include "PedestalPanelAreas.h"
#include "TcasArea.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

using namespace check_line_style;

namespace {
// Status offsets are kept for engine 1 alone; EngineStatus adds this distance to reach the same
// byte for engine 2.
constexpr std::size_t kEngineStride = 176;  // engine 2's status bytes follow engine 1's
// This is byte 0 of the fwc block, so it serves both as the EGT flag and as the base from which
// FwcByte counts.
constexpr std::size_t kEgtOverlimit = FadecOutputArea::kOffset + offsetof(FadecOutputArea, fwc);
constexpr std::size_t FwcByte(int byte) { return kEgtOverlimit + static_cast<std::size_t>(byte); }
constexpr std::size_t kMasterOffAdvised = FwcByte(fwc_discrete::kIdleOverLimit);
constexpr std::size_t kEprModeFault = FwcByte(fwc_discrete::kN1ModeSelected);
constexpr std::size_t kN1ModeAdvised = FwcByte(fwc_discrete::kN1Rated);
constexpr std::size_t kEngFail = FwcByte(fwc_discrete::kStartFault);
constexpr std::size_t kFuelFilterClog = FwcByte(fwc_discrete::kFlameOut);
constexpr std::size_t kN1Overlimit = FwcByte(fwc_discrete::kN1Confirmed);
constexpr std::size_t kN2Overlimit = FwcByte(fwc_discrete::kN2Confirmed);
constexpr std::size_t kN3Overlimit = FwcByte(fwc_discrete::kN3Confirmed);
constexpr std::size_t kShutDown = FwcByte(fwc_discrete::kFailedInFlight);

// These flags mean healthy when set, the reverse of the fault bytes above, so CheckEngEiuFault
// negates them.
constexpr std::size_t kEiuOk[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, eiuPowered)),
                                   engines_out::OutputField(1, offsetof(EngineOutputArea, eiuPowered))};
constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);  // i32
constexpr std::size_t kEngModeSelIgn = EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, ignStart);
constexpr std::size_t kGearLeverUp = LndGearOutputs::kOffset + offsetof(LndGearOutputs, leverUp);
constexpr std::size_t kWingAntiIcePbOn = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[8]);
// The ENG 1 and ENG 2 ANTI ICE buttons' lower lamps.
constexpr std::size_t kEngAntiIceOn[2] = {AirPanelInputs::kOffset + offsetof(AirPanelInputs, lamps[9][1]),
                                          AirPanelInputs::kOffset + offsetof(AirPanelInputs, lamps[10][1])};
constexpr std::size_t kLampTest = GenericBlock::kLampTestFlag;
constexpr std::size_t kTcasModeTa = TcasArea::kOffset + offsetof(TcasArea, taOnly);
constexpr std::size_t kThrustLeverDetent[2] = {autothrust_fields::LimitDetent(0),  // i32, 2 at idle
                                               autothrust_fields::LimitDetent(1)};
// The idle test is for exactly this detent value, not for a range of lever positions.
constexpr std::int32_t kIdleDetent = 2;
constexpr double kMasterOffAfterIdle = 3.0;  // s at idle before ENG MASTER...OFF

// The engine types without an EPR mode: GE CF6, generic, GE CFM56.
bool HasNoEprMode(std::int32_t type) { return type == 1 || type == 3 || type == 5; }
}  // namespace

// Offset must be one of the engine 1 fwc offsets. With e = 1 the byte 176 further on is read;
// offsets from the two-entry tables already include their engine and must not be passed here.
bool CEcamWarningEngine::EngineStatus(int e, std::size_t offset) const {
    return Flag(offset + kEngineStride * static_cast<std::size_t>(e));
}

// Reads the lever position directly from shared memory. The timers use this live value, while the
// warnings' action lines use the thrLeverIdle_ copy taken in UpdateEngineFireState.
bool CEcamWarningEngine::ThrLeverAtIdle(int e) const {
    return GetField<std::int32_t>(shm_, kThrustLeverDetent[e]) == kIdleDetent;
}

// The always group does not run in every frame, and runs more than once in
// some: every frame's model time and lever position are noted here once.
void CEcamWarningEngine::NoteThrottleFrame() {
    // Time is gathered here until UpdateThrottleStates collects it: three frames of 0.02 s leave
    // 0.06 s pending. Calling this twice in one frame would count that frame's time twice.
    throttleTimePending_ += dt_;
    for (int e = 0; e < 2; ++e)
        if (!ThrLeverAtIdle(e)) thrLeverLeftIdle_[e] = true;
}

// The idle timers take the model time since the last update; a lever that
// left idle in any frame since then restarts its timer.
void CEcamWarningEngine::UpdateThrottleStates() {
    // The order matters: the pending time is added first and then wiped if the lever was out of
    // idle. A timer at 2.5 s with 0.1 s pending goes to 2.6 s, or to 0 if the lever moved in
    // between, even if it is back at idle now.
    for (int e = 0; e < 2; ++e) {
        thrLeverIdleTime_[e] += throttleTimePending_;
        if (thrLeverLeftIdle_[e] || !ThrLeverAtIdle(e)) thrLeverIdleTime_[e] = 0.0;
        // Cleared once used, so one excursion from idle restarts the timer a single time and not
        // on later updates too.
        thrLeverLeftIdle_[e] = false;
    }
    // Cleared after both engines have taken it; inside the loop, engine 2 would receive nothing. A
    // second update in the same frame then adds 0 s and leaves a running timer unchanged.
    throttleTimePending_ = 0.0;
}

void CEcamWarningEngine::CheckEngEiuFault() {
    static constexpr CheckSpec kSpec = {"ENG_ EIU FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
                                        {{"THR LEVER 1...ADJUST", kIndent, kCyan},
                                         {"THR LEVER 2...ADJUST", kIndent, kCyan},
                                         {"HI IDLE", kIndent, kCyan},
                                         {"TO THRUST TOGA ONLY", kIndent, kCyan},
                                         {"PACK 1+2...OFF", kIndent, kCyan},
                                         {"IF ENG ANTI ICE ON", kIndent, kWhite},
                                         {"WING ANTI ICE...ON", kIndent, kCyan},
                                         {"BOTH PACKS AVAIL IN FLT", kIndent, kCyan}}};
    BeginCheck(engEiuFaultRecord_, kSpec);
    const bool failed[2] = {!Flag(kEiuOk[0]), !Flag(kEiuOk[1])};
    engEiuFaultRecord_.FormatTitleUnits("ENG_", "EIU FAULT", failed[0], failed[1]);
    input_.Active = failed[0] || failed[1];
    bool* visible = input_.LineVisible;
    const bool ground = data_->OnGround;
    const bool beforeTakeoff = ground && (data_->EcamFlightPhase == 1 || data_->EcamFlightPhase == 2);
    const bool wingAntiIce = Flag(kWingAntiIcePbOn);
    visible[0] = !ground && failed[0];
    visible[1] = !ground && failed[1];
    visible[2] = true;
    visible[3] = ground;
    visible[4] = visible[5] = beforeTakeoff;
    visible[6] = visible[7] = beforeTakeoff && !wingAntiIce;
    EndCheck(engEiuFaultRecord_, {3, 4, 5, 8});
}

// Combines the failure bytes with the lever, master, push-button and agent state that
// UpdateEngineFireState stores, so that update has to come first for the lines to match the
// current switches.
void CEcamWarningEngine::CheckEngFail() {
    static constexpr CheckSpec kSpec = {"ENG_ FAIL", kTitle, kAmber, ecam::kAmberHigh, ecam::kPageNone,
                                        {{"ENG START SEL...IGN", kIndent, kCyan},
                                         {"THR LEVER...IDLE", kIndent, kCyan},
                                         {"ENG MASTER...OFF", kIndent, kCyan},
                                         {"IF DAMAGE:", kPlain, kWhite},
                                         {"ENG FIRE P/B...PUSH", kIndent, kCyan},
                                         {"AGENT 1...DISCH", kIndent, kCyan},
                                         {"L + R INR TK SPLIT...ON", kIndent, kCyan},
                                         {"IF NO DAMAGE:", kPlain, kWhite},
                                         {"ENG 1 RELIT...CONSIDER", kIndent, kCyan},
                                         {"ENG 2 RELIT...CONSIDER", kIndent, kCyan}}};
    BeginCheck(engFailRecord_, kSpec);
    const bool failed[2] = {EngineStatus(0, kEngFail), EngineStatus(1, kEngFail)};
    engFailRecord_.FormatTitleUnits("ENG_", "FAIL", failed[0], failed[1]);
    input_.Active = failed[0] || failed[1];
    // Picks the lower-numbered failed engine. With none failed this falls through to engine 2,
    // which is why the switch-dependent lines below are also tied to input_.Active.
    const int i = failed[0] ? 0 : 1;
    // The action lines are handed the negated flags, whereas the title takes them as they are.
    // Keep this difference when adding a line that names engines.
    engFailRecord_.FormatActionLineUnits(1, "THR LEVER", "IDLE", !failed[0], !failed[1]);
    engFailRecord_.FormatActionLineUnits(2, "ENG MASTER", "OFF", !failed[0], !failed[1]);
    engFailRecord_.FormatActionLineUnits(4, "ENG FIRE P/B", "PUSH", !failed[0], !failed[1]);
    bool* visible = input_.LineVisible;
    visible[0] = !Flag(kEngModeSelIgn);
    if (data_->AirborneOver30s) {
        visible[1] = !thrLeverIdle_[i] && input_.Active;
        visible[2] = masterOn_[i] && input_.Active;
        visible[3] = true;
        visible[4] = !firePbPushed_[i] && input_.Active;
        visible[5] = !agentOneDischarged_;
        visible[6] = visible[7] = true;
        // The relight lines have fixed engine numbers in their text, so each follows its own
        // engine's flag instead of the chosen index.
        visible[8] = failed[0];
        visible[9] = failed[1];
    }
    EndCheck(engFailRecord_);
    // Comes after EndCheck because the request depends on the record being presented, not merely
    // on the failure byte. The fire procedure passes 1 here, this caution and the shut-down one
    // pass 2.
    LandAsapWhilePresented(engFailRecord_, 2);
}

// Title and activity come from the shut-down bytes, and the lines are reminders that vanish once
// the selector, gear lever or TCAS mode is set. FUEL IMBAL stays, since no switch position
// completes it.
void CEcamWarningEngine::CheckEngShutDown() {
    static constexpr CheckSpec kSpec = {"ENG_ SHUT DOWN", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
                                        {{"ENG START SEL... IGN", kIndent, kCyan},
                                         {"L/G...UP", kIndent, kCyan},
                                         {"FUEL IMBAL...MONITOR", kIndent, kCyan},
                                         {"TCAS MODE SEL...TA", kIndent, kCyan}},
                                        {ecam::kPageElac, ecam::kPageHyd}};
    BeginCheck(engShutDownRecord_, kSpec);
    const bool down[2] = {EngineStatus(0, kShutDown), EngineStatus(1, kShutDown)};
    engShutDownRecord_.FormatTitleUnits("ENG_", "SHUT DOWN", down[0], down[1]);
    input_.Active = down[0] || down[1];
    bool* visible = input_.LineVisible;
    visible[0] = !Flag(kEngModeSelIgn);
    // The gear reminder is tied to phase 3, so a lever left down in another phase does not bring
    // it up.
    visible[1] = !Flag(kGearLeverUp) && data_->EcamFlightPhase == 3;
    visible[2] = true;
    visible[3] = !Flag(kTcasModeTa);
    EndCheck(engShutDownRecord_);
    LandAsapWhilePresented(engShutDownRecord_, 2);
}

// Engine types without an EPR mode never register the caution.
void CEcamWarningEngine::CheckEngEprModeFault() {
    // The return has to stand before BeginCheck, or the record would be taken into the check cycle
    // for engines that cannot have this fault. Type 5, for example, leaves here on each call.
    if (HasNoEprMode(GetField<std::int32_t>(shm_, kEngineType))) return;
    static constexpr CheckSpec kSpec = {"ENG_ EPR MODE FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"ALL ENG N1 MODE...ON", kIndent, kCyan},
                                         {"N1 DEGRADED MODE", kIndent, kAmber},
                                         {"MAN THRUST...ADJUST", kIndent, kCyan},
                                         {"DO NOT EXCEED N1 LIMIT", kIndent, kCyan}}};
    BeginCheck(engEprModeFaultRecord_, kSpec);
    const bool fault[2] = {EngineStatus(0, kEprModeFault), EngineStatus(1, kEprModeFault)};
    engEprModeFaultRecord_.FormatTitleUnits("ENG_", "EPR MODE FAULT", fault[0], fault[1]);
    input_.Active = fault[0] || fault[1];
    // The fault and the advice must come from the same engine: a fault on engine 1 with the N1
    // mode byte set on engine 2 alone gives false, and the degraded-mode lines are shown.
    const bool n1Mode = (fault[0] && EngineStatus(0, kN1ModeAdvised)) || (fault[1] && EngineStatus(1, kN1ModeAdvised));
    bool* visible = input_.LineVisible;
    visible[0] = n1Mode;
    visible[1] = !n1Mode;
    visible[2] = n1Mode && !data_->OnGround;
    visible[3] = !n1Mode && !data_->OnGround;
    EndCheck(engEprModeFaultRecord_);
}

// Unlike the N1, N2 and N3 warnings, this caution does not wait for the idle timer: the master
// line appears as soon as it is advised for an engine whose master is still on.
void CEcamWarningEngine::CheckEngEgtOverlimit() {
    static constexpr CheckSpec kSpec = {"ENG_ EGT OVERLIMIT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"THR LEVER...BELOW LIMIT", kIndent, kCyan},
                                         {"ENG MASTER...OFF", kIndent, kCyan}}};
    BeginCheck(engEgtOverlimitRecord_, kSpec);
    const bool over[2] = {EngineStatus(0, kEgtOverlimit), EngineStatus(1, kEgtOverlimit)};
    const bool advised[2] = {EngineStatus(0, kMasterOffAdvised), EngineStatus(1, kMasterOffAdvised)};
    engEgtOverlimitRecord_.FormatTitleUnits("ENG_", "EGT OVERLIMIT", over[0], over[1]);
    engEgtOverlimitRecord_.FormatActionLineUnits(0, "THR LEVER", "BELOW LIMIT", !over[0], !over[1]);
    engEgtOverlimitRecord_.FormatActionLineUnits(1, "ENG MASTER", "OFF", !advised[0], !advised[1]);
    input_.Active = over[0] || over[1];
    // Paired per engine, so the lever line goes once the levers of the engines over limit are at
    // idle; the other engine's lever has no influence.
    input_.LineVisible[0] = (over[0] && !thrLeverIdle_[0]) || (over[1] && !thrLeverIdle_[1]);
    input_.LineVisible[1] = (advised[0] && masterOn_[0]) || (advised[1] && masterOn_[1]);
    EndCheck(engEgtOverlimitRecord_, {4, 8});
}

// ENG MASTER...OFF once an engine over its limit has had its lever at idle
// for more than 3 s.
void CEcamWarningEngine::CheckEngOverlimit(CEcamWarningRecord& record, std::size_t offset, const char* suffix) {
    // One constant table serves the N1, N2 and N3 records. Its title is a placeholder that the
    // suffix replaces in the caller's own record, so with engine 2 over its limit each of the
    // three still gets its own wording.
    static constexpr CheckSpec kSpec = {"ENG_ OVERLIMIT", kTitle, kRed, ecam::kWarning, ecam::kPageNone,
                                        {{"THR LEVER...BELOW LIMIT", kIndent, kCyan},
                                         {"ENG MASTER...OFF", kIndent, kCyan}}};
    BeginCheck(record, kSpec);
    const bool over[2] = {EngineStatus(0, offset), EngineStatus(1, offset)};
    const bool advised[2] = {EngineStatus(0, kMasterOffAdvised), EngineStatus(1, kMasterOffAdvised)};
    record.FormatTitleUnits("ENG_", suffix, over[0], over[1]);
    record.FormatActionLineUnits(0, "THR LEVER", "BELOW LIMIT", !over[0], !over[1]);
    record.FormatActionLineUnits(1, "ENG MASTER", "OFF", !advised[0], !advised[1]);
    input_.Active = over[0] || over[1];
    input_.LineVisible[0] = true;
    // The timer values come from UpdateThrottleStates, so that has to run beforehand. An
    // over-limit engine at idle for 3.2 s passes the test, one at exactly 3.0 s does not, and
    // moving its lever out of idle starts the wait again.
    input_.LineVisible[1] = (advised[0] || advised[1]) && ((over[0] && thrLeverIdleTime_[0] > kMasterOffAfterIdle) ||
                                                           (over[1] && thrLeverIdleTime_[1] > kMasterOffAfterIdle));
    EndCheck(record, {4, 8});
}

// The three wrappers differ in record, status byte and title suffix. Each needs a record of its
// own, since the three overlimits can be present at the same time.
void CEcamWarningEngine::CheckEngN1Overlimit() { CheckEngOverlimit(engN1OverlimitRecord_, kN1Overlimit, "N1 OVERLIMIT"); }
void CEcamWarningEngine::CheckEngN2Overlimit() { CheckEngOverlimit(engN2OverlimitRecord_, kN2Overlimit, "N2 OVERLIMIT"); }
void CEcamWarningEngine::CheckEngN3Overlimit() { CheckEngOverlimit(engN3OverlimitRecord_, kN3Overlimit, "N3 OVERLIMIT"); }

void CEcamWarningEngine::CheckEngFuelFilterClog() {
    // The line table is empty because this caution has no action to show; the title with its
    // engine numbers is the whole message.
    static constexpr CheckSpec kSpec = {"ENG_ FUEL FILTER CLOG", kTitle, kAmber, ecam::kAmberSilent,
                                        ecam::kPageEngine, {}};
    BeginCheck(engFuelFilterClogRecord_, kSpec);
    const bool clog[2] = {EngineStatus(0, kFuelFilterClog), EngineStatus(1, kFuelFilterClog)};
    engFuelFilterClogRecord_.FormatTitleUnits("ENG_", "FUEL FILTER CLOG", clog[0], clog[1]);
    input_.Active = clog[0] || clog[1];
    EndCheck(engFuelFilterClogRecord_, {3, 4, 5, 7, 8});
}

// A memo kept in LOG while either engine's anti-ice is on.
void CEcamWarningEngine::CheckEngAIce() {
    static constexpr CheckSpec kSpec = {"ENG A. ICE", kPlain, kGreen, ecam::kMemo, ecam::kPageNone, {}};
    BeginCheck(engAIceRecord_, kSpec);
    // The state is taken from the button lamps, which a lamp test could light as well, so the memo
    // is suppressed while the test flag is set.
    const bool on = (Flag(kEngAntiIceOn[0]) || Flag(kEngAntiIceOn[1])) && !Flag(kLampTest);
    // The memo bypasses Active and EndCheck: SetTitleVariant gets the condition directly, and its
    // result decides whether the record joins the active list.
    if (engAIceRecord_.SetTitleVariant(nullptr, on, input_.RclHeld)) AddToActiveList(&engAIceRecord_);
}

// Registered with its lines, never raised.
void CEcamWarningEngine::CheckEngThrLeverNotSet() {
    static constexpr CheckSpec kSpec = {"ENG THR LEVER NOT SET", kTitle, kRed, ecam::kAmberConst, ecam::kPageEngine,
                                        {{"THR LEVERS ... TOGA", kIndent, kCyan},
                                         {"THR LEVERS ... IDLE", kIndent, kCyan}}};
    BeginCheck(engThrLeverNotSetRecord_, kSpec);
    input_.Active = false;
    EndCheck(engThrLeverNotSetRecord_);
}

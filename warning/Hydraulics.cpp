// Hydraulic checks: system low pressure (single, double, all three),
// reservoir overheat, level and air pressure, engine and electric pumps, the
// monitoring unit, the green leak and the RAT.
#include <cmath>
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FireSystemArea.h"
#include "GenericBlockMap.h"
#include "HydDistributionRecord.h"
#include "HydPanelArea.h"
#include "HydSdRecord.h"
#include "HydWarningRecord.h"
#include "Z26_EnginesOut.h"

using check_line_style::kAmber;
using check_line_style::kCyan;
using check_line_style::kIndent;
using check_line_style::kPlain;
using check_line_style::kRed;
using check_line_style::kTitle;
using check_line_style::kWhite;

namespace {
// The order is a contract: these values index kSystemLow, kSystemPressure, hydLowLatch_,
// hydPressureLow_ and HydStatus alike, and the loop in EvaluateHydraulicPressures runs from kGreen
// to kYellow. A new order here has to be carried through all of those tables.
enum { kGreen, kBlue, kYellow };
constexpr std::size_t kEngRunning[2] = {engines_out::kEngine1Running, engines_out::kEngine2Running};
constexpr std::size_t kEngFadecFlag[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, channelStatus1)),
                                           engines_out::OutputField(1, offsetof(EngineOutputArea, channelStatus1))};
// The engine 2 entry is the engine 1 offset plus one, so it holds only while the two push-button
// bytes lie side by side.
constexpr std::size_t kEngFire[2] = {FireSystemArea::kEngine1FirePb, FireSystemArea::kEngine1FirePb + 1};
// Like its neighbours, this is an offset into the shared block built from the area's start plus
// the member's own offset, so a layout change in the area header moves the read along with it.
constexpr std::size_t kGreenLeak =
    HydSdArea::kOffset + offsetof(HydSdArea, column[HydSdArea::kGreen]) + offsetof(HydSdRecord, below17Litres);
constexpr std::size_t kGreenRsvrOvhtCopy =
    HydWarningArea::kOffset + offsetof(HydWarningArea, system[HydWarningArea::kGreen]) + offsetof(HydWarningRecord, overheat);
// The monitoring unit's green-and-blue low level calls for the RAT in both double low-pressure checks.
constexpr std::size_t kRatManOnCue = HydWarningArea::kOffset + offsetof(HydWarningArea, greenBlueLow);
constexpr std::size_t kHsmuRatFlag = HydWarningArea::kOffset + offsetof(HydWarningArea, ratDeployed);
// Despite its name this is the ratPressureOk byte: when set, it holds back HYD RAT FAULT.
constexpr std::size_t kHsmuRatInhibit = HydWarningArea::kOffset + offsetof(HydWarningArea, ratPressureOk);
constexpr std::size_t kSystemLow[3] = {
    hyd_fields::SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, lowPressure)),
    hyd_fields::SystemField(HydDistributionArea::kBlue, offsetof(HydDistributionRecord, lowPressure)),
    hyd_fields::SystemField(HydDistributionArea::kYellow, offsetof(HydDistributionRecord, lowPressure))};
constexpr std::size_t kSystemPressure[3] = {  // f64, bar
    hyd_fields::SystemField(HydDistributionArea::kGreen, offsetof(HydDistributionRecord, indicatedPressure)),
    hyd_fields::SystemField(HydDistributionArea::kBlue, offsetof(HydDistributionRecord, indicatedPressure)),
    hyd_fields::SystemField(HydDistributionArea::kYellow, offsetof(HydDistributionRecord, indicatedPressure))};
constexpr std::size_t kHsmuMonitoringOk = hyd_fields::kHsmuPowered;
constexpr std::size_t kGElecPumpPbOn = HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, greenElec);
constexpr std::size_t kYElecPumpPbOn = HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, yellowElec);
constexpr std::size_t kBElecPumpPbOn = HydPanelSwitches::kOffset + offsetof(HydPanelSwitches, blueElec);
// The green engine pumps count as enabled while the master copy byte of their engine is set. Only
// the two green pump checks ask for this; the blue and yellow ones do not.
constexpr std::size_t kGreenEngPumpEnabled[2] = {engines_out::kMasterCopy1, engines_out::kMasterCopy2};
// The two limits form a hysteresis band about 20.7 bar (300 psi) wide. Low is declared under the
// first and withdrawn above the second, so a pressure hovering around 1450 psi does not make the
// double warnings come and go.
constexpr double kLowPressure = 99.97245156774798;    // bar, 1450 psi
constexpr double kNormalPressure = 120.65640706452344;  // bar, 1750 psi

constexpr std::uint8_t kBoxed = 6;  // underline and box
constexpr std::int32_t kGreenText = EcamLineRecord::kGreen;
constexpr std::int32_t kHyd = ecam::kPageHyd;
// A macro because a braced list is not an expression: it is pasted as it stands into the CheckSpec
// initialisers as their last element.
#define HYD_AFFECTED {ecam::kPageWheel, ecam::kPageFltCtl}
}  // namespace

// Works out two verdicts per system. hydLowLatch_ copies the distribution's lowPressure byte and
// decides the triple warning and the single cautions; hydPressureLow_ comes from the indicated
// pressure and decides the pairs. The verdicts, the ground masking and the counts must all be
// complete before the check calls at the end, which read them.
void CEcamWarningEngine::EvaluateHydraulicPressures() {
    for (int s = kGreen; s <= kYellow; ++s) {
        hydLowLatch_[s] = Flag(kSystemLow[s]);
        // A NaN pressure changes neither latch.
        const double p = GetField<double>(shm_, kSystemPressure[s]);
        // Between the limits neither branch runs and the last verdict stands. A fall from 200 to
        // 110 bar is still normal, 95 sets low, a return to 110 keeps it low, and 121 clears it.
        if (p < kLowPressure)
            hydPressureLow_[s] = true;
        else if (p > kNormalPressure)
            hydPressureLow_[s] = false;
    }
    // A standing engine on the ground makes low pressure an expected state, so it is masked there.
    // In flight both flags stay false and an engine failure does not hide the pressure loss that
    // follows from it.
    const bool eng1Stopped = data_->OnGround && !Flag(kEngRunning[0]);
    const bool eng2Stopped = data_->OnGround && !Flag(kEngRunning[1]);
    // Blue is tied to engine 1 and yellow to engine 2, matching their pump checks below. Both
    // verdicts are cleared together, since the pair warnings read one and the other checks read
    // the other.
    if (eng1Stopped) hydLowLatch_[kBlue] = hydPressureLow_[kBlue] = false;
    if (eng2Stopped) hydLowLatch_[kYellow] = hydPressureLow_[kYellow] = false;
    // Green has a pump on each engine, so one running engine is enough to keep its low pressure
    // meaningful. Only with both stopped is it masked.
    if (eng1Stopped && eng2Stopped) hydLowLatch_[kGreen] = hydPressureLow_[kGreen] = false;
    const bool g = hydLowLatch_[kGreen], b = hydLowLatch_[kBlue], y = hydLowLatch_[kYellow];
    // This is true with all three systems low as well, not just with exactly two. The single
    // cautions can therefore never stand beside the triple warning.
    hydTwoSystemsLow_ = (g && y) || (g && b) || (y && b);
    hydThreeSystemsLow_ = g && y && b;
    CheckHydGAndYAndBSysLoPr();
    RunCheck(EcamCheck::CheckHydBAndYSysLoPr);
    RunCheck(EcamCheck::CheckHydGAndBSysLoPr);
    RunCheck(EcamCheck::CheckHydGAndYSysLoPr);
    CheckHydGSysLoPr();
    CheckHydYSysLoPr();
    CheckBSysLoPr();
}

// The double low-pressure warnings: red, LAND ASAP, not at take-off.
void CEcamWarningEngine::CheckHydDoubleLoPr(CEcamWarningRecord& record, bool active) {
    // The triple warning replaces the pairs. The caller must already have called BeginCheck for
    // the same record and set its visible lines, because this helper only adds the active state
    // and finishes the check.
    input_.Active = active && !hydThreeSystemsLow_;
    // The list names the flight phases in which the warning is held back.
    EndCheck(record, {4, 5});
    LandAsapWhilePresented(record, 1);
}

// The pattern here is shared by the checks in this file: BeginCheck with record and spec, then
// input_, then EndCheck directly or through a helper. input_ is one member used by all checks, so
// what is set in it belongs to this check only until the next one begins.
void CEcamWarningEngine::CheckHydBAndYSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD B + Y SYS LO PR", kBoxed, kRed, ecam::kWarning, kHyd,
                                        {{"AFFECTED PUMPS...OFF", kIndent, kCyan},
                                         {"MANEUVER WITH CARE", kIndent, kCyan},
                                         {"IF TRIM LOCKED > 8 UP", kPlain, kWhite},
                                         {"MAX SPEED...180KT", kIndent, kCyan}},
                                        HYD_AFFECTED};
    BeginCheck(hydBYLoPrRecord_, kSpec);
    const HydSystemStatus* h = data_->SystemData.HydStatus;
    // The pump line stays while any pump of the two failed systems is still on and goes when the
    // last one is off. Blue and yellow are asked for one electric and one engine pump each.
    input_.LineVisible[0] = h[kBlue].ElecPumpOn() || h[kBlue].Pump1On() || h[kYellow].ElecPumpOn() || h[kYellow].Pump1On();
    input_.LineVisible[1] = input_.LineVisible[2] = input_.LineVisible[3] = true;
    CheckHydDoubleLoPr(hydBYLoPrRecord_, hydPressureLow_[kBlue] && hydPressureLow_[kYellow]);
}

void CEcamWarningEngine::CheckHydGAndBSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G + B SYS LO PR", kBoxed, kRed, ecam::kWarning, kHyd,
                                        {{"RAT...MAN ON", kIndent, kCyan},
                                         {"CONSIDER RAT MAN USE", kPlain, kWhite},
                                         {"MIN RAT SPEED...140KT", kIndent, kCyan},
                                         {"AFFECTED PUMPS...OFF", kIndent, kCyan},
                                         {"SPD BRK    DO NOT USE", kIndent, kCyan},
                                         {"MANEUVER WITH CARE", kPlain, kWhite}},
                                        HYD_AFFECTED};
    BeginCheck(hydGBLoPrRecord_, kSpec);
    const HydSystemStatus* h = data_->SystemData.HydStatus;
    bool* visible = input_.LineVisible;
    // LineVisible is matched to the spec's lines by position, so inserting or moving a text above
    // means renumbering these indexes too.
    visible[0] = Flag(kRatManOnCue);
    // Considering the RAT is offered only while the green reservoir is not reported overheated.
    // With the cue set and no overheat, both RAT lines show together.
    visible[1] = !Flag(kGreenRsvrOvhtCopy);
    visible[2] = true;
    // Green has a second engine pump, so five switches are tested here against four in the blue
    // and yellow pair.
    visible[3] = h[kBlue].ElecPumpOn() || h[kBlue].Pump1On() || h[kGreen].ElecPumpOn() || h[kGreen].Pump1On() ||
                 h[kGreen].Pump2On();
    visible[4] = visible[5] = true;
    CheckHydDoubleLoPr(hydGBLoPrRecord_, hydPressureLow_[kBlue] && hydPressureLow_[kGreen]);
}

void CEcamWarningEngine::CheckHydGAndYSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G + Y SYS LO PR", kBoxed, kRed, ecam::kWarning, kHyd,
                                        {{"RAT...MAN ON", kIndent, kCyan},
                                         {"CONSIDER RAT MAN USE", kPlain, kWhite},
                                         {"MIN RAT SPEED...140KT", kIndent, kCyan},
                                         {"AFFECTED PUMPS...OFF", kIndent, kCyan},
                                         {"USE RUD FOR TURN COORD", kIndent, kCyan},
                                         {"SPD BRK    DO NOT USE", kIndent, kCyan},
                                         {"MANEUVER WITH CARE", kPlain, kWhite}},
                                        HYD_AFFECTED};
    BeginCheck(hydGYLoPrRecord_, kSpec);
    const HydSystemStatus* h = data_->SystemData.HydStatus;
    bool* visible = input_.LineVisible;
    visible[0] = Flag(kRatManOnCue);
    visible[1] = !Flag(kGreenRsvrOvhtCopy);
    visible[2] = true;
    // Same rule as for green and blue, with the yellow pumps in place of the blue ones: one pump
    // left on of the five keeps the line.
    visible[3] = h[kYellow].ElecPumpOn() || h[kYellow].Pump1On() || h[kGreen].ElecPumpOn() || h[kGreen].Pump1On() ||
                 h[kGreen].Pump2On();
    // This procedure has one more line than the green and blue one, the rudder advice at index 4,
    // so the steady lines run from 4 to 6.
    visible[4] = visible[5] = visible[6] = true;
    CheckHydDoubleLoPr(hydGYLoPrRecord_, hydPressureLow_[kYellow] && hydPressureLow_[kGreen]);
}

// Reads the lowPressure bytes through hydThreeSystemsLow_ and not the pressure hysteresis. The
// same flag switches the pair warnings off, so the handover from a pair to the triple warning
// happens within one evaluation.
void CEcamWarningEngine::CheckHydGAndYAndBSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G+Y+B SYS LO PR", kBoxed, kRed, ecam::kWarning, kHyd, {}, HYD_AFFECTED};
    BeginCheck(hydGYBLoPrRecord_, kSpec);
    input_.Active = hydThreeSystemsLow_;
    // The held-back phases differ from those of the pairs: 4 and 5 are absent, so the loss of all
    // three systems is shown there.
    EndCheck(hydGYBLoPrRecord_, {1, 2, 3, 10});
    LandAsapWhilePresented(hydGYBLoPrRecord_, 1);
}

void CEcamWarningEngine::CheckHydGSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G SYS LO PR", kBoxed, kAmber, ecam::kAmber, kHyd, {}, HYD_AFFECTED};
    BeginCheck(hydGLoPrRecord_, kSpec);
    // The single caution gives way as soon as a second system is low. With green and yellow low it
    // goes inactive, although its own latch still stands.
    input_.Active = hydLowLatch_[kGreen] && !hydTwoSystemsLow_ && !hydThreeSystemsLow_;
    EndCheck(hydGLoPrRecord_);
}

void CEcamWarningEngine::CheckHydYSysLoPr() {
    static constexpr CheckSpec kSpec = {"HYD Y SYS LO PR", kBoxed, kAmber, ecam::kAmber, kHyd, {}, HYD_AFFECTED};
    BeginCheck(hydYLoPrRecord_, kSpec);
    input_.Active = hydLowLatch_[kYellow] && !hydTwoSystemsLow_ && !hydThreeSystemsLow_;
    EndCheck(hydYLoPrRecord_);
}

// The braking lines show from the cycle after the caution is presented.
void CEcamWarningEngine::CheckBSysLoPr() {
    static constexpr CheckSpec kSpec = {"B SYS LO PR", 4, kAmber, ecam::kAmber, kHyd,
                                        {{"A/SKID NWS...OFF", kIndent, kCyan},
                                         {"MAX BRK PR...1000", kIndent, kCyan},
                                         {"BRK B ACCU PR ONLY", kIndent, kGreenText}},
                                        {ecam::kPageFltCtl}};
    BeginCheck(hydBLoPrRecord_, kSpec);
    input_.Active = hydLowLatch_[kBlue] && !hydTwoSystemsLow_ && !hydThreeSystemsLow_;
    // The byte tested here is the same one that gates the amber LAND ASAP in CheckHydReservoir.
    // IsPresented is read ahead of EndCheck, so it gives the outcome of the previous run.
    const bool braking = data_->HydBlock59168 && hydBLoPrRecord_.IsPresented();
    for (int i = 0; i < 3; ++i) input_.LineVisible[i] = braking;
    EndCheck(hydBLoPrRecord_, {4, 5, 7, 8});
}

// A reservoir caution; amber LAND ASAP while presented when asked and the
// hydraulic LAND ASAP byte is set.
void CEcamWarningEngine::CheckHydReservoir(CEcamWarningRecord& record, bool active, bool landAsap,
                                           std::initializer_list<int> inhibitPhases) {
    // The caller supplies BeginCheck and the visible lines, as with CheckHydDoubleLoPr. The yellow
    // and blue engine pump checks finish through this helper too, since they need the same
    // conditional LAND ASAP.
    input_.Active = active;
    EndCheck(record, inhibitPhases);
    if (landAsap && data_->HydBlock59168) LandAsapWhilePresented(record, 2);
}

void CEcamWarningEngine::CheckHydYRsvrOvht() {
    static constexpr CheckSpec kSpec = {"HYD Y RSVR OVHT", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"YELLOW PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydYRsvrOvhtRecord_, kSpec);
    const HydSystemStatus& y = data_->SystemData.HydStatus[kYellow];
    // The action line disappears once both yellow pumps are off, while the caution itself stays
    // for as long as the overheat is reported.
    input_.LineVisible[0] = y.ElecPumpOn() || y.Pump1On();
    CheckHydReservoir(hydYRsvrOvhtRecord_, y.RsvrOvht(), true, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydBRsvrOvht() {
    static constexpr CheckSpec kSpec = {"HYD B RSVR OVHT", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"BLUE PUMPS...OFF", kIndent, kCyan}, {"BLUE ELEC PUMP...OFF", kIndent, kCyan}}};
    BeginCheck(hydBRsvrOvhtRecord_, kSpec);
    const HydSystemStatus& b = data_->SystemData.HydStatus[kBlue];
    input_.LineVisible[0] = b.ElecPumpOn() || b.Pump1On();
    CheckHydReservoir(hydBRsvrOvhtRecord_, b.RsvrOvht(), true, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydGRsvrOvht() {
    static constexpr CheckSpec kSpec = {"HYD G RSVR OVHT", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"GREEN ENG 1 PUMP...OFF", kIndent, kCyan}, {"GREEN PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydGRsvrOvhtRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    input_.LineVisible[1] = g.ElecPumpOn() || g.Pump1On() || g.Pump2On();
    // The three green reservoir checks pass false, so losing green fluid, cooling or air pressure
    // alone does not ask for LAND ASAP; the blue and yellow ones pass true.
    CheckHydReservoir(hydGRsvrOvhtRecord_, g.RsvrOvht(), false, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydBRsvrLoLvl() {
    static constexpr CheckSpec kSpec = {"HYD B RSVR LO LVL", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"BLUE PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydBRsvrLoLvlRecord_, kSpec);
    const HydSystemStatus& b = data_->SystemData.HydStatus[kBlue];
    input_.LineVisible[0] = b.ElecPumpOn() || b.Pump1On();
    // Low level is not held back in phase 3, whereas the overheat cautions are.
    CheckHydReservoir(hydBRsvrLoLvlRecord_, b.RsvrLoLvl(), true, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydGRsvrLoLvl() {
    static constexpr CheckSpec kSpec = {"HYD G RSVR LO LVL", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"GREEN PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydGRsvrLoLvlRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    input_.LineVisible[0] = g.ElecPumpOn() || g.Pump1On() || g.Pump2On();
    CheckHydReservoir(hydGRsvrLoLvlRecord_, g.RsvrLoLvl(), false, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydYRsvrLoLvl() {
    static constexpr CheckSpec kSpec = {"HYD Y RSVR LO LVL", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"YELLOW PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydYRsvrLoLvlRecord_, kSpec);
    const HydSystemStatus& y = data_->SystemData.HydStatus[kYellow];
    input_.LineVisible[0] = y.ElecPumpOn() || y.Pump1On() || y.Pump2On();
    CheckHydReservoir(hydYRsvrLoLvlRecord_, y.RsvrLoLvl(), true, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydGRsvrLoAirPr() {
    static constexpr CheckSpec kSpec = {"HYD G RSVR LO AIR PR", kBoxed, kAmber, ecam::kAmberSilent, kHyd,
                                        {{"IF PRESS FLUCTUATES", kPlain, kWhite}, {"GREEN PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydGRsvrLoAirRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    // The condition text and the action under it share one test, so the heading never stands
    // without its action.
    input_.LineVisible[0] = input_.LineVisible[1] = g.ElecPumpOn() || g.Pump1On() || g.Pump2On();
    // The status bit means the air pressure is good, hence the negation. AirborneOver30s keeps the
    // caution away on the ground and just after lift-off. The empty list means that no flight
    // phase holds it back.
    CheckHydReservoir(hydGRsvrLoAirRecord_, !g.RsvrAirPrOk() && data_->AirborneOver30s, false, {});
}

void CEcamWarningEngine::CheckHydBRsvrLoAirPr() {
    static constexpr CheckSpec kSpec = {"HYD B RSVR LO AIR PR", kBoxed, kAmber, ecam::kAmberSilent, kHyd,
                                        {{"HYD RSVR LO AIR", kTitle, kAmber},
                                         {"IF PRESS FLUCTUATES", kPlain, kWhite},
                                         {"BLUE PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydBRsvrLoAirRecord_, kSpec);
    const HydSystemStatus& b = data_->SystemData.HydStatus[kBlue];
    input_.LineVisible[1] = input_.LineVisible[2] = b.ElecPumpOn() || b.Pump1On();
    // Unlike green, this caution is also held back in the listed phases, on top of the 30 second
    // condition.
    CheckHydReservoir(hydBRsvrLoAirRecord_, !b.RsvrAirPrOk() && data_->AirborneOver30s, true, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydYRsvrLoAirPr() {
    static constexpr CheckSpec kSpec = {"HYD Y RSVR LO AIR PR", kBoxed, kAmber, ecam::kAmberSilent, kHyd,
                                        {{"IF PRESS FLUCTUATES", kPlain, kWhite}, {"YELLOW PUMPS...OFF", kIndent, kCyan}}};
    BeginCheck(hydYRsvrLoAirRecord_, kSpec);
    const HydSystemStatus& y = data_->SystemData.HydStatus[kYellow];
    input_.LineVisible[0] = input_.LineVisible[1] = y.ElecPumpOn() || y.Pump1On();
    CheckHydReservoir(hydYRsvrLoAirRecord_, !y.RsvrAirPrOk() && data_->AirborneOver30s, true, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydGEng1PumpLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G ENG 1 PUMP LO PR", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"GREEN ENG 1 PUMP ...OFF", kIndent, kCyan},
                                         {"GREEN ENG 1+2 PUMP ...OFF", kIndent, kCyan}}};
    BeginCheck(hydGEng1PumpRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    // Low pump pressure counts only if nothing else explains it: the fire push-button byte and the
    // FADEC flag are clear, the master byte is set and the engine runs. Shutting an engine down
    // therefore does not raise a pump caution.
    input_.Active = g.Pump1LoPr() && !Flag(kEngFire[0]) && Flag(kGreenEngPumpEnabled[0]) && !Flag(kEngFadecFlag[0]) &&
                    Flag(kEngRunning[0]);
    // At most one of the two lines shows. With only pump 1 low the single pump is named; when pump
    // 2 is low as well, the combined line takes over. hydGreenEng2PumpLoPr_ is the value last
    // stored by CheckHydGEng2PumpLoPr.
    input_.LineVisible[0] = g.Pump1On() && !hydGreenEng2PumpLoPr_;
    input_.LineVisible[1] = hydGreenEng2PumpLoPr_;
    EndCheck(hydGEng1PumpRecord_, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydGEng2PumpLoPr() {
    static constexpr CheckSpec kSpec = {"HYD G ENG 2 PUMP LO PR", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"GREEN ENG 2 PUMP...OFF", kIndent, kCyan}}};
    BeginCheck(hydGEng2PumpRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    // Stored in a member before the suppression below is applied, because the engine 1 check needs
    // to know about pump 2 even while the engine 2 caution is being hidden.
    hydGreenEng2PumpLoPr_ = g.Pump2LoPr() && !Flag(kEngFire[1]) && Flag(kGreenEngPumpEnabled[1]) &&
                            !Flag(kEngFadecFlag[1]) && Flag(kEngRunning[1]);
    // With both green pumps low one caution is enough: while the engine 1 record is presented this
    // one stays inactive, and the engine 1 record carries the combined action. If engine 1's
    // caution goes, this one can appear by itself.
    input_.Active = hydGreenEng2PumpLoPr_ && !hydGEng1PumpRecord_.IsPresented();
    input_.LineVisible[0] = g.Pump2On();
    EndCheck(hydGEng2PumpRecord_, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydYEng2PumpLoPr() {
    static constexpr CheckSpec kSpec = {"HYD Y ENG 2 PUMP LO PR", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"YELLOW ENG 2 PUMP...OFF", kIndent, kCyan}}};
    BeginCheck(hydYEng2PumpRecord_, kSpec);
    const HydSystemStatus& y = data_->SystemData.HydStatus[kYellow];
    input_.LineVisible[0] = y.Pump1On();
    // Yellow's pump 1 is driven by engine 2, so the status is Pump1LoPr while the engine flags use
    // index 1. Mixing up pump number and engine number here would test the wrong engine.
    CheckHydReservoir(hydYEng2PumpRecord_, y.Pump1LoPr() && !Flag(kEngFadecFlag[1]) && Flag(kEngRunning[1]),
                      true, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydBEng1PumpLoPr() {
    static constexpr CheckSpec kSpec = {"HYD B ENG 1 PUMP LO PR", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"BLUE ENG 1 ...OFF", kIndent, kCyan}}};
    BeginCheck(hydBEng1PumpRecord_, kSpec);
    const HydSystemStatus& b = data_->SystemData.HydStatus[kBlue];
    input_.LineVisible[0] = b.Pump1On();
    // For blue, pump 1 and engine 1 go together, hence index 0.
    CheckHydReservoir(hydBEng1PumpRecord_, b.Pump1LoPr() && !Flag(kEngFadecFlag[0]) && Flag(kEngRunning[0]),
                      true, {4, 5, 7, 8});
}

void CEcamWarningEngine::CheckHydMonitoringFault() {
    static constexpr CheckSpec kSpec = {"HYD MONITORING FAULT", kTitle, kAmber, ecam::kAmberSilent, kHyd, {}};
    BeginCheck(hydMonitoringRecord_, kSpec);
    // Active when the unit's powered byte is zero; a block filled with zeros would therefore raise
    // it.
    input_.Active = !Flag(kHsmuMonitoringOk);
    EndCheck(hydMonitoringRecord_);
}

void CEcamWarningEngine::CheckHydElecPumpFault() {
    // Both texts with TBD meaning are rewritten from the table below whenever a pump is faulty.
    static constexpr CheckSpec kSpec = {"HYD ELEC PUMP FAULT", kBoxed, kAmber, ecam::kAmber, kHyd,
                                        {{"TBD", kIndent, kCyan}}, HYD_AFFECTED};
    struct Combination {
        bool g, b, y;
        const char* title;
        const char* line;
    };
    // The order of rows matters. A row asks only that its own systems are faulty, not that the
    // others are healthy, so the triple must precede the pairs and the pairs the single systems;
    // otherwise G alone would match first when G and Y have failed.
    static constexpr Combination kCombinations[] = {
        {true, true, true, "HYD G+B+Y ELEC PUMP FAULT", "ELEC PUMP G+B+Y...OFF"},
        {true, true, false, "HYD G+B ELEC PUMP FAULT", "ELEC PUMP G+B...OFF"},
        {false, true, true, "HYD B+Y ELEC PUMP FAULT", "ELEC PUMP B+Y...OFF"},
        {true, false, true, "HYD G+Y ELEC PUMP FAULT", "ELEC PUMP G+Y...OFF"},
        {true, false, false, "HYD G ELEC PUMP FAULT", "ELEC PUMP G...OFF"},
        {false, true, false, "HYD B ELEC PUMP FAULT", "ELEC PUMP B...OFF"},
        {false, false, true, "HYD Y ELEC PUMP FAULT", "ELEC PUMP Y...OFF"},
    };
    BeginCheck(hydElecPumpRecord_, kSpec);
    const HydSystemStatus* h = data_->SystemData.HydStatus;
    const bool g = h[kGreen].ElecPumpFault(), b = h[kBlue].ElecPumpFault(), y = h[kYellow].ElecPumpFault();
    for (const Combination& c : kCombinations) {
        // With G and Y faulty, rows 1 and 2 drop out because B is healthy, row 3 because it needs
        // B, and row 4 gives HYD G+Y ELEC PUMP FAULT. With no fault every row is skipped and the
        // title is left alone.
        if ((c.g && !g) || (c.b && !b) || (c.y && !y)) continue;
        hydElecPumpRecord_.SetTitle(c.title);
        hydElecPumpRecord_.SetActionLine(0, c.line);
        // Only the push-buttons of the faulty pumps count. For G+Y the line goes when both of
        // those are off, whatever the blue button says.
        input_.LineVisible[0] = (c.g && Flag(kGElecPumpPbOn)) || (c.b && Flag(kBElecPumpPbOn)) || (c.y && Flag(kYElecPumpPbOn));
        break;
    }
    input_.Active = g || b || y;
    EndCheck(hydElecPumpRecord_, {3, 4, 5, 7, 8});
}

// The green leak: a reservoir caution on the ground, a leak procedure in the
// airborne phase only.
void CEcamWarningEngine::CheckHydGRsvrUnderfilled() {
    static constexpr CheckSpec kSpec = {"TBD", kTitle, kAmber, ecam::kAmber, kHyd,
                                        {{"LEAK RATE...MONITOR", kIndent, kCyan},
                                         {"IF LEVEL DECREASES", kPlain, kWhite},
                                         {"GREEN ENG 1 + 2 PUMP...OFF", kIndent, kCyan},
                                         {"GREEN ELEC PUMP...OFF", kIndent, kCyan}}};
    BeginCheck(hydGLeakRecord_, kSpec);
    const HydSystemStatus& g = data_->SystemData.HydStatus[kGreen];
    const bool leak = Flag(kGreenLeak);
    if (data_->OnGround) {
        hydGLeakRecord_.SetTitle("HYD G RSVR UNDERFILLED");
        // Excluding phases 3 to 8 keeps the message to the quiet part of the ground time, even
        // though OnGround is already known to be true.
        input_.Active = leak && !IsFlightPhase({3, 4, 5, 6, 7, 8});
    } else {
        hydGLeakRecord_.SetTitle("HYD G SYS LEAK");
        input_.Active = leak && IsFlightPhase({6});
        input_.LineVisible[0] = true;
        input_.LineVisible[1] = g.Pump1On() || g.Pump2On() || g.ElecPumpOn();
        input_.LineVisible[2] = g.Pump1On() || g.Pump2On();
        input_.LineVisible[3] = g.ElecPumpOn();
    }
    EndCheck(hydGLeakRecord_);
}

void CEcamWarningEngine::CheckHydRatFault() {
    static constexpr CheckSpec kSpec = {"HYD RAT FAULT", kBoxed, kAmber, ecam::kAmberSilent, kHyd, {}};
    BeginCheck(hydRatRecord_, kSpec);
    // The fault is a RAT that is out without delivering good pressure. A stowed RAT raises
    // nothing, and neither does one that is out and reports its pressure as good.
    input_.Active = Flag(kHsmuRatFlag) && !Flag(kHsmuRatInhibit);
    EndCheck(hydRatRecord_, {3, 4, 5, 6, 7, 8});
}

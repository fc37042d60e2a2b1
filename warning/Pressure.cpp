// Air and pressurisation checks: abnormal bleed configuration, packs, engine
// bleeds, the cabin-pressure controllers and excess cabin altitude.
#include <cstdint>
#include <limits>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FlightControlFields.h"
#include "FlightModelOutputArea.h"
#include "AutoThrustFields.h"
#include "OverheadPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "ThrottleBoxOut.h"

using namespace check_line_style;

namespace {
// f64, m/s
constexpr std::size_t kDownVelocity =
    FlightModelOutputArea::kOffset + offsetof(FlightModelOutputArea, record.velocityDown);
constexpr std::size_t kSpeedBrakesExtended = flight_control_fields::kSpeedBrakesExtended;
constexpr std::size_t kThrustLeverAngle[2] = {lever_fields::Field(0, offsetof(LeverArea, angle)),  // f64, degrees
                                              lever_fields::Field(1, offsetof(LeverArea, angle))};
constexpr std::size_t kExcessCabinAltitude = PneumaticArea::kOffset + offsetof(PneumaticArea, cabinAbove9900);
constexpr std::size_t kBleedDeltaPressure[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, bleed[0].pressure),  // f32
                                                PneumaticArea::kOffset + offsetof(PneumaticArea, bleed[1].pressure)};
constexpr std::size_t kPackFault[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, pack1HeldShut), PneumaticArea::kOffset + offsetof(PneumaticArea, pack2HeldShut)};
constexpr std::size_t kCrossBleedOpen = PneumaticArea::kOffset + offsetof(PneumaticArea, crossBleedOpenCopy);
// The two names below cover flags with other names in the pneumatic area: a bleed "fault" here is
// the overheat flag of that side.
constexpr std::size_t kEngBleedFault[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, bleedOverheat[0]), PneumaticArea::kOffset + offsetof(PneumaticArea, bleedOverheat[1])};
// "Lost" is read from the wing anti-ice cross-feed flag of that side. CheckAirEngBleedFault lets
// it raise the caution, but not the pack line.
constexpr std::size_t kEngBleedLost[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, wingAntiIceCrossFed[0]),
                                         PneumaticArea::kOffset + offsetof(PneumaticArea, wingAntiIceCrossFed[1])};
constexpr std::size_t kPackOn[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, packFlowing[0]), PneumaticArea::kOffset + offsetof(PneumaticArea, packFlowing[1])};
constexpr std::size_t kCabPrSysFault[2] = {PneumaticArea::kOffset + offsetof(PneumaticArea, controller1Failed), PneumaticArea::kOffset + offsetof(PneumaticArea, controller2Failed)};
// A second source for lever position beside the lever angles. CheckCabPrExcessCabAlt accepts
// either one as proof of idle.
constexpr std::size_t kThrustLeverDetent[2] = {autothrust_fields::LimitDetent(0), autothrust_fields::LimitDetent(1)};  // i32
constexpr std::size_t kCabPrModeSelMan = AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, button[12]);
constexpr std::size_t kCabPrManVlvSel[2] = {AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, switches[0][0]),
                                           AirPanelOutputs::kOffset + offsetof(AirPanelOutputs, switches[0][1])};
// The comparison is strict, so a reading of exactly 5000 still counts as low.
constexpr float kBleedPressureNormal = 5000.0f;
// Counted in calls of the check, not in seconds, so the delay in time changes with the rate at
// which the check is run.
constexpr std::int32_t kAbnormBleedCalls = 100;
constexpr std::int32_t kIdleDetent = 2;
constexpr double kIdleAngle = 2.0;
// Velocity is positive downwards, in m/s; 2.0 is about 394 ft/min of descent.
constexpr double kDescending = 2.0;
constexpr std::int32_t kAffectedDoor = 11;
}  // namespace

// More than 100 calls in a row without both bleed pressures above 5000.
void CEcamWarningEngine::CheckAirAbnormBleedConfig() {
    static constexpr CheckSpec kSpec = {"AIR ABNORM BLEED CONFIG", kTitle, kAmber, ecam::kAmber, ecam::kPageBleed,
                                        {{"X BLEED... OPEN", kIndent, kCyan}}};
    // A count left from an earlier spell must not carry over, so it is cleared when the record is
    // not registered. The test stands before BeginCheck in order to see the registration state as
    // it was on entry.
    if (!abnormBleedRecord_.IsRegistered()) abnormBleedCount_ = 0;
    BeginCheck(abnormBleedRecord_, kSpec);
    // One call with both pressures above the limit clears the whole count, so only an unbroken run
    // can raise the caution. The count stops at the largest int32: one more increment would be
    // signed overflow, which is undefined and could turn the count negative and drop the caution.
    if (GetField<float>(shm_, kBleedDeltaPressure[0]) > kBleedPressureNormal &&
        GetField<float>(shm_, kBleedDeltaPressure[1]) > kBleedPressureNormal)
        abnormBleedCount_ = 0;
    else if (abnormBleedCount_ < std::numeric_limits<std::int32_t>::max())
        ++abnormBleedCount_;
    // With the count at 100 the caution is still off; the 101st abnormal call in a row turns it
    // on. The first normal call sets the count to 0 and turns it off at once.
    input_.Active = abnormBleedCount_ > kAbnormBleedCalls;
    // The action line goes away once the cross bleed is open, while the caution itself stays until
    // the pressures recover.
    input_.LineVisible[0] = !Flag(kCrossBleedOpen);
    EndCheck(abnormBleedRecord_);
}

// Either pack held shut.
void CEcamWarningEngine::CheckAirPack1And2Fault() {
    static constexpr CheckSpec kSpec = {"AIR PACK 1+2 FAULT", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageBleed,
                                        {{"PACKS INHIB BY DOORS", kIndent, kAmber}}, {kAffectedDoor}};
    BeginCheck(packFaultRecord_, kSpec);
    input_.Active = Flag(kPackFault[0]) || Flag(kPackFault[1]);
    input_.LineVisible[0] = true;
    EndCheck(packFaultRecord_);
}

// Samples both controller flags once and derives two exclusive states from them. The double
// failure goes to CheckCabPrSys1And2 through a member; the single failure goes out through data_,
// where FlightWarningLogic::RunCabPressAdvisory picks it up to call the pressurisation page.
void CEcamWarningEngine::RunCabPrChecks() {
    cabPrSys1FaultCopy_ = Flag(kCabPrSysFault[0]);
    cabPrSys2FaultCopy_ = Flag(kCabPrSysFault[1]);
    cabPrBothSysFault_ = cabPrSys1FaultCopy_ && cabPrSys2FaultCopy_;
    // Depends on the line before it. With only controller 1 failed, this is true and the double
    // state false; with both failed, the double state is true and this one false, so the
    // single-failure page call does not run beside the double-failure caution.
    cabPrOneSysFault_ = (cabPrSys1FaultCopy_ || cabPrSys2FaultCopy_) && !cabPrBothSysFault_;
    data_->CabPrOneSystemFault = cabPrOneSysFault_;
    CheckCabPrSys1And2();
}

// Works on cabPrBothSysFault_ and does not read the controller flags itself, so RunCabPrChecks has
// to refresh that member first; otherwise the caution follows the state of an earlier cycle.
void CEcamWarningEngine::CheckCabPrSys1And2() {
    static constexpr CheckSpec kSpec = {"CAB_PR SYS 1+2", kTitle, kAmber, ecam::kAmber, ecam::kPagePress,
                                        {{"MODE SEL ... MAN", kIndent, kCyan},
                                         {"MAN VLV SEL ... BOTH", kIndent, kCyan},
                                         {"MAN V/S CTL ... AS RQD", kIndent, kCyan}}};
    BeginCheck(cabPrSysRecord_, kSpec);
    input_.Active = cabPrBothSysFault_;
    // Drops the line once the mode selector reads manual. The index matches the order of the lines
    // in kSpec, so both have to change together.
    input_.LineVisible[0] = !Flag(kCabPrModeSelMan);
    input_.LineVisible[1] = !Flag(kCabPrManVlvSel[0]) && !Flag(kCabPrManVlvSel[1]);
    input_.LineVisible[2] = true;
    EndCheck(cabPrSysRecord_);
}

// A bleed failed or lost; PACK ... OFF only for a failed one.
void CEcamWarningEngine::CheckAirEngBleedFault() {
    static constexpr CheckSpec kSpec = {"TBD", kTitle, kAmber, ecam::kAmber, ecam::kPageBleed,
                                        {{"PACK 1 ... OFF", kIndent, kCyan}, {"PACK 2 ... OFF", kIndent, kCyan}}};
    BeginCheck(engBleedFaultRecord_, kSpec);
    bool failed[2];
    // Index e serves both the bleed and its pack line, so kSpec must list PACK 1 before PACK 2.
    // Example: bleed 1 overheated with pack 1 flowing gives failed[0] and the PACK 1 line; bleed 2
    // merely cross-fed gives failed[1] and no PACK 2 line. The line also goes once the pack has
    // stopped flowing.
    for (int e = 0; e < 2; ++e) {
        failed[e] = Flag(kEngBleedFault[e]) || Flag(kEngBleedLost[e]);
        input_.LineVisible[e] = Flag(kPackOn[e]) && Flag(kEngBleedFault[e]);
    }
    // The title names the affected sides, which can change from call to call, so it is built here
    // from the same flags that decide Active.
    engBleedFaultRecord_.FormatTitle("AIR ENG", "BLEED FAULT", UnitListText(failed[0], failed[1], false));
    input_.Active = failed[0] || failed[1];
    EndCheck(engBleedFaultRecord_);
}

// Raises the red warning on a single cabin-altitude flag and works out which of the six action
// lines are still open. The indices of visible follow the line order in kSpec.
void CEcamWarningEngine::CheckCabPrExcessCabAlt() {
    static constexpr CheckSpec kSpec = {"CAB.PR EXCESS CAB ALT", kTitle, kRed, ecam::kWarning, ecam::kPagePress,
                                        {{"CREW OXY MASKS ... ON", kIndent, kCyan},
                                         {"DESCENT ... INITIATE", kIndent, kCyan},
                                         {"IF RAPID DECOMP", kPlain, kWhite},
                                         {"EMR.DESCENT.FL100/MEA", kIndent, kCyan},
                                         {"THRUST LEVERS ... IDLE", kIndent, kCyan},
                                         {"SPD BRAKE ... FULL", kIndent, kCyan}}};
    BeginCheck(excessCabAltRecord_, kSpec);
    // Both levers must be idle within one source. Lever 1 idle by detent alone and lever 2 by
    // angle alone satisfies neither test, and the THRUST LEVERS line stays.
    const bool detentsIdle = GetField<std::int32_t>(shm_, kThrustLeverDetent[0]) == kIdleDetent &&
                             GetField<std::int32_t>(shm_, kThrustLeverDetent[1]) == kIdleDetent;
    const bool anglesIdle = GetField<double>(shm_, kThrustLeverAngle[0]) == kIdleAngle &&
                            GetField<double>(shm_, kThrustLeverAngle[1]) == kIdleAngle;
    bool* visible = input_.LineVisible;
    visible[0] = visible[2] = visible[3] = true;
    // DESCENT stays until the aircraft goes down at 2.0 m/s or more: 1.5 keeps it, and so does a
    // climb, where the value is negative.
    visible[1] = GetField<double>(shm_, kDownVelocity) < kDescending;
    visible[4] = !(detentsIdle || anglesIdle);
    visible[5] = !Flag(kSpeedBrakesExtended);
    input_.Active = Flag(kExcessCabinAltitude);
    EndCheck(excessCabAltRecord_);
}

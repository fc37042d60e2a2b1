// Engine start cautions: ENG START FAULT (levers not at idle with a start
// valve open), ENG 1 / ENG 2 START FAULT from the engine control's start
// faults and aborts, ENG START VALVE FAULT.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EnginePanelFields.h"
#include "PedestalPanelAreas.h"
#include "PneumaticSystemOut.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

using namespace check_line_style;

namespace {
constexpr std::size_t kEngineRecord = FadecOutputArea::kOffset;  // per engine, + 176
// Distance in bytes between the two engines' records; the byte numbers below are relative to the
// start of a record.
constexpr std::size_t kEngineRecordStride = 176;
constexpr std::size_t kStartValveOpen = 11;      // record byte
constexpr std::size_t kStartAbort1 = 49;
constexpr std::size_t kStartAbort2 = 51;
constexpr std::size_t kStartFault1 = 56;
constexpr std::size_t kStartFault2 = 57;
constexpr std::size_t kStartFault3 = 58;
constexpr std::size_t kStartLeverFault = 59;
constexpr std::size_t kNewStartInProgress = 60;
constexpr std::size_t kManStartFlag = 61;
constexpr std::size_t kStartValveFault = 62;
// i32, 1 while a start is selected
constexpr std::size_t kStarterState[2] = {engines_out::StatusField(0, offsetof(EngineStatusArea, engineState)),
                                          engines_out::StatusField(1, offsetof(EngineStatusArea, engineState))};
constexpr std::size_t kMasterOn[2] = {EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[0]),
                                      EngineStartOutputs::kOffset + offsetof(EngineStartOutputs, master[1])};
constexpr std::size_t kManStartPb[2] = {engine_panel_fields::kManStart, engine_panel_fields::kManStart + 1};
constexpr std::size_t kCrossBleedOpen = PneumaticArea::kOffset + offsetof(PneumaticArea, crossBleedOpenCopy);

// Block offset of one byte in an engine's record, with e counted from 0. EngineByte(1,
// kStartValveFault) gives kEngineRecord + 176 + 62, which is kEngineRecord + 238. There is no
// range check, so e must be 0 or 1.
constexpr std::size_t EngineByte(int e, std::size_t byte) {
    return kEngineRecord + kEngineRecordStride * static_cast<std::size_t>(e) + byte;
}
}  // namespace

void CEcamWarningEngine::CheckEngStartFault() {
    static constexpr CheckSpec kSpec = {"ENG START FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"THR LEVERS NOT AT IDLE", kIndent, kAmber},
                                         {"THR LEVERS...IDLE", kIndent, kCyan}}};
    BeginCheck(engStartFaultRecord_, kSpec);
    // Starts false and can only be raised in the loop, so an engine with its lever at idle cannot
    // cancel the caution raised by the other one.
    input_.Active = false;
    for (int e = 0; e < 2; ++e)
        if (Flag(EngineByte(e, kStartValveOpen)) && !ThrLeverAtIdle(e))
            input_.Active = true;
    input_.LineVisible[0] = true;
    input_.LineVisible[1] = true;
    EndCheck(engStartFaultRecord_, {3, 4, 5, 6, 7, 8});
}

void CEcamWarningEngine::CheckEng1StartFault() { CheckEngineStartFault(0); }
void CEcamWarningEngine::CheckEng2StartFault() { CheckEngineStartFault(1); }

// A change of the visible lines 0, 1 or 3 presents the caution again.
void CEcamWarningEngine::CheckEngineStartFault(int e) {
    static constexpr CheckSpec kSpecs[2] = {
        {"ENG_1 START FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
         {{"NEW START IN PROGRESS", kIndent, kCyan},
          {"ENG MASTER 1 ...OFF", kIndent, kCyan},
          {"MAN START 1 ...OFF", kIndent, kCyan},
          {"THR LEVER 1 ...IDLE", kIndent, kCyan}}},
        {"ENG_2 START FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
         {{"NEW START IN PROGRESS", kIndent, kCyan},
          {"ENG MASTER 2 ...OFF", kIndent, kCyan},
          {"MAN START 2 ...OFF", kIndent, kCyan},
          {"THR LEVER 2 ...IDLE", kIndent, kCyan}}}};
    // The record, the spec and the two line codes are all picked by e, so a change on one engine
    // does not present the other engine's caution again.
    CEcamWarningRecord& record = engStartFaultEngineRecord_[e];
    BeginCheck(record, kSpecs[e]);
    const bool onGround = data_->OnGround;
    const bool f = Flag(EngineByte(e, kStartFault1)) || Flag(EngineByte(e, kStartFault2)) ||
                   Flag(EngineByte(e, kStartFault3));
    const bool a = Flag(EngineByte(e, kStartAbort1)) || Flag(EngineByte(e, kStartAbort2));
    // The lever fault counts on the ground only; in flight it neither raises the caution nor shows
    // the lever line.
    const bool l = Flag(EngineByte(e, kStartLeverFault)) && onGround;
    const bool running = e == 0 ? data_->Engine1Running : data_->Engine2Running;
    // A fault or abort needs a selected start and an engine that is not yet running. The caution
    // therefore drops when the engine reaches running or the start is deselected, even if the
    // fault byte stays set.
    input_.Active = (l || f || a) && !running && GetField<std::int32_t>(shm_, kStarterState[e]) == 1;
    bool* visible = input_.LineVisible;
    // A start fault alone splits by air and ground. On the ground it can show the new start line
    // and leaves the master line hidden; in flight it asks for the master off instead. An abort or
    // a lever fault asks for the master off as well, and the line goes once the master is off.
    visible[0] = onGround && f && Flag(EngineByte(e, kNewStartInProgress));
    visible[1] = (l || (f && !onGround) || a) && Flag(kMasterOn[e]);
    visible[2] = Flag(EngineByte(e, kManStartFlag)) && ((onGround && f) || a);
    visible[3] = l;
    startFaultLineCode_[e] = static_cast<std::uint8_t>((visible[0] ? 1 : 0) + (visible[1] ? 2 : 0) + (visible[3] ? 11 : 0));
    // The comparison has to come before the previous code is overwritten, or no change would be
    // seen. Both codes are updated while the caution is inactive too.
    if (startFaultLineCode_[e] != startFaultLineCodePrevious_[e]) record.SetInit();
    startFaultLineCodePrevious_[e] = startFaultLineCode_[e];
    EndCheck(record, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckEngStartValveFault() {
    static constexpr CheckSpec kSpec = {"ENG START VALVE FAULT", kTitle, kAmber, ecam::kAmber, ecam::kPageNone,
                                        {{"WINDMILL START AVAIL", kIndent, kAmber},
                                         {"X BLEED...OPEN", kIndent, kCyan},
                                         {"APU BLEED...ON", kIndent, kCyan},
                                         {"IF UNSUCCESSFUL:", kIndent, kWhite},
                                         {"MAN START...OFF", kIndent, kCyan},
                                         {"ENG MASTER...OFF", kIndent, kCyan}}};
    BeginCheck(engStartValveFaultRecord_, kSpec);
    const bool fault[2] = {Flag(EngineByte(0, kStartValveFault)), Flag(EngineByte(1, kStartValveFault))};
    // The unit list in the title is built from the same two fault flags that raise the caution, so
    // the title follows a second engine joining or one dropping out.
    engStartValveFaultRecord_.FormatTitle("ENG ", "START VALVE FAULT", UnitListText(fault[0], fault[1], false));
    input_.Active = fault[0] || fault[1];
    bool* visible = input_.LineVisible;
    visible[0] = !data_->OnGround;
    // The line disappears once the cross bleed reads open, so the list shows what is still to be
    // done.
    visible[1] = !Flag(kCrossBleedOpen);
    visible[2] = !data_->OneEngineRunning;
    visible[3] = true;
    // The switches count for the faulty engine alone. With a fault on engine 2, a manual start
    // button pressed on engine 1 does not bring up the line.
    const bool manStart[2] = {fault[0] && Flag(kManStartPb[0]), fault[1] && Flag(kManStartPb[1])};
    const bool master[2] = {fault[0] && Flag(kMasterOn[0]), fault[1] && Flag(kMasterOn[1])};
    engStartValveFaultRecord_.FormatActionLineUnits(4, "MAN START", "OFF", !manStart[0], !manStart[1]);
    engStartValveFaultRecord_.FormatActionLineUnits(5, "ENG MASTER", "OFF", !master[0], !master[1]);
    visible[4] = manStart[0] || manStart[1];
    visible[5] = master[0] || master[1];
    EndCheck(engStartValveFaultRecord_, {3, 4, 5, 7, 8});
}

// The autothrust's outputs: lamps, engine commands, the OFF alert, the
// take-off flag, the thrust-target display record and the A/THR cells of
// both FMAs (mode, manual-thrust texts, lever messages, engagement cell).
#include <cmath>
#include <cstring>

#include "AtInterface.h"
#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "FiniteField.h"
#include "FmsTargetBlock.h"
#include "LimitFunctions.h"
#include "OptionFields.h"
#include "TextFunctions.h"
#include "ThrottleBoxOut.h"
#include "ThrustLimitFields.h"
#include "Z26_EnginesOut.h"
#include "Z26_FadecOut.h"

namespace {
constexpr std::size_t kFmaArea = afcs_fields::kFmaArea;
constexpr std::size_t kFmaStride = 344;
// The three row cells lie 16 bytes apart, so an FmaCell larger than that would run into the next
// row.
constexpr std::size_t kRowOffset[3] = {afcs_fields::kFmaThrust, afcs_fields::kFmaThrust + 16,
                                       afcs_fields::kFmaThrust + 32};
constexpr std::size_t kEngagementCell = 234;        // column 5 row 2
constexpr std::size_t kMessageLine = 310;           // char[28], u16 attribute at +28, shown at +30
constexpr std::size_t kMessageAttribute = 338;
constexpr std::size_t kMessageShown = afcs_fields::kFmaThrustMessageShown;
constexpr std::size_t kThrustTargets = autothrust_fields::kThrustTargets;
constexpr std::size_t kThrustTargetSize = autothrust_fields::kThrustTargetSize;
constexpr std::size_t kEngineTargets = fadec_fields::kAutothrustCommands;
constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);
constexpr std::size_t kLeverMessage = autothrust_fields::kLeverMessage;
constexpr std::uint16_t kGreen = 0x0011, kWhiteBox = 0x0200, kAmberBox = 0x0400;

// The engines' command values and N1, the throttle box's lever holds.
constexpr std::size_t kEngineLimit[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, limitValue)),
                                         engines_out::OutputField(1, offsetof(EngineOutputArea, limitValue))};
constexpr std::size_t kEngineN1[2] = {engines_out::OutputField(0, offsetof(EngineOutputArea, n1)),
                                      engines_out::OutputField(1, offsetof(EngineOutputArea, n1))};
constexpr std::size_t kLeverHold[2] = {lever_fields::Field(0, offsetof(LeverArea, hold)),
                                       lever_fields::Field(1, offsetof(LeverArea, hold))};
// The flight management's thrust-reduction byte and preselected climb and cruise speeds.
constexpr std::size_t kThrustReductionPassed = fms_target_layout::At(offsetof(FmsTargetBlock, thrRedReached));
constexpr std::size_t kClimbPreselectedSpeed = fms_target_layout::At(offsetof(FmsTargetBlock, climbPreselectedSpeed));
constexpr std::size_t kClimbPreselectedState = fms_target_layout::At(offsetof(FmsTargetBlock, climbPreselectedState));
constexpr std::size_t kCruisePreselectedSpeed = fms_target_layout::At(offsetof(FmsTargetBlock, cruisePreselectedSpeed));
constexpr std::size_t kCruisePreselectedState = fms_target_layout::At(offsetof(FmsTargetBlock, cruisePreselectedState));

std::size_t Side(int s) { return kFmaArea + kFmaStride * static_cast<std::size_t>(s); }
}  // namespace

// Writes the step's results from AtsData into the block, and nothing at all without bus1_. The
// engaged byte has to be stored before UpdateThrustTargets, which reads it back from the block and
// not from the record.
void AtInterface::WriteOutputs() {
    if (!bus1_) return;
    const AtsData& d = *data_;
    SetField<std::uint8_t>(block_, autothrust_fields::kEngaged, d.engaged);
    SetField<std::uint8_t>(block_, autothrust_fields::kLamp, d.athrLamp);
    SetField<std::uint8_t>(block_, autothrust_fields::kArmed, d.armed);
    UpdateFmaColumn();
    // The limit is symmetric about zero, and one command serves both engines, so the autothrust
    // never drives the two levers at different rates from here.
    const double command = Limit(-commandLimit_, FiniteOr(d.command), commandLimit_);
    SetField<double>(block_, autothrust_fields::kLeverRate, command);
    SetField<double>(block_, autothrust_fields::LeverRate(1), command);
    SetField<double>(block_, autothrust_fields::kAltitude, d.altitude);
    SetField<std::int32_t>(block_, autothrust_fields::LimitDetent(0), d.detentLeft);
    SetField<std::int32_t>(block_, autothrust_fields::LimitDetent(1), d.detentRight);
    UpdateOffAlert();
    UpdateTakeoffFlag();
    // In thrust lock the FADEC is told to take the lever angle.
    SetField<std::uint8_t>(block_, autothrust_fields::kLeverPositionSelect, d.mode == kModeThrustLock);
    UpdateThrustTargets();
}

// The engagement part of WriteOutputs alone, without the bus1_ condition. It also rebuilds the FMA
// column, and UpdateEngagementCell takes d.dt off its box timer on each call.
void AtInterface::PublishEngagement() {
    const AtsData& d = *data_;
    SetField<std::uint8_t>(block_, autothrust_fields::kEngaged, d.engaged);
    SetField<std::uint8_t>(block_, autothrust_fields::kLamp, d.athrLamp);
    SetField<std::uint8_t>(block_, autothrust_fields::kArmed, d.armed);
    UpdateFmaColumn();
}

// Raises the alert when the A/THR goes from active or armed to neither, and keeps it until the
// A/THR is on again, the disconnect button is pressed anew, or the ground time-out clears it.
void AtInterface::UpdateOffAlert() {
    const AtsData& d = *data_;
    disconnectButton_.SetBool(d.disconnectPbPressed);
    // The block's byte is the alert's memory between steps; there is no member copy.
    std::uint8_t alert = GetField<std::uint8_t>(block_, autothrust_fields::kOffAlert);
    // The clearing comes before the raising. A press in the very step the A/THR goes off therefore
    // still leaves the alert on, and the next press clears it for good, because lastOn_ is 0 by
    // then.
    if (disconnectButton_.Rose() && alert) alert = 0;
    const std::uint8_t on = d.active || d.armed;
    if (on) alert = 0;
    else if (lastOn_) alert = 1;
    lastOn_ = on;
    offAlertTimer_ = alert ? offAlertTimer_ + d.dt : 0.0;
    // The timer also runs in flight, where the alert stays. After 30 s in the air the alert goes
    // out in the first step on the ground; raised on the ground, it lasts just over 10 s.
    if (d.onGround && offAlertTimer_ > 10.0) alert = 0;
    SetField<std::uint8_t>(block_, autothrust_fields::kOffAlert, alert);
}

// Take-off flag with a latch on the speed: it sets above 41.16 m/s (80 kt) and then holds through
// its own byte in the block, so 42 m/s sets it and a drop to 40 m/s keeps it. Leaving the three
// thrust modes, climbing above 121.92 m (400 ft) or losing either validity clears it.
void AtInterface::UpdateTakeoffFlag() {
    const AtsData& d = *data_;
    std::uint8_t flag = 0;
    if (d.radioAltitudeValid && d.vcasValid) {
        const bool thrustMode = d.mode == kModeTakeoff || d.mode == kModeMct || d.mode == kModeFlex;
        flag = thrustMode && (d.vcas > 41.155650670837105 || Byte(autothrust_fields::kTakeOffThrust)) &&
               !(d.radioAltitude > 121.92);
    }
    SetField<std::uint8_t>(block_, autothrust_fields::kTakeOffThrust, flag);
}

// Fills the display record in steps that build on each other: copy the FADEC's targets, adjust
// them for the mode, then blank the engines that turn too slowly.
void AtInterface::UpdateThrustTargets() {
    const AtsData& d = *data_;
    unsigned char* block = static_cast<unsigned char*>(block_);
    if (!Byte(autothrust_fields::kEngaged)) {
        std::memset(block + kThrustTargets, 0, kThrustTargetSize);
        return;
    }
    const std::uint32_t type = GetField<std::uint32_t>(block_, kEngineType);
    // Even types show EPR, odd ones N1. A type above 6 is neither: its record is left untouched
    // and the mode word alone is written.
    const bool epr = type == 0 || type == 2 || type == 4 || type == 6;
    const bool n1 = type == 1 || type == 3 || type == 5;
    if (epr || n1) {
        std::memcpy(block + kThrustTargets, block + kEngineTargets, kThrustTargetSize);
        switch (d.mode) {
            case kModeSpeed: case kModeMach: break;
            case kModeTakeoff: case kModeMct: case kModeFlex: case kModeClimb:
                for (int e = 0; e < 2; ++e) {
                    // Each engine has 12 bytes, with the target as a float 4 bytes in: +4 for
                    // engine 0 and +16 for engine 1, the same two offsets used below.
                    const std::size_t at = kThrustTargets + 4 + 12u * static_cast<std::size_t>(e);
                    const double limit = GetFiniteField<double>(block_, kEngineLimit[e == 0 ? 0 : 1]);
                    // Caps the target and never raises it: with a limit of 95, a target of 97
                    // becomes 95 and one of 90 stays.
                    if (GetField<float>(block_, at) > limit) SetField<float>(block_, at, static_cast<float>(limit));
                }
                break;
            case kModeIdle:
                SetField<float>(block_, kThrustTargets + 4, n1 ? 22.0f : 1.0f);
                SetField<float>(block_, kThrustTargets + 16, n1 ? 22.0f : 1.0f);
                break;
            // Armed, not engaged, lockout, thrust lock and alpha floor modes have no target to
            // show.
            default: std::memset(block + kThrustTargets, 0, kThrustTargetSize); break;
        }
        // Must follow the switch, since it overrides whatever the mode has set: an engine at N1 15
        // gets 0 even in idle mode, where 22 or 1.0 was just written.
        if (!(GetFiniteField<double>(block_, kEngineN1[0]) >= 18.0)) SetField<float>(block_, kThrustTargets + 4, 0.0f);
        if (!(GetFiniteField<double>(block_, kEngineN1[1]) >= 18.0)) SetField<float>(block_, kThrustTargets + 16, 0.0f);
    }
    SetField<std::int32_t>(block_, autothrust_fields::kModeWord, d.mode);
}

// Changes the member copy; the displays see it after CopyRows.
void AtInterface::SetRow(int row, const char* text, std::uint16_t attribute) {
    FmaCell& c = rows_[row];
    CopyText(c.text, text, sizeof c.text);
    c.attribute = attribute;
}

void AtInterface::CopyRows() {
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 3; ++r) std::memcpy(static_cast<unsigned char*>(block_) + Side(s) + kRowOffset[r], &rows_[r], sizeof(FmaCell));
}

// The rows are blanked first because many branches below write nothing and rely on it; without
// that, a text would stay after its condition ended. Both FMAs get the finished rows in one go,
// while the engagement cell copies itself.
void AtInterface::UpdateFmaColumn() {
    for (int r = 0; r < 3; ++r) SetRow(r, "  ", 0);
    UpdateModeRow();
    UpdateMessageRow();
    CopyRows();
    UpdateEngagementCell();
}

void AtInterface::UpdateModeRow() {
    const AtsData& d = *data_;
    // With the timer running the attribute is 0x0211, green with a white box, and afterwards plain
    // 0x0011. The flashing form switches between 0x0411 and 0x0011 on the half-second flasher.
    const std::uint16_t boxed = static_cast<std::uint16_t>(kGreen | (d.modeBoxTimer > 0.0 ? kWhiteBox : 0));
    const std::uint16_t flashing = static_cast<std::uint16_t>(kGreen | (d.flashHalfSecond ? kAmberBox : 0));
    switch (d.mode) {
        case kModeSpeed: SetRow(0, "SPEED", boxed); break;
        case kModeMach: SetRow(0, "MACH", boxed); break;
        case kModeTakeoff: SetRow(0, "THR TO", boxed); break;
        case kModeMct: case kModeFlex: SetRow(0, "THR MCT", boxed); break;
        case kModeClimb: {
            const char* text = "THR CLB";
            // The derate texts need phase 3 and a valid altitude under 7620 m (25,000 ft). If both
            // derate bytes are set, the first wins.
            if (d.fmgsPhase == 3 && d.altitudeValid && d.altitude < 7620.00000003048) {
                if (Byte(thrust_limit_fields::kDerateClimb1)) text = "THR DCLB1";
                else if (Byte(thrust_limit_fields::kDerateClimb2)) text = "THR DCLB2";
            }
            SetRow(0, text, boxed);
            break;
        }
        case kModeArmed: UpdateManualThrust(); break;
        case kModeNotEngaged: SetRow(0, " ", 0x0041); break;
        case kModeToLockout: SetRow(0, "TOGA LK", flashing); break;
        case kModeAlphaLockout: SetRow(0, "A LOCKOUT", d.modeBoxTimer > 0.0 ? 0x0209 : 0x0409); break;
        case kModeIdle: SetRow(0, "THR IDLE", boxed); break;
        case kModeAlphaProt: SetRow(0, "A FLOOR", flashing); break;
        // No mode and thrust lock leave the row blank; for thrust lock, UpdateMessageRow puts its
        // text in row 2.
        default: break;
    }
}

// Names the thrust set by hand while the A/THR is armed but not active. Detents without a branch,
// such as idle, the active range and CL, leave both rows blank.
void AtInterface::UpdateManualThrust() {
    const AtsData& d = *data_;
    if (d.active) return;
    // The lever further forward decides; with equal angles it is the right one.
    const int detent = d.tlaLeft > d.tlaRight ? d.detentLeft : d.detentRight;
    if (detent == kMct) {
        SetRow(0, "MAN", 0x1241);
        // The MCT detent serves flex as well: a flexTemp of 45 gives "FLX@ 45", and 99 or more
        // gives "MCT".
        if (d.flexTemp >= 99) {
            SetRow(1, "MCT", 0x1241);
        } else {
            char text[16];
            FormatText(text, sizeof text, "FLX@ %2d", static_cast<int>(d.flexTemp));
            SetRow(1, text, 0x9241);
        }
    } else if (detent == kToga) {
        SetRow(0, "MAN", 0x1241);
        SetRow(1, "TOGA", 0x1241);
    } else if (detent == kEoRange || detent == kMctRange) {
        SetRow(0, "MAN", 0x1441);
        SetRow(1, "THR", 0x1441);
    }
}

// One message at a time, in falling priority: thrust lock, lever asymmetry, LVR MCT after an
// engine loss, the thrust-reduction reminder, then the speed preselection. Each match returns, so
// the order of the blocks is the priority. kLeverMessage stays at 1 through both halves of a
// flash, while the text comes and goes.
void AtInterface::UpdateMessageRow() {
    const AtsData& d = *data_;
    for (int s = 0; s < 2; ++s) SetField<std::uint8_t>(block_, Side(s) + kMessageShown, 0);
    SetField<std::uint8_t>(block_, kLeverMessage, 0);
    if (Byte(kLeverHold[0]) || Byte(kLeverHold[1]) || d.mode == kModeThrustLock) {
        SetField<std::uint8_t>(block_, kLeverMessage, 1);
        if (d.flashHalfSecond) SetRow(2, "THR LCK", 0x0409);
        return;
    }
    // Needs both engines and an active A/THR. Levers in one detent but more than 5.0 apart also
    // count, and this message does not set kLeverMessage.
    if (d.bothEnginesRunning && d.active &&
        (d.detentLeft != d.detentRight || std::fabs(d.tlaLeft - d.tlaRight) > 5.0)) {
        SetRow(2, "LVR ASYM", 0x0029);
        return;
    }
    // The range test relies on the mode numbers from kModeSpeed (1) to kModeFlex (5) staying
    // contiguous.
    if (d.mode >= kModeSpeed && d.mode <= kModeFlex && d.oneEngineRunning && !d.takeoffClimbPhase &&
        d.detentLeft != kMct && d.detentRight != kMct) {
        SetField<std::uint8_t>(block_, kLeverMessage, 1);
        if (d.flashHalfSecond) SetRow(2, "LVR MCT", 0x0041);
        return;
    }
    const int phase = d.fmgsPhase;
    // Arms the reminder for the coming climb. A message of higher priority returns before this, so
    // the arming waits while one is shown.
    if (phase == 0 || phase == 1 || phase == 6 || phase == 8) reminderArmed_ = 1;
    // True while a lever is still too far forward: with both engines that is MCT or TOGA, with one
    // engine TOGA alone, since MCT is then the wanted detent.
    const bool t = d.oneEngineRunning ? d.detentLeft == kToga || d.detentRight == kToga
                                      : d.detentLeft == kMct || d.detentLeft == kToga || d.detentRight == kMct ||
                                            d.detentRight == kToga;
    // Pulling the levers back clears the arming too. Armed in phase 1 and shown after thrust
    // reduction, the reminder goes out at CL and stays out, even if a lever returns to TOGA, until
    // an arming phase comes again.
    if (reminderShowing_ && !t) reminderShowing_ = reminderArmed_ = 0;
    if (Byte(kThrustReductionPassed) && t && reminderArmed_) reminderShowing_ = 1;
    if (reminderShowing_) {
        SetField<std::uint8_t>(block_, kLeverMessage, 1);
        if (d.flashHalfSecond) SetRow(2, d.oneEngineRunning ? "LVR MCT" : "LVR CLB", 0x0241);
        return;
    }
    UpdateSpeedPreselection();
}

// Shows the preselected climb speed in phases 1 and 2 and the cruise one in phase 3, if its state
// is 1; -1 means nothing to show.
void AtInterface::UpdateSpeedPreselection() {
    const int phase = data_->fmgsPhase;
    int value = -1;
    if ((phase == 1 || phase == 2) && GetField<std::int32_t>(block_, kClimbPreselectedState) == 1)
        value = GetField<std::uint16_t>(block_, kClimbPreselectedSpeed);
    else if (phase == 3 && GetField<std::int32_t>(block_, kCruisePreselectedState) == 1)
        value = GetField<std::uint16_t>(block_, kCruisePreselectedSpeed);
    if (value < 0) return;
    char text[32];
    // One number carries both kinds: 250 is shown as speed 250, while 780, being above 400, is
    // Mach in thousandths and is shown as 0.78.
    if (value >= 401) FormatText(text, sizeof text, "   MACH SEL : %4.2f", value / 1000.0);
    else FormatText(text, sizeof text, "   SPD SEL : %3d", value);
    for (int s = 0; s < 2; ++s) {
        SetTextField(block_, Side(s) + kMessageLine, 28, text);
        SetField<std::uint16_t>(block_, Side(s) + kMessageAttribute, 257);
        // UpdateMessageRow clears this byte at its start, so the line disappears once it is no
        // longer renewed here.
        SetField<std::uint8_t>(block_, Side(s) + kMessageShown, 1);
    }
}

void AtInterface::UpdateEngagementCell() {
    const AtsData& d = *data_;
    FmaCell cell{};
    const char* text = d.active || d.armed ? "A/THR" : "     ";
    cell.attribute = d.active ? 0x0041 : (d.armed ? 0x0101 : 0x0021);
    CopyText(cell.text, text, sizeof cell.text);
    // Active and armed count as one state, so the 10 s white box starts when the A/THR comes on
    // and not again when it goes from armed to active.
    engagementCell_.SetBool(d.active || d.armed);
    if (engagementCell_.Rose()) cellBoxTimer_ = 10.0;
    if (!engagementCell_.GetBool()) cellBoxTimer_ = 0.0;
    cellBoxTimer_ -= d.dt;
    if (cellBoxTimer_ > 0.0) cell.attribute = static_cast<std::uint16_t>(cell.attribute | kWhiteBox);
    else cellBoxTimer_ = -1.0;
    for (int s = 0; s < 2; ++s)
        std::memcpy(static_cast<unsigned char*>(block_) + Side(s) + kEngagementCell, &cell, sizeof cell);
}

// Empties the three mode rows on both sides; the engagement cell is not emptied but rebuilt from
// the present engagement.
void AtInterface::ResetOutputs() {
    for (FmaCell& c : rows_) c = FmaCell{};
    CopyRows();
    UpdateEngagementCell();
}

// The outputs of the AFCS: engagement bytes, the master channel and its
// commands, the flight-director records, the mode words, approach flags,
// disconnection outputs, the AP/FD, capability and minimums cells of both
// FMAs and the attention request.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "AfcsFields.h"
#include "ApBase.h"
#include "ApMain.h"
#include "BlockField.h"
#include "CAfcs.h"
#include "GenericBlockMap.h"
#include "LogFileClass.h"
#include "NarrowBusTable.h"
#include "PhaseOfFlightOut.h"
#include "TextFunctions.h"

using namespace GenericBlock;
using namespace afcs_fields;

namespace {
// Publishes what the two channels have decided: engagement bytes, flight control commands,
// flight-director bars, modes, flags and FMA cells. Much of the data passes through the block or
// through members, so order counts: SelectMasterChannel reads the bytes of UpdateEngageOutputs,
// and the FD text needs the sources chosen by UpdateFlightDirectors. The approach flags feed the
// capability and minimums cells, and the attention request compares the published modes and the
// engagement codes with those of its last run.
constexpr std::uint16_t kCellWhite = 0x0041;
constexpr std::uint16_t kWhiteBox = 0x0200;
constexpr std::uint16_t kBoxBothRows = 0x1200;
constexpr std::uint16_t kMinimums = 0x8041;
constexpr std::size_t kFmPhase = phase_of_flight::kFmgsPhase;
constexpr std::int32_t kPhaseDone = 8;
constexpr double kToFeet = 3.280839895;
// Pitch modes in which both channels may fly together. They need not be in the same one: 7 on one
// side and 8 on the other still qualifies.
bool IsDualFamily(int m) { return m == 6 || m == 7 || m == 8 || m == 10; }
}  // namespace

// The text is formatted in a local buffer of the cell's size, and the attribute goes directly
// behind it. Neither side nor offset is checked, so callers must pass side 0 or 1 and a valid cell
// offset.
void CAfcs::WriteCell(int side, std::size_t offset, const char* text, std::uint16_t attribute) {
    char cell[kFmaCellText];
    FormatText(cell, static_cast<int>(sizeof cell), "%s", text);
    unsigned char* at = static_cast<unsigned char*>(block_) + kFmaArea + kFmaSideStride * side + offset;
    std::memcpy(at, cell, sizeof cell);
    std::memcpy(at + kFmaCellText, &attribute, sizeof attribute);
}

void CAfcs::UpdateEngageOutputs() {
    SetField<std::uint8_t>(block_, kEngageAux1, channels_[0]->GetEngageAux());
    SetField<std::uint8_t>(block_, kAutopilot1Engaged, channels_[0]->IsApEngaged());
    SetField<std::uint8_t>(block_, kEngageAux2, channels_[1]->GetEngageAux());
    SetField<std::uint8_t>(block_, kAutopilot2Engaged, channels_[1]->IsApEngaged());
}

// "%c FD %c", put together at every step without the printer.
void CAfcs::FormatFdText(char* text, int size) const {
    // The buffer is zeroed before anything else, so with both flight directors off the caller gets
    // an empty string.
    if (!text || size < 1) return;
    std::memset(text, 0, static_cast<std::size_t>(size));
    if (!fdEngaged_[0] && !fdEngaged_[1]) return;
    // Source 0 is the side's own channel, 1 the opposite one, 2 none. If the left side is fed by
    // channel 2 and the right side by its own, the text is "2 FD 2"; with the right side off it is
    // "1 FD -".
    auto first = [](int s) { return s == 0 ? '1' : (s == 1 ? '2' : (s == 2 ? '-' : ' ')); };
    auto second = [](int s) { return s == 0 ? '2' : (s == 1 ? '1' : (s == 2 ? '-' : ' ')); };
    const char fd[] = {first(fdSource_[0]), ' ', 'F', 'D', ' ', second(fdSource_[1])};
    // Copies at most size - 1 characters, so the last zero stays as the terminator.
    std::memcpy(text, fd, std::min(sizeof fd, static_cast<std::size_t>(size) - 1));
}

void CAfcs::UpdateApFdAnnunciation() {
    const bool ap1 = Byte(kAutopilot1Engaged), ap2 = Byte(kAutopilot2Engaged);
    const char* apText = ap1 && ap2 ? "1 AP 2" : (ap1 ? "AP 1" : (ap2 ? "AP 2" : ""));
    apCode_ = ap1 && ap2 ? 3 : (ap1 ? 1 : (ap2 ? 2 : 0));
    char fdText[kFmaCellText];
    FormatFdText(fdText, sizeof fdText);
    // 0 with neither flight director on, so that losing the AP and the FDs
    // together is seen.
    fdCode_ = fdEngaged_[0] || fdEngaged_[1] ? (10 * (fdSource_[1] + 1)) + (fdSource_[0] + 1) : 0;
    // A change of code starts ten seconds of white box. The floor of -100 keeps the timer from
    // running down without end.
    if (fdCode_ != lastFdCode_) fdBoxTimer_ = 10.0;
    fdBoxTimer_ -= dt_;
    if (fdBoxTimer_ < -100.0) fdBoxTimer_ = -100.0;
    lastFdCode_ = fdCode_;
    if (apCode_ != lastApCode_) apBoxTimer_ = 10.0;
    apBoxTimer_ -= dt_;
    if (apBoxTimer_ < -100.0) apBoxTimer_ = -100.0;
    lastApCode_ = apCode_;
    const std::uint16_t apAttribute = apBoxTimer_ > 0.0 ? kCellWhite | kWhiteBox : kCellWhite;
    const std::uint16_t fdAttribute = fdBoxTimer_ > 0.0 ? kCellWhite | kWhiteBox : kCellWhite;
    for (int side = 0; side < 2; ++side) {
        WriteCell(side, kFmaEngagement, apText, apAttribute);
        WriteCell(side, kFmaEngagement + 16, fdText, fdAttribute);
    }
}

void CAfcs::UpdateCapabilityAnnunciation() {
    // Active with the glide slope engaged or armed on either channel. ComputeLandingCapability
    // uses the same member for its approach tests.
    approachActive_ = Byte(ApproachFlagOf(0, kApproachGlideSlope)) || Byte(ApproachFlagOf(1, kApproachGlideSlope)) ||
                      Byte(ApproachFlagOf(0, kApproachGlideSlopeArmed)) || Byte(ApproachFlagOf(1, kApproachGlideSlopeArmed));
    const char* category = " ";
    const char* second = " ";
    std::uint16_t attribute = kCellWhite;
    // Without an approach both cells are blank, and the codes, timers and hold counter stand still
    // until the next one.
    if (approachActive_) {
        switch (landingCategory_) {
            case 2: category = "CAT 2"; catCode_ = 2; break;
            // Grades 3 and 4 share the upper text; SINGLE or DUAL in the lower cell follows the
            // engaged autopilots, not the grade.
            case 3: case 4: category = "CAT 3"; catCode_ = 3; break;
            default: category = "CAT 1"; catCode_ = 1; break;
        }
        if (catCode_ != lastCatCode_) catBoxTimer_ = 10.0;
        lastCatCode_ = catCode_;
        catBoxTimer_ -= dt_;
        if (catBoxTimer_ < -100.0) catBoxTimer_ = -100.0;
        const bool ap1 = Byte(kAutopilot1Engaged), ap2 = Byte(kAutopilot2Engaged);
        if (ap1 && ap2) {
            second = "DUAL";
            dualCode_ = 1;
            // Counts steps, not seconds, and is already lowered once at the end of this step. If
            // both autopilots drop out after dual, SINGLE therefore stays for another 49 steps
            // before the cell goes blank.
            singleHold_ = 50;
        } else if (ap1 || ap2) {
            second = "SINGLE";
            dualCode_ = 2;
        } else if (singleHold_ < 1) {
            second = " ";
            dualCode_ = 0;
        } else {
            second = "SINGLE";
            dualCode_ = 2;
        }
        if (dualCode_ != lastDualCode_) dualBoxTimer_ = 10.0;
        dualBoxTimer_ -= dt_;
        if (dualBoxTimer_ < -100.0) dualBoxTimer_ = -100.0;
        lastDualCode_ = dualCode_;
        // CAT 1 and CAT 2 have no lower text, so a change between SINGLE and DUAL must not box the
        // cell; the negative timer cancels it.
        if (landingCategory_ == 1 || landingCategory_ == 2) {
            second = " ";
            dualBoxTimer_ = -1.0;
        }
        // Both rows share one attribute, so a change in either row boxes the two together.
        capabilityBoxed_ = catBoxTimer_ > 0.0 || dualBoxTimer_ > 0.0;
        if (capabilityBoxed_) attribute = kCellWhite | kBoxBothRows;
        if (singleHold_ > -1000) --singleHold_;
    }
    for (int side = 0; side < 2; ++side) {
        WriteCell(side, kFmaCapability, category, attribute);
        WriteCell(side, kFmaCapability + 16, second, attribute);
    }
}

// Lets go of channel 2 in every case, and clears dualEngaged_ so that the end of a dual engagement
// is handled once.
void CAfcs::Disconect2ndUp() {
    channels_[1]->RequestLossOfDual();
    dualEngaged_ = 0;
    LogFileClass log;
    log.Log("CAfcs::Disconect2ndUp Disconect Right A/P at end of Dual engagement");
}

void CAfcs::SelectMasterChannel() {
    // An autopilot counts as engaged when both its published byte and the channel itself say so. A
    // channel that has let go since the byte was written is thus dropped at once.
    apEngaged_[0] = Byte(kAutopilot1Engaged) && channels_[0]->IsApEngaged();
    apEngaged_[1] = Byte(kAutopilot2Engaged) && channels_[1]->IsApEngaged();
    // These zeros are what is published when no autopilot is engaged.
    double pitch = 0.0, roll = 0.0, yaw = 0.0;
    auto take = [&](int c) {
        pitch = channels_[c]->GetPitchCommand();
        roll = channels_[c]->GetRollCommand();
        yaw = channels_[c]->GetYawCommand();
    };
    // masterChannel_ is 0 or 1 for a single channel, 2 for dual and 3 for none. Its value from the
    // step before decides below who keeps the controls when both are engaged without dual.
    if (apEngaged_[0] && !apEngaged_[1]) {
        masterChannel_ = 0;
        dualEngaged_ = 0;
        take(0);
    } else if (apEngaged_[1] && !apEngaged_[0]) {
        masterChannel_ = 1;
        dualEngaged_ = 0;
        take(1);
    } else if (!apEngaged_[0]) {
        masterChannel_ = 3;
        dualEngaged_ = 0;
    } else if (landingCategory_ == 4 && IsDualFamily(channels_[0]->GetPitchMode()) &&
               IsDualFamily(channels_[1]->GetPitchMode())) {
        // In dual the controls get the mean of both channels: pitch commands of 0.02 and 0.04 are
        // published as 0.03.
        dualEngaged_ = 1;
        masterChannel_ = 2;
        pitch = 0.5 * (channels_[0]->GetPitchCommand() + channels_[1]->GetPitchCommand());
        roll = 0.5 * (channels_[0]->GetRollCommand() + channels_[1]->GetRollCommand());
        yaw = 0.5 * (channels_[0]->GetYawCommand() + channels_[1]->GetYawCommand());
    } else {
        // Both engaged without dual. With no master yet (both engaged in the
        // same step) channel 1 takes the controls and channel 2 is told to
        // let go, as at the end of a dual engagement.
        switch (masterChannel_) {
            // Channel 2 was flying alone when channel 1 joined, so it keeps the controls and the
            // commands do not jump to another channel.
            case 1:
                if (dualEngaged_) Disconect2ndUp();
                take(1);
                break;
            case 3:
                Disconect2ndUp();
                masterChannel_ = 0;
                take(0);
                break;
            // Reached from master 0 or 2. Coming from 2, dual has just been lost, so channel 2 is
            // released and channel 1 flies on.
            default:
                if (dualEngaged_) Disconect2ndUp();
                masterChannel_ = 0;
                take(0);
                break;
        }
    }
    SetField<double>(block_, kPitchCommand, pitch);
    SetField<double>(block_, kRollCommand, roll);
    SetField<double>(block_, kYawCommand, yaw);
    // Rudder trim and the yaw copy come from the first engaged channel, not from the master, and
    // are not averaged in dual.
    const int trimSource = apEngaged_[0] ? 0 : (apEngaged_[1] ? 1 : -1);
    SetField<double>(block_, kRudderTrimCommand, trimSource >= 0 ? channels_[trimSource]->GetRudderTrimCommand() : 0.0);
    SetField<double>(block_, kYawCommandCopy, trimSource >= 0 ? channels_[trimSource]->GetYawCommand() : 0.0);
    PublishPitchLimits();
}

void CAfcs::PublishPitchLimits() {
    double up = 0.0, down = 0.0;
    // Channel 1 supplies the limits whenever it is engaged; otherwise channel 2 does, even with no
    // autopilot on.
    channels_[apEngaged_[0] ? 0 : 1]->GetPitchLimits(up, down);
    SetField<double>(block_, kPitchLimitUp, up);
    SetField<double>(block_, kPitchLimitDown, down);
}

void CAfcs::UpdateFlightDirectors() {
    const bool p0 = Byte(narrowBodyFamily_ ? NarrowBusPowered(kNarrowBusDcEssShed) : ElexBusPowered(kBusDc1));
    const bool p1 = Byte(narrowBodyFamily_ ? NarrowBusPowered(kNarrowBusDc1) : ElexBusPowered(kBusDc2));
    bool s[2] = {Byte(ecpOutputs_[0] + 16), Byte(ecpOutputs_[1] + 16)};
    // In the done phase the flight directors are forced off until groundTime_ reaches 35 seconds,
    // whatever the switches say.
    if (GetField<std::int32_t>(block_, kFmPhase) == kPhaseDone && groundTime_ < 35.0) s[0] = s[1] = false;
    for (int side = 0; side < 2; ++side) {
        const int own = side, other = 1 - side;
        const bool ownPower = side == 0 ? p0 : p1;
        const bool otherPower = side == 0 ? p1 : p0;
        // Starting from a zeroed record hides the bars of a side that has no source, instead of
        // leaving the last ones in view.
        FdBarRecord fd{};
        fd.dataValid = channels_[own]->IsFdDataValid();
        fdSource_[side] = 2;
        int from = -1;
        // Each side prefers its own channel and crosses over only when its own supply is dead.
        // With the left supply lost and the right one live, the left bars come from channel 2 and
        // the validity flag is taken from there too.
        if (s[side]) {
            if (ownPower) {
                from = own;
                fdSource_[side] = 0;
            } else if (otherPower) {
                from = other;
                fdSource_[side] = 1;
                fd.dataValid = channels_[other]->IsFdDataValid();
            }
        }
        if (from >= 0) {
            const ApMain& c = *channels_[from];
            fd.pitchBar = c.GetFdPitch();
            fd.rollBar = c.GetFdRoll();
            fd.yawBar = c.GetFdYaw();
            fd.barsShown = 1;
            fd.yawBarShown = c.IsYawModeActive();
        }
        std::memcpy(static_cast<unsigned char*>(block_) + kFdRecords + sizeof(FdBarRecord) * side, &fd, sizeof fd);
        fdEngaged_[side] = s[side] && (p0 || p1);
        SetField<std::uint8_t>(block_, kFdEngaged + side, fdEngaged_[side]);
    }
}

void CAfcs::PublishModes(const ApMain& source) {
    const std::int32_t words[5] = {source.GetPitchMode(), source.GetPitchArmed(), source.GetLateralMode(),
                                   source.GetLateralArmed(), source.GetYawMode()};
    // The words are written as one run of int32 values, so their order in the array is the layout
    // readers expect. UpdateAttentionRequest reads the pitch and lateral words back.
    for (int i = 0; i < 5; ++i) SetField<std::int32_t>(block_, kPitchModeWord + 4 * i, words[i]);
    SetField<std::uint8_t>(block_, kExpedite, source.GetExpedite());
}

void CAfcs::UpdateModeOutputs() {
    // An autopilot outranks a flight director: with AP 2 and the left FD on, the modes shown are
    // those of channel 2. With nothing engaged channel 1 is used.
    int c = 0;
    if (Byte(kAutopilot1Engaged)) c = 0;
    else if (Byte(kAutopilot2Engaged)) c = 1;
    else if (fdEngaged_[0]) c = 0;
    else if (fdEngaged_[1]) c = 1;
    const ApMain& source = *channels_[c];
    SetField<std::uint8_t>(block_, kThrustModeRequest, source.IsThrustModeRequested());
    SetField<std::uint8_t>(block_, kIdleThrustRequest, source.IsIdleThrustRequested());
    SetField<std::uint8_t>(block_, kNavEngaged, source.IsNavEngaged());
    PublishModes(source);
}

void CAfcs::UpdateApproachFlags(int channel) {
    const ApMain& c = *channels_[channel];
    const int pm = c.GetPitchMode(), armed = c.GetPitchArmed();
    // The position in this array is the ApproachFlag value, so the two orders must match. The
    // first entry needs apEngaged_ as set by SelectMasterChannel.
    const std::uint8_t flags[5] = {apEngaged_[channel], pm == 6 || pm == 7 || pm == 8, armed == 7, pm == 10,
                                   pm == 13 || armed == 13};
    for (int i = 0; i < 5; ++i) SetField<std::uint8_t>(block_, ApproachFlagOf(channel, static_cast<ApproachFlag>(i)), flags[i]);
}

void CAfcs::UpdateDisconnectOutputs() {
    SetField<std::uint8_t>(block_, kDisconnectWarning,
                           channels_[0]->IsDisconnectWarning() || channels_[1]->IsDisconnectWarning());
    SetField<std::uint8_t>(block_, kDisconnectIndication,
                           channels_[0]->IsDisconnectIndicated() || channels_[1]->IsDisconnectIndicated());
    // Channel 1 goes first if both indicate a disconnection. With neither, nothing is written and
    // the last reason stays in the block.
    if (channels_[0]->IsDisconnectIndicated())
        SetField<std::int32_t>(block_, kDisconnectReason, channels_[0]->GetDisconnectReason());
    else if (channels_[1]->IsDisconnectIndicated())
        SetField<std::int32_t>(block_, kDisconnectReason, channels_[1]->GetDisconnectReason());
    SetField<std::uint8_t>(block_, kDisengagedLatch1, channels_[0]->GetApDisengagedLatch());
    SetField<std::uint8_t>(block_, kDisengagedLatch2, channels_[1]->GetApDisengagedLatch());
}

void CAfcs::UpdateMinimumsAnnunciation() {
    const double mda = ApBase::ReadMinimum(block_, kMda);
    const double dh = ApBase::ReadMinimum(block_, kDh);
    char text[kFmaCellText];
    std::uint16_t attribute = kMinimums;
    // A barometric minimum takes precedence over a decision height, and values up to 1 m count as
    // not set.
    if (mda > 1.0) {
        // 0.1524 m is half a foot, added because the cast cuts off decimals: 60.95 m is 199.97 ft
        // and would read 199, but with the half foot it reads 200.
        FormatText(text, sizeof text, "BARO @%d", static_cast<int>((mda + 0.1524) * kToFeet));
    } else if (dh > 1.0) {
        FormatText(text, sizeof text, " DH@ %d", static_cast<int>((dh + 0.1524) * kToFeet));
    } else {
        // NO DH appears only when an approach is engaged or armed on either channel; otherwise the
        // cell is empty.
        const bool approach = Byte(ApproachFlagOf(0, kApproachGlideSlope)) || Byte(ApproachFlagOf(1, kApproachGlideSlope)) ||
                              Byte(ApproachFlagOf(0, kApproachGlideSlopeArmed)) ||
                              Byte(ApproachFlagOf(1, kApproachGlideSlopeArmed)) || Byte(ApproachFlagOf(0, kApproachFinal)) ||
                              Byte(ApproachFlagOf(1, kApproachFinal));
        FormatText(text, sizeof text, "%s", approach ? "NO DH" : "");
        attribute = kCellWhite;
    }
    for (int side = 0; side < 2; ++side) WriteCell(side, kFmaCapability + 32, text, attribute);
}

// Afterwards the remembered codes are zero, so the next comparison cannot mistake the reset for
// the loss of an autopilot or flight director.
void CAfcs::ResetAttentionMonitor() {
    attention_.pitchMode = attention_.lateralMode = 0;
    attention_.category = 1;
    attention_.fdCode = attention_.apCode = attention_.counter = 0;
    for (KT_Remember& e : attention_.edges) {
        e = KT_Remember{};
        e.SetBool(false);
    }
}

void CAfcs::UpdateAttentionRequest() {
    AttentionMonitor& a = attention_;
    const std::int32_t pitch = GetField<std::int32_t>(block_, kPitchModeWord);
    const std::int32_t lateral = GetField<std::int32_t>(block_, kLateralModeWord);
    // Falling back from one of these pitch modes to 1 or 2 asks for attention for ten steps; the
    // counter is in steps, not seconds.
    if ((a.pitchMode == 4 || a.pitchMode == 6 || a.pitchMode == 7) && (pitch == 1 || pitch == 2)) a.counter = 10;
    if (a.lateralMode == 5 && lateral == 1) a.counter = 10;
    // A loss counts only when nothing is left engaged. Dropping AP 1 with the flight directors
    // still on leaves fdCode_ at 11, for example, and raises no request.
    const bool apLost = a.apCode != 0 && apCode_ == 0 && fdCode_ == 0;
    const bool fdLost = a.fdCode != 0 && fdCode_ == 0 && apCode_ == 0;
    a.edges[0].SetBool(apLost);
    a.edges[1].SetBool(fdLost);
    const bool apRise = a.edges[0].Rising();
    const bool fdRise = a.edges[1].Rising();
    if (apRise || fdRise) a.counter = 100;
    // Reloaded at each step while the protection lasts in these modes, so the request continues
    // for 100 steps, counting the last reload.
    if ((channels_[0]->IsSpeedProtectionActive() || channels_[1]->IsSpeedProtectionActive()) &&
        (pitch == 1 || pitch == 2))
        a.counter = 100;
    // Published before the count goes down, so a counter of 10 gives exactly ten steps of request.
    SetField<std::uint8_t>(block_, kAttentionRequest, a.counter > 0);
    if (a.counter > -1000) --a.counter;
    // The memory is updated last, since the comparisons above need the values of the previous run.
    a.pitchMode = pitch;
    a.lateralMode = lateral;
    a.fdCode = fdCode_;
    a.apCode = apCode_;
    a.category = landingCategory_;
}

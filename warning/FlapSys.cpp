// Slat and flap checks and the slat/flap computers' positions, read from
// bus 3 every frame.
#include <cstdint>

#include "BlockField.h"
#include "CEcamWarningEngine.h"
#include "CheckLineStyle.h"
#include "DuRecord.h"
#include "EcamAlert.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "FmsTargetBlock.h"
#include "KTP0001_02_ArincBus.h"
#include "SlatFlapData.h"
#include "TextFunctions.h"

using namespace check_line_style;

namespace {
constexpr int kFlapLeftSignal = 51;
constexpr int kFlapRightSignal = 52;
constexpr int kSlatLeftSignal = 53;
constexpr int kSlatRightSignal = 54;
// Each computer is paired with its source slot, and ReadSfccBus passes both numbers together.
constexpr int kSfcc1 = 34;  // source slot 0
constexpr int kSfcc2 = 35;  // source slot 1
constexpr int kDouble = 1;

constexpr std::size_t kSfccHealthy[2] = {SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[0].powered),
                                         SfccOutputArea::kOffset + offsetof(SfccOutputArea, computer[1].powered)};
// One condition byte serves both slats and flaps; the two brake bytes below tell which surfaces
// are locked.
constexpr std::size_t kLockCondition = slat_flap_fields::kComputerData;
constexpr std::size_t kFlapWtbEngaged = slat_flap_fields::kFlapBrake;
constexpr std::size_t kSlatWtbEngaged = slat_flap_fields::kSlatBrake;
constexpr std::size_t kFlapSysFault[2] = {slat_flap_fields::kSfcc1FlapFault, slat_flap_fields::kSfcc2FlapFault};
constexpr std::size_t kSlatSysFault[2] = {slat_flap_fields::kSfcc1SlatFault, slat_flap_fields::kSfcc2SlatFault};
constexpr std::size_t kFlapMaxSpeed = slat_flap_fields::kDisplayVfe;  // i32, knots
constexpr std::size_t kFlapLever = slat_flap_fields::kHandle;  // i32, -1 at zero
constexpr std::size_t kEwdFlapConfig = DuRecord::kEwdFlapConfig;
constexpr std::size_t kMcduTakeoffFlaps = FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, takeOffFlaps);  // i32
// The lever word reads -1 at the zero detent, so comparing it with 0 would take a retracted lever
// for an extended one.
constexpr std::int32_t kLeverZero = -1;
// The limit is in metres: 22000 ft x 0.3048 = 6705.6 m.
constexpr double kFlapLeverLimitAltitude = 6705.600000026822;  // 22000 ft
constexpr double kFlapsSet = 0.1;
}  // namespace

// A channel is valid while both of its signals are valid in its slot; the
// positions are the mean of the valid powered sources (0 when none).
void CEcamWarningEngine::ReadSfccBus() {
    // Without a bus or data object the fields keep their last values; they are not zeroed.
    if (!bus3_ || !data_) return;
    // Validity is looked up in one computer's own slot and needs the left and the right signal, so
    // one invalid side makes the whole channel invalid.
    auto valid = [this](int lri, int slot, int a, int b) {
        return bus3_->GetSourceEntry(lri, a, slot).valid != 0 && bus3_->GetSourceEntry(lri, b, slot).valid != 0;
    };
    // The position is read without naming a slot, so it is not tied to channel 1 or 2. The value
    // starts at 0.0 so that a defined number is returned if the read does not fill it.
    auto read = [this](int signal) {
        double value = 0.0;
        bus3_->ReadSignal(signal, value, kDouble);
        return value;
    };
    // Slat and flap channels are judged apart: an invalid left flap signal in slot 0 clears
    // FlapChannel1Valid and leaves SlatChannel1Valid untouched.
    data_->FlapChannel1Valid = valid(kSfcc1, 0, kFlapLeftSignal, kFlapRightSignal);
    data_->FlapChannel2Valid = valid(kSfcc2, 1, kFlapLeftSignal, kFlapRightSignal);
    data_->FlapLeftPosition = read(kFlapLeftSignal);
    data_->FlapRightPosition = read(kFlapRightSignal);
    data_->SlatChannel1Valid = valid(kSfcc1, 0, kSlatLeftSignal, kSlatRightSignal);
    data_->SlatChannel2Valid = valid(kSfcc2, 1, kSlatLeftSignal, kSlatRightSignal);
    data_->SlatLeftPosition = read(kSlatLeftSignal);
    data_->SlatRightPosition = read(kSlatRightSignal);
}

// Phase 3 with the lever at 1 or 1+F against a take-off flap word of 3, or at
// 2 or 2 A against 2.
void CEcamWarningEngine::CheckFCtlMcduFlapDisagree() {
    static constexpr CheckSpec kSpec = {"F/CTL MCDU FLAP DISAGREE", kTitle, kAmber, ecam::kAmberSilent,
                                        ecam::kPageNone, {}};
    BeginCheck(mcduFlapDisagreeRecord_, kSpec);
    const std::uint8_t lever = shm_[kEwdFlapConfig];
    const std::int32_t takeoff = GetField<std::int32_t>(shm_, kMcduTakeoffFlaps);
    // The lever byte holds configuration codes: 2 and 16 are paired with take-off word 3, and 3
    // and 30 with word 2. Code 2 against word 3 raises the caution, code 2 against word 2 does
    // not, and a word of 1 raises nothing at any lever position.
    input_.Active = IsFlightPhase({3}) && (((lever == 2 || lever == 16) && takeoff == 3) ||
                                           ((lever == 3 || lever == 30) && takeoff == 2));
    EndCheck(mcduFlapDisagreeRecord_);
}

void CEcamWarningEngine::CheckFlapsTONotSet() {
    static constexpr CheckSpec kSpec = {"FLAPS T.O NOT SET", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageNone,
                                        {{"FLAP LVR...SET", kIndent, kCyan}}};
    BeginCheck(flapsToNotSetRecord_, kSpec);
    // One side short of the threshold is enough: left 0.05 with right 10.0 raises the caution. A
    // position of 0, which is also what no valid source gives, counts as not set. FlapsBeyondFirst
    // raises it whatever the positions are.
    input_.Active = data_->FlapLeftPosition < kFlapsSet || data_->FlapRightPosition < kFlapsSet ||
                    data_->FlapsBeyondFirst;
    input_.LineVisible[0] = true;
    EndCheck(flapsToNotSetRecord_);
}

void CEcamWarningEngine::CheckFCtlFlapLvrNotZero() {
    static constexpr CheckSpec kSpec = {"F/CTL FLAP LVR NOT ZERO", kTitle, kRed, ecam::kWarning, ecam::kPageNone, {}};
    BeginCheck(flapLvrNotZeroRecord_, kSpec);
    // Altitude, lever and phase must all agree, and exactly 6705.6 m is not yet above the limit.
    // FlightWarningLogic::Step stores Block42424Copy after it has run the engine, so a check made
    // during that run sees the value of an earlier step.
    input_.Active = data_->Block42424Copy > kFlapLeverLimitAltitude &&
                    GetField<std::int32_t>(shm_, kFlapLever) != kLeverZero && IsFlightPhase({6});
    EndCheck(flapLvrNotZeroRecord_);
}

// FAULT with both computers unhealthy, else LOCKED with the surfaces' tip
// brake engaged under the lock condition.
void CEcamWarningEngine::CheckSurfacesFault(CEcamWarningRecord& record, const char* surfaces, bool tipBrake) {
    // One healthy computer is enough to keep FAULT away.
    const bool fault = !Flag(kSfccHealthy[0]) && !Flag(kSfccHealthy[1]);
    // Excluding fault keeps the two cases apart: with both computers unhealthy and the brake
    // engaged, the title is FAULT and the recycle lines stay.
    const bool locked = !fault && tipBrake && Flag(kLockCondition);
    char text[24];
    FormatText(text, sizeof text, "%s %s", surfaces, fault ? "FAULT" : "LOCKED");
    // The text reads LOCKED whenever there is no fault, even with nothing wrong, so it may become
    // the title only when one of the cases holds.
    if (fault || locked) record.SetTitle(text);
    FormatText(text, sizeof text, "MAX SPEED...%d", static_cast<int>(GetField<std::int32_t>(shm_, kFlapMaxSpeed)));
    // Replaces the SEE BELOW text of the spec with the current speed limit; a word of 200 gives
    // MAX SPEED...200.
    record.SetActionLine(0, text);
    input_.Active = fault || locked;
    input_.LineVisible[0] = true;
    // Recycling the lever is offered for a fault and withheld when the surfaces are locked by the
    // tip brake.
    input_.LineVisible[1] = input_.LineVisible[2] = !locked;
    EndCheck(record, {4, 5, 8});
}

void CEcamWarningEngine::CheckFCtlSlatsFault() {
    // The TBD title is a placeholder; CheckSurfacesFault sets the real one as soon as the caution
    // is active.
    static constexpr CheckSpec kSpec = {"F/CTL SLATS TBD", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
                                        {{"SEE BELOW", kIndent, kCyan},
                                         {"WHEN SPEED BELOW VFE:", kPlain, kWhite},
                                         {"FLAPS LEVER...RECYCLE", kIndent, kCyan}}};
    BeginCheck(slatsFaultRecord_, kSpec);
    CheckSurfacesFault(slatsFaultRecord_, "F/CTL SLATS", Flag(kSlatWtbEngaged));
}

void CEcamWarningEngine::CheckFCtlFlapsFault() {
    static constexpr CheckSpec kSpec = {"F/CTL FLAPS TBD", kTitle, kAmber, ecam::kAmber, ecam::kPageEngine,
                                        {{"SEE BELOW", kIndent, kCyan},
                                         {"WHEN SPEED BELOW VFE:", kPlain, kWhite},
                                         {"FLAPS LEVER...RECYCLE", kIndent, kCyan}}};
    BeginCheck(flapsFaultRecord_, kSpec);
    CheckSurfacesFault(flapsFaultRecord_, "F/CTL FLAPS", Flag(kFlapWtbEngaged));
}

// A channel fault of one or both computers while the surfaces' own fault
// caution is not presented.
void CEcamWarningEngine::CheckSurfaceSysFault(CEcamWarningRecord& record, const char* prefix, bool fault1,
                                              bool fault2, const CEcamWarningRecord& surfacesFault) {
    // The longest text, such as F/CTL SLAT SYS 1 FAULT, has 22 characters and fits with its
    // terminator; a longer prefix needs a larger buffer.
    char text[24];
    if (fault1 && fault2)
        FormatText(text, sizeof text, "%s", prefix);
    else
        FormatText(text, sizeof text, "%s %d FAULT", prefix, fault1 ? 1 : 2);
    // With no fault the text above would name computer 2, so it is kept out of the title unless a
    // fault exists.
    if (fault1 || fault2) record.SetTitle(text);
    // The surfaces' record is read as it stands at this moment, so the result depends on the order
    // in which the two checks run.
    input_.Active = (fault1 || fault2) && !surfacesFault.IsPresented();
    EndCheck(record, {3, 4, 5, 7, 8});
}

void CEcamWarningEngine::CheckFCtlFlapSys1Fault() {
    static constexpr CheckSpec kSpec = {"F/CTL FLAP SYS 1 FAULT", kTitle, kAmber, ecam::kAmberSilent,
                                        ecam::kPageNone, {}};
    BeginCheck(flapSysFaultRecord_, kSpec);
    // The last argument must be the record of the same surfaces; passing the slats' record would
    // let a slat fault hide a flap channel fault.
    CheckSurfaceSysFault(flapSysFaultRecord_, "F/CTL FLAP SYS", Flag(kFlapSysFault[0]), Flag(kFlapSysFault[1]),
                         flapsFaultRecord_);
}

void CEcamWarningEngine::CheckFCtlSlatSys1Fault() {
    static constexpr CheckSpec kSpec = {"F/CTL SLAT SYS 1 FAULT", kTitle, kAmber, ecam::kAmberSilent,
                                        ecam::kPageNone, {}};
    BeginCheck(slatSysFaultRecord_, kSpec);
    CheckSurfaceSysFault(slatSysFaultRecord_, "F/CTL SLAT SYS", Flag(kSlatSysFault[0]), Flag(kSlatSysFault[1]),
                         slatsFaultRecord_);
}

void CEcamWarningEngine::CheckFCtlSlatFlapWtb() {
    static constexpr CheckSpec kSpec = {"FLAP_SLAT WTB TBD", kTitle, kAmber, ecam::kAmberSilent, ecam::kPageNone, {}};
    BeginCheck(slatFlapWtbRecord_, kSpec);
    const bool flap = Flag(kFlapWtbEngaged), slat = Flag(kSlatWtbEngaged);
    // The title names both brakes or the single engaged one. With none engaged it is left alone,
    // since the last branch would otherwise name the slats.
    if (flap || slat)
        slatFlapWtbRecord_.SetTitle(flap && slat ? "F/CTL SLAT/FLAP WTB" : flap ? "F/CTL FLAP TIP BRK"
                                                                                : "F/CTL SLAT TIP BRK");
    input_.Active = flap || slat;
    EndCheck(slatFlapWtbRecord_, {3, 4, 5, 7, 8});
}

// The LOCKED warnings of the narrow-body fits; the wide body shows them
// through the FAULT checks above.
void CEcamWarningEngine::CheckFCtlFlapsLocked() {}
void CEcamWarningEngine::CheckFCtlSlatsLocked() {}

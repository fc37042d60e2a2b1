/*
 * Runs one autothrust step: inputs are read from the block, the engagement state is advanced, a
 * mode is chosen, one thrust command is computed and the outputs are written back. The parts work
 * on the same record, data_, and each stage uses what the earlier ones left there, so their order
 * in Iterate must be kept. Without electrical power the step ends in UnpoweredReset instead, which
 * clears the outputs and may leave a thrust lock behind. The gain set, the debug page and the
 * fault report are handled before the power and freeze tests.
 */
#include "CAts.h"

#include <cstring>
#include <initializer_list>

#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "GenericBlockMap.h"
#include "InitMessage.h"
#include "OptionFields.h"
#include "TextFunctions.h"

namespace {
constexpr int kStartupSlot = 28;
constexpr std::int32_t kFaultId = 8388608;
constexpr std::size_t kEngineType = OptionFieldArea::kOffset + offsetof(OptionFieldArea, engine);
constexpr std::size_t kPowerFlags[2] = {afcs_fields::kChannelPowered, afcs_fields::kChannelPowered + 1};
constexpr std::size_t kGainArea = afcs_fields::kGainArea;
constexpr double kCycle = 10.0;  // s, the model's own flasher

struct GainSet {
    double n1Damping, errorGain, speedRateGain, pitchRateGain, floorCommand;  // floor < 0: unchanged
};
// Types without a case of their own, 3 among them, take the default set. Type 5 has a negative
// floor command, so the value loaded earlier stays in the record.
GainSet GainSetOf(std::int32_t type) {
    switch (type) {
        case 0: case 2: return {0.11, 0.75, 12.0, 2.5, 5.0};
        case 1: return {0.35, 0.75, 10.0, 2.5, 5.0};
        case 4: return {1.0, 0.7, 8.5, 2.5, 10.0};
        case 5: return {1.0, 0.75, 5.0, 2.5, -1.0};
        case 6: return {1.0, 0.75, 5.0, 2.5, 5.0};
        default: return {0.35, 0.75, 7.0, 2.5, 5.0};
    }
}

// The detent texts of the start-up message, one per code 0..10.
constexpr const char* kDetentMessage[11] = {"Rev Full", "Rev Idle", "Idle    ", "Active R", "MCT     ", "TOGA    ",
                                            "CL",       "EO Range", "MCT Rng",  "Rev Rng",  "No Lever"};
}  // namespace

CAts::CAts(void* block) {
    constructing_ = 1;
    // Clearing by bytes requires AtsData to stay a plain type, without members that own memory or
    // have virtual functions.
    std::memset(&data_, 0, sizeof data_);
    block_ = block;
    initMessage_.reset(new InitMessage(block_, kStartupSlot));
    initMessage_->Post("CAts::CAts", "Instansaited ATS Model KT-P-0001-02-7600");
    // Each part is given the address of data_ here, so this loop has to come before any call that
    // works on the record, and the object must not be copied or moved afterwards.
    for (AtBase* part : {static_cast<AtBase*>(&interface_), static_cast<AtBase*>(&engagement_),
                         static_cast<AtBase*>(&modeLogic_), static_cast<AtBase*>(&speedLaw_),
                         static_cast<AtBase*>(&thrust_)})
        part->Initialise(&data_, block_);
    engagement_.SetState(kAthrNoPower);
    data_.previousState = kAthrNoPower;
    interface_.Initialise();
    speedLaw_.Synchronise();
    cycleTimer_ = 0.0;
    sink_ = nullptr;
    SetAircraftFit(8);
    faultReporter_.reset(new CSystemFaultReporter(block_));
    CopyText(data_.statusText, "NOT ACTIVE", sizeof data_.statusText);
    unpoweredCount_ = 0;
    UnpoweredReset();
    constructing_ = 0;
}

CAts::~CAts() = default;

void CAts::SetAircraftFit(int fit) {
    interface_.SetAircraftFit(fit);
    thrust_.SetAircraftFit();
    // A number outside 5 to 13 is still passed to the interface, but fit_ keeps its previous
    // value.
    if (fit >= 5 && fit <= 13) fit_ = fit;
}

void CAts::Reset() { engagement_.ClearManualDisable(); }

void CAts::PutOnGround() {
    if (!block_ || data_.state == kAthrNoPower) return;
    engagement_.PutOnGround();
    modeLogic_.PutOnGround();
    data_.mode = kModeNotEngaged;
    data_.command = 0.0;
    interface_.PublishEngagement();
}

void CAts::SetMessageSink(ApMessageSink* sink) {
    sink_ = sink;
    AtBase::SetMessageSink(sink);
}

void CAts::ApplyGainSet() {
    const std::int32_t type = GetField<std::int32_t>(block_, kEngineType);
    // The gains are loaded only when the engine type changes. Since lastEngineType_ starts at -1,
    // the first step loads a set for any type from 0 up.
    if (type == lastEngineType_) return;
    lastEngineType_ = type;
    const GainSet g = GainSetOf(type);
    data_.n1DampingGain = g.n1Damping;
    SetField<double>(block_, kGainArea, g.errorGain);
    SetField<double>(block_, kGainArea + 8, g.speedRateGain);
    SetField<double>(block_, kGainArea + 16, g.pitchRateGain);
    speedLaw_.SetUpGains(g.errorGain, g.speedRateGain, g.pitchRateGain);
    if (g.floorCommand >= 0.0) data_.floorCommand = g.floorCommand;
}

void CAts::Iterate(double dt) {
    // With fit5or6 set the whole step is skipped, the fault report and the debug page included.
    if (!block_ || data_.fit5or6) return;
    data_.dt = dt;
    ApplyGainSet();
    UpdateDebugPage();
    const bool powered = GetField<std::uint8_t>(block_, kPowerFlags[0]) || GetField<std::uint8_t>(block_, kPowerFlags[1]);
    if (powered && engagement_.IsArmOk()) faultReporter_->ClearFault(kFaultId);
    else faultReporter_->PostFault("A / THR", kFaultId, 1);
    // Placed after the fault report, so that faults are still posted or cleared in a freeze, but
    // ahead of everything that advances a timer or a state.
    if (GetField<std::uint8_t>(block_, GenericBlock::kTotalFreeze)) return;
    if (!powered) {
        UnpoweredReset();
        return;
    }
    unpoweredCount_ = 0;
    data_.poweredTime += dt;
    cycleTimer_ += dt;
    if (cycleTimer_ > kCycle) cycleTimer_ = 0.0;
    data_.flash1s = GetField<std::uint8_t>(block_, GenericBlock::kOneSecondFlasher);
    data_.flashHalfSecond = GetField<std::uint8_t>(block_, GenericBlock::kHalfSecondFlasher);
    // Off for the first half of the cycle and on for the second: a timer at 4 s gives false, at 6
    // s true.
    data_.flash10s = cycleTimer_ > kCycle / 2.0;
    interface_.ReadInputs();
    engagement_.Iterate();
    data_.mode = modeLogic_.Iterate();
    mode_.SetInt(data_.mode);
    RunMode();
    // A mode change starts a ten-second period, and the countdown begins in the same step: with a
    // dt of 0.5 the timer leaves this step at 9.5. The stop at -1 keeps it from running down
    // without end.
    if (mode_.Changed()) data_.modeBoxTimer = 10.0;
    data_.modeBoxTimer -= dt;
    if (data_.modeBoxTimer < -1.0) data_.modeBoxTimer = -1.0;
    interface_.WriteOutputs();
    PostDetent();
    SetField<std::uint8_t>(block_, autothrust_fields::kFullThrust1, data_.mode == kModeToLockout);
    SetField<std::uint8_t>(block_, autothrust_fields::kFullThrust2, data_.mode == kModeAlphaProt);
    SetField<std::uint8_t>(block_, autothrust_fields::kFault,
                           (data_.lastReason == kReasonEquipment || data_.lastReason == kReasonManualDisable) &&
                               !data_.athrLamp);
}

// The speed law is iterated only in the speed and Mach modes; the fixed-thrust, armed and not
// engaged modes just synchronise it. Armed and not engaged leave the last command standing, while
// thrust lock sets it to zero.
void CAts::RunMode() {
    AtsData& d = data_;
    switch (d.mode) {
        case kModeSpeed: case kModeMach:
            if (d.narrowBody) speedLaw_.IterateNarrow();
            else speedLaw_.IterateWide();
            d.command = d.speedCommand;
            break;
        case kModeTakeoff: case kModeMct: case kModeFlex: case kModeClimb:
            speedLaw_.Synchronise();
            thrust_.SetThrustCommand();
            d.command = d.thrustCommand;
            break;
        case kModeArmed: case kModeNotEngaged: speedLaw_.Synchronise(); break;
        case kModeToLockout: case kModeAlphaLockout: case kModeAlphaProt:
            speedLaw_.Synchronise();
            thrust_.SetFloorCommand();
            d.command = d.thrustCommand;
            break;
        case kModeIdle:
            speedLaw_.Synchronise();
            thrust_.SetIdleCommand();
            d.command = d.thrustCommand;
            break;
        case kModeThrustLock: d.command = 0.0; break;
        default: break;
    }
}

void CAts::PostDetent() {
    detent_.SetInt(data_.detentLeft);
    if (!detent_.Changed()) return;
    const int code = data_.detentLeft;
    // Any code outside 0 to 10 is shown with the last text, the one for no lever, so the table is
    // not read past its end.
    initMessage_->Post("ATS TLA Detent ", kDetentMessage[code >= 0 && code <= 10 ? code : 10]);
}

// Runs on each unpowered step and once from the constructor, so it must give the same cleared
// outputs however often it is repeated.
void CAts::UnpoweredReset() {
    AtsData& d = data_;
    d.poweredTime = 0.0;
    engagement_.SetState(kAthrNoPower);
    engagement_.ClearManualDisable();
    SetField<double>(block_, autothrust_fields::kLeverRate, 0.0);
    SetField<double>(block_, autothrust_fields::LeverRate(1), 0.0);
    unsigned char* block = static_cast<unsigned char*>(block_);
    using namespace autothrust_fields;
    for (std::size_t b : {kLamp, kEngaged, kArmed, kLeverMessage}) block[b] = 0;
    block[kOffAlert] = 1;
    block[kFault] = 1;
    block[kLeverPositionSelect] = d.mode == kModeThrustLock;
    // The bytes after the lever message up to the mode word, the thrust targets among them.
    std::memset(block + kLeverMessage + 2, 0, kModeWord - (kLeverMessage + 2));
    for (std::size_t s = 0; s < 2; ++s)
        block[afcs_fields::kFmaArea + afcs_fields::kFmaSideStride * s + afcs_fields::kFmaThrustMessageShown] = 0;
    // The thrust locks only when power goes from an active autothrust (or
    // while a lock from it still stands); a model that starts unpowered, or
    // an autothrust that was off, comes back without a lock to release.
    const bool lockable = d.active || d.mode == kModeThrustLock;
    // These flags go to zero only after lockable has been taken from them; the other way round an
    // active autothrust would never lock.
    d.athrLamp = d.engaged = d.active = d.armed = 0;
    // A lock can be set only on the first five unpowered steps, with the count at 0 to 4. After
    // that the mode is left alone, so a standing lock stays.
    if (unpoweredCount_ < 5 && lockable) {
        d.mode = kModeThrustLock;
        if (modeLogic_.ThrustLockReleased()) d.mode = kModeNone;
    }
    interface_.ResetOutputs();
    // The count stops at 1000, so a long time without power cannot overflow it.
    if (unpoweredCount_ < 1000) ++unpoweredCount_;
}

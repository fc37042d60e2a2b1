// The flight-warning logic: power, keys, engine and memo steps, A/P OFF and
// A/THR OFF memos, status bytes and the manual pitch trim message.
#include "FlightWarningLogic.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "AfcsFields.h"
#include "AutoThrustFields.h"
#include "BlockField.h"
#include "DuRecord.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "FlightControlFields.h"
#include "JoystickFields.h"

namespace {
constexpr std::size_t kApDisconnectPb = joystick_fields::kAnyApDisconnect;
constexpr std::size_t kApOffCondition = afcs_fields::kDisconnectWarning;
constexpr std::size_t kApOffConditionInhibit = afcs_fields::kDisconnectIndication;
constexpr std::size_t kAthrOffCondition = autothrust_fields::kOffAlert;
constexpr std::size_t kAthrOffInhibit = autothrust_fields::kFault;
constexpr std::size_t kAthrCaution = autothrust_fields::kLeverMessage;
constexpr std::size_t kPitchTrimInhibit1 = afcs_fields::kChannelPowered;
constexpr std::size_t kPitchTrimInhibit2 = afcs_fields::kChannelPowered + 1;
constexpr std::size_t kManPitchTrimCondition = flight_control_fields::kPitchDirect;
constexpr std::size_t kIdleDouble1 = fwc_fields::kIdleDouble1;
constexpr std::size_t kIdleDouble2 = fwc_fields::kIdleDouble2;
constexpr std::size_t kIdleByte = fwc_fields::kIdleByte;
constexpr int kApOffLatchTime = 9;  // s
}  // namespace

// Without an engine from the caller the object creates and owns one; a passed engine is only
// borrowed and must outlive this object. engine_ is initialised from ownEngine_, so ownEngine_ has
// to be declared first in the class.
FlightWarningLogic::FlightWarningLogic(CEcamWarningEngine* engine)
    : ownEngine_(engine ? nullptr : new CEcamWarningEngine), engine_(engine ? engine : ownEngine_.get()) {}

FlightWarningLogic::~FlightWarningLogic() = default;

bool FlightWarningLogic::Flag(std::size_t offset) const { return shm_[offset] != 0; }
std::int32_t FlightWarningLogic::Word(std::size_t offset) const { return GetField<std::int32_t>(shm_, offset); }
double FlightWarningLogic::Double(std::size_t offset) const { return GetField<double>(shm_, offset); }

void FlightWarningLogic::Initialise(void* block, EcamInterfaceData* data) {
    faultTime_ = 0.0;
    data_ = data;
    shm_ = static_cast<unsigned char*>(block);
    hasShm_ = block != nullptr;
    cycleStep_ = 0;
    // With a null block or data object nothing further is set up, and Iterate and Reset return
    // early on the same test.
    if (!hasShm_ || !data_) return;
    engine_->Initialise(block, data);
    memos_.Initialise(block, data);
    reader_.Initialise(block, data);
    memos_.ClearAffectedSystems();
    cabPressDelay_.Start(block);
    apOffLatchDelay_.Start(block);
    lastRequestedPage_ = 127;
    // Comes last because it uses the engine, the memos and the block, which must be bound by then.
    IdleReset();
}

void FlightWarningLogic::SetPanelAreas(std::size_t keyArea, std::size_t clrLight) {
    panelKeys_ = keyArea;
    clrLightByte_ = clrLight;
}

void FlightWarningLogic::SetNarrowBody() {
    narrowBody_ = true;
    memos_.SetNarrowBody();
    reader_.SetNarrowBody(true);
}

void FlightWarningLogic::SetFwcStatus(bool fwc1, bool fwc2) {
    if (!hasShm_) return;
    // Step calls this with true for both on every powered step, so a false written from outside
    // lasts no longer than the next one.
    shm_[kFwcStatus1] = fwc1 ? 1 : 0;
    shm_[kFwcStatus2] = fwc2 ? 1 : 0;
}

void FlightWarningLogic::Iterate(double dt) {
    dt_ = dt;
    // A total freeze stops everything, including the step counter, so timers and latches resume
    // where they stood.
    if (!hasShm_ || !data_ || Flag(kTotalFreeze)) return;
    if (powered_) Step();
    else IdleReset();
    // Counts 0 to 15 and wraps, giving the advisories a cycle of 16 steps. It also advances while
    // unpowered.
    cycleStep_ = cycleStep_ >= 15 ? 0 : cycleStep_ + 1;
}

void FlightWarningLogic::Reset() {
    if (!hasShm_ || !data_) return;
    engine_->ResetWarnings();
    memos_.ClearAffectedSystems();
    engine_->ResetKeyState();
}

void FlightWarningLogic::Step() {
    // Copies the page payload only while the page word is 0; at other times sdStatus_ keeps the
    // last copy.
    if (Word(DuRecord::kSdPage) == 0) std::memcpy(sdStatus_, shm_ + DuRecord::kSdPagePayload, sizeof sdStatus_);
    UpdateApOffLatch();
    // Runs before the inputs are read, so the radio height flag it tests is the one left from
    // before this step's read.
    UpdateAthrOffMemo();
    // The engine has not run yet in this step, so the A/P OFF state handed over is that of the
    // previous run.
    reader_.Read(dt_, engine_->IsApOffPresented());
    HandleKeys();
    // The phase flags must be set before the engine runs and before the inhibit memos below test
    // them.
    EcamInputReader::SetPhaseFlags(*data_);
    engine_->Run(dt_);
    if (data_->LandAsapRed) memos_.AddMemoLandAsapRed();
    if (data_->LandAsapAmber) memos_.AddMemoLandAsapAmber();
    if (data_->TakeoffPhases) memos_.AddMemoTakeOffInhibit();
    if (data_->LandingPhases) memos_.AddMemoLandInhibit();
    PublishState();
    // The LAND ASAP requests are cleared only when the memo step reports true and the sort is
    // done, so until then the memos are added again on each step.
    if (memos_.Step(dt_) && data_->SortDone) engine_->ClearLandAsap();
    memos_.UpdateShownSystems(data_->DisplayedSdPage);
    UpdateSdCallUp();
    // Comes after HandleKeys, so a caution found now is first open to the CLR key on the next
    // step.
    if (engine_->IsNewTopCaution()) SetFaultActive();
    UpdateSdRequestTimeout();
    RunAdvisories(cycleStep_);
    RunCabPressAdvisory(cycleStep_);
    SetFwcStatus(true, true);
    data_->Block42424Copy = engine_->GetBlockDouble();
    UpdateManPitchTrim(true);
}

// Runs on every unpowered iteration, not just once at power loss, so warnings, requests and
// advisory flags are held cleared until power returns.
void FlightWarningLogic::IdleReset() {
    engine_->ResetWarnings();
    memos_.ClearAffectedSystems();
    ClearSdRequest();
    std::memset(advisoryLatches_, 0, sizeof advisoryLatches_);
    std::memset(advisoryFlags_, 0, sizeof advisoryFlags_);
    UpdateManPitchTrim(false);
    SetField<double>(shm_, kIdleDouble1, 0.0);
    SetField<double>(shm_, kIdleDouble2, 0.0);
    shm_[kIdleByte] = 0;
}

void FlightWarningLogic::PublishState() {
    shm_[kGearNotDownCondition] = data_->GearNotDownCondition ? 1 : 0;
    shm_[kRedAsapMemoShown] = memos_.HasRedAsap() ? 1 : 0;
    shm_[kAmberAsapMemoShown] = memos_.HasAmberAsap() ? 1 : 0;
    shm_[kWarningOrCautionShown] = engine_->HasWarnings() || engine_->HasCautions() ? 1 : 0;
}

void FlightWarningLogic::HandleKeys() {
    // Both edges are fed before any return below, so a key held down counts as one press and is
    // not missed or repeated later.
    stsKeyEdge_.SetBool(shm_[panelKeys_ + 10] != 0);
    clrKeyEdge_.SetBool(shm_[panelKeys_ + 8] != 0);
    const bool stsPressed = stsKeyEdge_.Rose();
    const bool clrPressed = clrKeyEdge_.Rose();
    const bool clrLightOn = shm_[clrLightByte_] != 0;
    const bool doingFault = engine_->IsFirstShownCaution(0);
    const bool faultPending = engine_->IsFirstShownCaution(1);
    const bool affectedExist = memos_.HasStatusSystems();
    clrDebug_.StsKey = stsKeyEdge_.GetBool();
    clrDebug_.ClrKey = clrKeyEdge_.GetBool();
    clrDebug_.ClrLight = clrLightOn;
    clrDebug_.DoingFault = doingFault;
    clrDebug_.FaultPending = faultPending;
    clrDebug_.AffectedExist = affectedExist;
    clrDebug_.PageRequestHold = pageRequestHold_;
    clrDebug_.FaultTime = faultTime_;

    // When HandleClr returns false the rest is skipped, including the fault timer, which then
    // keeps its value.
    if (!engine_->HandleClr()) return;
    // The time restarts from 0 whenever no fault is active; after more than 4 s each step checks
    // whether the fault has gone.
    faultTime_ = data_->FaultActive ? faultTime_ + dt_ : 0.0;
    if (faultTime_ > 4.0) CheckFaultGone();
    if (!stsPressed && !clrPressed) return;
    // A further caution waiting takes the CLR press for itself, so no page is requested yet.
    if (faultPending && clrPressed) {
        clrDebug_.ClrState = kClrPendingFault;
        return;
    }
    // Successive CLR presses walk through the pages: affected systems first, then page 17, then
    // request 100 while a further status page exists, and finally 127, which ends the fault and
    // puts the light out.
    if (clrPressed) {
        data_->ClrPressedInFault = true;
        if (affectedExist) {
            RequestSdPage(memos_.GetFirstAffectedSystem(), 1, 5);
            clrDebug_.ClrState = kClrAffectedPage;
            clrDebug_.LastClrPage = Word(kSdPageRequest);
            return;
        }
    }
    if (clrLightOn && data_->DisplayedSdPage != 17 && clrPressed) {
        RequestSdPage(17, 1, 6);
        clrDebug_.ClrState = kClrStatusPage;
        clrDebug_.LastClrPage = 17;
        return;
    }
    nextStatusPage_ = HasNextStatusPage();
    // This branch and the last one test the light and not the key, so an STS press can reach them
    // too.
    if (clrLightOn && nextStatusPage_) {
        RequestSdPage(100, 1, 4);
        clrDebug_.ClrState = kClrNextStatusPage;
        clrDebug_.LastClrPage = 100;
        return;
    }
    if (clrLightOn) {
        RequestSdPage(127, 1, 7);
        ClearFaultActive();
        clrDebug_.ClrState = kClrComplete;
        clrDebug_.LastClrPage = 127;
    }
}

void FlightWarningLogic::SetFaultActive() {
    data_->FaultActive = true;
    shm_[clrLightByte_] = 1;
}

void FlightWarningLogic::ClearFaultActive() {
    data_->FaultActive = false;
    data_->ClrPressedInFault = false;
    shm_[clrLightByte_] = 0;
}

void FlightWarningLogic::CheckFaultGone() {
    // A fault that can still be recalled keeps the state and the light on.
    if (engine_->HasRecallFault() || !data_->FaultActive) return;
    data_->FaultActive = false;
    shm_[clrLightByte_] = 0;
    RequestSdPage(127, 1, 8);
    memos_.ClearAffectedSystems();
    memos_.ClearShownSystems();
}

void FlightWarningLogic::UpdateApOffLatch() {
    // Holds for one step only; it is set again below if the button rises while the memo is
    // latched.
    apDiscWhileLatched_ = false;
    // Fed on every step, so a button already held when the latch sets is not taken for a new
    // press.
    apDiscEdge_.SetBool(Flag(kApDisconnectPb));
    if (apOffLatch_) apDiscWhileLatched_ = apDiscEdge_.Rose();
    // Restarting while unlatched makes the 9 s count from the step in which the latch sets.
    if (!apOffLatch_) apOffLatchDelay_.Restart();
    const bool apEngaged = Flag(ecam_inputs::kAp1Engaged) || Flag(ecam_inputs::kAp2Engaged);
    const bool clear = apOffLatchDelay_.Elapsed(kApOffLatchTime) || apEngaged || apDiscWhileLatched_;
    // An engaged autopilot masks the condition. If the condition is already true when the
    // autopilot drops out, that step gives the rising edge.
    apOffCondEdge_.SetBool(Flag(kApOffCondition) && !Flag(kApOffConditionInhibit) && !apEngaged);
    apOffCondition_ = apOffCondEdge_.Rose();
    // Clearing wins over setting. After 9 s a condition that is still true does not latch again,
    // because only a new rising edge can set it.
    apOffLatch_ = (apOffCondition_ || apOffLatch_) && !clear;
    if (apOffLatch_) memos_.AddMemoApOff();
    apOffLatchCopy_ = apOffLatch_;
    data_->Ap1Aux = Flag(ecam_inputs::kAp1Aux);
    data_->Ap2Aux = Flag(ecam_inputs::kAp2Aux);
}

void FlightWarningLogic::ClearApOffLatch() {
    apOffLatch_ = false;
    apOffLatchCopy_ = false;
}

void FlightWarningLogic::UpdateAthrOffMemo() {
    athrOffMemo_ = Flag(kAthrOffCondition) && !Flag(kAthrOffInhibit) && data_->RadioHeightAbove40Ft;
    if (athrOffMemo_) memos_.AddMemoAthrOff();
}

bool FlightWarningLogic::AthrCautionDue() {
    if (!hasShm_) return false;
    // Adds dt_ on each call, so the 5 s hold true only when it is called once per step. Any drop
    // of the flag starts the count again.
    athrCautionTime_ = Flag(kAthrCaution) ? athrCautionTime_ + dt_ : 0.0;
    if (athrCautionTime_ <= 5.0) return false;
    // Restarting the count makes the result true for one call, then again after more than 5 s if
    // the flag stays on.
    athrCautionTime_ = 0.0;
    return true;
}

void FlightWarningLogic::SetV1Callout(bool request) {
    // A request is dropped once the aircraft has been airborne for over 15 s.
    if (data_) data_->PastV1OnTakeoff = request && !data_->AirborneOver15s;
}

void FlightWarningLogic::UpdateManPitchTrim(bool powered) {
    // Cleared on every call and set again only at the end, so each early return leaves the message
    // inactive.
    shm_[kManPitchTrimMsgActive] = 0;
    if (Flag(kPitchTrimInhibit1) || Flag(kPitchTrimInhibit2)) {
        pitchTrimTime_ = 0.0;
        return;
    }
    shm_[kManPitchTrimMsg] = '\0';
    if (!Flag(kManPitchTrimCondition) || !powered) {
        pitchTrimTime_ = 0.0;
        return;
    }
    // The condition must hold without a break for 7 s: at 0.5 s per step the message appears on
    // the 14th step. It is then written again on each step until the condition, the power or an
    // inhibit ends it.
    pitchTrimTime_ += dt_;
    if (pitchTrimTime_ >= 7.0) {
        SetTextField(shm_, kManPitchTrimMsg, 28, "USE MAN PITCH TRIM");
        SetField<std::uint16_t>(shm_, kManPitchTrimWord, 40);
        shm_[kManPitchTrimMsgActive] = 1;
    }
}

/*
 * Runs the warning checks on a 16-frame cycle and turns their results into the left-hand E/WD
 * lines. Each call of Run does one step: step 0 empties the active list, steps 1 to 13 run the
 * checks of the always group and of the flight phase, step 14 sorts, and step 15 swaps the line
 * buffers and writes the output. A check fills the shared input_ between BeginCheck, which
 * registers its record once, and EndCheck, which updates the record and may put it on the active
 * list. Initialise must bind the block and the shared data first; without either, Run returns
 * false at once.
 */
#include "CEcamWarningEngine.h"

#include <cmath>
#include <cstring>

#include "ArincBusArea.h"
#include "BlockField.h"
#include "ConfigControl.h"
#include "EcamAlert.h"
#include "EcamInputs.h"
#include "EcamInterfaceData.h"
#include "EcamLineRecord.h"
#include "EwdLineArea.h"
#include "KTP0001_02_ArincBus.h"
#include "TextFunctions.h"

namespace in = ecam_inputs;

namespace {

// Expanded from the same ECAM_CHECKS list as the operation table in RunCheck, so one index gives a
// check's name and its method. A check is added in that list, not here.
constexpr const char* kCheckNames[] = {
#define ECAM_CHECK_NAME(name) #name,
    ECAM_CHECKS(ECAM_CHECK_NAME)
#undef ECAM_CHECK_NAME
};
static_assert(sizeof kCheckNames / sizeof kCheckNames[0] == kEcamCheckCount);

// Texts of the equations-of-motion state word during a reposition.
const char* ResetStateText(std::int32_t word) {
    // Null for a word outside 1 to 6 tells WriteStatusLines to leave the line as it is.
    switch (word) {
    case 1: return "MODEL RUNNING";
    case 2: return "TRIM LIFT";
    case 3: return "TRIM CM";
    case 4: return "TRIM THRUST";
    case 5: return "TRIM COMPLETE";
    case 6: return "RESET TO GROUND";
    default: return nullptr;
    }
}

// The dim code of a title colour in the flasher's dark phase.
std::int32_t DimColour(std::int32_t colour) {
    switch (colour) {
    case EcamLineRecord::kRed: return EcamLineRecord::kDarkRed;
    case EcamLineRecord::kAmber: return EcamLineRecord::kDarkAmber;
    case EcamLineRecord::kCyan: return EcamLineRecord::kBlue;
    case EcamLineRecord::kGreen: return EcamLineRecord::kDarkGreen;
    case EcamLineRecord::kMagenta: return EcamLineRecord::kDarkMagenta;
    default: return 7;  // draws nothing visible
    }
}

}  // namespace

const char* EcamCheckName(EcamCheck check) {
    const int i = static_cast<int>(check);
    return i >= 0 && i < kEcamCheckCount ? kCheckNames[i] : "";
}

CEcamWarningEngine::CEcamWarningEngine()
    : debugList_{},
      activeList_{},
      firstPlaced_{},
      checkLatches_{},
      topSdPage_(ecam::kPageNone),
      sdPageRequest_(ecam::kPageNone),
      unitListText_{},
      sortFlags_{},
      input_{},
      descriptor_{},
      cancelledSerials_{} {
    RegisterRevisions();
    CEcamWarningRecord::RegisterRevisions();
    sortFlags_.noRedConst = true;
    ResetKeyState();
}

// Defined where KTP0001_02_ArincBus is a complete type, which the unique_ptr members need to
// delete their buses.
CEcamWarningEngine::~CEcamWarningEngine() = default;

void CEcamWarningEngine::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "CEcamWarningEngine",
                        {"%Z% KT-P-0001-02 KT-P-0001-02-7017 LeftEcam $Revision: 1.21 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Sort $Revision: 1.9 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 RecallFault $Revision: 1.3 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 ListManager $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 EffectedSystems $Revision: 1.2 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Always $Revision: 1.7 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 BeforeStart $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Taxi $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Takeoff $Revision: 1.4 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Airbourne $Revision: 1.6 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Approach $Revision: 1.3 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Fuselage $Revision: 1.5 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Brakes $Revision: 1.6 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 AutoFlight $Revision: 1.5 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Systems $Revision: 1.8 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Pressure $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Fuel $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Elex $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Hydraulics $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 FltCtls $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 FlapSys $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Sensors $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Apu $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 EngineFire $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 EnginesStart $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Engines $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Reversers $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 EnginesOil $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 Z26Wheels $Revision: 1.1 $ ",
                         "%Z% KT-P-0001-02 KT-P-0001-02-7017 LandingGear $Revision: 1.1 $ "});
}

// Accepts null for either pointer: what depends on it stays null, and Run then does no work.
// Calling it again drops the buses of the earlier block before new ones are made.
void CEcamWarningEngine::Initialise(void* block, EcamInterfaceData* data) {
    shm_ = static_cast<unsigned char*>(block);
    blockPresent_ = shm_ != nullptr;
    data_ = data;
    // The checks and the sort work towards one buffer while the other stands as output; step 15
    // exchanges the two.
    buildLines_ = data_ ? &data_->WarningLinesA : nullptr;
    outputLines_ = data_ ? &data_->WarningLinesB : nullptr;
    lineCount_ = 0;
    topLineCount_ = 0;
    firstLine_ = 0;
    sdPageHold_ = 0;
    topSdPage_ = ecam::kPageNone;
    flightPhaseTime_ = 0.0;
    output_.Initialise(block, EwdLineOutput::kLeft);
    ClearActiveList();
    ResetLines();
    bus1_.reset();
    bus3_.reset();
    if (blockPresent_) {
        bus1_ = std::make_unique<KTP0001_02_ArincBus>(1, ArincBusArea::InBlock(block, 1));
        bus3_ = std::make_unique<KTP0001_02_ArincBus>(3, ArincBusArea::InBlock(block, 3));
    }
    systemData_ = data_ ? &data_->SystemData : nullptr;
    std::memset(checkLatches_, 0, sizeof checkLatches_);
    ClearCancelledList();
    ResetKeyState();
}

// Returns true on the call that ran step 14, when step 15 comes next.
bool CEcamWarningEngine::Run(double dt) {
    // A negative, infinite or NaN time step counts as 0, so it cannot spoil the timers that add or
    // subtract dt_.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    if (!data_ || !shm_) return false;
    // Once per frame: the time in flight phases 6 to 8 without a break.
    const std::int32_t phase = data_->EcamFlightPhase;
    // Leaving phases 6 to 8 for a single frame starts the time again from 0.
    flightPhaseTime_ = phase >= 6 && phase <= 8 ? flightPhaseTime_ + dt_ : 0.0;
    flightPhaseTimeOver_ = flightPhaseTime_ > kFlightPhaseTimeLimit;
    NoteThrottleFrame();
    UpdateSpeedBrakeTimer();
    UpdateSystemsSetUp();

    switch (cycleStep_) {
    case 0:
        // The list is built anew in each cycle, so a record that is not added again by step 13
        // drops out of the next sort.
        ClearActiveList();
        break;
    case 14:
        if (IsDisplayHeld()) {
            // What the checks found meanwhile is not shown, nor is LAND ASAP asked for.
            data_->LandAsapRedRequest = false;
            data_->LandAsapAmberRequest = false;
            break;
        }
        Sort();
        // Latched after the last checks of the cycle, so the requests of all its steps are in.
        LatchLandAsap();
        break;
    case 15:
        if (!IsDisplayHeld()) {
            SwapLineBuffers();
            WriteOutput();
            UpdateSdPageRequest();
        }
        // Taken on held cycles too, and kept for the whole of the next cycle, while anyPresented_
        // may change.
        anyPresentedLatched_ = anyPresented_;
        break;
    default:
        RunAlwaysGroup(cycleStep_);
        RunPhaseGroup();
        break;
    }
    RecallFault();
    cycleStep_ = (cycleStep_ + 1) % kCycleSteps;
    // Counts down to -1 and stays there: a hold of 2 goes to 1, 0 and -1 on three calls.
    if (sdPageHold_ > -1) --sdPageHold_;
    HandleEmerCancel();
    // Read after the step has run, so the checks above saw the keys in input_ as they were read
    // earlier, by the previous call or by HandleClr.
    ReadKeys(true);
    if (data_->RclKey) RunAlwaysGroup(-1);
    ReadSfccBus();
    return cycleStep_ == kCycleSteps - 1;
}

// The keys into the update input. HandleClr reads them too, before Run, so
// only the read of Run advances the RCL hold time: once per frame.
void CEcamWarningEngine::ReadKeys(bool advanceHold) {
    input_.PageWord = data_->DisplayedSdPage;
    input_.ClrKey = data_->ClrKey;
    input_.StsKey = data_->StsKey;
    input_.RclKey = data_->RclKey;
    if (advanceHold) {
        if (!input_.RclKey) rclHoldTime_ = 0.0;
        // The time stops growing once it has passed kRclHeldTime, so a long press stays held
        // without counting on; a release sets it back.
        if (rclHoldTime_ <= kRclHeldTime) rclHoldTime_ += dt_;
    }
    input_.RclHeld = rclHoldTime_ > kRclHeldTime;
    if (input_.RclHeld) ClearCancelledList();
    // RunSpreadGroup sees the same key and runs its complete list, so a recall does not wait for
    // each check's own step.
    if (input_.RclKey) {
        RunAlwaysGroup(-1);
        RunPhaseGroup();
    }
}

// Takes back only the LAND ASAP state and the sort-done flag; the warning records keep their
// state.
void CEcamWarningEngine::ResetWarnings() { ClearLandAsap(); }

void CEcamWarningEngine::ClearLandAsap() {
    if (!data_) return;
    data_->SortDone = false;
    data_->LandAsapRed = false;
    data_->LandAsapAmber = false;
}

void CEcamWarningEngine::ResetKeyState() {
    std::memset(checkLatches_, 0, sizeof checkLatches_);
    sortFlags_ = SortFlags{};
    // The fresh SortFlags would not carry this starting value, so it has to be set after the
    // assignment.
    sortFlags_.noRedConst = true;
    configLatch_ = false;
    ResetEngineFireLatches();
}

// Uses data_ without a test and relies on the one at the start of Run. Red wins: with both levels
// requested only LandAsapRed is set. Nothing is cleared here when no request came; that is left to
// ClearLandAsap.
void CEcamWarningEngine::LatchLandAsap() {
    data_->SortDone = true;
    if (data_->LandAsapRedRequest)
        data_->LandAsapRed = true;
    else if (data_->LandAsapAmberRequest)
        data_->LandAsapAmber = true;
    // Requests last for one cycle, so a check must ask again in the next one.
    data_->LandAsapRedRequest = false;
    data_->LandAsapAmberRequest = false;
}

// Level 1 asks for red and level 2 for amber; other levels change nothing in flight. On the ground
// a call of any level also withdraws what was asked for earlier in the cycle.
void CEcamWarningEngine::RequestLandAsap(int level) {
    if (!data_) return;
    if (data_->OnGround) {
        data_->LandAsapRedRequest = false;
        data_->LandAsapAmberRequest = false;
    } else if (level == 1) {
        data_->LandAsapRedRequest = true;
    } else if (level == 2) {
        data_->LandAsapAmberRequest = true;
    }
}

bool CEcamWarningEngine::IsFirstShownCaution(int i) const {
    if (i < 0 || i >= firstPlacedCount_ || !firstPlaced_[i]) return false;
    const std::int32_t alertClass = firstPlaced_[i]->GetAlertClass();
    // A range test, so it depends on the numeric order of the alert classes from kAmberConst to
    // kWarning.
    return alertClass >= ecam::kAmberConst && alertClass <= ecam::kWarning;
}

// Has a side effect: it remembers the top record, so a second call with the same top returns
// false. With A, then B, then A on top, A counts as new again. An empty top leaves the memory
// alone, so A returning after a gap is not new.
bool CEcamWarningEngine::IsNewTopCaution() {
    if (!topRecord_) return false;
    const bool isNew = ecam::IsCancellable(topRecord_->GetAlertClass()) && topRecord_ != previousTop_;
    previousTop_ = topRecord_;
    return isNew;
}

bool CEcamWarningEngine::IsApOffDone() const { return apOffRecord_.GetState() == ecam::kDone; }
bool CEcamWarningEngine::IsApOffPresented() const { return apOffRecord_.IsPresented(); }
bool CEcamWarningEngine::IsApOffOnTop() const {
    return topRecord_ && topRecord_->GetSerial() == apOffRecord_.GetSerial();
}

void CEcamWarningEngine::GetDebugList(void* out) const {
    // Copies the whole list, so out must have room for sizeof debugList_ bytes.
    if (out) std::memcpy(out, &debugList_, sizeof debugList_);
}

double CEcamWarningEngine::GetBlockDouble() const {
    return shm_ ? GetField<double>(shm_, in::kBlockDouble42424) : 0.0;
}

const CEcamWarningRecord* CEcamWarningEngine::GetActiveRecord(int i) const {
    return i >= 0 && i < activeListCount_ ? activeList_[i] : nullptr;
}

// False without a block, and true for any nonzero byte. The offset is not checked against the
// block's size.
bool CEcamWarningEngine::Flag(std::size_t offset) const { return shm_ && shm_[offset] != 0; }

// Compares PhaseForInhibit, not the EcamFlightPhase that picks the check group in RunPhaseGroup.
bool CEcamWarningEngine::IsFlightPhase(std::initializer_list<int> phases) const {
    if (!data_) return false;
    for (int phase : phases)
        if (data_->PhaseForInhibit == phase) return true;
    return false;
}

const char* CEcamWarningEngine::UnitListText(bool u1, bool u2, bool u3) {
    // The longest combination is tested first, since a single unit would also match a pair: units
    // 1 and 3 give "1+3", not "1".
    const char* text = u1 && u2 && u3 ? "1+2+3"
                       : u1 && u2     ? "1+2"
                       : u2 && u3     ? "2+3"
                       : u1 && u3     ? "1+3"
                       : u1           ? "1"
                       : u2           ? "2"
                       : u3           ? "3"
                                      : "";
    // The result lives in one shared buffer that the next call overwrites, so use it before asking
    // for another list.
    CopyText(unitListText_, text, sizeof unitListText_);
    return unitListText_;
}

void CEcamWarningEngine::SetDescriptorLine(int i, WarningDescriptor& descriptor, const char* text,
                                           std::uint8_t flags, std::int32_t colour) {
    if (i < 0) i = 0;
    if (i >= WarningDescriptor::kActionLines) i = WarningDescriptor::kActionLines - 1;
    descriptor.ActionText[i] = text;
    descriptor.ActionAttributes[i].Flags = flags;
    descriptor.ActionAttributes[i].Colour = colour;
}

void CEcamWarningEngine::SetFlashingTitleColour(bool flash, std::int32_t colour, CEcamWarningRecord& record) {
    // With flash set, amber stays amber while the flasher byte is nonzero and turns dark amber
    // while it is 0.
    record.SetTitleColour(!flash || Flag(in::kOneSecondFlasher) ? colour : DimColour(colour));
}

void CEcamWarningEngine::BeginCheck(CEcamWarningRecord& record, const CheckSpec& spec) {
    // input_ is shared by all checks, so the lines shown by the previous one must go first. Active
    // is not cleared here; each check sets it itself.
    std::memset(input_.LineVisible, 0, sizeof input_.LineVisible);
    // The spec is used only on the first call for a record. Later changes of title or lines must
    // go through the record's own setters, after BeginCheck.
    if (record.IsRegistered()) return;
    // descriptor_ is shared as well; zeroing it keeps lines of the record registered before out of
    // this one.
    std::memset(&descriptor_, 0, sizeof descriptor_);
    descriptor_.Title = spec.title;
    descriptor_.TitleAttributes.Flags = spec.flags;
    descriptor_.TitleAttributes.Colour = spec.colour;
    for (int i = 0; i < CEcamWarningRecord::kActionLines; ++i)
        if (spec.lines[i].text) SetDescriptorLine(i, descriptor_, spec.lines[i].text, spec.lines[i].flags, spec.lines[i].colour);
    descriptor_.SdPage = spec.sdPage;
    for (int i = 0; i < CEcamWarningRecord::kAffectedSystems; ++i) descriptor_.AffectedSystems[i] = spec.affected[i];
    descriptor_.AlertClass = spec.alertClass;
    record.Register(descriptor_);
}

void CEcamWarningEngine::EndCheck(CEcamWarningRecord& record, std::initializer_list<int> inhibitPhases) {
    // An empty list inhibits nothing. For {4, 5} an active fault is passed on as inactive in phase
    // 4, and the record is still updated.
    if (IsFlightPhase(inhibitPhases)) input_.Active = false;
    if (record.Update(input_)) AddToActiveList(&record);
}

// Looks at the state after the record's last update, so call it after EndCheck to judge the
// current frame.
void CEcamWarningEngine::LandAsapWhilePresented(const CEcamWarningRecord& record, int level) {
    if (record.IsPresented()) RequestLandAsap(level);
}

// The simulator's reset progress while a reposition runs: RESETTING, the
// state of the equations of motion and a percentage that grows with the calls.
void CEcamWarningEngine::WriteStatusLines() {
    static constexpr CheckSpec kResetting = {
        "RESETTING", 0, EcamLineRecord::kMagenta, ecam::kWarnFly, 0,
        {{"TIME LEFT", 0, EcamLineRecord::kWhite}, {"", 0, EcamLineRecord::kWhite}}};
    BeginCheck(resettingRecord_, kResetting);
    // With an unknown state word the line keeps its present text, at first TIME LEFT.
    if (const char* state = ResetStateText(GetField<std::int32_t>(shm_, in::kEqmStateWord)))
        resettingRecord_.SetActionLine(0, state);
    input_.Active = Flag(in::kRepositionRequest);
    input_.LineVisible[0] = true;
    input_.LineVisible[1] = true;
    // The cap keeps the counter from overflowing and the text within progress; without a
    // reposition it falls back to 0.
    resetCounter_ = input_.Active ? (resetCounter_ < 1000000 ? resetCounter_ + 1 : resetCounter_) : 0;
    char progress[24];
    // Whole-number halves: 7 calls show 3% and 200 calls 100%. The figure counts calls, not work
    // done, and can pass 100.
    FormatText(progress, sizeof progress, "TRIM ... %d%%", resetCounter_ / 2);
    resettingRecord_.SetActionLine(1, progress);
    // Updated directly instead of through EndCheck, as no flight phase inhibits these lines.
    if (resettingRecord_.Update(input_)) AddToActiveList(&resettingRecord_);
}

void CEcamWarningEngine::RunCheck(EcamCheck check) {
    using Operation = void (CEcamWarningEngine::*)();
    static constexpr Operation kOperations[] = {
#define ECAM_CHECK_POINTER(name) &CEcamWarningEngine::name,
        ECAM_CHECKS(ECAM_CHECK_POINTER)
#undef ECAM_CHECK_POINTER
    };
    const int i = static_cast<int>(check);
    // A value outside the list is ignored, so the table is never read past its end.
    if (i >= 0 && i < kEcamCheckCount) (this->*kOperations[i])();
}

void CEcamWarningEngine::RunList(CheckList list) {
    // Order matters, as a check may read the record of another: CheckBrakesAutoBrkFault looks at
    // antiSkidNwsOffRecord_.
    for (EcamCheck check : list) RunCheck(check);
}

// A group spread over steps 2 to 13 (steps[0] is step 2); its complete list
// instead while RCL is pressed.
void CEcamWarningEngine::RunSpreadGroup(const CheckList* steps, void (CEcamWarningEngine::*all)()) {
    if (data_->RclKey) {
        (this->*all)();
        return;
    }
    // steps must have 12 entries; step 13 reads steps[11]. On step 1 nothing runs.
    if (cycleStep_ >= 2 && cycleStep_ <= 13) RunList(steps[cycleStep_ - 2]);
}

// A quick start's systems reset takes the aircraft through states it does not
// keep: the engines run at once while the hydraulics stay in their reset and
// then build their pressure again. From the request until the systems have
// settled the checks run on, but their results are neither sorted nor shown:
// the E/WD keeps its lines, and the master lights and the aural alerts, which
// follow the sort, stay as they were. A reposition has its RESETTING lines
// instead, and the systems settle while it runs.
void CEcamWarningEngine::UpdateSystemsSetUp() {
    // The order of the tests counts: a reposition ends the settling time at once, even with a
    // reset requested. A standing request keeps the time at its full value, so the countdown
    // starts only when the request has gone.
    if (Flag(in::kRepositionRequest))
        systemsSetUpTime_ = 0.0;
    else if (Flag(in::kSystemsResetRequest))
        systemsSetUpTime_ = kSystemsSetUpTime;
    else if (systemsSetUpTime_ > 0.0)
        systemsSetUpTime_ -= dt_;
}

void CEcamWarningEngine::RunPhaseGroup() {
    if (Flag(in::kRepositionRequest)) return;  // the RESETTING lines stand instead
    switch (data_->EcamFlightPhase) {
    case 1: RunBeforeStartGroup(); break;
    case 2: RunEngineStartedGroup(); break;
    case 3: case 4: case 5: RunTakeoffGroup(); break;
    case 6: RunAirborneGroup(); break;
    case 7: case 8: RunApproachGroup(); break;
    case 9:
        RunRolloutGroup();
        // Phase 9 runs both groups on the same step, roll-out first, so records of both can be
        // listed in one cycle.
        RunBeforeStartGroup();
        break;
    default: RunBeforeStartGroup(); break;
    }
}


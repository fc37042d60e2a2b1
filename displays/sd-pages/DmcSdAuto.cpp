// The automatic SD page: the warning logic's call-ups, the rules of the
// flight phases and of the doors, APU, engine start, gear, slats and flaps,
// and the rules that return a called page to the phase default.
#include <cmath>

#include "BlockField.h"
#include "CSystemFaultReporter.h"
#include "DisplaySystemData.h"
#include "DmcSd.h"
#include "KTP0001_02_ArincBus.h"
#include "SdInputs.h"

using namespace sdinputs;

namespace {
constexpr double kApuReturnSeconds = 15.0;
constexpr double kEngineReturnSeconds = 10.0;
constexpr double kEnginesStoppedSeconds = 30.0;
// Unlike the other times here, this is the start value of a countdown, not a threshold for a timer
// that runs up.
constexpr double kFlightControlSeconds = 20.0;
constexpr double kCruiseSeconds = 60.0;
// A timer that only runs stops here: far beyond every threshold, far below
// where adding a step would be lost.
constexpr double kTimerLimit = 1.0e6;

// At the limit further steps leave the timer where it is, so a threshold once passed stays passed
// until the owner resets the timer.
void Run(double& timer, double dt) { timer = timer + dt > kTimerLimit ? kTimerLimit : timer + dt; }
}  // namespace

// Settles the block offsets for the type once, so the rules below can read through members without
// asking for the family again. It has to run before the first step, because doors_, apuMaster_ and
// the selector offsets are used unchecked.
void DmcSd::ConfigureAutoPages(int typeCode) {
    typeCode_ = typeCode;
    narrow_ = typeCode >= 10 && typeCode <= 13 ? 1 : 0;
    phase1CallPage_ = narrow_ ? kElecAcPage : kStatusPage;
    doors_ = narrow_ ? kNarrowDoors : kDoors;
    apuMaster_ = narrow_ ? kNarrowApuMaster : kApuMaster;
    startSelector_[0] = narrow_ ? kNarrowStartSelectorA : kStartSelectorA;
    startSelector_[1] = narrow_ ? kNarrowStartSelectorB : kStartSelectorB;
    emergencyTest_ = narrow_ ? kNarrowEmergencyTestByte : kEmergencyTestByte;
    apuTimer_ = engineTimer_ = cruiseTimer_ = 0.0;
    // Leaves the edge settled at false, so the next true counts as a new rise.
    cruiseEdge_.SetBool(false);
    cruiseEdge_.Acknowledge();
    // With 0 here, a next-status call-up already present at the first step shows the status page
    // without advancing it.
    firstCallUpStep_ = 0;
    // A value of 1 keeps a return rule asleep. The matching call-up rule sets it to 0, and the
    // return rule sets it back to 1 when it fires.
    apuEndDisarmed_ = startDisarmed_ = flightControlEndDisarmed_ = 1;
}

// Refreshes the phase and the selector state that AutoPage and the return rules read, so it must
// run before SelectPage in a step.
void DmcSd::TrackStartSelector() {
    phase_ = GetField<std::int32_t>(block_, kEcamPhase);
    selectorNormal_ = !GetField<std::uint8_t>(block_, startSelector_[0]) &&
                      !GetField<std::uint8_t>(block_, startSelector_[1]);
    // Compares with the previous step before the memory is updated on the next line; with the two
    // swapped the edge would never come.
    selectorNormalEdge_ = selectorNormal_ && !selectorWasNormal_ ? 1 : 0;
    selectorWasNormal_ = selectorNormal_;
    // Phases 1 to 5 and 8 to 11 give 1; phases 6 and 7, and values outside 1 to 11, give 0.
    phaseGroup_ = (phase_ >= 1 && phase_ <= 5) || (phase_ >= 8 && phase_ <= 11) ? 1 : 0;
}

// The rules run whether or not this side drives the SD, so its timers and edges keep moving; just
// the shared page data is reserved for the driving side.
int DmcSd::SelectPage(int current) {
    const int result = AutoPage(current);
    if (data_->duDmc[dmc::kSd] == side_) {
        data_->sdLastPage = current;
        data_->sdCurrentPage = result;
    }
    return result;
}

// Turns the warning logic's word into a page. Three codes have a special meaning; another word is
// taken as the page number itself.
int DmcSd::CallUpPage(int current) {
    int r = current;
    const std::int32_t word = GetField<std::int32_t>(block_, kCallUpPage);
    switch (word) {
        case kStatusPage:
            SetReason(kPanelStatus);
            FirstStatusPage();
            r = kStatusPage;
            break;
        case kNextStatusPage:
            SetReason(kPanelNext);
            // The step flag is 1 only on the first step after one without a call-up, so a request
            // held over many steps advances by a single status page.
            if (firstCallUpStep_) NextStatusPage();
            r = kNextStatusPage;
            break;
        case kPhaseDefault:
            SetReason(kPanelRequest);
            r = DefaultPageForPhase(phase_);
            break;
        default:
            SetReason(kPanelEcamRequest);
            r = word;
            break;
    }
    callUpActive_ = 1;
    firstCallUpStep_ = 0;
    return r;
}

// A call-up returns before the rules, so edges, timers and previousPhase_ stand still meanwhile.
// If the phase goes from 2 to 3 during a call-up, the ENGINE page comes on the first step after
// it. Among the rules a later one overwrites an earlier one, which gives the return to default the
// last word.
int DmcSd::AutoPage(int current) {
    if (GetField<std::uint8_t>(block_, kCallUpFlag)) return CallUpPage(current);
    int r = current;
    firstCallUpStep_ = 1;
    callUpActive_ = 0;
    switch (phase_) {
        case 1:
            // Lowest rank in this phase: the doors page comes on entry, and the status rule below
            // can still replace it.
            if (previousPhase_ != 1) r = kDoorsPage;
            if (CheckDoorCallUp()) r = kDoorsPage;
            if (CheckStatusCallUp()) r = phase1CallPage_;
            break;
        case 2:
            if (selectorNormalEdge_) {
                SetReason(kStartSwitchNormal);
                r = kWheelPage;
            }
            if (CheckFlightControlCallUp()) {
                r = kFltCtlsPage;
                // Starts the countdown that CheckReturnToDefault waits for. The first decrement
                // already falls in this same step.
                flightControlTimer_ = kFlightControlSeconds;
            }
            break;
        case 3:
            if (previousPhase_ != 3) {
                SetReason(kTakeOff);
                r = kEnginePage;
            }
            break;
        case 6:
            // Separate ifs, not an else chain, so all three edges are fed in each step. If several
            // fire together, status beats wheel and wheel beats cruise.
            if (CheckCruiseCallUp()) r = kCruisePage;
            if (CheckGearDown()) r = kWheelPage;
            if (CheckStatusInApproach()) r = kStatusPage;
            break;
        case 10:
        case 11:
            if (previousPhase_ != 11) r = kDoorsPage;
            if (CheckDoorCallUp()) r = kDoorsPage;
            break;
        default: break;
    }
    // Updated after the switch, which needs the phase of the last automatic step to recognise an
    // entry.
    previousPhase_ = phase_;
    if (CheckApuCallUp()) r = kApuPage;
    if (CheckEngineStartCallUp()) r = kEnginePage;
    if (CheckReturnToDefault()) r = DefaultPageForPhase(phase_);
    // Set after the switch has run, so on entering phase 6 from the disarmed state the status
    // reminder is looked at from the second step on. Other phases keep the value.
    if (phase_ == 6) approachArm_ = 1;
    if (phase_ == 7) approachArm_ = 0;
    // The F/CTL timer counts down; below its rule's 0 it need go no further.
    flightControlTimer_ = flightControlTimer_ - dt_ < -1.0 ? -1.0 : flightControlTimer_ - dt_;
    return r;
}

// ---- Rules ----

bool DmcSd::CheckDoorCallUp() {
    // Runs through all doors without stopping at the first hit, because the memory of each must be
    // updated. A door that stays open calls once. The flags lie two bytes apart, so door 3 is at
    // doors_ + 6.
    bool opened = false;
    for (int i = 0; i < kDoorCount; ++i) {
        const std::uint8_t door = GetField<std::uint8_t>(block_, doors_ + 2 * static_cast<std::size_t>(i));
        if (door && !doorMemory_[i]) opened = true;
        doorMemory_[i] = door;
    }
    if (opened) SetReason(kOpenDoor);
    return opened;
}

// Both causes feed one edge: if the batteries are already off when the test begins, there is no
// second call-up. With both present the battery reason is reported.
bool DmcSd::CheckStatusCallUp() {
    const bool test = GetField<std::uint8_t>(block_, emergencyTest_) && data_->ground;
    const bool batteriesOff = !GetField<std::uint8_t>(block_, kBattery1) && !GetField<std::uint8_t>(block_, kBattery2);
    phase1CallEdge_.SetBool(test || batteriesOff);
    if (!phase1CallEdge_.Rising()) return false;
    SetReason(batteriesOff ? kBatteryOff : kEmergencyTest);
    return true;
}

// Arms the return rule for this page; the caller starts the countdown that goes with it.
bool DmcSd::CheckFlightControlCallUp() {
    flightControlCheckEdge_.SetBool(GetField<std::uint8_t>(block_, kFlightControlCheck) != 0);
    if (!flightControlCheckEdge_.Rising()) return false;
    SetReason(kFlightControlTrigger);
    flightControlEndDisarmed_ = 0;
    return true;
}

// Calls the page either at once, when the aircraft is clean with both levers at 60 or less, or
// after more than 60 seconds without that condition.
bool DmcSd::CheckCruiseCallUp() {
    const bool clean = GetField<std::uint8_t>(block_, kFlapsClean) ||
                       GetFiniteField<float>(block_, kMeanSlat) > 1.0f;
    const bool levers = GetFiniteField(block_, kThrustLever1) > 60.0 || GetFiniteField(block_, kThrustLever2) > 60.0;
    const bool reduced = clean && !levers;
    if (reduced)
        cruiseTimer_ = 0.0;
    else
        Run(cruiseTimer_, dt_);
    // Both causes share the edge. If thrust is reduced after the minute has passed, the input
    // stays true and there is no second call. If the reduced state then ends, the timer starts
    // from 0, the input drops, and a new minute brings a new rise.
    cruiseEdge_.SetBool(cruiseTimer_ > kCruiseSeconds || reduced);
    if (!cruiseEdge_.Rising()) return false;
    // The reduced state zeroes the timer, so the two reasons cannot both apply in one step.
    if (cruiseTimer_ > kCruiseSeconds) SetReason(kCruiseOneMinute);
    if (reduced) SetReason(kThrustReduced);
    return true;
}

// Narrow body: one of the bits 0, 2 or 3 of the gear word is enough. Wide body: a lever byte of 0
// means down.
bool DmcSd::CheckGearDown() {
    bool down = false;
    if (narrow_) {
        for (int bit : {0, 2, 3}) down = down || bus3_->GetDiscreteBit(kGearDiscretes, bit, kGearLri, 0) != 0;
    } else {
        down = GetField<std::uint8_t>(block_, kGearLever) == 0;
    }
    gearEdge_.SetBool(down);
    // The edge is asked before the ground flag, so it is evaluated on the ground as well, where it
    // gives no call-up.
    if (!gearEdge_.Rising() || data_->ground) return false;
    SetReason(kGearDown);
    return true;
}

// Latches slat extension during the armed time and calls STATUS once per latch, provided the fault
// list has entries.
bool DmcSd::CheckStatusInApproach() {
    if (!approachArm_) {
        statusReminderLatch_ = 0;
        statusReminderEdge_.SetBool(false);
        statusReminderEdge_.Acknowledge();
        return false;
    }
    const double left = GetFiniteField(block_, kSlatLeft);
    const double right = GetFiniteField(block_, kSlatRight);
    const std::int32_t fmgs = GetField<std::int32_t>(block_, kFmgsPhase);
    if (GetField<std::uint8_t>(block_, kSlatsMoving) && left > 2.0 && right > 2.0 && (fmgs == 5 || fmgs == 6))
        statusReminderLatch_ = 1;
    // The gap between 0.2 and 2.0 is hysteresis: slats at 1.0 neither set nor clear the latch, so
    // small movements cannot repeat the reminder.
    if (left < 0.2 && right < 0.2) statusReminderLatch_ = 0;
    statusReminderEdge_.SetBool(statusReminderLatch_ != 0);
    // A rise that meets an empty list brings no page. The latch stays set, so a fault added later
    // does not produce a new rise by itself.
    if (!statusReminderEdge_.Rising() || faults_->IsListEmpty()) return false;
    SetReason(kStatusReminder);
    return true;
}

bool DmcSd::CheckApuCallUp() {
    apuMasterEdge_.SetBool(GetField<std::uint8_t>(block_, apuMaster_) != 0);
    if (!apuMasterEdge_.Rising()) return false;
    SetReason(kApuStart);
    apuEndDisarmed_ = 0;
    return true;
}

// Leaving the normal position arms two return rules at once, since the 10-second and the 30-second
// rule share startDisarmed_.
bool DmcSd::CheckEngineStartCallUp() {
    startSelectorEdge_.SetBool(!selectorNormal_);
    if (!startSelectorEdge_.Rising()) return false;
    SetReason(kIgnitionOrCrank);
    startDisarmed_ = 0;
    return true;
}

// One non-zero byte in the family's table, for either engine, is enough to say not stopped.
bool DmcSd::EnginesStopped() const {
    const auto& bytes = narrow_ ? kNarrowEngineBytes : kEngineBytes;
    for (const auto& engine : bytes)
        for (std::size_t offset : engine)
            if (GetField<std::uint8_t>(block_, offset)) return false;
    return true;
}

// Takes the armed rules in a fixed order and leaves at the first that fires, so the timers of
// later rules do not run in that step. Each rule disarms itself as it fires and needs a new
// call-up before it can fire again.
bool DmcSd::CheckReturnToDefault() {
    if (!apuEndDisarmed_) {
        if (GetField<std::uint8_t>(block_, kApuAvailable))
            Run(apuTimer_, dt_);
        else
            apuTimer_ = 0.0;
        // The edge is taken only while APU is shown: one that comes on
        // another page waits until APU is shown again.
        if (ShownCode() == sdpage::kApu) {
            apuAvailableEdge_.SetBool(apuTimer_ > kApuReturnSeconds);
            if (apuAvailableEdge_.Rising()) {
                SetReason(kApuEnd);
                apuEndDisarmed_ = 1;
                return true;
            }
        }
    }
    if (!startDisarmed_) {
        if (selectorNormal_)
            Run(engineTimer_, dt_);
        else
            engineTimer_ = 0.0;
        const std::int32_t engine = narrow_ ? sdpage::kNarrowEngine : sdpage::kEngine;
        // The shown page is part of the input, but the timer runs regardless. If the selector has
        // been normal for 12 seconds on another page, showing ENGINE again returns at once.
        engineReturnEdge_.SetBool(ShownCode() == engine && selectorNormal_ && engineTimer_ > kEngineReturnSeconds);
        if (engineReturnEdge_.Rising()) {
            SetReason(kStartEnd);
            startDisarmed_ = 1;
            return true;
        }
    }
    if (!startDisarmed_) {
        Run(enginesTimer_, dt_);
        // Needs no particular page. The time runs while the start is armed, even with engine bytes
        // set; those are weighed only here.
        engines30Edge_.SetBool(EnginesStopped() && enginesTimer_ > kEnginesStoppedSeconds);
        if (engines30Edge_.Rising()) {
            SetReason(kStart30Seconds);
            enginesTimer_ = 0.0;
            startDisarmed_ = 1;
            return true;
        }
    }
    if (flightControlEndDisarmed_) return false;
    const std::int32_t flightControls = narrow_ ? sdpage::kNarrowFltCtls : sdpage::kFltCtls;
    // With a step of 1 second the countdown ends the call-up step at 19, reaches 0 nineteen steps
    // later and -1 after one more. The following step sees it below 0 and returns.
    flightControlReturnEdge_.SetBool(ShownCode() == flightControls && flightControlTimer_ < 0.0);
    if (!flightControlReturnEdge_.Rising()) return false;
    SetReason(kFlightControlsEnd);
    flightControlEndDisarmed_ = 1;
    return true;
}

// The Type II conditions: one group per evaluation in a round robin of nine,
// the counting trigger and the step machine that raise the messages.
#include <cmath>

#include "BlockField.h"
#include "CMessages.h"
#include "FmcSharedData.h"
#include "GenericBlockMap.h"
#include "TextFunctions.h"

namespace {
constexpr double kFeetToMetres = 0.3048000000012192;
constexpr double kEnterDestMaxDistance = 333288.744309;  // 180 NM
constexpr double kSpeedLimitMargin = 5.144456333854638;  // 10 kt
constexpr double kSpeedLimitAltitudeMargin = -45.72000000018288;  // 150 ft below
constexpr int kEfobPersistence = 120;  // s

bool IrsValid(const FmsIrsRecord& r) { return r.irsValid && r.powered; }
bool IrsAligning(const FmsIrsRecord& r) { return r.alignBit && r.powered; }
}  // namespace

std::int32_t CMessages::Now() const { return GetField<std::int32_t>(block_, GenericBlock::kSimUtcTime); }

// Counts calls, not seconds: with Countdown at 3, two calls only lower it to 2 and 1, and the
// third reaches AddMessage. A full queue or a suppressed record returns before the decrement, so
// the count stands still meanwhile.
void CMessages::TriggerCondition(TypeIIMessageRecord& record) {
    if (queue_.Count >= TypeIIMessageQueue::kEntries || queue_.Count < 0) return;
    if (record.ClrSuppressed) return;
    record.Countdown = static_cast<std::int16_t>(record.Countdown - 1);
    if (record.Countdown > 0) return;
    AddMessage(record);
}

// Moves at most one state per call, so a message passes from 9 to 6 to 10 over several calls, and
// the condition must still hold in state 6 to be queued. Unlike TriggerCondition, it doesn't test
// ClrSuppressed or Countdown here.
void CMessages::StepCondition(TypeIIMessageRecord& record, bool condition, int delay) {
    if (notInitialised_) return;
    const std::int32_t now = Now();
    switch (record.State) {
        case 9:
            // The comparison is strict: a re-arm at 1000 s with a delay of 60 stores 1060, so 1061
            // is the first second that passes.
            if (condition && record.RearmTime < now) record.State = 6;
            break;
        case 6:
            // A condition that drops out before queueing still goes through state 4 and waits the
            // full delay. A failed AddMessage returns to 9 instead, where RearmTime has already
            // passed, so it is tried again without a new delay.
            if (!condition) record.State = 4;
            else if (IsQueued(record)) record.State = 10;
            else record.State = AddMessage(record) ? 10 : 9;
            break;
        case 10:
            if (!condition) {
                RemoveMessage(record);
                record.State = 4;
            } else if (!IsQueued(record)) {
                // The message left the queue while its condition still holds; going to 4 lets it
                // come back once the delay has run.
                record.State = 4;
            } else if (FindQueued(record) == 0) {
                record.State = 8;
            }
            break;
        case 8:
            if (!condition) {
                RemoveMessage(record);
                record.State = 4;
            } else if (!IsQueued(record)) {
                record.State = 4;
            }
            break;
        case 4:
            // The delay runs from the call that handles state 4, which is the one after the
            // removal was noticed.
            record.RearmTime = now + delay;
            record.State = 9;
            break;
        default: record.State = 9; break;
    }
}

// For level conditions: it must be called with false as well as true, since the false call is what
// takes the message down.
void CMessages::RaiseOrRemove(Message m, bool condition) {
    if (condition) TriggerCondition(list_[m]);
    else RemoveMessage(list_[m]);
}

// Each call runs one group, so a given check comes round every ninth call; index 8 is an empty
// turn. Countdowns and step-machine states therefore advance at a ninth of the call rate.
void CMessages::CheckConditions() {
    if (++groupIndex_ > 8) groupIndex_ = 0;
    const std::uint32_t phase = fmcData_->FmsInput.fmgsPhase;
    // Phase gates, used mostly negated: !a means phases 3 to 7, !b phase 4 only, and !b || !c
    // phases 4 to 7. A check that is gated off neither raises nor removes its message.
    bool a = true, b = true, c = true;
    switch (phase) {
        case 3: a = false; break;
        case 4: a = b = false; break;
        case 5:
        case 6:
        case 7: a = c = false; break;
        default: break;
    }
    // Counts calls spent in phase 3, not climbs; CheckResetIrs only asks whether it is above zero.
    if (phase == 3) ++climbCount_;
    switch (groupIndex_) {
        case 0:
            if (!b) CheckDestinationData();
            CheckPositionInvalid();
            break;
        case 1:
            if (!a) CheckLatDiscontinuity();
            CheckAlignIrs();
            break;
        case 2:
            if (conditionEnables_[1]) TriggerCondition(list_[kHoldSpeed]);
            break;
        case 3:
            CheckGrossWeight();
            CheckInitialiseWeights();
            break;
        case 4:
            if (a) CheckPositionDifference();
            break;
        case 5:
            CheckCruiseAltitude();
            CheckStepDeleted();
            break;
        case 6:
            CheckResetIrs();
            if (conditionEnables_[0]) TriggerCondition(list_[kMoreDrag]);
            break;
        case 7:
            RaiseOrRemove(kProgramPin, programPinActive_ != 0);
            CheckSpeedLimit();
            if (!b || !c) CheckEfob();
            break;
        default: break;
    }
}

void CMessages::CheckPositionInvalid() {
    const FmsInputBlock& in = fmcData_->FmsInput;
    bool anyValid = false;
    for (const FmsIrsRecord& r : in.irs) anyValid = anyValid || IrsValid(r);
    RaiseOrRemove(kPositionInvalid, in.groundSpeed > 2.0f && !anyValid);
}

// One aligning unit is enough. Having page 2 or 46 open on this side makes the condition false,
// which removes the message rather than just holding it back.
void CMessages::CheckAlignIrs() {
    bool aligning = false;
    for (const FmsIrsRecord& r : fmcData_->FmsInput.irs) aligning = aligning || IrsAligning(r);
    const std::int32_t page = fmcData_->LastPageId[side_];
    RaiseOrRemove(kAlignIrs, aligning && page != 2 && page != 46 && fmcData_->NarrowBodyFit);
}

void CMessages::CheckGrossWeight() {
    const std::uint32_t phase = fmcData_->FmsInput.fmgsPhase;
    // Returning here leaves a message that is already queued in place; only a completed comparison
    // can remove it.
    if (phase == 1 || phase == 8 || fmcData_->PredictionsInvalid) return;
    RaiseOrRemove(kCheckGw, std::fabs(fmcData_->GrossWeight - fmcData_->FmsInput.grossWeight) > 7000.0);
}

// Acts only on a change of cruise altitude, so each new value gives one trigger call, not a
// repeated one.
void CMessages::CheckCruiseAltitude() {
    const double cruise = fmcData_->CruiseAltitude;
    if (cruise == lastCruiseAltitude_) return;
    const std::uint32_t phase = fmcData_->FmsInput.fmgsPhase;
    const bool raise = phase != 0 && phase != 8;
    char level[sizeof fmcData_->CruiseFlightLevelText.Text];
    CopyText(level, fmcData_->CruiseFlightLevelText.Text, sizeof level);
    // The text goes into the list record before the trigger, so the message raised carries the new
    // level.
    FormatText(list_[kNewCruiseAltitude].Text, kMaxTypeOneText + 1, "NEW CRZ ALT %s", level);
    if (raise) TriggerCondition(list_[kNewCruiseAltitude]);
    const std::int32_t maximum = fmcData_->PerfPhaseWords[1];
    // The maximum is in hundreds of feet and the cruise altitude in metres, with 10 ft of
    // tolerance: 390 gives 39010 ft, about 11890 m. Zero means no maximum to compare with.
    if (maximum != 0 && raise && cruise > (maximum * 100.0 + 10.0) * kFeetToMetres)
        TriggerCondition(list_[kCruiseAboveMax]);
    // Stored even in phases 0 and 8, so a level changed there is not announced later when the
    // phase moves on.
    lastCruiseAltitude_ = cruise;
}

void CMessages::CheckDestinationData() {
    const double d = fmcData_->TotalRouteDistance;
    RaiseOrRemove(kEnterDestData, d >= 1000.0 && d <= kEnterDestMaxDistance && !fmcData_->QnhSet);
}

void CMessages::CheckSpeedLimit() {
    const FmcSharedData& d = *fmcData_;
    const bool climb = d.FmsInput.fmgsPhase == 3;
    const double speed = climb ? d.SpeedLimits.ClimbSpeed : d.SpeedLimits.DescentSpeed;
    const double altitude = climb ? d.SpeedLimits.ClimbAltitude : d.SpeedLimits.DescentAltitude;
    // With a limit of 250 kt below 10000 ft, this needs 9850 ft or lower and more than 260 kt.
    const bool exceeded = static_cast<double>(d.FmsInput.standardAltitude) - altitude <= kSpeedLimitAltitudeMargin &&
                          static_cast<double>(d.FmsInput.calibratedAirspeed) > speed + kSpeedLimitMargin;
    StepCondition(list_[kSpeedLimit], exceeded, 60);
}

void CMessages::CheckLatDiscontinuity() {
    if (fmcData_->DiscontinuityAfterTo) {
        // The flag limits this to one trigger call per discontinuity; it is cleared below once the
        // discontinuity has gone.
        if (fmcData_->TimeToWaypoint < 30.0 && !latDiscontRaised_) {
            TriggerCondition(list_[kLatDiscontinuity]);
            latDiscontRaised_ = 1;
        }
        return;
    }
    RemoveMessage(list_[kLatDiscontinuity]);
    latDiscontRaised_ = 0;
}

void CMessages::CheckInitialiseWeights() {
    const FmcSharedData& d = *fmcData_;
    // The latch is fed on every pass, whether or not weights are missing, so that Rose can tell
    // fuel flow starting from fuel flow already present.
    fuelFlowLatch_.SetBool(d.FmsInput.totalFuelFlow > 1.0f);
    const std::uint32_t phase = d.FmsInput.fmgsPhase;
    const bool missing = (d.ZeroFuelWeight < 100.0 || d.BlockFuelValue < 100.0) && phase >= 2 && phase <= 7;
    if (missing && fuelFlowLatch_.Rose()) TriggerCondition(list_[kInitialiseWeights]);
    else if (!missing && IsQueued(list_[kInitialiseWeights])) RemoveMessage(list_[kInitialiseWeights]);
}

void CMessages::CheckStepDeleted() {
    if (!fmcData_->StepSequenced) return;
    TriggerCondition(list_[kStepDeleted]);
    // Clearing the flag uses up the event; otherwise every later pass would trigger again for the
    // same step.
    fmcData_->StepSequenced = 0;
}

void CMessages::CheckResetIrs() {
    alignIrsLatch_.SetBool(fmcData_->FromTo.Valid != 0);
    const FmsIrsRecord* irs = fmcData_->FmsInput.irs;
    // Needs a FROM/TO that has just become valid after some time in phase 3, with the first two
    // units valid; the third is not consulted.
    if (climbCount_ > 0 && alignIrsLatch_.Rose() && IrsValid(irs[0]) && IrsValid(irs[1]))
        TriggerCondition(list_[kResetIrs]);
}

void CMessages::CheckEfob() {
    const FmcSharedData& d = *fmcData_;
    const bool low = d.Efob < d.RequiredEfob - 0.2 && !d.PredictionsInvalid && !d.PerfLockout && d.FromTo.Valid &&
                     !d.RouteDiscontinuity;
    // Restarting the timer while the forecast is not low makes Elapsed measure unbroken low time:
    // one good pass starts the 120 s again. With 5.0 required, 4.9 is not low and 4.7 is.
    if (!low) efobDelay_.Start(block_);
    StepCondition(list_[kEfobBelowMin], efobDelay_.IsAttached() && efobDelay_.Elapsed(kEfobPersistence), 30);
}

void CMessages::CheckPositionDifference() {
    bool differs = false;
    for (const FmsIrsRecord& r : fmcData_->FmsInput.irs) differs = differs || r.adirsWord == 2;
    RaiseOrRemove(kPositionDifference, differs);
}

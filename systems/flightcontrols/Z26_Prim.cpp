/*
 * Runs one PRIM: each step refreshes the inputs, sets the fault flag, engages the servos and then
 * takes either the operative or the idle path. The operative path works through pitch, stabiliser
 * trim, roll and yaw in that order, with each command computed before its surfaces are driven. The
 * cards and the THS block point into the shared output record, so that record must outlive the
 * object. The stabiliser rate comes from the ground trim after landing and otherwise from the
 * automatic trim law, and the inhibits then cut it by direction.
 */
#include "Z26_Prim.h"

#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"

using namespace fcc_fields;

namespace {
constexpr double kGroundTrimPosition = -4.0;  // degrees
constexpr double kGroundTrimRate = 0.1;       // degrees per second
// Auto-trim levels: set A clean, set B with slats or flaps out.
constexpr StabTrimConfiguration kTrimConfiguration{0, {1.0, 0.5, 20.0, 8.0, 10.0}, {0.4, 0.2, 15.0, 5.0, 7.0}};
}  // namespace

Z26_Prim::Z26_Prim(int index, void* block, Z26_FltCtlsOut* record) : PrimSec(index, block, record) {
    stepCounter_ = 0;
    BindServoCards(computerIndex_);
    // Without a record ths_ stays null and UpdateThs returns at once, but GetThsBlock dereferences
    // it and so needs a record.
    if (record) ths_ = &record->primServos[computerIndex_].ths;
}

Z26_Prim::~Z26_Prim() = default;

void Z26_Prim::BindServoCards(int index) {
    if (!record_) return;
    PrimServoArea& area = record_->primServos[index];
    for (int i = 0; i < PrimServoArea::kRecordCount; ++i) servoRecords_[i] = &area.records[i];
    cards_[kCardAileron1].AttachServo(servoRecords_[PrimServoArea::kAileron1]);
    cards_[kCardAileron2].AttachServo(servoRecords_[PrimServoArea::kAileron2]);
    cards_[kCardElevator1].AttachServo(servoRecords_[PrimServoArea::kElevator1]);
    cards_[kCardElevator2].AttachServo(servoRecords_[PrimServoArea::kElevator2]);
    cards_[kCardRudder].AttachServo(servoRecords_[PrimServoArea::kRudder]);
    cards_[kCardSpoiler1].AttachServo(servoRecords_[PrimServoArea::kSpoiler1]);
    cards_[kCardSpoiler2].AttachServo(servoRecords_[PrimServoArea::kSpoiler2]);
    cards_[kCardSpoiler3].AttachServo(servoRecords_[PrimServoArea::kSpoiler3]);
    cards_[kCardSpoiler4].AttachServo(servoRecords_[PrimServoArea::kSpoiler4]);
}

ServoRecord* Z26_Prim::ConfigureAileronServo(char hydraulic, int i) {
    i = LimitInt(0, i, 1);
    return ConfigureCard(kCardAileron1 + i, i == 0, hydraulic);
}

ServoRecord* Z26_Prim::ConfigureSpoilerServo(char hydraulic, int i) {
    // The clamp keeps the card index within the four spoilers, so 5 is taken as 3. It relies on
    // the spoiler card numbers being consecutive.
    i = LimitInt(0, i, 3);
    return ConfigureCard(kCardSpoiler1 + i, i == 0 || i == 2, hydraulic);
}

void Z26_Prim::Iterate(double dt) {
    if (!computer_ || !record_ || !genericBlock_) return;
    BeginStep(dt);
    // The status is read before UpdateStatus runs, so a change made there shows in the fault flag
    // one step later.
    const int status = computer_->status;
    computer_->fault = status == kStatusReseting || (status == kStatusOperative && !computer_->anyHydraulics);
    EngageServos();
    if (UpdateStatus(computer_, kResetTime))
        OperativeStep();
    else
        IdleStep();
}

void Z26_Prim::OperativeStep() {
    UpdateFade();
    UpdateLoadAlleviation();
    ComputeAlphaSpeeds();
    if (UpdateAlphaFloor()) alphaFloorLatch_ = 1;
    // This runs after the latch is set, so leaving alpha protection clears it even in the step
    // that set it.
    if (!inAlphaProtection_) alphaFloorLatch_ = 0;
    pitchDirect_.SetSpeedTrend(input_.airspeedTrend);
    pitchNormal_.SetSpeedTrend(input_.airspeedTrend);
    pitchCommand_ = PitchControl();
    DriveElevators(dt_);
    // The trim law reads the elevator output field, which is why it runs after DriveElevators.
    UpdateThs(true);
    rollCommand_ = RollControl();
    DriveAilerons(dt_);
    DriveSpoilers(dt_);
    UpdateBetaTarget(true);
    yawCommand_ = YawCommand();
    DriveRudder(dt_);
    Publish();
}

void Z26_Prim::IdleStep() {
    IdleCommon();
    UpdateThs(false);
    alphaFloorLatch_ = 0;
    // The trim levels are handed over on this path; OperativeStep does not set them.
    trimLaw_.Configure(kTrimConfiguration);
    UpdateBetaTarget(false);
}

void Z26_Prim::UpdateGroundTrim() {
    const double ths = FiniteOr(record_->cockpit.thsAngle, 0.0);
    const bool atPosition = IsInRange(kGroundTrimPosition - 0.05, ths, kGroundTrimPosition + 0.05);
    groundTrim_ = onGround_ && selected_.pitchAttitude < 2.5 && phaseTimers_[0] > 5.0;
    // Once the angle is within 0.05 degrees of -4.0 the job is marked done, and it stays done
    // until the aircraft leaves the ground, which rearms it for the next landing.
    if (groundTrim_ && atPosition) computer_->groundTrimDone = 1;
    if (!onGround_) {
        computer_->groundTrimDone = 0;
        groundTrim_ = 0;
        groundTrimRate_ = 0.0;
        return;
    }
    if (computer_->groundTrimDone) {
        groundTrimRate_ = 0.0;
        groundTrim_ = 0;
    } else if (groundTrim_) {
        // The rate has the sign of the angle error, as positive is up trim: at -2.0 it is +0.1 and
        // at -5.0 it is -0.1. Two degrees at this rate take 20 s.
        if (ths > kGroundTrimPosition)
            groundTrimRate_ = kGroundTrimRate;
        else if (ths < kGroundTrimPosition)
            groundTrimRate_ = -kGroundTrimRate;
        else
            groundTrimRate_ = 0.0;
    }
}

void Z26_Prim::UpdateThs(bool operative) {
    if (!ths_) return;
    if (!operative) {
        thsRate_ = 0.0;
        *ths_ = ThsBlock{};
        return;
    }
    UpdateGroundTrim();
    const double gain = clean_ ? 0.3 : 0.35;
    if (groundTrim_ && !computer_->groundTrimDone) {
        thsRate_ = groundTrimRate_;
    } else {
        const double elevator = GetBoundedField(genericBlock_, kElevatorOutput, -90.0, 90.0);
        thsRate_ = trimLaw_.Compute(clean_ != 0, elevator, dt_, 0.0) * gain;
    }
    const double n = selected_.loadFactor;
    // Below 100 ft both directions are blocked, except while the ground trim is working, which
    // would otherwise never move the stabiliser.
    const bool both = (below100Ft_ && !groundTrim_) || n < 0.5 || GetField<std::uint8_t>(genericBlock_, kAboveMaxSpeed);
    const bool positive = both || inAlphaProtection_;
    const bool negative = both || n > 1.3 || std::fabs(selected_.rollAttitude) > 33.0;
    // Each inhibit cuts only its own sign: in alpha protection a rate of 0.2 becomes 0, while -0.2
    // passes unless the negative inhibit is also set.
    if (positive && thsRate_ > 0.0) thsRate_ = 0.0;
    if (negative && thsRate_ < 0.0) thsRate_ = 0.0;
    if (pitchLaw_ == kLawDirect) thsRate_ = 0.0;
    ths_->operative = 1;
    ths_->bothInhibit = both;
    ths_->rate = thsRate_;
    ths_->positiveInhibit = positive;
    ths_->negativeInhibit = negative;
    // The record has a single shared trim area, so only PRIM 1 writes it.
    if (computerIndex_ == 0) {
        trimLaw_.GetDebugData(record_->ths.trimLaw);
        record_->ths.upTrimLocked = positive;
        record_->ths.downTrimLocked = negative;
    }
}

// UpdateWiring asks this of the master PRIM only. It reads record_ without a test, so the object
// must have been built with a record.
bool Z26_Prim::IsLowEnergy() const {
    const int config = flapConfiguration_;
    return !TogaSelected() && !below100Ft_ && below2000Ft_ && !alphaFloorLatch_ && record_->protections[kProtectAoa] &&
           input_.radioAltitudeValid && (config == 3 || config == 4 || config == 5) && lowSpeed_;
}

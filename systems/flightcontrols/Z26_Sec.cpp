/*
 * Runs one SEC: each step sets the fault flag, engages the servos and then either computes and
 * drives pitch, roll and yaw or falls back to idle. The rudder trim is worked out in UpdateTrim,
 * which is reached through the yaw damping and leaves its rate and validity in this computer's
 * servo area. The idle path clears both, so a stopped computer leaves no old rate behind.
 */
#include "Z26_Sec.h"

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"

using namespace fcc_fields;

namespace {
constexpr double kAutopilotTrimRateLimit = 6.0;  // degrees per second
constexpr double kSlowTrimRate = 1.0, kFastTrimRate = 3.0;
constexpr double kFastAfter = 1.5;                // s of switch
}  // namespace

Z26_Sec::Z26_Sec(int index, void* block, Z26_FltCtlsOut* record) : PrimSec(1, index, block, record) {
    BindServoCards(computerIndex_);
}

Z26_Sec::~Z26_Sec() = default;

// The cards keep pointers into the shared record, which must therefore outlive this object.
void Z26_Sec::BindServoCards(int index) {
    if (!record_) return;
    SecServoArea& area = record_->secServos[index];
    for (int i = 0; i < SecServoArea::kRecordCount; ++i) servoRecords_[i] = &area.records[i];
    cards_[kCardAileron1].AttachServo(servoRecords_[SecServoArea::kAileron1]);
    cards_[kCardAileron2].AttachServo(servoRecords_[SecServoArea::kAileron2]);
    cards_[kCardAileron3].AttachServo(servoRecords_[SecServoArea::kAileron3]);
    cards_[kCardElevator1].AttachServo(servoRecords_[SecServoArea::kElevator1]);
    cards_[kCardElevator2].AttachServo(servoRecords_[SecServoArea::kElevator2]);
    cards_[kCardRudder].AttachServo(servoRecords_[SecServoArea::kRudder]);
    cards_[kCardSpoiler1].AttachServo(servoRecords_[SecServoArea::kSpoiler1]);
    cards_[kCardSpoiler2].AttachServo(servoRecords_[SecServoArea::kSpoiler2]);
}

ServoRecord* Z26_Sec::ConfigureAileronServo(char hydraulic, int i) {
    i = LimitInt(0, i, 2);
    return ConfigureCard(kCardAileron1 + i, i == 0, hydraulic);
}

ServoRecord* Z26_Sec::ConfigureSpoilerServo(char hydraulic, int i) {
    // An index out of range is clamped, so 4 selects the second spoiler card.
    i = LimitInt(0, i, 1);
    return ConfigureCard(kCardSpoiler1 + i, i == 0, hydraulic);
}

double Z26_Sec::GetRudderTrimRate() const { return record_ ? record_->secServos[computerIndex_].rudderTrimRate : 0.0; }

bool Z26_Sec::IsRudderTrimValid() const { return record_ && record_->secServos[computerIndex_].rudderTrimValid; }

void Z26_Sec::Iterate(double dt) {
    if (!computer_ || !record_ || !genericBlock_) return;
    BeginStep(dt);
    // Both limits are strict, so a timer resting at 0 raises no fault.
    computer_->fault = computer_->resetTimer > 0.0 && computer_->resetTimer < 0.25;
    EngageServos();
    if (UpdateStatus(computer_, kResetTime))
        OperativeStep();
    else
        IdleStep();
}

void Z26_Sec::OperativeStep() {
    UpdateFade();
    ComputeAlphaSpeeds();
    UpdateLoadAlleviation();
    pitchCommand_ = PitchControl();
    DriveElevators(dt_);
    rollCommand_ = RollControl();
    DriveAilerons(dt_);
    DriveSpoilers(dt_);
    yawCommand_ = YawCommand();
    DriveRudder(dt_);
    Publish();
}

void Z26_Sec::IdleStep() {
    IdleCommon();
    SecServoArea& area = record_->secServos[computerIndex_];
    area.rudderTrimRate = 0.0;
    area.rudderTrimValid = 0;
}

void Z26_Sec::UpdateTrim() {
    const void* b = genericBlock_;
    double rate = 0.0;
    // With all PRIMs lost the autopilot rate is ignored and the manual switches work, even with
    // the autopilot engaged.
    if (autopilot_.engaged && !record_->reconfiguration[kReconfigAllPrim]) {
        rate = Limit(-kAutopilotTrimRateLimit, GetFiniteField(b, kAutopilotRudderTrim), kAutopilotTrimRateLimit);
    } else {
        // The switch timer is not cleared when the switches are released.
        if (GetField<std::uint8_t>(b, kRudderTrimLeft)) {
            // The time adds up over separate presses: after one press of 1 s, a second press turns
            // fast after another 0.5 s. With both switches held the timer advances twice per step
            // and the right one decides the rate.
            switchTimer_ += dt_;
            rate = switchTimer_ > kFastAfter ? kFastTrimRate : kSlowTrimRate;
        }
        if (GetField<std::uint8_t>(b, kRudderTrimRight)) {
            switchTimer_ += dt_;
            rate = switchTimer_ > kFastAfter ? -kFastTrimRate : -kSlowTrimRate;
        }
        if (GetField<std::uint8_t>(b, kRudderTrimReset)) {
            switchTimer_ = 0.0;
            rate = 0.0;
        }
        // Clearing the timer on each step in this configuration keeps the switches at the slow
        // rate.
        if (flapConfiguration_ == 1) switchTimer_ = 0.0;
        // This overrides the switches and runs towards zero: a trim of -2 gets +3 and one of 2
        // gets -3.
        if (GetField<std::uint8_t>(b, kRudderTrimResetToZero))
            rate = record_->cockpit.rudderTrim <= 0.0 ? kFastTrimRate : -kFastTrimRate;
    }
    // SEC 1 depends on DC ESS SHED alone, while SEC 2 can also live on DC 2.
    const bool valid = computerIndex_ == 0 ? GetField<std::uint8_t>(b, kSupplyDcEssShed) != 0
                                           : GetField<std::uint8_t>(b, kSupplyDcEssShed) || GetField<std::uint8_t>(b, kSupplyDc2);
    const bool engaged = computer_->status == kStatusOperative && valid;
    SecServoArea& area = record_->secServos[computerIndex_];
    area.rudderTrimRate = engaged ? rate : 0.0;
    area.rudderTrimValid = engaged;
}

/*
 * Moves the rudder trim at the rate asked of one of two motors and publishes the position and
 * motor state in the shared record. Each step picks the motor by signal validity and power, motor
 * 1 first, then integrates and limits. With no motor available the rate is 0 and the trim holds,
 * still within its travel limits.
 */
#include "Pftu.h"

#include <cmath>

#include "BlockField.h"
#include "ElecConsumerPower.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "Z26_FltCtlsOut.h"

namespace {
// motor 1 and 2 channels
constexpr std::size_t kMotorsPower = ElecConsumerPower::At(ElecConsumerPower::kDcEssShedWing);
constexpr std::size_t kMotor2Power = ElecConsumerPower::At(ElecConsumerPower::kDc2FireTest);  // motor 2 channel
}  // namespace

Pftu::Pftu(void* block, Z26_FltCtlsOut* record) : BaseModel(block), record_(record) {}

Pftu::~Pftu() = default;

void Pftu::Reset() {
    position_ = 0.0;
    if (record_) record_->cockpit.rudderTrim = 0.0;
}

void Pftu::Iterate(double dt) {
    if (!record_ || !block_) return;
    dt_ = std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0;
    const SecServoArea& sec1 = record_->secServos[0];
    const SecServoArea& sec2 = record_->secServos[1];
    const bool both = GetField<std::uint8_t>(block_, kMotorsPower) != 0;
    motor1Available_ = sec1.rudderTrimValid && both;
    // Motor 2 has a second supply, so it can take over when the shared one is lost and motor 1
    // drops out.
    motor2Available_ = sec2.rudderTrimValid && (both || GetField<std::uint8_t>(block_, kMotor2Power));
    if (motor1Available_) {
        rate_ = FiniteOr(sec1.rudderTrimRate, 0.0);
        motor_ = 0;
    } else if (motor2Available_) {
        rate_ = FiniteOr(sec2.rudderTrimRate, 0.0);
        motor_ = 1;
    } else {
        rate_ = 0.0;
        motor_ = -1;
    }
    const DeflectionLimit& travel = record_->limits.rudderTrim;
    // The stored position itself is limited, so nothing winds up at a stop and a reversed rate
    // acts at once. A rate of 2 over 0.05 s adds 0.1.
    position_ = Limit(travel.lower, position_ + rate_ * dt_, travel.upper);
    record_->cockpit.rudderTrim = position_;
    PftuState& s = record_->pftu;
    s.rateInUse = rate_;
    s.motorInUse = motor_;
    s.motor1Available = motor1Available_;
    s.motor2Available = motor2Available_;
}

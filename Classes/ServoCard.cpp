#include "ServoCard.h"

#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "ServoJack.h"

const char* ServoModeText(std::int32_t mode) {
    switch (mode) {
        case kServoActive: return "ACTIVE";
        case kServoDamping: return "DAMPING";
        case kServoCenter: return "CENTER";
        case kServoFailed: return "FAILED";
        case kServoSync: return "SYNC";
        case kServoNotConnected: return "N/C";
        case kServoOff: return "OFF";
        default: return "INVALID";
    }
}

void ServoCard::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ServoCard Class ",
                        {"%Z% ServoCard KT21XX ServoCard $Revision: 1.1 $ ",
                         "%Z% ServoCard KT21XX ServoCard $Revision: 1.0 $ "});
}

void ServoCard::AttachServo(ServoRecord* record) {
    record_ = record;
    attached_ = record != nullptr;
}

void ServoCard::ConfigureServo(std::int32_t id, std::uint8_t sideFlag, std::uint8_t option, std::uint8_t spareFlag) {
    if (!attached_) return;
    record_->servoCommand = 0.0;
    record_->rate = 30.0;
    record_->mode = kServoNotConnected;
    record_->sideFlag = sideFlag;
    record_->spareFlag = spareFlag;
    record_->option = option;
    record_->id = id;
    record_->cardActive = 0;
}

std::int32_t ServoCard::GetMode() const { return attached_ ? record_->mode : kServoNotConnected; }

void ServoCard::SetMode(std::int32_t mode) {
    if (attached_) record_->mode = mode;
}

std::int32_t ServoCard::GetJackType() const {
    if (!attached_ || record_->jack == nullptr) return -1;
    return record_->jack->GetType();
}

bool ServoCard::IsJackTypeOne() const { return GetJackType() == 1; }

bool ServoCard::IsEngaged() const {
    if (!attached_) return false;
    const std::int32_t m = record_->mode;
    return m != kServoCenter && m != kServoFailed && m != kServoNotConnected && m != kServoOff;
}

bool ServoCard::IsEngagedAndReady() const { return IsEngaged() && record_->trackingMismatch == 0; }

void ServoCard::SetEngageRequest(bool request) {
    if (!attached_) return;
    if (!request)
        record_->mode = kServoOff;
    else if (!engageRequest_)
        record_->mode = kServoSync;
    engageRequest_ = request;
}

void ServoCard::SetActive(bool on) {
    if (!attached_) return;
    if (!record_->powered)
        record_->mode = kServoCenter;
    else
        record_->mode = on ? kServoActive : kServoOff;
}

void ServoCard::SelectMode(double, bool on) {
    if (!attached_) return;
    std::int32_t mode = on ? kServoActive : kServoDamping;
    if (!record_->powered) mode = kServoCenter;
    record_->mode = mode;
    rememberedMode_ = mode;
}

void ServoCard::Drive(double dt, double commandA, double commandB) {
    if (attached_) Blend(dt, record_->sideFlag ? commandA : commandB);
}

void ServoCard::Blend(double dt, double command) {
    if (!attached_) return;
    if (record_->mode == kServoActive) {
        fade_ = Limit(0.0, fade_ + dt, 1.0);
        record_->servoCommand = (1.0 - fade_) * lastCommand_ + fade_ * command;
    } else {
        fade_ = 0.0;
        lastCommand_ = record_->inputCommand;
    }
}

void ServoCard::Sweep(double upper, double lower, double dt, double rate) {
    if (!attached_) return;
    testValue_ += rate * sweepDirection_ * dt;
    if (testValue_ > upper) {
        testValue_ = upper - 0.5;
        sweepDirection_ = -1.0;
    } else if (testValue_ < lower) {
        testValue_ = lower + 0.5;
        sweepDirection_ = 1.0;
    }
    Blend(dt, testValue_);
}

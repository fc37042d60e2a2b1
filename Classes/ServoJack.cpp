#include "ServoJack.h"

#include <cmath>

#include "ConfigControl.h"
#include "TextFunctions.h"

namespace {
constexpr double kFullPressure = 75.0;
constexpr double kDrivePressure = 90.0;
}  // namespace

void ServoJack::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "ServoJack Class ",
                        {"%Z% ServoJack KT2158 ServoJack $Revision: 1.2 $ ",
                         "%Z% ServoJack KT2158 ServoJack $Revision: 1.0 $ "});
}

ServoJack::ServoJack() : servo_{&dummy_, &dummy_} {}

void ServoJack::Initialise(const JackDescriptor& d) {
    ServoRecord* const records[2] = {d.servo0, d.servo1};
    const std::int32_t cards[2] = {d.card0, d.card1};
    for (int i = 0; i < 2; ++i) {
        if (records[i] == nullptr) continue;
        card_[i] = cards[i];
        servo_[i] = records[i];
        servo_[i]->jack = this;
        present_[i] = true;
    }
    pressureSource_ = d.pressure;
    id_ = d.id;
    statusRecord_ = d.status;
    type_ = d.type;
    if (statusRecord_) {
        statusRecord_->id = id_;
        FormatText(statusRecord_->nameText, sizeof(statusRecord_->nameText), "%s",
                   statusRecord_->name ? statusRecord_->name : "");
    }
    configured_ = true;
}

std::int32_t ServoJack::GetCard(int i) const { return (i == 0 || i == 1) ? card_[i] : -1; }

std::int32_t ServoJack::GetCardMode(int i) const { return (i == 0 || i == 1) ? modes_[i] : kServoNotConnected; }

double ServoJack::GetPressure() const {
    if (failed_ || pressureSource_ == nullptr) return 0.0;
    return *pressureSource_;
}

bool ServoJack::IsCardEngaged(int i) const {
    if (i != 0 && i != 1) return false;
    const std::int32_t m = ModeOf(i);
    return m != kServoFailed && m != kServoNotConnected && m != kServoOff;
}

bool ServoJack::IsCardActive(int i) const {
    if (i != 0 && i != 1) return false;
    const std::int32_t m = ModeOf(i);
    return m != kServoCenter && m != kServoFailed && m != kServoNotConnected && m != kServoOff;
}

bool ServoJack::CanDrive() const {
    if (id_ < 0 || failed_ || GetPressure() < kDrivePressure) return false;
    return (present_[0] && IsCardActive(0)) || (present_[1] && IsCardActive(1));
}

bool ServoJack::IsActiveWithPressure() const {
    if (id_ < 0 || failed_ || GetPressure() < kDrivePressure) return false;
    return (present_[0] && ModeOf(0) != kServoFailed) || (present_[1] && ModeOf(1) != kServoFailed);
}

bool ServoJack::HasFullPressure() const { return !failed_ && GetPressure() > 100.0; }

bool ServoJack::HasWorkingCard() const {
    if (id_ < 0) return false;
    return (present_[0] && ModeOf(0) != kServoFailed) || (present_[1] && ModeOf(1) != kServoFailed);
}

bool ServoJack::AllCardsFailed() const {
    if (id_ < 0) return false;
    return !((present_[0] && ModeOf(0) != kServoFailed) || (present_[1] && ModeOf(1) != kServoFailed));
}

void ServoJack::SetRateLimit(const RateRecord& record) {
    rate_ = record;
    rateLimited_ = true;
    rateState_ = 0.0;
}

double ServoJack::ApplyRateLimit(double x) {
    if (!rateLimited_) return x;
    rateState_ = RateLimit(x, rateState_, rate_);
    return rateState_;
}

void ServoJack::MonitorTracking(double a, double b) {
    if (std::fabs(a - b) > 0.1)
        trackingTimer_ += 0.02;
    else
        trackingTimer_ = 0.0;
    const std::uint8_t mismatch = trackingTimer_ > kTrackingLimit ? 1 : 0;
    if (statusRecord_) statusRecord_->trackingMismatch = mismatch;
    for (int i = 0; i < 2; ++i)
        if (present_[i]) servo_[i]->trackingMismatch = mismatch;
}

double ServoJack::UpdateJack(double command) {
    if (!configured_ || id_ < 0) {
        usedUninitialised_ = true;
        return 0.0;
    }
    input_ = reversed_ ? -command : command;

    const double pressure = GetPressure();
    ratio_ = Limit(0.0, pressure / kFullPressure, 1.0);
    const bool powered = ratio_ > 0.99;

    for (int i = 0; i < 2; ++i) modes_[i] = ModeOf(i);
    status_.id = static_cast<std::uint8_t>(id_);
    status_.powered = powered ? 1 : 0;
    status_.mode0 = modes_[0];
    status_.mode1 = modes_[1];
    status_.present0 = present_[0] ? 1 : 0;
    status_.present1 = present_[1] ? 1 : 0;
    status_.drove0 = 0;
    status_.drove1 = 0;
    status_.pressure = pressure;
    for (int i = 0; i < 2; ++i) {
        if (!present_[i]) continue;
        servo_[i]->powered = powered ? 1 : 0;
        servo_[i]->inputCommand = input_;
        servo_[i]->cardActive = IsCardActive(i) ? 1 : 0;
    }

    int driver = -1;
    if (present_[0] && ModeOf(0) == kServoActive)
        driver = 0;
    else if (present_[1] && ModeOf(1) == kServoActive)
        driver = 1;

    if (driver >= 0) {
        servoCommand_ = ApplyRateLimit(servo_[driver]->servoCommand);
        position_ = ratio_ * servoCommand_ + (1.0 - ratio_) * input_;
        (driver == 0 ? status_.drove0 : status_.drove1) = 1;
        MonitorTracking(servoCommand_, position_);
    } else {
        MonitorTracking(0.0, 0.0);
        position_ = input_;
    }

    if (statusRecord_) {
        const bool engaged0 = present_[0] && IsCardEngaged(0);
        const bool engaged1 = present_[1] && IsCardEngaged(1);
        statusRecord_->noCardEngaged = (!engaged0 && !engaged1) ? 1 : 0;
        statusRecord_->card0Active = (present_[0] && IsCardActive(0)) ? 1 : 0;
        statusRecord_->card1Active = (present_[1] && IsCardActive(1)) ? 1 : 0;
        statusRecord_->cardWorking = HasWorkingCard() ? 1 : 0;
        statusRecord_->position = position_;
    }
    return position_;
}

// The servo cards of PrimSec: modes, and the drives with the master's
// commands.
#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "PrimSec.h"

using namespace fcc_fields;

namespace {
constexpr double k190Kt = 97.74467034323811;  // m/s
constexpr double kDroopGain = 0.32;           // degrees of droop per degree of flap
}  // namespace

void PrimSec::CreateServoCards() {
    for (ServoCard& card : cards_) card = ServoCard{};
}

// The card number indexes both the table and cards_, so it must lie below kCardCount, and the
// order of the table must match the kCard constants. The returned record belongs to the card.
ServoRecord* PrimSec::ConfigureCard(int card, bool side, char hydraulic) {
    constexpr int kServoOfCard[kCardCount] = {kServoAileron1,   kServoAileron2, kServoAileron3, kServoElevator1,
                                              kServoElevator2,  kServoRudder,   kServoSpoiler1, kServoSpoiler2,
                                              kServoSpoiler3,   kServoSpoiler4};
    ServoCard& c = cards_[card];
    c.ConfigureServo(kServoOfCard[card], side ? 1 : 0, 0, static_cast<std::uint8_t>(hydraulic));
    return c.GetServoRecord();
}

ServoRecord* PrimSec::ConfigureElevatorServo(char hydraulic, int i) {
    // Numbers outside 0 and 1 fall on the nearer card: -3 selects the first, 7 the second.
    i = LimitInt(0, i, 1);
    return ConfigureCard(i == 0 ? kCardElevator1 : kCardElevator2, i == 0, hydraulic);
}

ServoRecord* PrimSec::ConfigureRudderServo(char hydraulic) { return ConfigureCard(kCardRudder, false, hydraulic); }

// Ids of other surfaces are ignored, so a caller can pass any servo id without disturbing another
// card.
void PrimSec::SelectElevatorServoMode(int servoId, double dt, bool active) {
    if (servoId == kServoElevator1 || servoId == kServoElevator2) CardForServo(servoId)->SelectMode(dt, active);
}

void PrimSec::SelectAileronServoMode(int servoId, double dt, bool active) {
    if (servoId == kServoAileron1 || servoId == kServoAileron2 || servoId == kServoAileron3)
        CardForServo(servoId)->SelectMode(dt, active);
}

void PrimSec::SetRudderServoActive(bool active) { cards_[kCardRudder].SetActive(active); }

void PrimSec::SetRudderServoMode(int mode) { cards_[kCardRudder].SetMode(mode); }

// The step time is not used: the card is set straight to active or off, unlike the elevators and
// ailerons, which go through SelectMode.
void PrimSec::SetSpoilerServoMode(int servoId, double, bool on) {
    if (servoId >= kServoSpoiler1 && servoId <= kServoSpoiler4)
        CardForServo(servoId)->SetMode(on ? kServoActive : kServoOff);
}

// Ailerons take both commands, left and right, because the card picks its own side; the other
// surfaces use only commandA. An unknown id drives nothing.
void PrimSec::DriveServo(int servoId, double dt, double commandA, double commandB) {
    switch (servoId) {
        case kServoElevator1:
        case kServoElevator2:
        case kServoRudder:
        case kServoSpoiler1:
        case kServoSpoiler2:
        case kServoSpoiler3:
        case kServoSpoiler4: CardForServo(servoId)->Blend(dt, commandA); break;
        case kServoAileron1:
        case kServoAileron2:
        case kServoAileron3: CardForServo(servoId)->Drive(dt, commandA, commandB); break;
        default: break;
    }
}

void PrimSec::DriveElevators(double dt) {
    // Only the master drives with its own command. The others follow the one in the shared record,
    // and a value there that is not finite becomes 0.
    const double command = computer_->master ? pitchCommand_ : FiniteOr(record_->masterPitchCommand, 0.0);
    DriveServo(kServoElevator1, dt, command, 0.0);
    DriveServo(kServoElevator2, dt, command, 0.0);
}

double PrimSec::AileronDroop() {
    const void* b = genericBlock_;
    const double flaps = (GetBoundedField(b, kFlapLeft, -90.0, 90.0) + GetBoundedField(b, kFlapRight, -90.0, 90.0)) / 2.0;
    const std::int32_t config = GetField<std::int32_t>(b, kFlapConfig);
    // The cap depends on the flap configuration: flaps at 20 degrees ask for 20 * 0.32 = 6.4,
    // which is cut to 5 in configuration 1 but kept where the cap is 8.
    const double maximum = (config == 1 || config == 2 || config == 10 || config == 12) ? 5.0 : 8.0;
    const double d = Limit(0.0, flaps * kDroopGain, maximum);
    // Stored and returned as a negative angle, the sign in which DriveAilerons adds it to both
    // sides.
    computer_->aileronDroop = -d;
    return -d;
}

void PrimSec::DriveAilerons(double dt) {
    const double droop = AileronDroop();
    const double alleviation = computer_->mlaAileron;
    // Roll acts in opposite directions, droop and alleviation in the same one: a droop of -5 with
    // a roll command of 3 gives -2 left and -8 right.
    leftAileronCommand_ = droop + rollCommand_ + alleviation;
    rightAileronCommand_ = droop - rollCommand_ + alleviation;
    double a = leftAileronCommand_, b = rightAileronCommand_;
    // Only the local copies are replaced, so the command members still hold this computer's own
    // result when it is not the master.
    if (!computer_->master) {
        a = FiniteOr(record_->masterLeftAileronCommand, 0.0);
        b = FiniteOr(record_->masterRightAileronCommand, 0.0);
    }
    // The outboard ailerons fade out at high speed in the clean configuration.
    const bool highSpeedClean = input_.calibratedAirspeed > k190Kt && flapConfiguration_ == 1;
    // A set discrete also fades them out, whatever the speed and flaps. The full change takes 1 s
    // in either direction.
    if (!highSpeedClean && !computer_->outboardAileronDiscrete)
        outboardFade_ -= dt;
    else
        outboardFade_ += dt;
    outboardFade_ = Limit(0.0, outboardFade_, 1.0);
    for (int id : {kServoAileron1, kServoAileron2, kServoAileron3}) {
        // Only cards that report jack type one are faded: at outboardFade_ = 0.3 they get 70
        // percent of the command, the rest all of it.
        const double k = CardForServo(id)->IsJackTypeOne() ? 1.0 - outboardFade_ : 1.0;
        DriveServo(id, dt, a * k, b * k);
    }
}

void PrimSec::DriveRudder(double dt) {
    computer_->rudderServoEngaged = cards_[kCardRudder].IsEngaged();
    const double command = computer_->master ? yawCommand_ : FiniteOr(record_->masterYawCommand, 0.0);
    DriveServo(kServoRudder, dt, command, 0.0);
}

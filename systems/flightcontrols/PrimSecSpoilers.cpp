// The spoilers of PrimSec: roll spoilers, speed brakes, the ground spoilers
// with their arming and extension logic, and the four spoiler cards.
#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "PrimSec.h"

using namespace fcc_fields;

namespace {
constexpr double k72Kt = 37.04008560375339;  // m/s
constexpr double k10Ft = 3.048, k6Ft = 1.8288;
constexpr double kSpeedBrakeGain = 0.857;
constexpr std::int32_t kTogaDetent = 5;
}  // namespace

void PrimSec::ResetSpoilers() { armingMemory_.SetBool(false); }

void PrimSec::SetSpoilerServosActive(double dt, bool on) {
    // A computer that is not operative switches its spoiler servos off even when the caller asks
    // for them on.
    const bool active = on && computer_->status == kStatusOperative;
    for (int id = kServoSpoiler1; id <= kServoSpoiler4; ++id) SetSpoilerServoMode(id, dt, active);
}

// An inhibited card still gets the common part of the command, so it loses roll but keeps speed
// brake and ground spoiler.
bool PrimSec::IsRollSpoilerInhibited(int jackMode) const {
    return record_->systemMode == kSystemAlt2 && (jackMode == 1 || jackMode == 2 || jackMode == 5);
}

bool PrimSec::TogaSelected() const {
    return GetField<std::int32_t>(genericBlock_, kLeverDetent1) == kTogaDetent ||
           GetField<std::int32_t>(genericBlock_, kLeverDetent2) == kTogaDetent;
}

void PrimSec::DriveSpoilers(double dt) {
    // Read before SpoilerTerms, which uses the first mode to decide on load alleviation; the roll
    // inhibition below uses both.
    jackModes_[0] = cards_[kCardSpoiler1].GetJackMode();
    jackModes_[1] = cards_[kCardSpoiler2].GetJackMode();
    SetSpoilerServosActive(dt, true);
    SpoilerTerms();
    const SpoilerTermSet& t = spoilerTerms_;
    const double common = t.speedBrake + t.groundSpoiler + t.loadAlleviation;
    const double left = t.leftRoll + common;
    const double right = t.rightRoll + common;
    leftSpoilerCommand_ = left;
    rightSpoilerCommand_ = right;
    DriveServo(kServoSpoiler1, dt, IsRollSpoilerInhibited(jackModes_[0]) ? common : left, 0.0);
    DriveServo(kServoSpoiler2, dt, IsRollSpoilerInhibited(jackModes_[1]) ? common : right, 0.0);
    // The two members are reused for the second pair of cards, which take neither roll nor load
    // alleviation. After the call they hold these values, not those of the first pair.
    leftSpoilerCommand_ = rightSpoilerCommand_ = t.speedBrake + t.groundSpoiler;
    DriveServo(kServoSpoiler3, dt, leftSpoilerCommand_, 0.0);
    DriveServo(kServoSpoiler4, dt, rightSpoilerCommand_, 0.0);
}

double PrimSec::RollSpoilerThreshold() const {
    const double knots = GetBoundedField(genericBlock_, kAirspeed, 0.0, 1000.0) * kMsToKnots;
    // The roll command needed before the spoilers join in grows with speed: 1 up to 150 kt, 1.85
    // at 250 kt, and 3 from about 385 kt.
    const double threshold = knots >= 150.0 ? (knots - 150.0) * 0.0085 + 1.0 : 1.0;
    return Limit(1.0, threshold, 3.0);
}

double PrimSec::RollSpoilerTerm(double rollCommand, double threshold) const {
    const double scale = record_->limits.rollSpoiler.upper;
    const double size = std::fabs(rollCommand);
    // With a threshold of 1 and a scale of 20, a command of 11 gives 0.5 and -11 gives -0.5. A
    // scale of 0 or less gives no roll spoiler and avoids the division.
    const double magnitude = size >= threshold && scale > 0.0 ? Limit(0.0, (size - threshold) / scale, 1.0) : 0.0;
    return rollCommand > 0.0 ? magnitude : -magnitude;
}

void PrimSec::SpoilerTerms() {
    SpoilerTermSet& t = spoilerTerms_;
    rollSpoilerThreshold_ = RollSpoilerThreshold();
    const double roll = RollSpoilerTerm(rollCommand_, rollSpoilerThreshold_);
    t.leftRoll = roll;
    t.rightRoll = -roll;
    // SpeedBrakeTerm must run first because it calls GroundSpoilerLogic, which updates
    // groundSpoilersExtended_ for the lines below. Full extension then replaces the speed brake
    // term, so the two do not add up; a partial extension of 0.5 comes through this term as
    // 0.4285.
    t.speedBrake = SpeedBrakeTerm() * kSpeedBrakeGain;
    if (groundSpoilersExtended_) t.speedBrake = 0.0;
    t.groundSpoiler = groundSpoilersExtended_ ? 1.0 : 0.0;
    const int mode = jackModes_[0];
    t.loadAlleviation = (mode == 3 || mode == 4 || mode == 5) ? computer_->mlaSpoiler : 0.0;
}

double PrimSec::SpeedBrakeTerm() {
    armed_ = 0;
    speedBrakeRequested_ = 0;
    togaSelected_ = TogaSelected();
    double fraction = 0.0;
    // Position 0 arms the ground spoilers, 2 to 5 ask for a quarter up to full speed brake, and
    // any other position does neither.
    switch (computer_->speedBrakeLever) {
        case 0: armed_ = 1; break;
        case 2: fraction = 0.25; break;
        case 3: fraction = 0.5; break;
        case 4: fraction = 0.75; break;
        case 5: fraction = 1.0; break;
        default: break;
    }
    if (computer_->speedBrakeLever >= 2 && computer_->speedBrakeLever <= 5) speedBrakeRequested_ = 1;
    const double ground = GroundSpoilerLogic(armed_ != 0);
    armingMemory_.SetBool(armed_ != 0);
    armingMemory_.FallingEdge(true);
    const bool inhibit = GetField<std::uint8_t>(genericBlock_, kAlphaFloorRequest) ||
                         GetField<std::uint8_t>(genericBlock_, kSpeedBrakeInhibitNarrow) || togaSelected_;
    // Tested before the inhibition, so the inhibiting conditions cancel the pilot's speed brake
    // but not a ground spoiler extension.
    if (groundSpoilersExtended_ || groundSpoilersPartial_) return ground;
    if (inhibit) {
        speedBrakeRequested_ = 0;
        return 0.0;
    }
    return fraction;
}

double PrimSec::GroundSpoilerLogic(bool armed) {
    const void* b = genericBlock_;
    const bool low = input_.radioAltitudeValid && input_.radioAltitude < k10Ft;
    // Close to the ground the levers count as idle earlier: an angle of 10 is idle below 10 ft
    // with a valid radio altitude, but not above.
    const double idleThreshold = low ? 15.0 : 4.0;
    const double lever1 = GetBoundedField(b, kLeverAngle1, -1000.0, 1000.0);
    const double lever2 = GetBoundedField(b, kLeverAngle2, -1000.0, 1000.0);
    const bool idle1 = lever1 < idleThreshold;
    const bool idle2 = lever2 < idleThreshold;
    const bool reverse1 = GetField<std::uint8_t>(b, kReverse1) != 0;
    const bool reverse2 = GetField<std::uint8_t>(b, kReverse2) != 0;
    GroundSpoilerFlags& f = groundFlags_;
    f.armedAndIdle = armed && idle1 && idle2;
    // Reverse on one engine counts only if the other engine is at idle or in reverse too.
    f.reverseSelected = (reverse1 && (idle2 || reverse2)) || (reverse2 && idle1);
    f.requested = f.armedAndIdle || f.reverseSelected;
    // The wheel-spin speed is the ground speed, above 72 kt in any flight: it
    // counts only while the computer is on the ground.
    f.wheelSpin72Kt = groundSpoilerOnGround_ && computer_->wheelSpeed > k72Kt;
    f.flightToGround = FlightToGroundTransition();
    f.allowed = f.flightToGround || f.wheelSpin72Kt;
    // The second half is a latch: once extended, the spoilers need only the request, so they stay
    // out after the touchdown window closes or the wheels slow below 72 kt.
    bool extend = (f.requested && f.allowed) || (groundSpoilersExtended_ && f.requested);
    // Either lever above 20 retracts them, whatever the latch says.
    if (lever1 > 20.0 || lever2 > 20.0) extend = false;
    f.extend = extend;
    groundSpoilersExtended_ = extend;
    if (extend) {
        groundSpoilersPartial_ = 0;
        f.partial = 0;
        return 1.0;
    }
    // Reached only when full extension is refused. One engine in reverse with the other at idle
    // then gives half extension on the ground.
    groundSpoilersPartial_ = ((reverse1 && idle2) || (reverse2 && idle1)) && onGround_;
    f.partial = groundSpoilersPartial_;
    return groundSpoilersPartial_ ? 0.5 : 0.0;
}

bool PrimSec::FlightToGroundTransition() {
    // The timer advances on each call, so this must run once per step. It restarts from 0 after
    // any time in the air, and the transition holds from just over 0.1 s to 3 s after contact
    // while the height is below 6 ft.
    groundTimer_ = groundSpoilerOnGround_ ? groundTimer_ + dt_ : 0.0;
    flightToGround_ = input_.radioAltitudeValid && input_.radioAltitude < k6Ft && groundTimer_ > 0.1 &&
                      !(groundTimer_ > 3.0);
    return flightToGround_ != 0;
}

#include "PilotModel.h"

#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "BlockField.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"
#include "PilotModelFields.h"
#include "TerrainOut.h"
#include "Z26_EnginesOut.h"

using namespace GenericBlock;
using namespace pilot_fields;

namespace {
constexpr std::int32_t kSimRunning = 3;
constexpr double kNoPitchCommand = 90.0;  // a flight-director pitch command of this or more is none
constexpr double kRetardHeight = 10.0;    // m
constexpr double kClimbOutHeight = 100.0; // m
constexpr double kSpoolUpN1 = 45.0;       // %
constexpr double kSpoolUpTime = 5.0;      // s
constexpr double kWaitLimit = 20.0;       // s
constexpr double kRunDelay = 3.0;         // s
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kPitchLead = 2.5;        // s of pitch rate the pilot looks ahead
constexpr double kNoSpeed = 10.0;         // m/s: a V speed not above this was not entered
constexpr double kV2Margin = 2.572;       // m/s (5 kt): rotation this far below V2 when only V2 is known
// Degrees: no flight-director command takes the pilot above this. The
// attitude runs up to a degree past the pilot's target as it comes, so the
// target stops short of the class's 18 degrees.
constexpr double kMaxTakeoffPitch = 17.0;
}  // namespace

PilotModel::PilotModel() { SetDefaults(); }

void PilotModel::SetDefaults() {
    pitchGain_ = 0.08;
    rollStep_ = 0.15;
    rudderGains_[0] = -0.2;
    rudderGains_[1] = -0.2;
    rollDeadBand_ = 1.0;
    climbPitch_ = 15.0;
    rotationPitch_ = 12.0;
    rotationHeight_ = 5.0;
}

double PilotModel::D(std::size_t offset) const {
    return GetFiniteField(block_, offset);
}

void PilotModel::Write(std::size_t offset, double value) { SetField<double>(block_, offset, value); }

void PilotModel::SetTakeoffData(const double data[5]) {
    for (int i = 0; i < 5; ++i) takeoffData_[i] = data[i];
}

void PilotModel::Iterate(void* block, double dt) {
    dt_ = dt;
    block_ = block;
    if (!block_) return;

    switch (state_) {
        case kIdle: StepIdle(); break;
        case kStart:
            state_ = kWaitForRun;
            retardArmed_ = 0;
            break;
        case kWaitForRun: StepWaitForRun(); break;
        case kSpoolUp: StepSpoolUp(); break;
        case kTakeoffRoll: StepTakeoffRoll(); break;
        case kRotation: StepRotation(); break;
        case kClimbOut: StepClimbOut(); break;
        default: state_ = kIdle; break;
    }

    autopilotEngaged_ = GetField<std::uint8_t>(block_, afcs_fields::kAutopilot1Engaged) || GetField<std::uint8_t>(block_, afcs_fields::kAutopilot2Engaged);
    if (autopilotEngaged_) {
        if (state_ != kIdle) ZeroDemands();
        state_ = kIdle;
    }
    if (GetField<std::uint8_t>(block_, kSimulatorReset)) {
        if (state_ != kIdle) ZeroDemands();
        state_ = kIdle;
    }

    Write(kPitchInput, D(kPitchDemand));
    Write(kRollInput, D(kRollDemand));
    Write(kRudderInput, D(kRudderDemand));
}

void PilotModel::ReleaseForAutopilotPush(void* block) {
    if (!block || (state_ != kRotation && state_ != kClimbOut)) return;
    block_ = block;
    bool pushed = false;
    for (std::size_t b : kApPushButtons) pushed = pushed || GetField<std::uint8_t>(block_, b) != 0;
    if (!pushed) return;
    ZeroDemands();
    Write(kPitchInput, 0.0);
    Write(kRollInput, 0.0);
    Write(kRudderInput, 0.0);
}

void PilotModel::SetState(std::int32_t state) {
    if (state == kIdle) LetGoOfTheControls();
    state_ = state;
}

void PilotModel::LetGoOfTheControls() {
    // A take-off ended from outside (a reset, a load, the take-off set up
    // again) lets go of the stick and pedals, as the hand-over to an
    // autopilot does. Without a joystick nothing else writes the demands, and
    // every step hands them on to the flight controls: the climb-out's last
    // pitch demand would fly the aircraft of the reset into a dive hands off.
    if (state_ == kIdle || !block_) return;
    ZeroDemands();
    Write(kPitchInput, 0.0);
    Write(kRollInput, 0.0);
    Write(kRudderInput, 0.0);
}

void PilotModel::ZeroDemands() {
    Write(kPitchDemand, 0.0);
    Write(kRollDemand, 0.0);
    Write(kRudderDemand, 0.0);
    Write(kSecondPitchInput, 0.0);
    Write(kSecondRollInput, 0.0);
    Write(kSecondRudderDemand, 0.0);
}

void PilotModel::StepIdle() {
    waitTime_ = 0.0;
    pitchDemand_ = 0.0;
    rollDemand_ = 0.0;
    takeoffThrust_ = 0.0;
    spoolUpTime_ = 0.0;
    // The retard is the landing's, made while the simulation runs. During a
    // reset the height and the autopilot are still those of the flight
    // before until the reset has put the aircraft in its place: a reset made
    // in the flare or on the roll-out (the autopilot still engaged) would
    // idle the levers over the reset's own setting, and the autothrust, with
    // the levers at IDLE, would fly the reset in THR IDLE.
    const bool running = GetField<std::int32_t>(block_, kSimStateWord) == kSimRunning;
    if (retardArmed_ && running && D(terrain_out::kHeightAboveTerrain) < kRetardHeight && autopilotEngaged_) Stop();
}

void PilotModel::StepWaitForRun() {
    waitTime_ += dt_;
    if (waitTime_ > kWaitLimit)
        state_ = kIdle;
    else if (GetField<std::int32_t>(block_, kSimStateWord) == kSimRunning && waitTime_ > kRunDelay)
        state_ = kSpoolUp;
}

void PilotModel::StepSpoolUp() {
    const bool flex = (GetField<std::uint8_t>(block_, kThrustLimitFlex) && GetField<std::uint8_t>(block_, kThrustLimitValid)) ||
                      GetField<std::uint8_t>(block_, kFlexRequest);
    if (D(engines_out::kEngine1N1) <= kSpoolUpN1 ||
        D(engines_out::kEngine1N1 + EngineOutputArea::kStride) <= kSpoolUpN1) {
        takeoffThrust_ = 50.0;
        spoolUpTime_ = 0.0;
        SetBothThrust(50.0);
        return;
    }
    spoolUpTime_ += dt_;
    if (spoolUpTime_ >= kSpoolUpTime) {
        takeoffThrust_ = flex ? 79.9 : 99.9;
        SetBothThrust(takeoffThrust_);
        state_ = kTakeoffRoll;
    }
}

double PilotModel::TakeoffSpeed(std::size_t entered) const {
    // Without V1 and VR the pilot rotated at the 65 m/s floor, some 30 kt early, and the aircraft
    // sat on its main gear until it flew off; with V2 known it rotates 5 kt below V2.
    const double speed = D(entered);
    if (speed > kNoSpeed) return speed;
    const double v2 = D(kV2);
    return v2 > kNoSpeed ? v2 - kV2Margin : speed;
}

void PilotModel::StepTakeoffRoll() {
    if (D(flight_model_out::kPubTrueAirspeed) > Limit(65.0, TakeoffSpeed(kV1), 200.0)) state_ = kRotation;
    RudderLaw(true);
    pitchDemand_ = -20.0;  // stick held forward during the roll
    Write(kPitchDemand, pitchDemand_);
}

void PilotModel::StepRotation() {
    const double height = D(terrain_out::kHeightAboveTerrain);
    if (D(flight_model_out::kPubTrueAirspeed) > TakeoffSpeed(kVR)) {
        const double command = PitchBar();
        double target;
        if (height < rotationHeight_)
            target = rotationPitch_;
        else if (command < kNoPitchCommand)
            target = std::min(D(kRecordPitchDeg) + command, kMaxTakeoffPitch);
        else
            target = climbPitch_;
        PitchLaw(target);
        RollLaw(GetField<std::uint8_t>(block_, afcs_fields::kFd1YawBarShown) ? 0.0 : D(afcs_fields::kFd1RollBar));
        RudderLaw(false);
    } else {
        RudderLaw(true);
    }
    if (height > kClimbOutHeight) state_ = kClimbOut;
    retardArmed_ = 1;
}

void PilotModel::StepClimbOut() {
    const double command = PitchBar();
    PitchLaw(command < kNoPitchCommand ? std::min(D(kRecordPitchDeg) + command, kMaxTakeoffPitch) : 10.0);
    RollLaw(D(afcs_fields::kFd1RollBar));
    if (GetField<std::uint8_t>(block_, kThrustReduction)) takeoffThrust_ = 59.9;
    SyncThrustLevers(takeoffThrust_);
    retardArmed_ = 1;
}

double PilotModel::PitchBar() const {
    // A bar that is not shown (flight director off) is no command, whatever
    // value the record holds.
    return GetField<std::uint8_t>(block_, afcs_fields::kFd1BarsShown) ? D(afcs_fields::kFd1PitchBar) : kNoPitchCommand;
}

void PilotModel::PitchLaw(double target) {
    // The attitude the aircraft will have a moment ahead: the flight controls
    // hold the attitude the stick has set, so the pilot eases off as it comes.
    const double ahead = D(kRecordPitchDeg) + kPitchLead * D(kRecordPitchRate) * kRadiansToDegrees;
    pitchDemand_ += (target - ahead) * pitchGain_;
    double limit = 0.0;
    switch (state_) {
        case kTakeoffRoll: limit = 20.0; break;
        case kRotation: limit = 40.0; break;
        case kClimbOut: limit = 15.0; break;
        default: break;
    }
    pitchDemand_ = Limit(-limit, pitchDemand_, limit);
    Write(kPitchDemand, autopilotEngaged_ ? 0.0 : pitchDemand_);
}

void PilotModel::RollLaw(double target) {
    target = std::fabs(target) > 70.0 ? 0.0 : Limit(-45.0, target, 45.0);
    const double bank = D(kRecordBankDeg);
    if (bank < target - rollDeadBand_)
        rollDemand_ += rollStep_;
    else if (bank > target + rollDeadBand_)
        rollDemand_ -= rollStep_;
    else
        rollDemand_ = 0.0;
    rollDemand_ = Limit(-80.0, rollDemand_, 80.0);
    Write(kRollDemand, autopilotEngaged_ ? 0.0 : rollDemand_);
}

void PilotModel::RudderLaw(bool steering) {
    double command = 0.0;
    std::uint8_t lateral = 0;
    if (steering) {
        if (GetField<std::uint8_t>(block_, afcs_fields::kFd1BarsShown)) {
            command = D(afcs_fields::kFd1YawBar);
            lateral = GetField<std::uint8_t>(block_, afcs_fields::kFd1YawBarShown);
        } else if (GetField<std::uint8_t>(block_, afcs_fields::kFd2BarsShown)) {
            command = D(afcs_fields::kFd2YawBar);
            lateral = GetField<std::uint8_t>(block_, afcs_fields::kFd2YawBarShown);
        }
        command = Limit(-20.0, command, 20.0);
    }
    if (!steering || autopilotEngaged_ || !lateral || D(terrain_out::kHeightAboveTerrain) > kRetardHeight) {
        Write(kRudderDemand, 0.0);
        Write(kSecondRudderDemand, 0.0);
        return;
    }
    const double k = Limit(0.0, (80.0 - D(kGroundSpeed)) / 80.0 + 0.5, 1.0);
    rudderDemands_[0] = k * rudderGains_[0] * command;
    rudderDemands_[1] = k * rudderGains_[1] * command;
    Write(kRudderDemand, -rudderDemands_[0]);
    Write(kSecondRudderDemand, -rudderDemands_[1]);
}

void PilotModel::Stop() {
    LetGoOfTheControls();
    SetBothThrust(0.0);
    state_ = kIdle;
    retardArmed_ = 0;
}

void PilotModel::SetBothThrust(double value) {
    if (!block_) return;
    Write(kThrustLeverDemand, value);
    Write(kThrustLeverDemand + 8, value);
}

void PilotModel::SyncThrustLevers(double value) {
    if (std::fabs(value - lastSyncThrust_) > 2.0) SetBothThrust(value);
    lastSyncThrust_ = value;
}

void PilotModel::SetThrustLever(int engine, double value) {
    if (engine < 0 || engine > 1 || !block_) return;
    Write(kThrustLeverDemand + 8 * static_cast<std::size_t>(engine), value);
}

void PilotModel::StepReverseThrust(int engine, bool toggle) {
    if (engine < 0 || engine > 1 || !block_) return;
    const std::size_t e = static_cast<std::size_t>(engine);
    if (toggle) reverseDirection_[e] = !reverseDirection_[e];
    const std::size_t demand = kReverseDemand + kReverseStride * e;
    const double value = D(demand) + (reverseDirection_[e] ? 0.1 : -0.1);
    SetField<std::uint8_t>(block_, kReverseSelected + kReverseStride * e, value > 0.1);
    Write(demand, Limit(0.0, value, 1.0));
}

void PilotModel::IdleThrustOnGround() {
    if (block_ && D(terrain_out::kHeightAboveTerrain) < kRetardHeight) SetBothThrust(0.0);
}

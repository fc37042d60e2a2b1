/*
 * Holds the parts of the flight-control computer that both roles share: construction, input
 * gathering, law selection, characteristic speeds, publishing and servo card lookup. BeginStep
 * sets the step time and reads the inputs, and the later calls work on what that left in the
 * members and in the computer's record. Much of the state is deliberately carried between steps,
 * such as the selected sensor data, the timers and the low-speed flag. Several methods use the
 * record without a null check, so a computer built without one must not be stepped.
 */
#include "PrimSec.h"

#include <cmath>
#include <cstring>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "LimitFunctions.h"
#include "Table.h"
#include "Z26_PerformanceTablesRev14.h"

using namespace fcc_fields;

namespace {
constexpr double kDegreesPerRadian = BaseFcc::kRadiansToDegrees;
constexpr double kHydraulicsMemory = 30.0;  // s
// Plausible bounds of the block values the computer reads.
constexpr double kRateBound = 1000.0;       // deg/s
constexpr double kLoadFactorBound = 20.0;   // g
constexpr double kSpeedBound = 1000.0;      // m/s
constexpr double kPressureBound = 10000.0;
constexpr double kLargeBound = 1.0e6;
}  // namespace

// The limited index picks both the record here and, later, the speeds slot in the PRIM servo area.
// An index of 7 therefore acts as the last PRIM and shares its record.
PrimSec::PrimSec(int index, void* block, Z26_FltCtlsOut* record) : BaseModel(block) {
    SetBlocks(0, block, record);
    computerIndex_ = LimitInt(0, index, kPrimCount - 1);
    // An index out of range takes the record of the limited index.
    computer_ = record ? &record->computers[kRecordPrim1 + computerIndex_] : nullptr;
    prim_ = 1;
    Initialise();
}

// The extra leading argument only sets this constructor apart from the PRIM one. With prim_ at 0
// the computer publishes no characteristic speeds and never asks for alpha floor.
PrimSec::PrimSec(int, int index, void* block, Z26_FltCtlsOut* record) : BaseModel(block) {
    SetBlocks(0, block, record);
    computerIndex_ = LimitInt(0, index, kSecCount - 1);
    computer_ = record ? &record->computers[kRecordSec1 + computerIndex_] : nullptr;
    prim_ = 0;
    Initialise();
}

// Defined here, where Table and the performance tables are complete types. The header only
// declares them, and their unique_ptr members could not be destroyed from there.
PrimSec::~PrimSec() {
    DeleteServoCards();
    DeleteTravelTable();
}

// Shared by both constructors, which set the blocks, the index and the role first. The computer id
// stays 0 until SetComputerId is called.
void PrimSec::Initialise() {
    CreateServoCards();
    CreateTravelTable();
    groundSpoilersExtended_ = 0;
    ResetSpoilers();
    pitchInputs_ = PitchLawInputs{};
    rollInputs_ = RollLawInputs{};
    faultBlock_.fade = 1.0;
    outboardFade_ = 0.0;
    computerId_ = 0;
    alphaFloorLatch_ = 0;
    lowSpeed_ = 0;
    performanceTablesRev14_ = std::make_unique<Z26_PerformanceTablesRev14>();
    charSpd_ = std::make_unique<CharSpd>();
    pitchAttitudeUpper_ = 30.0;
    pitchAttitudeLower_ = -15.0;
    flareBias_ = 0.0;

    aileronLawRev11_.SetRollGains(AileronRev11Gains{2.0, 0.0, 0.0, 2.0, 1.25, 0.5});
    aileronLaw_.SetRollGains(AileronNormalGains{0.25, 1.25, 0.95, 0.2, 1.0, true});
    pitchNormal_.SetPitchRateLimit(8.0);
    pitchDirect_.SetPitchRateLimit(12.0);
    pitchNormal2_.SetPitchRateLimit(12.0);
    // Both normal laws take the same gains and differ only in the pitch rate limits set above, 8
    // and 12.
    for (Z15_PitchNormal* law : {&pitchNormal_, &pitchNormal2_}) {
        law->SetPitchGains(0.5, 1.5, 1.0, 3.0);
        law->SetIntegratorGain(0.0, 6.0);
        law->SelectWideBodyExit();
        law->SetAlphaProtectionGains(-0.25, -5.0, 0.0);
    }
    SetPitchTrimGains(-0.25, -3.0, 0.0);
    SetWideBody();
    // A new computer starts in the ground state, with the fade weights at 0.
    SetFadeState(true);
}

// A NaN step would stay in each timer it is added to, so it becomes 0. The cap keeps a long pause
// from moving a timer by more than one second.
double PrimSec::StepTime(double dt) { return std::isfinite(dt) ? Limit(0.0, dt, 1.0) : 0.0; }

// ---- Inputs ------------------------------------------------------------------

void PrimSec::ReadInputs() {
    if (!computer_ || !genericBlock_ || !record_) return;
    ReadHydraulics();
    ReadCockpitInputs();
    ReadAutopilotAndPower();
    BaseFcc::ReadInputs();
    UpdateSpeedLimits();
    panelSwitchCopy_ = computer_->panelSwitch0;
    ReadGroundDiscretes();
    ReadFlaps();
    ReadSlats();
    SelectSensorData();
}

void PrimSec::ReadHydraulics() {
    ComputerRecord& r = *computer_;
    const void* b = genericBlock_;
    UpdateHydraulics();
    // BeginStep counts before reading, so steps 1 to 9 clear the memory. Pressure seen during
    // start-up then leaves no 30 s of credit behind if it is lost again at once.
    if (stepCounter_ < 10) hydraulicLossTimer_ = 0.0;
    bool any = record_->greenPressurised || record_->bluePressurised || record_->yellowPressurised;
    // On the ground the hydraulics count as present even with all three systems unpressurised.
    if (r.onGround) any = true;
    r.anyHydraulics = any;
    // Count down first and reload afterwards, so that a pressurised step leaves the full 30 s.
    // After a loss with 0.05 s steps, the timer flag stays set for about 600 steps.
    hydraulicLossTimer_ -= dt_;
    if (any) hydraulicLossTimer_ = kHydraulicsMemory;
    r.hydraulicsTimer = hydraulicLossTimer_ > 0.0;
    // Loss of this supply zeroes only the pressure values; the pressurised flags below are copied
    // regardless.
    const bool supplied = GetField<std::uint8_t>(b, kSupplyDcEss) != 0;
    r.greenPressure = supplied ? GetBoundedField(b, kGreenPressure, 0.0, kPressureBound) : 0.0;
    r.bluePressure = supplied ? GetBoundedField(b, kBluePressure, 0.0, kPressureBound) : 0.0;
    r.yellowPressure = supplied ? GetBoundedField(b, kYellowPressure, 0.0, kPressureBound) : 0.0;
    r.greenPressurised = record_->greenPressurised;
    r.bluePressurised = record_->bluePressurised;
    r.yellowPressurised = record_->yellowPressurised;
    r.anyPressurised = r.greenPressurised || r.bluePressurised || r.yellowPressurised;
}

void PrimSec::ReadCockpitInputs() {
    ComputerRecord& r = *computer_;
    const void* b = genericBlock_;
    const DeflectionLimits& lim = record_->limits;
    const CockpitControlState& c = record_->cockpit;
    // Replace a value that is not finite before limiting it, so that a NaN cannot reach the laws
    // through the stick or pedal.
    r.pitchStick = Limit(lim.pitchStick.lower, FiniteOr(c.pitchStick, 0.0), lim.pitchStick.upper);
    r.rollStick = Limit(lim.rollStick.lower, FiniteOr(c.rollStick, 0.0), lim.rollStick.upper);
    r.pedal = Limit(lim.pedal.lower, FiniteOr(c.pedal, 0.0), lim.pedal.upper);
    r.speedBrakeLever = GetField<std::uint32_t>(b, kSpeedBrakeLever);
    r.cockpitValue1 = GetBoundedField(b, kCockpitValue1, -kLargeBound, kLargeBound);
    r.cockpitValue2 = GetBoundedField(b, kCockpitValue2, -kLargeBound, kLargeBound);
    r.wheelSpeed = GetBoundedField(b, kWheelSpinSpeed, -kSpeedBound, kSpeedBound);
    r.engine1NotRunning = GetField<std::uint8_t>(b, kEngine1Running) == 0;
    r.engine2NotRunning = GetField<std::uint8_t>(b, kEngine2Running) == 0;
    r.ratDiscrete = GetField<std::uint8_t>(b, kDiscrete59274);
    // Needs the first discrete set and the other three clear.
    r.outboardAileronDiscrete = GetField<std::uint8_t>(b, kDiscrete57527) && !GetField<std::uint8_t>(b, kDiscrete57075) &&
                                !GetField<std::uint8_t>(b, kDiscrete57115) && !GetField<std::uint8_t>(b, kDiscrete57155);
    r.takeOverPressed = GetField<std::uint8_t>(b, kTakeOverCaptain) || GetField<std::uint8_t>(b, kTakeOverFirstOfficer);
    r.autopilotEngaged = GetField<std::uint8_t>(b, kAutopilot1Engaged) || GetField<std::uint8_t>(b, kAutopilot2Engaged);
}

void PrimSec::ReadGroundDiscretes() {
    ComputerRecord& r = *computer_;
    const void* b = genericBlock_;
    const bool lgciu1 = GetField<std::uint8_t>(b, kLgciu1Valid) != 0;
    const bool lgciu2 = GetField<std::uint8_t>(b, kLgciu2Valid) != 0;
    const bool compressed = GetField<std::uint8_t>(b, kBothMainGearCompressed) != 0;
    const bool gear = GetField<std::uint8_t>(b, kGearDiscrete) != 0;
    // Compression counts only with at least one valid LGCIU. With both invalid the computer takes
    // itself to be airborne.
    const bool onGround = compressed && (lgciu1 || lgciu2);
    // The two SECs pair their discretes with opposite LGCIUs: with only LGCIU 1 valid, SEC 1 keeps
    // discrete 1 and SEC 2 keeps discrete 2. A PRIM accepts either unit for both.
    switch (computerId_) {
        case kIdSec1:
            r.gearDiscrete1 = gear && lgciu1;
            r.gearDiscrete2 = gear && lgciu2;
            break;
        case kIdSec2:
            r.gearDiscrete1 = gear && lgciu2;
            r.gearDiscrete2 = gear && lgciu1;
            break;
        case kIdPrim1:
        case kIdPrim2:
        case kIdPrim3:
            r.gearDiscrete1 = r.gearDiscrete2 = gear && (lgciu1 || lgciu2);
            break;
        default:
            // An id outside these five leaves the ground state and the discretes as they were.
            return;
    }
    r.onGround = onGround;
    onGround_ = onGround;
    groundSpoilerOnGround_ = onGround;
    // Also true when the gear discrete itself is clear, even with both LGCIUs valid.
    r.noGearData = !r.gearDiscrete1 && !r.gearDiscrete2;
}

// Keeps one set of sensor values for the users of selected_. Where a source drops out and nothing
// replaces it, the last good value stays, so a held value looks the same as a live one.
void PrimSec::SelectSensorData() {
    const ComputerRecord& r = *computer_;
    const void* b = genericBlock_;
    FccSelectedData& s = selected_;
    // There is no else branch: airspeed, Mach and altitude freeze at their last valid values, and
    // airDataSelected is not cleared here.
    if (input_.airDataValid) {
        s.pressureAltitude = input_.pressureAltitude;
        s.calibratedAirspeed = input_.calibratedAirspeed;
        s.mach = input_.mach;
        s.airspeedTrend = input_.airspeedTrend;
        s.airDataSelected = 1;
    }
    const double loadFactor = GetBoundedField(b, kLoadFactor, -kLoadFactorBound, kLoadFactorBound);
    if (input_.inertialValid) {
        s.pitchRate = input_.pitchRate;
        s.yawRate = input_.yawRate;
        s.rollRate = input_.rollRate;
        s.pitchAttitude = input_.pitchAttitude;
        s.rollAttitude = input_.rollAttitude;
        s.loadFactor = loadFactor;
    } else {
        // The two gyro enables are independent fallbacks: A supplies the load factor, B the rates
        // and attitudes. With neither, the previous values hold.
        if (r.gyroAEnable) s.loadFactor = loadFactor;
        if (r.gyroBEnable) {
            // The rates are stored in radians, so the bound is converted too: 1000 deg/s is about
            // 17.45 rad/s. The attitudes below are already in degrees.
            const double bound = kRateBound / kDegreesPerRadian;
            s.pitchRate = GetBoundedField(b, kPitchRateTrue, -bound, bound) * kDegreesPerRadian;
            s.yawRate = GetBoundedField(b, kYawRateTrue, -bound, bound) * kDegreesPerRadian;
            s.rollRate = GetBoundedField(b, kRollRateTrue, -bound, bound) * kDegreesPerRadian;
            s.pitchAttitude = GetBoundedField(b, kRecordPitch, -180.0, 180.0);
            s.rollAttitude = GetBoundedField(b, kRecordRoll, -180.0, 180.0);
        }
    }
    // These are copied even when invalid, so a reader must check the validity flags that follow.
    s.radioAltitude = input_.radioAltitude;
    s.inertialSignal13 = input_.inertialSignal13;
    s.angleOfAttack = input_.angleOfAttack;
    s.inertialSignal15 = input_.inertialSignal15;
    s.spare = input_.spare;
    s.inertialOrGyroA = input_.inertialValid || r.gyroAEnable;
    s.inertialOrGyroB = input_.inertialValid || r.gyroBEnable;
    s.radioAltitudeValid = input_.radioAltitudeValid;
    s.angleOfAttackValid = input_.angleOfAttackValid;
}

// ---- Status and laws -----------------------------------------------------------

void PrimSec::EngageServos() {
    const bool operative = computer_ && computer_->status == kStatusOperative;
    for (ServoCard& card : cards_) card.SetEngageRequest(operative);
}

// Expects three entries in the order pitch, roll, yaw. They are used only while OPERATIVE; the
// other listed statuses override them, yet a null pointer still returns before any status is
// applied. An unlisted status republishes the laws already held.
void PrimSec::SetLaws(const int* laws) {
    if (!computer_ || !laws) return;
    switch (computer_->status) {
        case kStatusNotPowered: pitchLaw_ = rollLaw_ = yawLaw_ = kLawUnpowered; break;
        case kStatusFailed: pitchLaw_ = rollLaw_ = yawLaw_ = kLawInvalid; break;
        case kStatusReseting:
        case kStatusSwitchedOff: pitchLaw_ = rollLaw_ = yawLaw_ = kLawOff; break;
        case kStatusOperative:
            pitchLaw_ = laws[0];
            rollLaw_ = laws[1];
            yawLaw_ = laws[2];
            break;
        default: break;
    }
    computer_->pitchLaw = pitchLaw_;
    computer_->rollLaw = rollLaw_;
    computer_->yawLaw = yawLaw_;
}

// Zeroes the commands as well as the laws, so the getters do not go on returning the last active
// values. The command copies in the record change only at the next Publish.
void PrimSec::SetUnpowered() {
    trimLaw_.Reset();
    ResetLaws();
    pitchCommand_ = rollCommand_ = yawCommand_ = 0.0;
    pitchLaw_ = rollLaw_ = yawLaw_ = kLawUnpowered;
    if (computer_) computer_->pitchLaw = computer_->rollLaw = computer_->yawLaw = kLawUnpowered;
}

void PrimSec::ResetPitchNormalLaw() {
    pitchNormal_.ResetPitchReference(input_.pitchAttitude);
    // The wide-body law flies its attitude target, not the reference: a reset
    // in flight starts it from the present attitude too.
    pitchNormal_.SetAttitudeTarget(input_.pitchAttitude);
}

void PrimSec::ResetFade() {
    SetFadeState(onGround_ != 0);
    faultBlock_.latched = 0;
}

// Sets the weights and two timers straight to their end values instead of fading, so a reset in
// flight starts with full normal-law weight. The air and ground timers and the flags of the block
// are left alone.
void PrimSec::SetFadeState(bool ground) {
    fade_.rollWeight = ground ? 0.0 : 1.0;
    fade_.flightWeight = ground ? 0.0 : 1.0;
    fade_.rotationTimer = ground ? 0.0 : 9.0;
    fade_.rampTimer = ground ? 0.0 : 5.0;
}

// ---- Characteristic speeds, alpha floor, outputs ---------------------------------

void PrimSec::ComputeAlphaSpeeds() {
    const void* b = genericBlock_;
    // The initialiser is positional, so its order must follow the fields of CharSpdInputs. The
    // alpha rate is converted from radians to degrees here.
    const CharSpdInputs in{input_.angleOfAttack,
                           GetBoundedField(b, kAlphaRate, -kLargeBound, kLargeBound) * kDegreesPerRadian,
                           GetBoundedField(b, kWeight, 0.0, kLargeBound),
                           flapPosition_,
                           slatPosition_,
                           input_.pressureAltitude,
                           input_.mach,
                           GetBoundedField(b, kSpoilerLeftSum, -kLargeBound, kLargeBound),
                           GetBoundedField(b, kSpoilerRightSum, -kLargeBound, kLargeBound)};
    charSpd_->ComputeSpeeds(in, speeds_);
    const double values[kCharacteristicSpeedCount] = {speeds_.vls,    speeds_.v123, speeds_.v110,
                                                      speeds_.vStall, speeds_.v094, speeds_.reserved};
    airborneTimer_ = onGround_ ? 0.0 : airborneTimer_ + dt_;
    if (prim_) {
        double* published = record_->primServos[computerIndex_].speeds;
        for (int i = 0; i < kCharacteristicSpeedCount; ++i) published[i] = values[i];
        // The protection speed blends in from the stall speed over the ninth
        // second of flight.
        const double weight = Limit(0.0, airborneTimer_ - 8.0, 1.0);
        // Slot 2 carries v110 in the end. At 8.5 s airborne the weight is 0.5, halfway between
        // vStall and v110; up to 8 s it is vStall alone.
        published[2] = (1.0 - weight) * values[3] + weight * values[2];
    }
    // Speeds take the even slots, with a 0 after each. The sixth value, the reserved one, is not
    // passed on.
    for (int i = 0; i < 5; ++i) {
        alphaSpeeds_.values[2 * i] = values[i];
        alphaSpeeds_.values[2 * i + 1] = 0.0;
    }
    alphaSpeeds_.values[10] = 0.0;
    // The last slot carries a flag in its first byte, not a number. It is zeroed beforehand so
    // that the other seven bytes are clear.
    const std::uint8_t one = 1;
    std::memcpy(&alphaSpeeds_.values[10], &one, 1);
}

// Returns this step's alpha floor condition and leaves the latch untouched. The low-speed flag is
// updated on the way but plays no part in the result.
bool PrimSec::UpdateAlphaFloor() {
    if (!prim_) return false;
    const double threshold = record_->primServos[computerIndex_].speeds[2];
    // Looks three seconds ahead along the speed trend. With a threshold of 68 m/s, a speed of 70
    // and a trend of -1 give 67 and set the flag. It clears only above about 69.54, which is 3 kt
    // more, and between the two it keeps its state.
    const double predicted = input_.calibratedAirspeed + 3.0 * input_.airspeedTrend;
    if (predicted < threshold)
        lowSpeed_ = 1;
    else if (predicted > threshold + 3.0 * kKnot)
        lowSpeed_ = 0;
    const bool aoaAvailable = record_->protections[kProtectAoa] != 0;
    const bool inProtection = inAlphaProtection_ != 0;
    // There are two ways in: a valid angle of attack above 11, or the stick beyond 14 with pitch
    // above 25. The second does not look at the angle-of-attack validity, but both need the AOA
    // protection available and active.
    const bool floor =
        (aoaAvailable && inProtection && input_.angleOfAttackValid && input_.angleOfAttack > 11.0) ||
        (computer_->pitchStick > 14.0 && input_.pitchAttitude > 25.0 && aoaAvailable && inProtection);
    return inProtection && !onGround_ && floor;
}

// Copies results that earlier calls have left in the members, so it belongs at the end of the
// step, after the speeds and commands.
void PrimSec::Publish() {
    ComputerRecord& r = *computer_;
    r.masterCopy = r.master;
    r.pitchCommand = pitchCommand_;
    r.rollCommand = rollCommand_;
    r.yawCommand = yawCommand_;
    r.onGroundCopy = onGround_;
    r.overspeedProtectionSpeed = GetOverspeedProtectionSpeed();
    r.alphaFloor = alphaFloorLatch_;
    r.characteristicValue = charSpd_->GetConfiguration();
    r.stallSpeed = speeds_.vStall;
    // Uses the selected airspeed, which holds its last valid value when air data is lost.
    r.aboveMaxSpeed = maximumSpeed_ < selected_.calibratedAirspeed;
    r.autopilotEngagedCopy = autopilot_.engaged;
}

// ---- Debug copies -----------------------------------------------------------------

void PrimSec::GetPitchLawData(ClawDebugData& out) const {
    // With the autopilot engaged the direct law's data is shown, whatever pitch law is in force.
    if (autopilot_.engaged) {
        pitchDirect_.GetDebugData(out);
        return;
    }
    switch (pitchLaw_) {
        case kLawDirect: pitchDirect_.GetDebugData(out); break;
        case kLawAlternate: pitchAlternate_.GetDebugData(out); break;
        case kLawNormal: pitchNormal_.GetDebugData(out); break;
        default: out = ClawDebugData{}; break;
    }
}

void PrimSec::GetPitchCommands(PitchPathSet& weights, PitchPathSet& commands) const {
    weights = displayedWeights_;
    commands = displayedCommands_;
}

void PrimSec::GetStabTrimData(StabTrimDebugData& out) const {
    trimLaw_.GetDebugData(out);
    if (record_) {
        out.upTrimLocked = record_->ths.upTrimLocked;
        out.downTrimLocked = record_->ths.downTrimLocked;
    }
}

// ---- Servo modes ----------------------------------------------------------------

int PrimSec::CardOf(int servoId) {
    switch (servoId) {
        case kServoElevator1: return kCardElevator1;
        case kServoElevator2: return kCardElevator2;
        case kServoAileron1: return kCardAileron1;
        case kServoAileron2: return kCardAileron2;
        case kServoAileron3: return kCardAileron3;
        case kServoRudder: return kCardRudder;
        case kServoSpoiler1: return kCardSpoiler1;
        case kServoSpoiler2: return kCardSpoiler2;
        case kServoSpoiler3: return kCardSpoiler3;
        case kServoSpoiler4: return kCardSpoiler4;
        default: return -1;
    }
}

ServoCard* PrimSec::CardForServo(int servoId) {
    const int card = CardOf(servoId);
    return card < 0 ? nullptr : &cards_[card];
}

const ServoCard* PrimSec::CardForServo(int servoId) const {
    const int card = CardOf(servoId);
    return card < 0 ? nullptr : &cards_[card];
}

const ServoCard& PrimSec::GetCard(int servoId) const {
    // One shared default card stands in for ids without a card, so the returned reference is
    // always valid.
    static const ServoCard kNone;
    const ServoCard* card = CardForServo(servoId);
    return card ? *card : kNone;
}

int PrimSec::GetServoMode(int servoId) const {
    const ServoCard* card = CardForServo(servoId);
    return card ? card->GetMode() : kServoNotConnected;
}

// A null card reads as failed here, whereas GetServoMode reports an id without a card as not
// connected.
int PrimSec::GetCardMode(const ServoCard* card) const { return card ? card->GetMode() : kServoFailed; }

// Damping and sync count as active too, so true does not mean that the servo is following
// commands.
bool PrimSec::IsServoActive(int servoId) const {
    const int mode = GetServoMode(servoId);
    return mode == kServoActive || mode == kServoDamping || mode == kServoSync;
}

// ---- Step parts shared by both kinds ----------------------------------------------

void PrimSec::BeginStep(double dt) {
    ++stepCounter_;
    dt_ = StepTime(dt);
    ReadInputs();
}

// Step part for a computer that is not computing. The travel limit and spoiler servos are still
// run, with their inactive setting, and use the step time from BeginStep.
void PrimSec::IdleCommon() {
    SetUnpowered();
    computer_->rudderServoEngaged = 0;
    UpdateTravelLimit(false, input_.calibratedAirspeed);
    SetSpoilerServosActive(dt_, false);
}

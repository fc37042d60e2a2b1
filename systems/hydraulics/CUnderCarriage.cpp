/*
 * Each Iterate turns height, attitude and velocities from the shared block into strut lengths,
 * on-ground bytes, forces and moments, and writes them back to the block. The order is fixed by
 * dependencies: gear positions decide which struts can touch, lengths give the vertical forces,
 * and these load the tyres whose forces follow. StrutForce reads the on-ground bytes and the brake
 * demands, so both must be set before it runs. Wheel records and the push-back tug are updated
 * last, so the tug's contribution to the totals comes from its previous update. Derived classes
 * fill in gear, brake and panel steps through virtual calls.
 */
#include "CUnderCarriage.h"

#include <algorithm>
#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "LimitFunctions.h"
#include "UndercarriageOut.h"
#include "FiniteField.h"

using namespace undercarriage_fields;

namespace {
const LandingGearStrut::Config kStrutConfig[3] = {
    {6.0, 3.5, 171770.76, 50000.0, 2, 0},
    // Main damping near half the critical value of the aircraft on its mains,
    // so that a firm touchdown does not bounce.
    {6.0, 3.5, 508954.0, 200000.0, 4, 1},
    {6.0, 3.5, 508954.0, 200000.0, 4, 2},
};
// Brake force per wheel at full command (N): about 3 m/s2 at full braking of a
// heavy aircraft with its eight main wheels.
constexpr double kMainBrakeForce = 75000.0;
constexpr double kNoseBrakeForce = 29423.0;
constexpr AircraftWheel::Parameters kWheelSet[3] = {
    {kNoseBrakeForce, 90, 8000000, 35000, 80, CUnderCarriage::kWheelStep, 0.017, 0.0022, 0.017, 12.4, 1, 0},
    {kMainBrakeForce, 90, 8000000, 35000, 100, CUnderCarriage::kWheelStep, 0.015, 0.002, 0.012, 14.2, 0, 0},
    {kMainBrakeForce, 90, 8000000, 35000, 100, CUnderCarriage::kWheelStep, 0.013, 0.0025, 0.013, 13.1, 0, 0},
};
// A velocity or rate from outside, finite and within what an aircraft on its
// gear could reach.
double Bounded(double x, double last, double limit) { return Limit(-limit, FiniteOr(x, last), limit); }
constexpr double kSpeedLimit = 1000.0;  // m/s
constexpr double kRateLimit = 10.0;     // rad/s
}  // namespace

// A null block is accepted: the struts and wheels are still configured, and Iterate then returns
// at once. With a block, the lever and gear start in the down position.
CUnderCarriage::CUnderCarriage(void* block) : block_(block), pushBack_(58846.0, 500000.0) {
    for (int i = 0; i < kStrutCount; ++i) strut_[i].Configure(kStrutConfig[i]);
    for (int slot = 0; slot < 2; ++slot) strut_[kNose].AttachWheel(kWheelSet[kNose], kWheelNumbers[kNose][slot], slot);
    for (int side = kLeft; side <= kRight; ++side)
        for (int slot = 0; slot < 4; ++slot) strut_[side].AttachWheel(kWheelSet[side], kWheelNumbers[side][slot], slot);
    leverDownCopy_ = true;
    leverUpCopy_ = false;
    if (block_) {
        SetField<std::uint8_t>(block_, kGenericLeverUp, 0);
        SetField<std::uint8_t>(block_, kGenericLeverDown, 1);
        SetField<std::uint8_t>(block_, kGearDownIc, 1);
    }
}

CUnderCarriage::~CUnderCarriage() = default;

void CUnderCarriage::ResetWheels() {
    for (LandingGearStrut& s : strut_) s.ResetWheels();
}

double CUnderCarriage::Height() const { return GetField<double>(block_, kHeightAboveTerrainField); }

bool CUnderCarriage::OnGround(int i) const { return GetField<std::uint8_t>(block_, kOnGroundBytes[Index(i)]) != 0; }

void CUnderCarriage::Iterate(double dt) {
    if (!block_) return;
    // An invalid or negative step becomes zero instead of ending the call, so forces and outputs
    // are still refreshed.
    dt_ = std::isfinite(dt) && dt > 0.0 ? dt : 0.0;
    // A non-finite reading is replaced by the last good one, which keeps a single bad value out of
    // the force sums.
    pitch_ = FiniteOr(GetField<double>(block_, kPitch), pitch_);
    roll_ = FiniteOr(GetField<double>(block_, kRoll), roll_);
    u_ = Bounded(GetField<double>(block_, kForwardSpeed), u_, kSpeedLimit);
    v_ = Bounded(GetField<double>(block_, kLateralSpeed), v_, kSpeedLimit);
    r_ = Bounded(GetField<double>(block_, kYawRate), r_, kRateLimit);
    UpdateGearPositions();

    // Geometry: a strut whose gear is not down reaches nothing.
    const double h = GetField<double>(block_, kHeightAboveTerrainField);
    const double st = std::sin(pitch_), sp = std::sin(roll_);
    const bool heightKnown = std::isfinite(h);
    const double mainRef = h - kMainArm * st;
    // Pitch and roll raise or lower each strut about the reference point. With pitch 0.05 rad, no
    // roll and h = 5.2, the nose strut is 5.2 + 0.96 = 6.16 and stays clear, while the mains are
    // 5.2 - 0.15 = 5.05 and touch, being under 6.0.
    const double lengths[kStrutCount] = {h + kNoseArm * st, mainRef + kTrack * sp, mainRef - kTrack * sp};
    // An unknown height or a gear that is not down gives kNoLength, far above the contact length,
    // so that strut counts as airborne.
    for (int i = 0; i < kStrutCount; ++i)
        strutLength_[i] = heightKnown && StrutCanTouch(i) ? Limit(-kContactLength, lengths[i], kNoLength) : kNoLength;
    // Written before any force is computed, because OnGround reads these bytes back from the
    // block.
    SetField<std::uint8_t>(block_, kOnGroundBytes[kNose], strutLength_[kNose] < kContactLength);
    SetField<std::uint8_t>(block_, kOnGroundBytes[kRight], strutLength_[kRight] < kContactLength);
    SetField<std::uint8_t>(block_, kOnGroundBytes[kLeft], strutLength_[kLeft] < kContactLength);

    double fz = 0.0;
    // Must precede StrutForce, which takes the tyre load as the negated vertical force.
    for (int i = 0; i < kStrutCount; ++i) fz += verticalForce_[i] = strut_[i].VerticalForce(strutLength_[i], dt_);
    // Called between the vertical and the tyre forces, so that an override can use the new loads
    // and still set brakeDemand_ in time for this step.
    PrepareBrakeInputs();
    double fx = 0.0, fy = 0.0;
    for (int i = 0; i < kStrutCount; ++i) fx += longitudinalForce_[i] = StrutForce(i, true);
    for (int i = 0; i < kStrutCount; ++i) fy += lateralForce_[i] = StrutForce(i, false);
    fx += pushBack_.GetForce();

    GearForcesArea& g = *GenericBlock::AreaAt<GearForcesArea>(block_);
    g.forceX = fx;
    g.forceY = fy;
    g.forceZ = fz;
    // The tyres' forces act at the ground, a strut's length below its
    // attachment: each pitches by its own force and arm.
    double tyrePitch = 0.0;
    for (int i = 0; i < kStrutCount; ++i)
        if (longitudinalForce_[i] != 0.0) tyrePitch += longitudinalForce_[i] * strutLength_[i];
    const double halfTrack = kTrack / 2.0;
    const double roll = -(verticalForce_[kLeft] * halfTrack) + verticalForce_[kRight] * halfTrack;
    const double pitch = -kNoseArm * verticalForce_[kNose] + kMainArm * (verticalForce_[kLeft] + verticalForce_[kRight]) +
                         tyrePitch;
    const double yaw = kNoseArm * lateralForce_[kNose] - kMainArm * (lateralForce_[kLeft] + lateralForce_[kRight]) +
                       pushBack_.GetYawMoment();
    // Only the moments are limited; the three forces are passed on as summed.
    g.rollingMoment = Limit(-kMomentLimit, roll, kMomentLimit);
    g.pitchingMoment = Limit(-kMomentLimit, pitch, kMomentLimit);
    g.yawingMoment = Limit(-kMomentLimit, yaw, kMomentLimit);

    UpdateIndications();
    UpdatePoweredGroundFlags();

    const double ambient = FiniteOr(GetField<double>(block_, kOutsideAirTemperature), 15.0);
    for (int i = 0; i < kStrutCount; ++i) {
        for (int slot = 0; slot < strut_[i].GetWheelCount(); ++slot) {
            AircraftWheel::Record record{};
            record.airborne = !OnGround(i);
            strut_[i].UpdateWheel(ambient, record, slot);
            // The constructor attaches the wheels with the same table, so strut slot and block
            // record refer to the same wheel number.
            const int w = kWheelNumbers[i][slot];
            WheelBlockRecord& out = GenericBlock::AreaAt<WheelBlockArea>(block_)->wheel[w];
            out.tyrePressure = record.tyrePressure;
            out.brakeTemperature = record.temperature;
            out.braking = record.braking;
        }
    }
    UpdatePushBack();
    MonitorRetraction();
}

// In Iterate the nose strut advances the steering gain as a side effect: twice per step on the
// ground, once in each pass, and once when airborne.
double CUnderCarriage::StrutForce(int i, bool longitudinal) {
    if (!OnGround(i)) {
        if (longitudinal) NoseSlipAngle();  // the steering effectiveness runs on
        return 0.0;
    }
    AircraftWheel::Input in{};
    in.brakeFan = GetField<std::uint8_t>(block_, kBrakeFanSwitch);
    in.notRolling = 0;
    in.vx = u_;
    // Yaw adds sideways speed in proportion to the arm: at 0.1 rad/s the nose gains 1.92 m/s and
    // the mains lose 0.3 m/s.
    in.vy = v_ + r_ * (i == kNose ? kNoseArm : -kMainArm);
    in.load = -verticalForce_[i];
    in.rollingFriction = rollingFriction_;
    in.ambient = FiniteOr(GetField<double>(block_, kOutsideAirTemperature), 15.0);
    in.noseWheelDeg = FiniteOr(GetField<double>(block_, kNoseWheelAngle), 0.0);
    if (i == kNose) {
        in.steerAngle = NoseSlipAngle();
        in.brake = brakeDemand_[0];
    } else {
        in.steerAngle = 0.0;
        // The demands are ordered nose, right, left, unlike the Strut enumeration, so the indices
        // cannot be replaced by i.
        in.brake = i == kLeft ? brakeDemand_[2] : brakeDemand_[1];
    }
    return longitudinal ? strut_[i].LongitudinalForce(in) : strut_[i].LateralForce(in);
}

double CUnderCarriage::NoseSlipAngle() {
    const double lateral = v_ + kNoseArm * r_;
    // The test avoids dividing by zero at standstill.
    noseDriftAngle_ = u_ == 0.0 ? 0.0 : std::atan(lateral / u_);
    EffectiveSteerAngle();
    steerAngle_ = effectiveSteerAngle_;
    noseSlipAngle_ = steerAngle_ * 0.017453292519943295 - noseDriftAngle_;
    // At a crawl, above 0 and below 1 m/s either way, small lateral speeds would give large drift
    // angles, so the tyre gets no slip. The members still keep the computed angles.
    if ((u_ > 0.0 && u_ < 1.0) || (u_ < 0.0 && u_ > -1.0)) return 0.0;
    return noseSlipAngle_;
}

// Fades the steering out when the wheel is turned too far for the speed, with hysteresis. At a
// ground speed of 20, x is 10, the limit 70 - 40 = 30 and the release 25: fading starts at 30
// degrees and reverses only below 25.
void CUnderCarriage::EffectiveSteerAngle() {
    const double x = Limit(0.0, GetField<double>(block_, kGroundSpeed) - 10.0, 200.0);
    steerLimit_ = Limit(10.0, 70.0 - 4.0 * x, 100.0);
    steerRelease_ = Limit(1.0, steerLimit_ - 5.0, 100.0);
    const double angle = FiniteOr(GetField<double>(block_, kNoseWheelAngle), 0.0);
    const double a = std::fabs(angle);
    if (a >= steerLimit_) steerSaturated_ = true;
    if (a < steerRelease_) steerSaturated_ = false;
    // Keyboard steering and ground speeds above 35 override the saturation, whatever the angle.
    if (GetField<std::uint8_t>(block_, kKeyboardFlag) || x > 25.0) steerSaturated_ = false;
    steerExcess_ = Limit(0.0, a - steerLimit_, 100.0);
    // The change is per call and not scaled by dt_, so full authority is lost or regained in about
    // five calls.
    steerGain_ = Limit(0.0, steerGain_ + (steerSaturated_ ? -0.2 : 0.2), 1.0);
    effectiveSteerAngle_ = angle * steerGain_;
}

void CUnderCarriage::UpdatePushBack() {
    PushBackArea& area = *GenericBlock::AreaAt<PushBackArea>(block_);
    area.parkBrake = GetField<std::uint8_t>(block_, kParkBrakeLever);
    area.antiSkidSwitch = GetField<std::uint8_t>(block_, kAntiSkidSwitch);
    area.onGround = strutLength_[kNose] < kContactLength || strutLength_[kLeft] < kContactLength ||
                    strutLength_[kRight] < kContactLength;
    area.yawRate = GetField<double>(block_, kBodyYawRate);
    area.speed = u_;
    area.speedTerm = GetField<double>(block_, kForwardAcceleration);
    area.heading = GetField<double>(block_, kHeadingDeg);
    pushBack_.Iterate(area, dt_);
    // The request is cleared once the tug has seen it, so one request is acted on in one update.
    if (area.request) area.request = 0;
    SetField<std::uint8_t>(block_, kTugAttached, pushBack_.IsAttached());
}

#include "Z26_LndGear.h"

#include <algorithm>
#include <cmath>

#include "BlockField.h"
#include "ConfigControl.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "LandingGearFields.h"
#include "LimitFunctions.h"

using namespace GenericBlock;
using namespace landing_gear_fields;

namespace {
// Speeds at which the rolling friction and the brakes reach full force: below
// them the force fades out, so that a standing aircraft is not pushed about.
constexpr double kRollingFadeSpeed = 0.5;  // m/s
constexpr double kBrakeFadeSpeed = 0.05;   // m/s
// Tyre side force per m/s of sideways slip, at most half the normal force.
constexpr double kSideForcePerSlip = 3.0e5;  // N s/m
constexpr double kSideForceLimit = 0.5;

double Finite(double x) { return std::isfinite(x) ? x : 0.0; }

double BrakeOf(double a, double b) { return Limit(0.0, std::max(Finite(a), Finite(b)), 1.0); }
}  // namespace

Z26_LndGear::Z26_LndGear(void* block) : BaseModel(block) {
    // Main gear a little behind the centre of gravity, the nose gear far ahead.
    legs_[kNose] = {22.0, 0.0, kGearHeight, 4.0e5, 1.0e5, 0.0, 0.0};
    legs_[kLeftMain] = {-1.5, -5.5, kGearHeight, 2.6e6, 6.0e5, 0.0, 0.0};
    legs_[kRightMain] = {-1.5, 5.5, kGearHeight, 2.6e6, 6.0e5, 0.0, 0.0};
}

Z26_LndGear::~Z26_LndGear() = default;

bool Z26_LndGear::Initialise() {
    static bool registered = false;
    RegisterClassIdents(registered, "Z26_LndGear",
                        {"%Z% KT-P-0022 KT-P-0022-LNDGEAR Z26_LndGear $Revision: 1.1 $ ",
                         "%Z% KT-P-0022 KT-P-0022-LNDGEAR Z26_LndGearOut $Revision: 1.1 $ "});
    Reset();
    return block_ != nullptr;
}

void Z26_LndGear::Reset() {
    // The legs follow the aircraft from the next call on, without a damper
    // kick from the compression they had before.
    settled_ = false;
    if (block_) WriteOutputs();
}

bool Z26_LndGear::IsOnGround() const {
    for (const Leg& l : legs_)
        if (l.compression > 0.0) return true;
    return false;
}

void Z26_LndGear::Iterate(double dt) {
    if (!block_ || GetField<std::uint8_t>(block_, kTotalFreeze)) return;
    ReadInputs();
    if (GetField<std::uint8_t>(block_, kGroundReposition)) {
        // The aircraft is about to be put on the ground wherever it is now:
        // on its legs (the height read now is where it was, so a lever left
        // up must not take them up), no force from where it was, and no
        // damper kick afterwards.
        down_ = true;
        for (Leg& l : legs_) l.compression = l.normalForce = 0.0;
        for (double& f : force_) f = 0.0;
        for (double& m : moment_) m = 0.0;
        settled_ = false;
    } else {
        MoveGear();
        LegForces(std::isfinite(dt) && dt > 0.0 ? dt : 0.0);
    }
    WriteOutputs();
}

void Z26_LndGear::ReadInputs() {
    const FlightModelOutputArea* o = AreaAt<FlightModelOutputArea>(block_);
    in_.height = Finite(o->altitude) - Finite(GetField<double>(block_, kTerrainAltitude));
    in_.pitch = Finite(o->pitch);
    in_.roll = Finite(o->roll);
    in_.u = Finite(o->u);
    in_.v = Finite(o->v);
    in_.yawRate = Finite(o->r);
    const bool park = GetField<std::uint8_t>(block_, kParkBrake) != 0;
    in_.brakeLeft = park ? 1.0 : BrakeOf(GetField<double>(block_, kCaptainBrakeLeft),
                                         GetField<double>(block_, kFirstOfficerBrakeLeft));
    in_.brakeRight = park ? 1.0 : BrakeOf(GetField<double>(block_, kCaptainBrakeRight),
                                          GetField<double>(block_, kFirstOfficerBrakeRight));
    in_.leverUp = GetField<std::uint8_t>(block_, kGearLever) != 0;
}

double Z26_LndGear::Below(const Leg& l) const {
    return -std::sin(in_.pitch) * l.x + std::cos(in_.pitch) * (std::sin(in_.roll) * l.y + std::cos(in_.roll) * l.z);
}

void Z26_LndGear::MoveGear() {
    // The legs go up only with the weight off the wheels.
    if (!in_.leverUp) {
        down_ = true;
        return;
    }
    // Clear of the ground by a margin: a wheel just touching (an aircraft
    // put on its gear stands there with no compression) keeps its weight.
    bool touching = false;
    for (const Leg& l : legs_) touching = touching || Below(l) + kRetractClearance > in_.height;
    if (!touching) down_ = false;
}

// Each leg pushes along the earth vertical with its spring and damper; the
// tyres add rolling friction and braking along the body x axis and a side
// force against sideways slip at the leg.
void Z26_LndGear::LegForces(double dt) {
    for (double& f : force_) f = 0.0;
    for (double& m : moment_) m = 0.0;
    const double st = std::sin(in_.pitch), ct = std::cos(in_.pitch);
    const double sp = std::sin(in_.roll), cp = std::cos(in_.roll);
    for (int i = 0; i < kLegCount; ++i) {
        Leg& l = legs_[i];
        const double compression = down_ ? std::max(0.0, Below(l) - in_.height) : 0.0;
        const double rate = dt > 0.0 && settled_ ? (compression - l.compression) / dt : 0.0;
        l.compression = compression;
        l.normalForce = 0.0;
        if (compression <= 0.0) continue;
        const double normal = std::max(0.0, l.spring * std::min(compression, kStroke) + l.damper * rate);
        l.normalForce = normal;
        double f[3] = {normal * st, -normal * sp * ct, -normal * cp * ct};
        const double brake = i == kLeftMain ? in_.brakeLeft : (i == kRightMain ? in_.brakeRight : 0.0);
        f[0] -= normal * (kRollingFriction * std::tanh(in_.u / kRollingFadeSpeed) +
                          kBrakeFriction * brake * std::tanh(in_.u / kBrakeFadeSpeed));
        const double slip = in_.v + in_.yawRate * l.x;
        f[1] -= Limit(-kSideForceLimit * normal, kSideForcePerSlip * slip, kSideForceLimit * normal);
        for (int k = 0; k < 3; ++k) force_[k] += f[k];
        moment_[0] += l.y * f[2] - l.z * f[1];
        moment_[1] += l.z * f[0] - l.x * f[2];
        moment_[2] += l.x * f[1] - l.y * f[0];
    }
    for (double& m : moment_) m = Limit(-kMomentLimit, m, kMomentLimit);
    settled_ = true;
}

/*
 * Moves the two thrust reversers by integrating their position and angle over the step time dt_.
 * Commands, locks and pressure are read from each record and from the shared block, and the
 * resulting position decides the deployed and stowed flags. UpdateReverser uses the lock that
 * UpdateFadecLock derives.
 */
#include "VentaroEngines.h"

#include "EngineBlock.h"
#include "JoystickLeverFields.h"
#include "LimitFunctions.h"
#include "ReverserArea.h"
#include "ThrottleBoxOut.h"

namespace {
constexpr double kDeployRate = 2.0;   // position per second under the deploy command
constexpr double kStowRate = 1.0;     // without it
constexpr double kForcedStowRate = 2.0;  // no unlock, locked, no pressure, auto-stow: each
constexpr double kDoorRate = 1.0;     // the door's own movement
constexpr double kAngleRate = 15.0;   // reverser angle, degrees per second
}  // namespace

void VentaroEngines::ResetThrustVectors() {
    for (ReverserRecord& r : reversers_) r.position = r.angle = 1.0;
}

void VentaroEngines::GetReverserRecord(int engine, ReverserRecord& out) const { out = Reverser(LimitInt(0, engine, 1)); }

void VentaroEngines::UpdateReverser(int engine, bool deploy) {
    ReverserRecord& r = reversers_[engine == 0 ? 0 : 1];
    const double h = dt_;
    double p = r.position;
    r.autoStow = block_[ReverserArea::AreaOffset(engine) + ReverserArea::kAutoStow];
    if (r.autoStow) p += kForcedStowRate * h;
    p += deploy ? -kDeployRate * h : kStowRate * h;
    // A missing unlock and an effective lock share one term. One forced term of 2.0 just cancels a
    // deploy command, so the position holds; a second one drives it towards stowed.
    if (!r.primUnlock || r.effectiveLock) p += kForcedStowRate * h;
    if (!r.pressureUsable) p += kForcedStowRate * h;
    p = Limit(-1.0, p, 1.0);
    r.position = p;
    // Between -0.9 and 0.95 neither flag is set, which marks a reverser in transit.
    r.deployed = p < -0.9;
    r.stowed = p > 0.95;
}

void VentaroEngines::UpdateFadecLock(int engine) {
    ReverserRecord& r = reversers_[engine == 0 ? 0 : 1];
    r.effectiveLock = r.reverseCommand > 1.0 ? r.lockRequest : 0;
}

void VentaroEngines::UpdateReverserDoor(int engine) {
    using namespace engine_block;
    const int e = engine == 0 ? 0 : 1;
    ReverserRecord& r = reversers_[e];
    const double h = dt_;
    if (!Byte(block_, joystick_lever_fields::kJoystickLeverAssigned)) {
        if (r.deployConfirmed) {
            r.angle += kAngleRate * h;
            r.position -= kDoorRate * h;
        } else {
            r.angle -= kAngleRate * h;
            r.position += kDoorRate * h;
        }
        return;
    }
    const std::int32_t d = Int(block_, lever_fields::Detent(e));
    // Only detents 0, 1 and the reverse range let the axis through. A full axis of -1 then gives
    // 2.5 when deployed and 0.5 otherwise.
    if (d < 0 || (d > 1 && d != lever_fields::kReverseRange)) {
        r.angle = 0.0;
    } else {
        const double axis = GetFiniteField<double>(block_, joystick_lever_fields::JoystickLever(e), 0.0);
        r.angle = -axis * (r.deployed ? 2.5 : 0.5);
    }
}

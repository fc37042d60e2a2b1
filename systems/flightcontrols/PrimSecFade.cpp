// The pitch fade between the normal and the direct law, the flare bias and
// the manoeuvre load alleviation of PrimSec.
#include "LimitFunctions.h"
#include "PrimSec.h"

namespace {
constexpr double k250Kt = 128.61140834636595;  // m/s
}

void PrimSec::UpdateFade() {
    const double dt = dt_;
    const bool ground = onGround_ != 0;
    const double pitch = input_.pitchAttitude;
    PitchFadeState& f = fade_;
    f.airTimer = ground ? 0.0 : f.airTimer + dt;
    f.groundTimer = ground ? f.groundTimer + dt : 0.0;
    f.noHeightData = !input_.radioAltitudeValid && computer_->noGearData && !autopilot_.engaged;
    f.lowHeight = below100Ft_ || f.noHeightData;
    f.rotating = !ground && pitch > 8.0;
    if (f.rotating) {
        f.rotationTimer += dt;
        f.rollWeight += 0.5 * dt;
    }
    f.settled = ground && pitch < 2.5;
    if (f.settled) {
        f.rotationTimer = 0.0;
        f.rollWeight -= 0.5 * dt;
    }
    // The normal law fades in over 8 s once the aircraft has held more than 8
    // degrees of pitch in the air for 2 s, and out over 2 s on the ground or,
    // after 20 s in the air, low above it.
    f.flightRamp = f.rotationTimer > 2.0;
    if (f.flightRamp) {
        f.rampTimer += dt;
        f.flightWeight += 0.125 * dt;
    }
    f.fadeDown = (f.lowHeight && f.airTimer > 20.0) || ground;
    if (f.fadeDown) f.flightWeight -= 0.5 * dt;
    f.flightWeight = Limit(0.0, f.flightWeight, 1.0);
    f.rollWeight = Limit(0.0, f.rollWeight, 1.0);
}

double PrimSec::UpdateFlareBias() {
    if (below50Ft_ && !onGround_)
        flareBias_ -= 0.1 * dt_;
    else
        flareBias_ += 0.1 * dt_;
    flareBias_ = Limit(-0.5, flareBias_, 0.0);
    return flareBias_;
}

double PrimSec::DirectGain(double v) { return Limit(0.4, 1.0 - 0.007 * v, 1.0); }

void PrimSec::UpdateLoadAlleviation() {
    ComputerRecord& r = *computer_;
    const double n = selected_.loadFactor;
    r.mlaArmed = selected_.calibratedAirspeed >= k250Kt && clean_ && pitchLaw_ != kLawDirect;
    r.mlaActive = DeadBand(r.pitchStick, PitchDeadBand()) >= 8.0 && n >= 2.0;
    if (r.mlaArmed && r.mlaActive) {
        r.mlaSpoiler = Limit(0.0, (n - 2.0) * 0.2, 9.0);
        r.mlaAileron = Limit(0.0, (n - 2.0) * 0.1, 11.0);
        r.mlaElevator = Limit(0.0, (n - 2.0) * 0.1, 2.0);
    } else {
        r.mlaSpoiler = r.mlaAileron = r.mlaElevator = 0.0;
    }
}

/*
 * Turns a path-angle selection into a pitch command, with the target moved towards level while the
 * speed is outside its envelope. Compute takes the selection from the FCU and ComputeFor takes it
 * from the caller; both pass it through TargetLogic and then Command.
 */
#include "Fpa.h"

#include <cmath>

#include "AfcsFields.h"
#include "LimitFunctions.h"

namespace {
constexpr std::size_t kErrorGain = afcs_fields::kFpaErrorGain;
constexpr std::size_t kDampingGain = afcs_fields::kFpaDampingGain;
constexpr double kErrorGainSetUp = 5.0;
constexpr double kDampingGainSetUp = 0.5;
}  // namespace

Fpa::Fpa()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7531 Fpa.cpp $Revision: 1.2 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7531 Fpa.h $Revision: 1.1 $ ") {}

void Fpa::Configure() {
    WriteGain(kErrorGain, kErrorGainSetUp);
    WriteGain(kDampingGain, kDampingGainSetUp);
}

double Fpa::Compute(bool engage) {
    if (engage) {
        protection_ = 0;
        // This start value matters when the speed is already outside the envelope at engagement;
        // otherwise TargetLogic replaces it with the selection at once.
        protected_ = presetPending_ ? presetTarget_ : data_->flightPathAngle;
    }
    return Command(TargetLogic(data_->fcuFpa));
}

double Fpa::ComputeFor(bool engage, double target) {
    if (engage) {
        protection_ = 0;
        commanded_ = 0.0;
        protected_ = target;
    }
    return Command(TargetLogic(target));
}

double Fpa::TargetLogic(double selection) {
    // Half the size of the speed trend, per second: a trend of 2 moves the target by 1 degree per
    // second.
    const double rate = std::fabs(data_->speedTrend) * 0.5;
    const double dt = data_->dt;
    if (IsSpeedOutsideEnvelope()) {
        protection_ = 1;
        // A descent is shallowed and a climb is lowered, so the target settles around zero, but it
        // is never taken past the selection to a steeper angle.
        if (protected_ <= 0.0) {
            protected_ += rate * dt;
            if (protected_ < selection) protected_ = selection;
        } else {
            protected_ -= rate * dt;
            if (protected_ > selection) protected_ = selection;
        }
    } else if (!protection_) {
        protected_ = selection;
    } else if (protected_ <= selection) {
        // Back inside the envelope, the target returns at 0.05 degrees per second, 20 s for one
        // degree. Protection stays latched until the target passes the selection.
        protected_ += 0.05 * dt;
        if (protected_ > selection) {
            protected_ = selection;
            protection_ = 0;
        }
    } else {
        protected_ -= 0.05 * dt;
        if (protected_ < selection) {
            protected_ = selection;
            protection_ = 0;
        }
    }
    return protected_;
}

double Fpa::Command(double target) {
    commanded_ = target;
    const double measured = data_->flightPathAngle;
    const double error = Limit(-8.0, target - measured, 8.0);
    const double dampingInput = data_->vertAccelValid ? data_->vertAccel : 0.0;
    const double errorTerm = error * Gain(kErrorGain, kErrorGainSetUp);
    const double dampingTerm = dampingInput * Gain(kDampingGain, kDampingGainSetUp);
    const double command = errorTerm - dampingTerm;
    WriteInnerDebug(target, measured, errorTerm, dampingTerm, 0.0, command);
    return command;
}

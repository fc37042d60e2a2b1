// The roll control of PrimSec: the roll normal law faded against the direct
// roll output, or the autopilot roll law.
#include "LimitFunctions.h"
#include "PrimSec.h"

double PrimSec::RollControl() {
    // The pitch test trips 2 degrees before the lower limit: with a limit of -15, a pitch of -13.5
    // gives -15.5 and counts as protection.
    const bool protection = IsOverspeedLimiting() || inAlphaProtection_ ||
                            selected_.pitchAttitude - 2.0 < pitchAttitudeLower_;
    // Runs ahead of the autopilot return, so the filter gets every step whichever path is taken.
    aileronLawRev11_.FilterRollRate(input_.rollRate, dt_);

    RollLawInputs& in = rollInputs_;
    in.stick = computer_->rollStick;
    in.deadBand = RollDeadBand();
    in.dt = dt_;
    in.calibratedAirspeed = selected_.calibratedAirspeed;
    in.bankAngle = selected_.rollAttitude;
    in.rollRate = selected_.rollRate;
    in.yawRate = selected_.yawRate;
    in.wingsLevel = IsOverspeedLimiting();
    in.bankLimit = protection ? 45.0 : 67.0;
    // Without bank protection this overrides both choices above, even during overspeed.
    if (!record_->protections[kProtectRollAttitude]) {
        in.wingsLevel = false;
        in.bankLimit = 90.0;
    }

    if (autopilot_.engaged) {
        const double command = aileronLawRev11_.Compute(autopilot_.values[AutopilotInputs::kRoll], in);
        // Keeps the manual law's bank reference at the actual bank while the autopilot flies, so
        // the law does not resume from an old one.
        aileronLaw_.SyncBankReference(input_.rollAttitude);
        return command;
    }
    const double a = aileronLaw_.Compute(in.stick, in);
    const double b = aileronLawRev11_.Output(true, in.stick, in);
    switch (rollLaw_) {
        case kLawDirect:
            in.bankLimit = 90.0;
            return aileronLawRev11_.Output(true, in.stick, in);
        case kLawAlternate:
        case kLawNormal: {
            const double w = fade_.rollWeight;
            // UpdateFade moves the weight by 0.5 per second, so a full change between the two
            // outputs takes 2 s.
            return (1.0 - w) * b + w * a;
        }
        default: return 0.0;
    }
}

void PrimSec::GetRollLawData(RollDebugData& out) const {
    // The choice mirrors RollControl, so the data come from the law whose output is in use or
    // fading in; any other law value yields a cleared record.
    if (autopilot_.engaged || rollLaw_ == kLawDirect)
        aileronLawRev11_.GetRollDebugData(out);
    else if (rollLaw_ == kLawAlternate || rollLaw_ == kLawNormal)
        aileronLaw_.GetRollDebugData(out);
    else
        out = RollDebugData{};
}

// The update of the Z26 aerodynamic model and its outputs.
#include "Z26_Aero.h"

#include "AeroOutputArea.h"
#include "AeroStall.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "Z26_AeroTables.h"

using namespace GenericBlock;

double Z26_Aero::GetStallFactor() { return stall_ ? stall_->ComputeLiftFactor() : 0.0; }

void Z26_Aero::Iterate(double dt) {
    if (!block_) return;
    dt_ = dt;
    // A total freeze leaves the published outputs, the reposition timer and the debug page as they
    // were; only dt_ has been updated.
    if (GetField<std::uint8_t>(block_, kTotalFreeze)) return;

    const bool repositioning = GetField<std::uint8_t>(block_, kRepositionInProgress) != 0;
    notRepositioning_.SetBool(!repositioning);
    // The timer restarts from zero when a reposition ends; ComputeCm uses it to bring the pitching
    // moment back gradually.
    if (notRepositioning_.RisingEdge(true)) timeSinceReposition_ = 0.0;
    timeSinceReposition_ += dt;

    // The mean flap angle of the previous update.
    flapArea_ = z26aero::WingFlapArea(in_.meanFlap) * 1.0;
    wingArea_ = cleanWingArea_ + flapArea_;
    // The coefficients divide by S_, so it must be set before they are computed. With 361.6 m2
    // clean and 25 degrees of mean flap it is 361.6 + 60 = 421.6 m2.
    S_ = wingArea_;

    ReadInputs();
    PreCompute();
    Run();

    // Clearing after Run and before WriteOutputs publishes zero moments during a reposition, while
    // lift, drag and side force keep their computed values. A set marker leaves the moments in
    // place.
    if (repositioning && !GetField<std::uint8_t>(block_, kRepositionMarker)) {
        CmTotal_ = CmWing_ = CmZero_ = CmTail_ = 0.0;
        clTotal_ = cnTotal_ = 0.0;
        coefficients_[kCl] = coefficients_[kCm] = coefficients_[kCn] = 0.0;
        forces_[kPitchingMoment] = forces_[kRollingMoment] = forces_[kYawingMoment] = 0.0;
    }
    WriteOutputs();
    WriteDebugPage();
}

void Z26_Aero::WriteOutputs() {
    AeroOutputArea& out = *AreaAt<AeroOutputArea>(block_);
    out.lift = forces_[kLift];
    out.drag = forces_[kDrag];
    out.sideForce = forces_[kSideForce];
    out.pitchingMoment = forces_[kPitchingMoment];
    out.rollingMoment = forces_[kRollingMoment];
    out.yawingMoment = forces_[kYawingMoment];
    out.CL = coefficients_[kCL];
    out.CD = coefficients_[kCD];
    out.CY = coefficients_[kCY];
    out.Cm = coefficients_[kCm];
    out.Cn = coefficients_[kCn];
    out.Cl = coefficients_[kCl];
    out.tailLiftTerm = tailLiftTerm_;
    out.tailVolumeTerm = tailVolumeTerm_;
}

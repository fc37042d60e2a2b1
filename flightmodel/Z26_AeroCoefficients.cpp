// The coefficient build-up of the Z26 aerodynamic model.
#include <cmath>

#include "AeroInputFields.h"
#include "BlockField.h"
#include "LimitFunctions.h"
#include "Z26_Aero.h"
#include "Z26_AeroTables.h"

using namespace z26aero;

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kTiny = 1e-10;
constexpr double kRateSpeed = 20.0;    // m/s: below it the non-dimensional rates are 0
constexpr double kCmFadeSpeed = 30.0;  // m/s: the pitching moment fades in up to it
constexpr double kCmRampTime = 3.0;    // s after a reposition

double Sum(const double* terms, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += terms[i];
    return s;
}
}  // namespace

// Looks up the corrections that the side-force, roll and yaw build-ups share, so it has to run
// before them and after ReadInputs.
void Z26_Aero::PreCompute() {
    CYBVER_ = CYBVER(in_.dynamicPressure, in_.mach);
    FV_ = FV(in_.dynamicPressure, in_.mach);
    CYDRER_ = CYDRER(in_.dynamicPressure, in_.mach);
    CLPER_ = CLPER(in_.dynamicPressure, in_.mach);
    KDR_ = KDR(std::fabs(in_.rudder));
    // The rates are divided by airspeed, so near standstill they would grow without bound. With b_
    // = 60.3, a roll rate of 0.1 rad/s at 60 m/s gives 0.1 x 60.3 / 120 = 0.050.
    if (in_.trueAirspeed < kRateSpeed) {
        pHat_ = 0.0;
        rHat_ = 0.0;
    } else {
        pHat_ = in_.rollRate * b_ / (2.0 * in_.trueAirspeed);
        rHat_ = in_.yawRate * b_ / (2.0 * in_.trueAirspeed);
    }
}

// Must run before ComputeCD and ComputeCm in each update: they reuse the Clw_, ClTail_ and
// tailAlpha_ stored here.
double Z26_Aero::ComputeCL() {
    const double V = in_.trueAirspeed;
    // Pitching moves the tail through the air and adds atan(rate x arm / V) to its angle: 0.05
    // rad/s x 35 m / 100 m/s = 0.0175, about 1 degree. kTiny prevents a division by zero at
    // standstill, and the limit acts on the ratio, not the angle, so this part stays within about
    // 57.5 degrees.
    tailAlpha_ = in_.alpha + std::atan(Limit(-kHalfPi, in_.pitchRate * tailArm_ / (V + kTiny), kHalfPi)) +
                 in_.stabiliser * kDegToRad;
    const double clde = CLDE(in_.elevator);
    ClTail_ = CLH(tailAlpha_ / kDegToRad, in_.mach) + clde;
    Clo_ = CL0(in_.flapPosition);
    Cla_ = CLW(in_.alphaF, in_.mach, in_.meanFlap);
    // The stall factor scales the wing lift alone; fuselage and tail lift are added unreduced.
    Clw_ = (Clo_ + Cla_) * GetStallFactor() * 1.0;
    Clf_ = CL0F(in_.mach) + CLAF(in_.mach) * in_.alpha;
    CL_ = Clw_ + Clf_ + ClTail_ * tailLiftMultiplier_;
    if (block_) {
        SetField<double>(block_, aero_fields::kBreakdownCL, CL_);
        SetField<double>(block_, aero_fields::kBreakdownClw, Clw_);
        SetField<double>(block_, aero_fields::kBreakdownCLDE, clde);
        SetField<double>(block_, aero_fields::kBreakdownClTail, ClTail_);
    }
    return CL_;
}

double Z26_Aero::ComputeCD() {
    const double S = S_;
    CdWing_ = CDDS(in_.alphaF, in_.speedBrake) + CD0(in_.mach) + KD(in_.mach) * Clw_ * Clw_ / (aspectRatio_ + kTiny);
    // ClTail_ refers to the wing area, so S / tailArea_ converts it to the tail's own area, and
    // the inverse ratio below converts the induced drag back. With S = 400, a tail of 80 and
    // ClTail_ = 0.1, t is 0.5 and t x t x 0.2 = 0.05.
    const double t = (S / tailArea_) * ClTail_;
    CdTail_ = CD0H(in_.mach) + KH(in_.mach) * t * t * (tailArea_ / S) / (aspectRatio_ + kTiny);
    CdBody_ = CDGEAR(in_.gearPosition);
    double gain = block_ ? GetField<double>(block_, aero_fields::kDragGain) : 1.0;
    // A NaN or infinite gain in the block would spread into the drag, so it counts as 1. A gain of
    // zero is accepted and removes all drag.
    if (!std::isfinite(gain)) gain = 1.0;
    CD_ = (CdWing_ + CdBody_ + CdTail_) * gain;
    return CD_;
}

double Z26_Aero::ComputeCY() {
    const double beta = in_.beta;
    cyTerms_[kAileron] = 0.0;
    cyTerms_[kSpoiler] = 0.0;
    cyTerms_[kRudder] = in_.rudder * kDegToRad * CYDR(in_.alphaF, in_.betaDeg) * CYDRER_ * FV_ * KDR_;
    cyTerms_[kRollRateTerm] = 0.0;
    cyTerms_[kPitchRateTerm] = 0.0;
    cyTerms_[kYawRateTerm] = CYR(in_.alphaF, in_.mach) * FV_ * CYBVER_ * rHat_;
    cyTerms_[kAlphaTerm] = 0.0;
    cyTerms_[kBetaTerm] = (finArea_ / S_) * (CYBTO(in_.mach) * beta + CYBV(in_.mach) * FV_ * CYBVER_ * beta);
    cyTotal_ = Sum(cyTerms_, kTermCount);
    return cyTotal_;
}

// The roll-rate slot also carries the bank term, which shrinks as Mach approaches 1. Of the
// damping, the CLPTO share is corrected by CLPER_ and the remainder, CLP - CLPTO, by FV_ and
// CYBVER_.
double Z26_Aero::ComputeCl() {
    const double a = in_.alphaF;
    const double M = in_.mach;
    clTerms_[kAileron] = CLDA(in_.aileron, a);
    clTerms_[kSpoiler] = CLDS(a, in_.rollSpoiler) * in_.spoilerSide;
    clTerms_[kRudder] = CLDR(a, M) * in_.rudder * kDegToRad * CYDRER_ * FV_;
    // The bank term restores wings level; past 33 degrees of bank it stays at its 33-degree value.
    clTerms_[kRollRateTerm] = CLPTO(a, M) * CLPER_ * pHat_ + CLPDOT(in_.dynamicPressure, M) * in_.rollRate +
                              (CLP(a, M) - CLPTO(a, M)) * FV_ * CYBVER_ * pHat_ +
                              rollAttitudeGain_ * Limit(-kBankTermLimit, in_.bank, kBankTermLimit) * (1.0 - M);
    clTerms_[kPitchRateTerm] = 0.0;
    clTerms_[kYawRateTerm] = CLR(a, M) * FV_ * CYBVER_ * rHat_;
    clTerms_[kAlphaTerm] = 0.0;
    clTerms_[kBetaTerm] = 0.0;
    clTotal_ = Sum(clTerms_, kTermCount);
    return clTotal_;
}

double Z26_Aero::ComputeCm() {
    const double M = in_.mach;
    CmWing_ = CMWR(in_.alphaF, M, in_.flapPosition) + DCMNZE(in_.dynamicPressure, M) * in_.nz;
    CmZero_ = 0.0;
    const double t = CM0H(M) + CMAH(M) * tailAlpha_ + CMDE(M) * in_.elevator;
    tailVolumeTerm_ = tailArea_ * tailPitchLength_ * t / (S_ * c_);
    // Tail lift acts behind the reference point and pitches the nose down, hence the subtraction
    // below.
    tailLiftTerm_ = ClTail_ * tailArm_ * std::cos(in_.alphaF * kDegToRad) / c_;
    CmTail_ = tailVolumeTerm_ - tailLiftTerm_;
    // The moment grows linearly with airspeed: none at 0, half at 15 m/s, full from 30 m/s.
    CmTotal_ = (CmWing_ + CmZero_ + CmTail_ * tailLiftMultiplier_) * Limit(0.0, in_.trueAirspeed, kCmFadeSpeed) /
               kCmFadeSpeed;
    if (block_) {
        SetField<double>(block_, aero_fields::kCmTotal, CmTotal_);
        SetField<double>(block_, aero_fields::kCmWing, CmWing_);
        SetField<double>(block_, aero_fields::kCmZero, 0.0);
        SetField<double>(block_, aero_fields::kCmTail, CmTail_);
    }
    // Only the returned value is scaled by the time since the reposition; CmTotal_ and the block
    // field hold the moment before that ramp.
    return FractionOf(timeSinceReposition_, kCmRampTime) * CmTotal_;
}

double Z26_Aero::ComputeCn() {
    const double a = in_.alphaF;
    const double M = in_.mach;
    cnTerms_[kAileron] = 0.0;
    cnTerms_[kSpoiler] = 0.0;
    // The rudder enters in degrees here, whereas ComputeCY and ComputeCl convert it to radians, so
    // the CNDR values go with degrees.
    cnTerms_[kRudder] = (rudderYawLength_ / c_) * CNDR(in_.betaDeg, a) * in_.rudder * KDR_ * CYDRER_ * FV_;
    cnTerms_[kRollRateTerm] = CNP(a, M) * FV_ * CYBVER_ * pHat_;
    cnTerms_[kPitchRateTerm] = 0.0;
    cnTerms_[kYawRateTerm] = CNR(a, M) * FV_ * CYBVER_ * rHat_;
    cnTerms_[kAlphaTerm] = 0.0;
    // Sideslip in degrees here; with the chord as reference length this sets the directional stiffness.
    cnTerms_[kBetaTerm] = (finArea_ * finYawLength_ / (S_ * c_)) * 1.85 * CNBV(M) * in_.betaDeg * CYBVER_ * FV_;
    cnTotal_ = Sum(cnTerms_, kTermCount);
    return cnTotal_;
}

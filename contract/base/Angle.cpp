/*
 * Keeps an angle's radians, degrees, sine, cosine and tangent consistent by sending each change
 * through Set, except Assign, which copies all five. The turn count is written by Normalise alone
 * and describes the angle before that call.
 */
#include "Angle.h"

#include <cmath>

#include "ConfigControl.h"
#include "NavGeogFcns.h"

void Angle::RegisterRevisions() {
    static bool registered = false;
    RegisterClassIdents(registered, "Angle Class ",
                        {"%Z% Angle KT2043:01 Angle $Revision: 1.3 $ ", "%Z% Angle KT2043:02 Angle $Revision: 1.4 $ "});
}

Angle::Angle() {
    RegisterRevisions();
    Set(0.0);
}

double Angle::Set(double radians) {
    radians_ = radians;
    degrees_ = radians * kRadToDeg;
    sin_ = std::sin(radians);
    cos_ = std::cos(radians);
    // At 90 degrees the offset keeps the divisor near 1e-10, so the tangent comes out near 1e10.
    tan_ = sin_ / (cos_ + 1e-10);
    return radians_;
}

Angle& Angle::SetAngle(double radians) {
    Set(radians);
    return *this;
}

double Angle::Assign(const Angle& other) {
    radians_ = other.radians_;
    degrees_ = other.degrees_;
    sin_ = other.sin_;
    cos_ = other.cos_;
    tan_ = other.tan_;
    return radians_;
}

double Angle::StepUpPost() {
    const double before = radians_;
    Set(radians_ + kDegToRad);
    return before;
}

double Angle::StepDownPost() {
    const double before = radians_;
    Set(radians_ - kDegToRad);
    return before;
}

double Angle::Normalise() {
    turns_ = static_cast<std::int32_t>(std::trunc(radians_ / kTwoPi));
    const double rest = radians_ - turns_ * kTwoPi;
    // Truncation leaves a negative angle's remainder negative: -450 degrees gives -1 turn and -90,
    // stored as 270.
    return Set(radians_ > 0.0 ? rest : kTwoPi + rest);
}

double Angle::FromSine() { return Set(std::asin(sin_)); }

double Angle::FromCos() {
    const double a = std::acos(cos_);
    // acos yields only 0 to pi, so the sine's sign picks the half: 270 degrees becomes -90.
    return Set(sin_ < 0.0 ? -a : a);
}

double Angle::FromDegreesSigned() { return Set(Normalise180(degrees_) * kDegToRad); }

double Angle::FromDegreesFolded() { return Set(FoldAngle(degrees_) * kDegToRad); }

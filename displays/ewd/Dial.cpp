/*
 * Turns a value into a point on a round dial. Initialise must run first: it stores the record and
 * derives a range above zero, which every later conversion divides by. Until then the caller's
 * point is left untouched.
 */
#include "Dial.h"

#include <cmath>

#include "ConfigControl.h"
#include "DisplayMath.h"
#include "FiniteField.h"
#include "LimitFunctions.h"

using displaymath::ClampToInt;
using displaymath::Trunc;

namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
bool identsRegistered = false;
const char kSourceIdent[] = "%Z% Dial KT2132 Dial.cpp 1.2";
const char kHeaderIdent[] = "%Z% Dial KT2132 Dial.h 1.1";
}  // namespace

Dial::Dial() { RegisterClassIdents(identsRegistered, "Dial", {kSourceIdent, kHeaderIdent}); }

Dial::Dial(const DialRecord& record) : Dial() { Initialise(record); }

void Dial::Initialise(const DialRecord& record) {
    record_ = record;
    const double range = record.maximum - record.minimum;
    // A difference that is zero, negative or not a number gives the least range.
    range_ = range > 0.0 ? FiniteOr(range, 0.1) : 0.1;
    initialised_ = true;
}

void Dial::ValueToPoint(double value, draw::Point& out) const { ValueToPointAtRadius(value, out, record_.radius); }

void Dial::ValueToPointAtRadius(double value, draw::Point& out, int radius) const {
    if (!initialised_) return;
    const double f = Limit(0.0, value / range_, 1.0);  // a value that is not a number lies at the start
    double degrees = f * 360.0 + record_.startAngle;
    // Catches a start angle that is not finite before it reaches sine and cosine.
    if (!std::isfinite(degrees)) degrees = 0.0;
    const double a = degrees * kRadiansPerDegree;
    // Screen y grows downwards, hence the minus for the cosine. With centre (100, 100), radius 50,
    // range 100 and start 0, value 25 gives 90 degrees and the point (150, 100).
    out.x = ClampToInt(static_cast<long long>(record_.centreX) + Trunc(std::sin(a) * radius));
    out.y = ClampToInt(static_cast<long long>(record_.centreY) - Trunc(std::cos(a) * radius));
}

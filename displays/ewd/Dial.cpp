#include "Dial.h"

#include <cmath>

#include "ConfigControl.h"
#include "DisplayMath.h"

namespace {
bool identsRegistered = false;
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

Dial::Dial() {
    RegisterClassIdents(identsRegistered, "Dial",
                        {"%Z% Dial KT-P-0001-03-1806 Dial.cpp 1.2", "%Z% Dial KT-P-0001-03-1806 Dial.h 1.1"});
}

void Dial::Initialise(const Record& record) {
    record_ = record;
    const double range = record.maximum - record.minimum;
    range_ = range > 0.0 && std::isfinite(range) ? range : 0.1;
}

void Dial::ValueToPointAtRadius(double value, draw::Point& point, int radius) const {
    double f = value / range_;
    if (!(f > 0.0)) f = 0.0;
    if (f > 1.0) f = 1.0;
    const double a = (record_.startAngle + 360.0 * f) * kRadiansPerDegree;
    point.x = displaymath::Sum(record_.centreX, displaymath::Trunc(radius * std::sin(a)));
    point.y = displaymath::Sum(record_.centreY, -static_cast<long long>(displaymath::Trunc(radius * std::cos(a))));
}

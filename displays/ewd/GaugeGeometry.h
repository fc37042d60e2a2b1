#pragma once
// Points of the E/WD gauges at a drawing angle: degrees from straight down,
// positive towards the right, so 0 is down, -90 left, 180 up and 90 right.
// A dial angle b (clockwise from up) is the drawing angle 180 - b.
#include <cmath>

#include "BaseDisplay.h"
#include "DisplayMath.h"
#include "DrawTypes.h"

namespace gauge {

inline constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The point at a drawing angle and radius about a centre; an angle that is
// not a number points straight down.
inline draw::Point AtAngle(int centreX, int centreY, int radius, double degrees) {
    if (!std::isfinite(degrees)) degrees = 0.0;
    draw::Point p;
    BaseDisplay::PolarToXY(p, radius, degrees * kRadiansPerDegree);
    return draw::Point{displaymath::Sum(centreX, p.x), displaymath::Sum(centreY, p.y)};
}

// The line between two radii at one drawing angle, as a Rect (x0, y0, x1, y1).
inline draw::Rect RadialLine(int centreX, int centreY, int radius1, int radius2, double degrees) {
    const draw::Point a = AtAngle(centreX, centreY, radius1, degrees);
    const draw::Point b = AtAngle(centreX, centreY, radius2, degrees);
    return draw::Rect{a.x, a.y, b.x, b.y};
}

// A value held to lower .. upper; a value that is not a number gives lower.
inline double Held(double lower, double v, double upper) {
    if (!(v >= lower)) return lower;
    return v > upper ? upper : v;
}

}  // namespace gauge

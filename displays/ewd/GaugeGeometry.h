#pragma once
// Points of the E/WD gauges at a drawing angle: degrees from straight down,
// positive towards the right, so 0 is down, -90 left, 180 up and 90 right.
// A dial angle b (clockwise from up) is the drawing angle 180 - b. Also the
// two chores every E/WD part repeats: a text item on black, and the
// placement of an item on the E/WD screen.
#include <cmath>
#include <cstdint>

#include "BaseDisplay.h"
#include "BaseDisplayHead.h"
#include "BaseDisplayItem.h"
#include "DisplayColours.h"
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

// A text item on black at a point, with its flags and frame colour.
inline void Text(BaseDisplay& display, const draw::Point& at, const char* text, draw::Colour colour,
                 std::uint16_t flags, draw::Colour frame) {
    DisplayTextItem item;
    item.x = at.x;
    item.y = at.y;
    item.text = text;
    item.background = DisplayColour::Black;
    item.colour = colour;
    item.flags = flags;
    item.lineColour = frame;
    display.DrawTextItem(item);
}

// An item placed on the screen of a head: width, height and top-left corner
// in percent of the 800-unit square, the head's scale and corner.
inline void Place(BaseDisplayItem& item, const DisplayHeadPlacement& head, double width, double height, double x,
                  double y) {
    DisplayItemPlacement p;
    p.width = width;
    p.height = height;
    p.x = x;
    p.y = y;
    p.scale = head.scale;
    p.originX = head.left;
    p.originY = head.top;
    p.display = head.display;
    item.Initialise(p);
}

}  // namespace gauge

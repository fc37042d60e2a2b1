/*
 * Draws a dial whose angles come from a small table of types. The calls build on one another:
 * Layout finds centre and radius and clears the ticks, SetType sets the scale and arc ends, and
 * ticks are then stored as finished points. Drawing recomputes only the needle, whose angle and
 * tip are kept for the getters and for the arc that follows it.
 */
#include "DisplayDial.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayMath.h"

using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayDial KT-P-0001-03-1160 DisplayDial.cpp 1.3";
const char kHeaderIdent[] = "%Z% DisplayDial KT-P-0001-03-1160 DisplayDial.h 1.1";
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The zero angle belongs to the value 0, and the sweep is the turn in degrees for one full range.
// Angles fall as values rise, which turns the needle clockwise.
struct DialType {
    int type;
    double zero, sweep, arcStart, arcEnd;
};
constexpr DialType kTypes[] = {
    {1, -120.0, 120.0, 120.0, -120.0},
    {3, -20.0, 180.0, 160.0, -20.0},
    {4, -0.1, 180.0, 179.9, -0.1},
    {5, -90.0, 80.0, 170.0, -90.0},
};
}  // namespace

DisplayDial::DisplayDial() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void DisplayDial::Layout() {
    const draw::Rect r = GetRect();
    centre_ = draw::Point{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
    radius_ = (r.right - r.left) / 2;
    arrow_ = false;
    for (Tick& t : ticks_) t = Tick{};
    tickCount_ = 0;
    tickWidth_ = arcWidth_ = thinLineWidth_;
}

void DisplayDial::PlaceInOwner(const draw::Rect& owner, double ownerWidthPercent, double scale, BaseDisplay* display) {
    DisplayItemPlacement p;
    p.scale = scale;
    p.display = display;
    p.width = p.height = ownerWidthPercent;
    p.originX = owner.left;
    // Multiplied before dividing, as 10 / 30 alone would be 0 in integers. An owner 200 high puts
    // the top 66 below its own.
    p.originY = owner.top + (owner.bottom - owner.top) * 10 / 30;
    Initialise(p);
}

draw::Point DisplayDial::Polar(double radius, double degrees) const {
    // Truncation towards zero keeps mirrored angles symmetric: a radius of 100 gives 70 at 45
    // degrees and -70 at -45.
    return draw::Point{Sum(centre_.x, displaymath::ClampToInt(std::trunc(radius * std::sin(degrees * kRadiansPerDegree)))),
                       Sum(centre_.y, displaymath::ClampToInt(std::trunc(radius * std::cos(degrees * kRadiansPerDegree))))};
}

void DisplayDial::SetType(int type, double minimum, double maximum) {
    DialType t = kTypes[0];
    for (const DialType& k : kTypes)
        if (k.type == type) t = k;
    zeroAngle_ = t.zero;
    sweep_ = t.sweep;
    minimum_ = minimum;
    maximum_ = maximum;
    range_ = maximum - minimum;
    arcStart_ = Polar(radius_, t.arcStart);
    arcEnd_ = Polar(radius_, t.arcEnd);
}

double DisplayDial::NeedleAngle(double value) const {
    // A scale of no range, or a value that is no number, holds the needle at zero.
    if (!std::isfinite(value) || !std::isfinite(range_) || range_ == 0.0) return zeroAngle_;
    // Sorting the limits lets a reversed scale, with its minimum above its maximum, clamp
    // correctly.
    const double lo = std::fmin(minimum_, maximum_), hi = std::fmax(minimum_, maximum_);
    const double v = value < lo ? lo : (value > hi ? hi : value);
    // For type 3 on a scale of 0 to 10, a value of 5 gives -20 - 0.5 * 180 = -110. A value of 12
    // is held to 10 and gives -200, the same direction as the arc start at 160.
    return zeroAngle_ - v / range_ * sweep_;
}

// The angle is fixed with the scale in force now, so a later SetType does not move the tick. Once
// the table is full, further ticks are ignored.
void DisplayDial::AddLinkedTick(double value, bool inward, double lengthPercent, draw::Colour colour, int link) {
    if (tickCount_ >= kMaxTicks) return;
    const double angle = NeedleAngle(value);
    const double length = inward ? lengthPercent : -lengthPercent;
    Tick& t = ticks_[tickCount_++];
    t.outer = Polar(radius_, angle);
    // With a radius of 100 and a length of 10 %, the second end lies at 90 when inward and at 110
    // when outward.
    t.inner = Polar(std::trunc(radius_ - length / 100.0 * radius_), angle);
    t.colour = colour;
    t.link = link;
}

void DisplayDial::AddTick(double value, bool inward, double lengthPercent, draw::Colour colour) {
    AddLinkedTick(value, inward, lengthPercent, colour, -1);
}

void DisplayDial::SetArrowHead(double percent) {
    arrow_ = true;
    arrowRadius_ = static_cast<int>(std::trunc(radius_ - percent / 100.0 * radius_));
}

void DisplayDial::DrawNeedle(double value, draw::Colour colour) {
    needleAngle_ = NeedleAngle(value);
    tip_ = Polar(radius_, needleAngle_);
    display_->DrawLine(centre_.x, centre_.y, tip_.x, tip_.y, thinLineWidth_, colour);
    if (!arrow_) return;
    // The head is two lines from the tip back to points 10 degrees either side of the needle, at
    // the shorter arrow radius.
    for (double side : {10.0, -10.0}) {
        const draw::Point p = Polar(arrowRadius_, needleAngle_ + side);
        display_->DrawLine(tip_.x, tip_.y, p.x, p.y, thinLineWidth_, colour);
    }
}

void DisplayDial::DrawTicks() {
    for (int i = 0; i < tickCount_; ++i) {
        const Tick& t = ticks_[i];
        // A blank Tick has an outer x of -1, so a negative x means there is nothing to draw.
        if (t.outer.x < 0) continue;
        display_->DrawLine(t.outer.x, t.outer.y, t.inner.x, t.inner.y, tickWidth_, t.colour);
        // The link is checked here and not when added, so a tick may refer to one added after it.
        if (t.link >= 0 && t.link < tickCount_) {
            const Tick& o = ticks_[t.link];
            display_->DrawLine(t.inner.x, t.inner.y, o.inner.x, o.inner.y, thinLineWidth_, t.colour);
        }
    }
}

void DisplayDial::Draw(double value, draw::Colour arc, draw::Colour needle) {
    if (!CanDraw()) return;
    display_->DrawArc(GetRect(), arcStart_, arcEnd_, arcWidth_, arc);
    DrawNeedle(value, needle);
    DrawTicks();
}

void DisplayDial::DrawFollowing(double value, draw::Colour, draw::Colour needle) {
    if (!CanDraw()) return;
    DrawTicks();
    // The needle has to be drawn before the arc, because DrawNeedle sets the tip_ at which the arc
    // ends. The arc takes the needle's colour.
    DrawNeedle(value, needle);
    display_->DrawArc(GetRect(), arcStart_, tip_, arcWidth_, needle);
}

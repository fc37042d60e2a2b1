/*
 * Draws an arc gauge with a needle or pointer, marks, a red sector and a number box. SetUp stores
 * the configuration, Layout fixes centre, radius and dial scale, and Geometry turns the angles
 * into points that the draw calls reuse. The public draw calls for a value store it with its state
 * and then go through DrawItem; DrawInvalid leaves both as they were.
 */
#include "SemiCircle.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DialMarks.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% SemiCircle KT-P-0001-03-1145 SemiCircle.cpp 1.3";
const char kHeaderIdent[] = "%Z% SemiCircle KT-P-0001-03-1145 SemiCircle.h 1.2";
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

SemiCircle::SemiCircle() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void SemiCircle::SetUp(const SemiCircleSetUp& setUp) {
    setUp_ = setUp;
    // 0x10 is set in every format; with box and tenths, for example, the result is 0x54.
    format_ = static_cast<std::uint16_t>(0x10 | (setUp.formatBox ? 0x04 : 0) | (setUp.formatCentred ? 0x01 : 0) |
                                         (setUp.formatTenths ? 0x40 : 0));
    const double spread = setUp.redStart - setUp.redEnd;
    // The difference is not finite if either end is not, so one test covers both. Ends at 50 and
    // 50.5 give no sector, 50 and 52 do.
    redSector_ = std::isfinite(spread) && std::fabs(spread) > 1.0;
    // On an item that has its display, the marks and the red sector follow a new set-up at once;
    // dial_ keeps the limits it was given in Layout.
    if (display_) Geometry();
}

// An angle that is not finite is taken as 0, so that no undefined coordinate reaches the drawing.
draw::Point SemiCircle::Polar(int radius, double degrees) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, radius, std::isfinite(degrees) ? degrees * kRadiansPerDegree : 0.0);
    return draw::Point{Sum(centre_.x, p.x), Sum(centre_.y, p.y)};
}

void SemiCircle::Geometry() {
    // With 0 straight down, 85 degrees to either side puts the arc's ends 5 degrees below the
    // horizontal.
    arcRight_ = Polar(radius_, 85.0);
    arcLeft_ = Polar(radius_, -85.0);
    redFrom_ = Polar(radius_, setUp_.redStart);
    redTo_ = Polar(radius_, setUp_.redEnd);
    // Marks run from the arc inwards by a tenth of the radius, in whole pixels: radius 57 gives 57
    // - 5 = 52.
    const int inner = radius_ - radius_ * 10 / 100;
    for (int i = 0; i < 3; ++i) {
        const draw::Point a = Polar(radius_, setUp_.marks[i].angle), b = Polar(inner, setUp_.marks[i].angle);
        marks_[i] = draw::Rect{a.x, a.y, b.x, b.y};
    }
}

void SemiCircle::Layout() {
    const draw::Rect r = GetRect();
    centre_ = draw::Point{GetCentreX(), GetCentreY()};
    // Subtracted in 64 bits, since the difference of two extreme int edges could overflow.
    radius_ = static_cast<int>((static_cast<long long>(r.right) - r.left) / 2);
    DialRecord d;
    d.centreX = centre_.x;
    d.centreY = centre_.y;
    d.radius = radius_;
    d.maximum = setUp_.maximum;
    d.minimum = setUp_.minimum;
    d.third = setUp_.spare;
    d.startAngle = setUp_.startAngle;
    dial_.Initialise(d);
    // Needs centre_ and radius_ from above, as each point is worked out from them.
    Geometry();
    const int w = ScaleLength(30), h = ScaleLength(18);
    valueBox_ = draw::Rect{centre_.x - w, centre_.y - h, centre_.x + w, centre_.y + h};
    valuePoint_ = PercentToPoint(50, 35);
    labelPoint_ = PercentToPoint(50, 55);
}

// The value is clamped before it is halved, so the limits are in the units of the shown number:
// with 0 to 100, a value of 130 becomes 100 and gives 50.
double SemiCircle::NeedleValue(float value) const {
    return LimitFloatValue(setUp_.minimum, value, setUp_.maximum) / 2.0;
}

void SemiCircle::DrawNeedle(Needle needle, draw::Colour colour) {
    // A pointer set-up replaces the needle altogether and picks its own colour by state, so the
    // needle kind and colour passed in have no effect.
    if (setUp_.pointer) {
        DrawPointer();
        return;
    }
    // State 3 has no needle, nor has a state that SetStatusTextColour turns down. This holds for a
    // needle in the caller's colour as well.
    if (state_ == 3 || !display_->SetStatusTextColour(state_)) return;
    const DialMark mark{centre_, NeedleValue(value_)};
    if (needle == Needle::kColoured)
        DrawDialNeedleColour(*display_, mark, dial_, colour);
    else
        DrawDialNeedle(*display_, mark, dial_);
}

// States 1, 3 and 5 give a steady green, red or amber pointer. State 7 blinks it in green with the
// slow flasher, while state 8 keeps it visible and flashes its width between thick and 1. The
// other states draw none.
void SemiCircle::DrawPointer() {
    if (state_ == 6) return;
    int width = thickLineWidth_;
    draw::Colour colour = Green;
    switch (state_) {
        case 1: break;
        case 3: colour = Red; break;
        case 5: colour = Amber; break;
        case 7:
            if (!GetSlowFlasher()) return;
            break;
        case 8:
            if (!GetSlowFlasher()) width = 1;
            break;
        default: return;
    }
    // The tick crosses the arc by 15 percent of the radius each way: from 115 to 85 at radius 100.
    const int spread = radius_ * 15 / 100;
    DrawDialTick(*display_, DialMark{centre_, NeedleValue(value_)}, dial_, radius_ + spread, radius_ - spread, width,
                 colour);
}

// A null colour leaves each mark its own colour from the set-up; otherwise the given one is used
// for all shown marks.
void SemiCircle::DrawMarks(const draw::Colour* colour) {
    for (int i = 0; i < 3; ++i)
        if (setUp_.marks[i].shown)
            display_->DrawLine(marks_[i], thickLineWidth_, colour ? *colour : setUp_.marks[i].colour);
}

void SemiCircle::DrawItem(draw::Colour arc, Needle needle, draw::Colour needleColour, draw::Colour box, bool marks) {
    if (!display_) return;
    const draw::Rect r = GetRect();
    display_->DrawArc(r, arcRight_, arcLeft_, thinLineWidth_, arc);
    if (redSector_) display_->DrawArc(r, redFrom_, redTo_, thickLineWidth_, Red);
    DrawNeedle(needle, needleColour);
    // Filled after the needle, because the box lies about the centre and would otherwise have the
    // needle's root across the digits. It is filled even when no number follows, which leaves an
    // empty box.
    display_->FillRect(valueBox_, box);
    const bool shown = state_ == 1 || state_ == 3 || state_ == 5;
    // A value that is no number has no digits to show.
    if (!hideValue_ && shown && std::isfinite(value_)) {
        EcamValueItem v;
        v.x = valuePoint_.x;
        v.y = valuePoint_.y;
        v.value = value_;
        v.status = state_;
        v.flags = format_;
        display_->DrawEcamValue(v);
    }
    if (marks) DrawMarks(nullptr);
}

void SemiCircle::Draw(float value, int state) {
    value_ = value;
    state_ = state;
    DrawItem(state == 1 ? White : Amber, Needle::kByState, 0, Black, state == 1);
}

void SemiCircle::DrawColoured(float value, int state, draw::Colour arc) {
    value_ = value;
    state_ = state;
    DrawItem(arc, Needle::kByState, 0, Black, true);
}

void SemiCircle::DrawLimited(float value, int state, double low, double high, draw::Colour box) {
    // The clamped value is what gets stored, so number, needle and GetValue agree: 120 held to
    // 0..100 reads 100.
    value_ = static_cast<float>(LimitFloatValue(low, value, high));
    state_ = state;
    DrawItem(state == 1 ? White : Amber, Needle::kByState, 0, box, true);
}

void SemiCircle::DrawLimitedBlackBox(float value, int state, double low, double high) {
    DrawLimited(value, state, low, high, Black);
}

void SemiCircle::DrawLimitedNeedleColour(float value, int state, double low, double high, draw::Colour needle) {
    value_ = static_cast<float>(LimitFloatValue(low, value, high));
    state_ = state;
    // The arc is white in every state here; the state still decides whether needle and number
    // appear.
    DrawItem(White, Needle::kColoured, needle, Black, true);
}

void SemiCircle::DrawInvalid() {
    if (!display_) return;
    const draw::Rect r = GetRect();
    display_->DrawArc(r, arcRight_, arcLeft_, thinLineWidth_, White);
    if (redSector_) display_->DrawArc(r, redFrom_, redTo_, thickLineWidth_, Red);
    // Uses the value and state of the last draw call. With a needle set-up nothing is drawn in its
    // place.
    if (setUp_.pointer) DrawPointer();
    display_->FillRect(valueBox_, Black);
    DrawMarks(nullptr);
    display_->DrawCentredText(valuePoint_, " XX ", Black, Amber, DisplayFont::Main);
}

void SemiCircle::DrawLabel(const char* text) {
    if (display_ && text) display_->DrawCentredText(labelPoint_, text, Black, Amber, DisplayFont::Small);
}

void SemiCircle::DrawMarksColoured(draw::Colour colour) {
    if (display_) DrawMarks(&colour);
}

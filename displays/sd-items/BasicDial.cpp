/*
 * Draws a configurable round gauge from a SetUpRecord. SetUp stores the record and derives the
 * value scale, Layout turns its angles into points and radii, and Draw uses those for each new
 * value. A change of setup therefore has to pass through SetUp, which lays the item out again once
 * it has a display. Status 2 turns the arc, marks and labels amber and drops the needle.
 */
#include "BasicDial.h"

#include <cmath>

#include "ApuN1.h"
#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% BasicDial KT-P-0001-03-1125 BasicDial.cpp 1.2";
const char kHeaderIdent[] = "%Z% BasicDial KT-P-0001-03-1125 BasicDial.h 1.1";
constexpr double kRadiansPerDegree = 0.017453292519943295;
}  // namespace

BasicDial::BasicDial() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void BasicDial::SetUp(const SetUpRecord& record) {
    setUp_ = record;
    // An arc from -120 to 120 has an extent of 240 and so a value scale of 360 / 240 = 1.5. A
    // valueScale supplied by the caller is overwritten.
    const double extent = record.arcEnd - record.arcStart;
    // Equal (or no number) angles would divide by zero: the scale stays 1.
    setUp_.valueScale = std::isfinite(extent) && extent != 0.0 ? 360.0 / extent : 1.0;
    if (display_) Layout();
}

draw::Point BasicDial::Polar(int radius, double degrees) const {
    draw::Point p;
    // An angle that is not finite counts as 0 degrees, so a bad setup still yields a defined
    // point.
    BaseDisplay::PolarToXY(p, radius, std::isfinite(degrees) ? degrees * kRadiansPerDegree : 0.0);
    return draw::Point{Sum(centre_.x, p.x), Sum(centre_.y, p.y)};
}

void BasicDial::Layout() {
    const draw::Rect r = GetRect();
    radius_ = static_cast<int>((static_cast<long long>(r.right) - r.left) / 2);
    centre_ = draw::Point{GetCentreX(), GetCentreY()};
    arcStart_ = Polar(radius_, setUp_.arcStart);
    arcEnd_ = Polar(radius_, setUp_.arcEnd);
    for (int i = 0; i < 3; ++i) {
        // The multiplication comes first to keep whole pixels: a radius of 95 gives 855 / 10 = 85.
        const draw::Point a = Polar(radius_, setUp_.marks[i]), b = Polar(radius_ * 9 / 10, setUp_.marks[i]);
        marks_[i] = draw::Rect{a.x, a.y, b.x, b.y};
    }
    const int labelRadius = radius_ - ScaleLength(12);
    label1_ = Polar(labelRadius, setUp_.label1Angle);
    label2_ = Polar(labelRadius, setUp_.label2Angle);
    upperValue_ = PercentToPoint(50, 40);
    lowerValue_ = PercentToPoint(50, 60);
    needleInner_ = ScaleLength(50);
    needleOuter_ = ScaleLength(90);
    secondInner_ = ScaleLength(70);
    secondOuter_ = ScaleLength(90);
    // Works on a copy, so the stored setup keeps the caller's dial record and a later layout
    // starts from it again.
    DialRecord d = setUp_.dial;
    d.centreX = centre_.x;
    d.centreY = centre_.y;
    d.radius = radius_;
    dial_.Initialise(d);
    SetUpDial(6, radius_, centre_.x, centre_.y);
}

// Limits the value in its own units, then divides by the value scale. With an upper limit of 110
// and a scale of 1.5, 120 is held to 110 and becomes about 73.3. FiniteOr has to come first,
// because NaN compares false with both limits and would pass through.
double BasicDial::NeedleValue(float value) const {
    double v = FiniteOr(value);
    if (v > setUp_.needleUpper) v = setUp_.needleUpper;
    if (v < setUp_.needleLower) v = setUp_.needleLower;
    return v / setUp_.valueScale;
}

void BasicDial::Draw(const Value& value, draw::Colour colour) {
    last_ = value;
    if (!display_ || !(scale_ > 0.0)) return;
    const bool invalid = value.status == 2;
    const draw::Colour arc = invalid ? Amber : colour;
    display_->DrawArc(GetRect(), arcEnd_, arcStart_, thinLineWidth_, arc);
    // The product must exceed 1: the default angles 0 and 0 draw no sector, while 100 and 125 give
    // 12500 and draw one.
    if (!invalid && setUp_.red1 * setUp_.red2 > 1.0) DrawDialSector(setUp_.red1, setUp_.red2, Red);
    const draw::Point at = GetValuePoint();
    if (invalid) {
        if (setUp_.invalidText) display_->DrawCentredText(at, "  xx ", Black, Amber, DisplayFont::Main);
    } else if (value.status != 4 && std::isfinite(value.value)) {
        DrawDialValue(*display_, at, value.value, value.status, 0x11);
    }
    if (!invalid) {
        const draw::Colour needle =
            value.status == 1 ? Green : (value.status == 3 ? Red : (value.status == 5 ? Amber : White));
        const DialMark n{centre_, NeedleValue(value.value)};
        if (setUp_.fullNeedle)
            DrawDialNeedleWidth(*display_, n, dial_, needle, thinLineWidth_);
        else
            DrawDialTick(*display_, n, dial_, needleInner_, needleOuter_, thickLineWidth_, needle);
    }
    if (setUp_.marksShown)
        for (const draw::Rect& m : marks_) display_->DrawLine(m, thickLineWidth_, arc);
    if (setUp_.secondNeedle)
        DrawDialTick(*display_, DialMark{centre_, secondValue_}, dial_, secondInner_, secondOuter_,
                     thickLineWidth_, Amber);
    if (setUp_.labelsShown) {
        const draw::Colour label = arc == Green || arc == White ? White : (arc == Amber ? Amber : Red);
        // A null label in the setup is drawn as empty text instead of being handed on as a null
        // pointer.
        display_->DrawCentredText(label1_, setUp_.label1 ? setUp_.label1 : "", Black, label, DisplayFont::Small);
        display_->DrawCentredText(label2_, setUp_.label2 ? setUp_.label2 : "", Black, label, DisplayFont::Small);
    }
}

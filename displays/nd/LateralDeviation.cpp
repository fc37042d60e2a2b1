/*
 * Draws a course pointer with its deviation dots, bar and arrow, turned to course minus heading.
 * Draw derives the sizes from the record's radius, then DrawCoursePointer leaves the line's angle
 * and head side in members that the bar and the cross bar read, so it must run before them. Layout
 * supplies the centre and the stroke sizes beforehand.
 */
#include "LateralDeviation.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;
using displaymath::Trunc;

namespace {
const char kSourceIdent[] = "%Z% LateralDeviation KT-P-0001-02-1304 LateralDeviation.cpp 1.5";
const char kHeaderIdent[] = "%Z% LateralDeviation KT-P-0001-02-1304 LateralDeviation.h 1.3";
constexpr double kRad = 0.017453292519943295;
}  // namespace

LateralDeviation::LateralDeviation() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

void LateralDeviation::Layout() {
    centreX_ = GetCentreX();
    centreY_ = GetCentreY();
    lineWidth_ = PercentToPixels(1);
    barHalf_ = PercentToPixels(12);
    crossHalf_ = PercentToPixels(3);
}

draw::Point LateralDeviation::At(double radius, double bearing) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, Trunc(radius), bearing * kRad);
    // The y offset is subtracted because screen rows grow downwards.
    return {centreX_ + p.x, centreY_ - p.y};
}

void LateralDeviation::Thick(const draw::Point& a, const draw::Point& b) {
    display_->DrawThickLine(draw::Rect{a.x, a.y, b.x, b.y}, lineWidth_, colour_);
}

int LateralDeviation::DeviationToPixels(double deviation) const {
    if (!std::isfinite(deviation)) deviation = 0.0;
    const int o = Trunc(-deviation * outer_ / (vor_ ? 10.0 : 1.6));
    return o < -outer_ ? -outer_ : (o > outer_ ? outer_ : o);
}

void LateralDeviation::DrawCoursePointer(double d) {
    const int inner = half_ * 8 / 10;
    const draw::Point head = At(radius_, d), tail = At(radius_, d + 180.0);
    Thick(head, At(inner, d));
    Thick(tail, At(inner, d + 180.0));
    headSign_ = head.x - centreX_;
    // The tiny term avoids dividing by zero when the pointer is vertical. The arctangent cannot
    // tell head from tail, so headSign_ keeps the side the head is on.
    theta_ = std::atan(-(head.y - tail.y) / ((head.x - tail.x) + 1e-10));
}

void LateralDeviation::DrawDeviationBar(double deviation, double d) {
    const int o = DeviationToPixels(deviation);
    draw::Point offset;
    BaseDisplay::PolarToXY(offset, o, (d + 90.0) * kRad);
    const draw::Point p{centreX_ + offset.x, centreY_ - offset.y};
    barCentre_ = p;
    const int c = Trunc(std::cos(theta_) * barHalf_), s = Trunc(std::sin(theta_) * barHalf_);
    const draw::Point endA{p.x + c, p.y - s}, endB{p.x - c, p.y + s};
    Thick(endA, endB);
    // Cleared before the ILS return, since only a VOR bar carries an arrow.
    arrowDrawn_ = false;
    if (!vor_) return;
    const double stroke = barHalf_ / 5.0;
    // The end on the head side is endA while the head point lies right of the centre.
    const bool aOnHead = headSign_ >= 0;
    // TO puts the apex at the head end, FROM at the tail end: with the head to the right, TO picks
    // endA and FROM picks endB.
    const draw::Point apex = (to_ != 0) == aOnHead ? endA : endB;
    // Strokes run back along the bar from the apex: towards endB from endA.
    const int sign = apex.x == endA.x && apex.y == endA.y ? -1 : 1;
    for (double turn : {30.0, -30.0}) {
        const double a = theta_ + turn * kRad;
        const draw::Point e{apex.x + sign * Trunc(std::cos(a) * stroke), apex.y - sign * Trunc(std::sin(a) * stroke)};
        Thick(apex, e);
    }
    arrowApex_ = apex;
    arrowDrawn_ = true;
}

void LateralDeviation::DrawCrossBar(double d) {
    const draw::Point q = At(half_, d);
    const int c = Trunc(std::cos(theta_ + 90.0 * kRad) * crossHalf_), s = Trunc(std::sin(theta_ + 90.0 * kRad) * crossHalf_);
    Thick(draw::Point{q.x + c, q.y - s}, draw::Point{q.x - c, q.y + s});
}

void LateralDeviation::Draw(const LateralDeviationRecord& r) {
    if (!display_) return;
    vor_ = r.vor;
    to_ = r.to;
    colour_ = vor_ ? Cyan : Magenta;
    radius_ = r.radius;
    // A radius of 200 puts the dots at 98 and 50 and the cross bar at 100.
    outer_ = radius_ / 2 - 2;
    inner_ = radius_ / 4;
    half_ = radius_ / 2;
    const int dot = radius_ / 30;
    const double d = FiniteOr(r.course - r.heading);
    for (double side : {90.0, -90.0}) {
        const draw::Point po = At(outer_, d + side), pi = At(inner_, d + side);
        display_->DrawCircle(po.x, po.y, dot, 1, White);
        display_->DrawCircle(pi.x, pi.y, dot, 1, White);
    }
    DrawCoursePointer(d);
    if (r.showBar) DrawDeviationBar(r.deviation, d);
    DrawCrossBar(d);
}

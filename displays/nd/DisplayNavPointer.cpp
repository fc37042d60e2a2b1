/*
 * Turns bearings into line-drawn needles about a centre point, working in pixel radii and in
 * degrees relative to the heading. Initialise derives head sizes and half angles. Update then sets
 * a frame's radii, colour and display and draws each radio pointer that is shown, while
 * InitialiseDouble sets up and draws the DDRMI pair. The drawing methods read that shared state
 * instead of taking it as arguments, so one of those two must have run first.
 */
#include "DisplayNavPointer.h"

#include <cmath>
#include <cstring>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "FiniteField.h"

using namespace DisplayColour;
using displaymath::ClampToInt;
using displaymath::Trunc;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr int kDdrmiHeadLength = 25;
constexpr int kDdrmiHeadWidth = 10;
constexpr double kDdrmiChordAngle = 0.05;  // radians either side of the axis
}  // namespace

void DisplayNavPointer::Reset() {
    std::memset(radio_, 0, sizeof radio_);
    noTail_ = 0;
    length_ = 0;
    width_ = 0;
    display_ = nullptr;
}

void DisplayNavPointer::Initialise(const NavPointerPlacement& p) {
    headLength_ = p.headLength;
    headWidth_ = p.headWidth;
    // Integer division drops the fraction: a length of 25 becomes 17.
    reducedLength_ = p.headLength * 70 / 100;
    reducedWidth_ = p.headWidth * 80 / 100;
    // Degrees that half the head width spans at the reference radius: width 20 at radius 200 gives
    // about 2.86. A zero radius gives 0 instead of a division by zero.
    halfAngleA_ = p.referenceRadiusA != 0 ? 180.0 / kPi * std::sin((p.headWidth / 2.0) / p.referenceRadiusA) : 0.0;
    halfAngleB_ = p.referenceRadiusB != 0 ? 180.0 / kPi * std::sin((p.headWidth / 2.0) / p.referenceRadiusB) : 0.0;
    length_ = headLength_;
    width_ = headWidth_;
    lineWidth_ = headWidth_ / 10 < 1 ? 1 : headWidth_ / 10;
}

bool DisplayNavPointer::Shown(const NavPointerRadio& radio) { return radio.bytes[1] != 0; }

std::int32_t DisplayNavPointer::Type(const NavPointerRadio& radio) {
    std::int32_t type;
    // Copied bytewise because the array guarantees no alignment for a 32-bit read.
    std::memcpy(&type, radio.bytes + 12, sizeof type);
    return type;
}

double DisplayNavPointer::Bearing(const NavPointerRadio& radio) {
    return GetFiniteField<float>(radio.bytes, 16);
}

// The axis is in degrees but the offset is in radians, added after conversion. Bearing 90 on
// heading 30 is placed at 60 degrees. The sums are widened so that they cannot overflow before the
// clamp.
draw::Point DisplayNavPointer::At(double radius, double axisDegrees, double offsetRadians) const {
    draw::Point p;
    BaseDisplay::PolarToXY(p, Trunc(radius), (axisDegrees - heading_) * kDegToRad + offsetRadians);
    return draw::Point{ClampToInt(static_cast<long long>(centreX_) + p.x),
                       ClampToInt(static_cast<long long>(centreY_) - p.y)};
}

void DisplayNavPointer::Line(double r1, double r2, double axis, bool tail) {
    const double a = tail ? axis + 180.0 : axis;
    const draw::Point p = At(r1, a), q = At(r2, a);
    display_->DrawLine(p.x, p.y, q.x, q.y, lineWidth_, colour_);
}

void DisplayNavPointer::ArrowHead(double apex, double base, double axis, bool tail) {
    const double a = tail ? axis + 180.0 : axis;
    // On the tail side the apex lies nearer the centre: that head too points along the pointer.
    const draw::Point tip = At(apex, a);
    const draw::Point left = At(base, a - halfAngle_), right = At(base, a + halfAngle_);
    display_->DrawLine(tip.x, tip.y, left.x, left.y, lineWidth_, colour_);
    display_->DrawLine(left.x, left.y, right.x, right.y, lineWidth_, colour_);
    display_->DrawLine(right.x, right.y, tip.x, tip.y, lineWidth_, colour_);
}

void DisplayNavPointer::Update(const NavPointerFrame& f) {
    magentaFlag_ = f.magenta;
    // A null radio keeps the record copied earlier; after Reset that record is all zero and so not
    // shown.
    if (f.radio1) radio_[0] = *f.radio1;
    if (f.radio2) radio_[1] = *f.radio2;
    display_ = f.display;
    outer_ = f.outerRadius;
    inner_ = f.innerRadius;
    middle_ = inner_ + (outer_ - inner_) / 2;
    heading_ = FiniteOr(f.heading);
    mode_ = f.mode;
    centreX_ = f.centreX;
    centreY_ = f.centreY;
    // With radii 200 and 100, middle is 150, D 50, tip 195, shoulder 175 and step 20. A head
    // length of 20 then gives base 155 and end 150 in mode 1, or base 161 and end 136 with the
    // reduced length of 14.
    const int D = outer_ - middle_;
    tip_ = outer_ - (D * 10) / 100;
    shoulder_ = outer_ - D / 2;
    step_ = tip_ - shoulder_;
    if (mode_ == 1) {
        halfAngle_ = halfAngleA_;
        length_ = headLength_;
        width_ = headWidth_;
    } else {
        halfAngle_ = halfAngleB_;
        length_ = reducedLength_;
        width_ = reducedWidth_;
    }
    base_ = shoulder_ - length_;
    end_ = mode_ == 1 ? middle_ : middle_ - length_;
    // The radii are already updated here, so the getters follow the frame even without a display.
    if (!display_) return;
    for (int i = 0; i < 2; ++i) {
        if (!Shown(radio_[i]) || Type(radio_[i]) == 4) continue;
        colour_ = magentaFlag_ ? Magenta : (Type(radio_[i]) == 1 ? White : Green);
        if (i == 0)
            DrawSingle(Bearing(radio_[0]));
        else
            DrawDouble(Bearing(radio_[1]));
    }
}

void DisplayNavPointer::DrawSingle(double b) {
    const int d = step_;
    Line(outer_, tip_, b, false);
    ArrowHead(tip_, shoulder_, b, false);
    // With the radii 200 and 100, this head has its apex at 155 and its base at 175; the tail
    // shaft runs from 100 to 160 and resumes from 180 to 200.
    ArrowHead(shoulder_ - d, shoulder_, b, true);
    Line(inner_, shoulder_, b, false);
    Line(inner_, outer_ - 2 * d, b, true);
    Line(outer_ - d, outer_, b, true);
}

void DisplayNavPointer::DrawPair(double axis, bool tail, draw::Colour crossColour) {
    const double a = tail ? axis + 180.0 : axis;
    // The angle is worked out separately for each radius, which keeps both lines about a quarter
    // of the width from the axis instead of fanning out.
    auto offset = [this](double r) { return r != 0.0 ? std::sin((width_ / 4.0) / r) : 0.0; };
    const double eb = offset(base_), ee = offset(end_);
    const draw::Point b1 = At(base_, a, eb), e1 = At(end_, a, ee);
    const draw::Point b2 = At(base_, a, -eb), e2 = At(end_, a, -ee);
    display_->DrawLine(b1.x, b1.y, e1.x, e1.y, lineWidth_, colour_);
    display_->DrawLine(b2.x, b2.y, e2.x, e2.y, lineWidth_, colour_);
    display_->DrawLine(b1.x, b1.y, b2.x, b2.y, lineWidth_, crossColour);
}

void DisplayNavPointer::DrawDouble(double b) {
    Line(outer_, shoulder_, b, false);
    ArrowHead(shoulder_, base_, b, false);
    DrawPair(b, false, colour_);
    // The second pass repeats the side lines in the same colour but blackens the cross line,
    // opening the head's base between them.
    DrawPair(b, false, Black);
    if (!noTail_) {
        DrawPair(b, true, colour_);
        Line(outer_, base_, b, true);
    }
}

// Needs Initialise first for halfAngleB_; while that is 0, the heads collapse onto the axis.
// Update changes neither noTail_ nor lineWidth_, so both keep the values set here until Reset or
// Initialise.
void DisplayNavPointer::InitialiseDouble(const DdrmiPointerFrame& f) {
    length_ = kDdrmiHeadLength;
    width_ = kDdrmiHeadWidth;
    lineWidth_ = 1;
    magentaFlag_ = 0;
    noTail_ = 1;
    display_ = f.display;
    outer_ = f.radius;
    heading_ = FiniteOr(f.heading);
    centreX_ = f.centreX;
    centreY_ = f.centreY;
    halfAngle_ = halfAngleB_;
    colour_ = White;
    if (!display_) return;
    DrawDdrmiSingle(FiniteOr(f.bearing1));
    DrawDdrmiDouble(FiniteOr(f.bearing2));
}

void DisplayNavPointer::DrawDdrmiSingle(double b) {
    const draw::Point head = At(outer_ - length_, b), tail = At(outer_, b + 180.0);
    display_->DrawLine(head.x, head.y, tail.x, tail.y, lineWidth_, colour_);
    ArrowHead(outer_, outer_ - length_, b, false);
}

void DisplayNavPointer::DrawDdrmiDouble(double b) {
    const double r = outer_ - length_;
    // Angles 0.05 and pi - 0.05 lie on the same side of the axis, so each chord runs parallel to
    // it, about 3.7 pixels away at r = 75.
    const draw::Point a1 = At(r, b, kDdrmiChordAngle), a2 = At(r, b, kPi - kDdrmiChordAngle);
    const draw::Point c1 = At(r, b, -kDdrmiChordAngle), c2 = At(r, b, kPi + kDdrmiChordAngle);
    display_->DrawLine(a1.x, a1.y, a2.x, a2.y, lineWidth_, colour_);
    display_->DrawLine(c1.x, c1.y, c2.x, c2.y, lineWidth_, colour_);
    ArrowHead(outer_, outer_ - length_, b, false);
}

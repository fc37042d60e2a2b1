/*
 * Draws an N1 dial frame by frame from a copy of the gauge data. Layout works out the radii, tick
 * lines and anchor points from the item's rectangle, and Draw uses them, so a layout has to come
 * first. N1ToAngleDegrees places the ticks, needle and marks alike, which keeps them in step. The
 * overlimit flag and the highest N1 live from frame to frame and are updated after the drawing.
 */
#include "Z26N1Dial.h"

#include "BaseDisplay.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% Z26N1Dial KT-P-0001-03-1140 Z26N1Dial.cpp 1.1";
const char kHeaderIdent[] = "%Z% Z26N1Dial KT-P-0001-03-1140 Z26N1Dial.h 1.1";
}  // namespace

Z26N1Dial::Z26N1Dial() : DisplayN1Data(kSourceIdent, kHeaderIdent) { highestN1_ = 0.0; }

int Z26N1Dial::N1ToAngleDegrees(double v) {
    // Below the scale (and a value that is not a number) at its start.
    if (!(v >= kMinimum)) return static_cast<int>(kStartAngle);
    // The angle falls from -65 at 20 % to -180 at kBreak, about 70.49 %, then from 180 to 90 at
    // 110 %; -180 and 180 are the same direction, so the needle does not jump. Before the cut to
    // whole degrees 60 % gives -156.1 and 100 % gives 112.8. Values above 110 % are not held and
    // run on past the scale.
    const double a = v <= kBreak ? kStartAngle - (v - kMinimum) * kDegreesPerPercent
                                 : 180.0 - (v - kBreak) * kDegreesPerPercent;
    return displaymath::Trunc(a);
}

double Z26N1Dial::N1ToAngle(double v) { return N1ToAngleDegrees(v); }

void Z26N1Dial::Layout() {
    rect_ = GetRect();
    const int w = displaymath::ClampToInt(static_cast<long long>(rect_.right) - rect_.left);
    cx_ = GetCentreX();
    cy_ = GetCentreY();
    // A width of 380 gives a radius of 200, a little more than half the width.
    radius_ = w * 10 / 19;
    const int r = radius_;
    needleRadius_ = Sum(r, Units(5));
    scaleStart_ = Polar(r, kEndAngle);
    scaleEnd_ = Polar(r, kStartAngle);
    const double tickValues[5] = {20, 40, 60, 80, 100};
    for (int k = 0; k < 5; ++k)
        ticks_[k] = gauge::RadialLine(cx_, cy_, r - Units(14), r, N1ToAngleDegrees(tickValues[k]));
    label10_ = Polar(r - Units(30), N1ToAngleDegrees(100));
    label6_ = Polar(r - Units(20), N1ToAngleDegrees(60));
    valueAnchor_ = PercentToPoint(55, 70);
    altValueAnchor_ = PercentToPoint(80, 70);
    LayoutReadout();
    BuildArcRects();
    overlimitInner_ = Sum(needleRadius_, -Units(20));
}

void Z26N1Dial::Draw(const N1GaugeData& data) {
    data_ = data;
    DrawScaleArc();
    DrawTicks();
    DrawLabels6();
    // Status 0 leaves before the overlimit memory is touched, so the flag and the highest N1
    // outlast a gap in the data.
    if (data_.N1Status == 0) {
        DrawNoDataValue();
        return;
    }
    DrawRedBand();
    DrawMaxMark();
    DrawNeedleAndOverlimit();
    DrawValue();
    if (!(data_.EprMode && data_.EprCommand)) {
        DrawPredictedMark();
        DrawCommandMarks();
    }
    // The mark follows what this frame found, so it shows from the next one.
    switch (data_.N1Status) {
        case 2:
        case 4:
        case 6:
            overlimit_ = 0;
            highestN1_ = 0.0;
            break;
        case 3: overlimit_ = 1; break;
        default: break;
    }
    // Runs after the reset above, so a new highest value starts from this frame's N1. A value that
    // is not a number fails the comparison and is not kept.
    if (data_.ActualN1 > highestN1_) highestN1_ = data_.ActualN1;
}

void Z26N1Dial::DrawScaleArc() {
    if (display_) display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, White);
}

void Z26N1Dial::DrawRedBand() {
    if (!display_ || !data_.RedLineShown) return;
    redBand_[0] = N1ToAngleDegrees(data_.RedLineN1);
    // Like the scale arc, given from the 110 % end, here back to the red-line angle.
    display_->DrawArc(rect_, Polar(radius_, kEndAngle), Polar(radius_, redBand_[0]), thickLineWidth_, Red);
}

void Z26N1Dial::DrawTicks() {
    if (!display_) return;
    for (const draw::Rect& t : ticks_) display_->DrawLine(t, thinLineWidth_, White);
}

void Z26N1Dial::DrawMaxMark() {
    // The negated comparison also turns away a MaxN1 that is not a number.
    if (!display_ || !(data_.MaxN1 >= 20.0f) || !data_.MaxMarkShown) return;
    const int t = thinLineWidth_;
    display_->DrawLine(gauge::RadialLine(cx_, cy_, Sum(radius_, -Units(t * 6.0)), Sum(radius_, Units(t * 2.0)),
                                         N1ToAngleDegrees(data_.MaxN1)),
                       thickLineWidth_, Amber);
    display_->DrawLine(gauge::RadialLine(cx_, cy_, Sum(radius_, -Units(t * 2.0)), Sum(radius_, Units(t * 2.0)),
                                         N1ToAngleDegrees(data_.MaxN1 + 1.0)),
                       thickLineWidth_, Amber);
}

void Z26N1Dial::DrawNeedleAndOverlimit() {
    if (!display_ || data_.N1Status == 4) return;
    const draw::Point tip = Polar(needleRadius_, N1ToAngleDegrees(data_.ActualN1));
    display_->DrawLine(cx_, cy_, tip.x, tip.y, thickLineWidth_, Green);
    if (overlimit_)
        display_->DrawLine(gauge::RadialLine(cx_, cy_, overlimitInner_, needleRadius_, N1ToAngleDegrees(highestN1_)),
                           thickLineWidth_, Red);
}

void Z26N1Dial::DrawValue() {
    if (!display_) return;
    draw::Colour box = Red;
    switch (data_.N1Status) {
        case 1:
            DrawDigits(1, White);
            box = Green;
            break;
        case 2:
        case 6:
            DrawTextAt(valueAnchor_, " XX ", Amber, 0x11, Amber);
            box = Amber;
            break;
        case 4:
            DrawTextAt(valueAnchor_, "    ", Amber, 0x11, Amber);
            box = Amber;
            break;
        default: DrawDigits(data_.N1Status, White); break;
    }
    if (!data_.EprMode) display_->DrawRectangle(valueBox_, thinLineWidth_, box);
}

void Z26N1Dial::DrawPredictedMark() {
    // From 16 % up to 20 % the mark rests at the start of the scale. Its centre lies one circle
    // radius outside the arc, so the circle touches the scale.
    if (!display_ || !(data_.PredictedN1 >= 16.0)) return;
    const double v = Limit(16.0, data_.PredictedN1, 100.0);
    const draw::Point p = Polar(Sum(radius_, Units(8)), N1ToAngleDegrees(v));
    const int h = Units(8);
    display_->DrawEllipse(draw::Rect{Sum(p.x, -h), Sum(p.y, -h), Sum(p.x, h), Sum(p.y, h)}, thinLineWidth_, Blue);
}

void Z26N1Dial::DrawCommandLine(double value, int depth) {
    if (!display_) return;
    const draw::Point p = Polar(Sum(radius_, -Units(depth)), N1ToAngleDegrees(value));
    display_->DrawLine(cx_, cy_, p.x, p.y, thinLineWidth_, Green);
}

/*
 * Draws one engine's N1 dial as a sequence of small virtual steps, so a derived dial can replace
 * single steps and keep the order. Layout computes the anchors, radii and arc boxes once, and it
 * reads the narrow-body flag, so the flag has to be set before it. DrawWideBody and Draw store the
 * input in data_, and the steps they call read it from there. Needle and marks are placed by N1
 * value through dial_, while the command and target arcs take their angles from N1ToAngle.
 */
#include "DisplayN1Data.h"

#include <cmath>

#include "BaseDisplay.h"
#include "DialMarks.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayN1Data KT-P-0001-03-1107 DisplayN1Data.cpp 1.4";
const char kHeaderIdent[] = "%Z% DisplayN1Data KT-P-0001-03-1107 DisplayN1Data.h 1.2";
constexpr std::uint16_t kCentred213 = 0x11;
constexpr std::uint16_t kBoxed213 = 0x15;
constexpr std::uint16_t kValueTenths = 0x50;

// Moves each edge inwards by the given amount: 0, 0, 200, 200 with 15 becomes 15, 15, 185, 185.
// The negation is done in 64 bits because the lowest int has no positive counterpart.
draw::Rect Inset(const draw::Rect& r, int by) {
    return draw::Rect{Sum(r.left, by), Sum(r.top, by), Sum(r.right, -static_cast<long long>(by)),
                      Sum(r.bottom, -static_cast<long long>(by))};
}
}  // namespace

DisplayN1Data::DisplayN1Data() : DisplayN1Data(kSourceIdent, kHeaderIdent) {}

// Lets a derived dial pass its own identification strings to the base item.
DisplayN1Data::DisplayN1Data(const char* cppIdent, const char* headerIdent) : BaseDisplayItem(cppIdent, headerIdent) {}

draw::Point DisplayN1Data::Polar(int radius, double degrees) const { return gauge::AtAngle(cx_, cy_, radius, degrees); }

void DisplayN1Data::DrawLine(const draw::Rect& line, int width, draw::Colour colour) {
    if (display_) display_->DrawLine(line, width, colour);
}

void DisplayN1Data::DrawTextAt(const draw::Point& at, const char* text, draw::Colour colour, std::uint16_t flags,
                               draw::Colour frame) {
    if (display_) gauge::Text(*display_, at, text, colour, flags, frame);
}

// Three pieces give the scale its uneven spacing: 50 gives about -125 degrees, 60 about -145, 80
// gives -180 and 100 gives 140. Above 80 each unit takes exactly 2 degrees. At 80 the sign
// changes, but -180 and 180 are the same direction.
double DisplayN1Data::N1ToAngle(double v) {
    if (v > 80.0) return 180.0 - 2.0 * (v - 80.0);
    if (v > 33.0) return -v * ((80.0 - v) * 0.00833 + 2.25);
    return -v * ((33.0 - v) * 0.066 + 2.6);
}

void DisplayN1Data::Layout() {
    const bool narrow = narrowBody_ != 0;
    rect_ = GetRect();
    const int w = displaymath::ClampToInt(static_cast<long long>(rect_.right) - rect_.left);
    cx_ = GetCentreX();
    cy_ = GetCentreY();
    // With a width of 190 the narrow radius is 95 and the wide one 100.
    radius_ = narrow ? w * 10 / 20 : w * 10 / 19;
    const int r = radius_;
    DialRecord record;
    record.centreX = cx_;
    record.centreY = cy_;
    record.radius = r;
    record.maximum = 175.0;
    record.minimum = -17.0;
    record.startAngle = -150.0;
    dial_.Initialise(record);

    valueAnchor_ = narrow ? PercentToPoint(30, 60) : PercentToPoint(55, 70);
    altValueAnchor_ = PercentToPoint(80, 70);
    statusAnchor_ = PercentToPoint(50, 25);
    scaleStart_ = Polar(r, narrow ? 110 : 90);
    scaleEnd_ = Polar(r, narrow ? -60 : -45);
    // On the scale of N1ToAngle the narrow band runs from N1 100 (140 degrees) to 115 (110
    // degrees), the wide one from 112.5 to 125.
    redBand_[0] = narrow ? 110 : 90;
    redBand_[1] = narrow ? 140 : 115;
    redStart_ = Polar(r, redBand_[0]);
    redEnd_ = Polar(r, redBand_[1]);
    const int numbers = narrow ? r - Units(20) : r - Units(15);
    label10_ = Polar(numbers, narrow ? 140 : 135);
    label6_ = Polar(numbers, -140);
    label5_ = Polar(numbers, -135);
    label4_ = Polar(numbers, -120);
    // The first two angles belong to DrawTicks, the third to DrawSingleTick.
    const double twoAngles[3] = {-135, 130, -106};
    for (int k = 0; k < 3; ++k)
        twoTicks_[k] = gauge::RadialLine(cx_, cy_, narrow ? r - Units(4) : r, narrow ? r - Units(10) : r - Units(8),
                                         twoAngles[k]);
    const double fiveAngles[5] = {-45, -105, -140, 175, 125};
    for (int k = 0; k < 5; ++k) fiveTickSet_[k] = gauge::RadialLine(cx_, cy_, r - Units(14), r - Units(5), fiveAngles[k]);
    // These are the N1ToAngle directions of 50, 60, 70, 80, 90 and 100, to within about a degree.
    const double sixAngles[6] = {-125, -145, -163, 179, 160, 140};
    for (int k = 0; k < 6; ++k) sixTicks_[k] = gauge::RadialLine(cx_, cy_, r, r - Units(2), sixAngles[k]);
    // Has to follow the value anchor and centre set above, since the digit columns and value box
    // are built from them.
    LayoutReadout();
    SetUpDial(6, r, cx_, cy_);
    narrowNeedle_[0] = Units(10);
    narrowNeedle_[1] = Units(90);
    BuildArcRects();
}

void DisplayN1Data::LayoutReadout() {
    const int c = display_ ? display_->GetCharWidth(213, '8') : 0;
    digitX_[0] = valueAnchor_.x;
    // Each column is one digit width further right; without a display all four fall on the anchor.
    for (int k = 1; k < 4; ++k) digitX_[k] = Sum(digitX_[k - 1], c);
    valueBox_.left = Sum(valueAnchor_.x, -Units(3));
    valueBox_.right = Sum(valueBox_.left, Units(80));
    valueBox_.top = Sum(valueAnchor_.y, -Units(6));
    valueBox_.bottom = Sum(valueBox_.top, Units(40));
    dialCentre_[0] = cx_;
    dialCentre_[1] = cy_;
}

void DisplayN1Data::BuildArcRects() {
    for (int k = 0; k < 4; ++k) arcRect_[k] = Inset(rect_, Units(arcDepth_[k]));
    // A copy of the second arc box. DrawTargetArc uses a fixed depth of 27 for its radius, so a
    // change to arcDepth_[1] must be made there too.
    targetRect_ = arcRect_[1];
}

void DisplayN1Data::DrawWideBody(const N1GaugeData& data) {
    data_ = data;
    // Without data only the white scale, the ticks and an XX are drawn; needle, marks and AVAIL
    // are skipped.
    if (data_.N1Status == 0) {
        DrawScale(White);
        DrawLabels5();
        DrawTicks();
        DrawNoDataValue();
        return;
    }
    DrawStatusScale();
    DrawLabels6();
    DrawTicks();
    DrawMaxMark();
    DrawNeedle();
    DrawValue();
    // Both flags are needed to drop the predicted circle. DrawCommandMarks tests EprCommand again
    // by itself, so with EprMode clear and EprCommand set only the circle appears.
    if (!(data_.EprMode && data_.EprCommand)) {
        DrawPredictedMark();
        DrawCommandMarks();
    }
    if (data_.AvailShown) DrawAvail(White);
}

// The primary gauge carries the command marks, AVAIL and REV; the other one carries the trend
// instead. Status 2 leaves just the amber scale.
void DisplayN1Data::Draw(const N1GaugeData& data) {
    data_ = data;
    if (primary_)
        DrawBandedScale();
    else
        DrawBandedScaleAlt();
    if (data_.N1Status == 2) return;
    DrawNarrowValue();
    // The gauge that is not primary shows the circle only for a predicted N1 above 5.
    if (primary_ || data_.PredictedN1 > 5.0) DrawPredictedMark();
    if (primary_) {
        DrawLabels5();
        DrawTicks();
    } else {
        DrawLabels4();
        DrawSingleTick();
    }
    DrawNarrowMaxMark();
    DrawNarrowNeedle();
    if (primary_) {
        DrawCommandMarks();
        if (data_.AvailShown) DrawAvail(Green);
        // Shares its anchor with AVAIL and comes after it, so REV is drawn on top when both are
        // set.
        DrawReverser(data_.ReverserAmber, data_.ReverserGreen);
    } else {
        DrawTrend();
    }
}

void DisplayN1Data::DrawNoDataValue() {
    DrawTextAt(data_.EprMode ? altValueAnchor_ : valueAnchor_, " XX ", Amber, kCentred213, Amber);
}

void DisplayN1Data::DrawNeedle() {
    // The status call comes first and its result decides whether there is a needle at all; no
    // colour is passed to the needle.
    if (display_ && display_->SetStatusTextColour(data_.N1Status))
        DrawDialNeedle(*display_, DialMark{GetCentre(), data_.ActualN1}, dial_);
}

void DisplayN1Data::DrawDigits(int status, draw::Colour frame) {
    if (!display_) return;
    EcamValueItem item;
    const float v = data_.ActualN1;
    // Each missing leading digit moves the start one column right: 101.3 starts in column 0, 95.0
    // in column 1 and 9.5 in column 2.
    item.x = v < 10.0f ? digitX_[2] : (v < 100.0f ? digitX_[1] : digitX_[0]);
    item.y = valueAnchor_.y;
    item.value = v;
    item.status = status;
    item.background = Black;
    item.flags = kValueTenths;
    item.lineColour = frame;
    display_->DrawEcamValue(item);
}

// Digits appear for status 1 only. Status 2 shows XX, any other status blanks, and the box is left
// out in EPR mode.
void DisplayN1Data::DrawValue() {
    if (!display_) return;
    if (data_.N1Status == 1) {
        DrawDigits(1, White);
        if (!data_.EprMode) display_->DrawRectangle(valueBox_, thinLineWidth_, White);
        return;
    }
    DrawTextAt(valueAnchor_, data_.N1Status == 2 ? "  XX " : "     ", Amber, kCentred213, Amber);
    if (!data_.EprMode) display_->DrawRectangle(valueBox_, thinLineWidth_, Amber);
}

void DisplayN1Data::DrawScale(draw::Colour colour) {
    if (!display_) return;
    display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, colour);
    // The thick red arc comes second so that it lies over the thin scale where the two overlap.
    display_->DrawArc(rect_, redStart_, redEnd_, thickLineWidth_, Red);
}

void DisplayN1Data::DrawStatusScale() { DrawScale(StatusTextColour(data_.N1Status)); }

void DisplayN1Data::DrawAvail(draw::Colour colour) { DrawTextAt(statusAnchor_, "AVAIL", colour, kBoxed213, White); }

void DisplayN1Data::DrawReverser(std::uint8_t amber, std::uint8_t green) {
    if (!amber && !green) return;
    // Green wins when both flags are set.
    const draw::Colour colour = amber && !green ? Amber : Green;
    DrawTextAt(statusAnchor_, "REV", colour, kBoxed213, colour);
}

void DisplayN1Data::DrawPredictedMark() {
    if (!display_) return;
    // Held to 16 to 100, so a predicted N1 of 104 has its circle at 100.
    const double v = Limit(16.0, data_.PredictedN1, 100.0);
    draw::Point p = GetCentre();
    dial_.ValueToPointAtRadius(v, p, Sum(radius_, Units(thinLineWidth_ * 3.0)));
    const int h = Units(8);
    display_->DrawEllipse(draw::Rect{Sum(p.x, -h), Sum(p.y, -h), Sum(p.x, h), Sum(p.y, h)}, thinLineWidth_, Blue);
}

void DisplayN1Data::DrawLabels5() {
    if (!display_) return;
    display_->DrawCentredText(label5_, "5", Black, White, 160);
    display_->DrawCentredText(label10_, "10", Black, White, 160);
}

void DisplayN1Data::DrawLabels4() {
    if (!display_) return;
    display_->DrawCentredText(label4_, "4", Black, White, 160);
    display_->DrawCentredText(label10_, "10", Black, White, 160);
}

void DisplayN1Data::DrawLabels6() {
    if (!display_) return;
    display_->DrawCentredText(label6_, "6", Black, White, 160);
    display_->DrawCentredText(label10_, "10", Black, White, 160);
}

void DisplayN1Data::DrawTicks() {
    if (primary_) {
        for (const draw::Rect& t : sixTicks_) DrawLine(t, thickLineWidth_, White);
    } else if (fiveTicks_) {
        for (const draw::Rect& t : fiveTickSet_) DrawLine(t, thinLineWidth_, White);
    } else {
        DrawLine(twoTicks_[0], thickLineWidth_, White);
        DrawLine(twoTicks_[1], thickLineWidth_, White);
    }
}

void DisplayN1Data::DrawSingleTick() { DrawLine(twoTicks_[2], thinLineWidth_, White); }

void DisplayN1Data::DrawMaxMark() {
    // The negated >= also leaves the mark out when MaxN1 is not a number.
    if (!display_ || !(data_.MaxN1 >= 20.0f) || !data_.MaxMarkShown) return;
    DialMark mark{GetCentre(), data_.MaxN1};
    DrawDialTick(*display_, mark, dial_, Sum(radius_, Units(thinLineWidth_ * 4.0)),
                 Sum(radius_, -Units(thinLineWidth_ * 4.0)), thickLineWidth_, Amber);
}

// Draws where N1 is heading. With N1 50 and a trend of 10, lines from the centre point to 60 and,
// deeper inside the dial, to 65, and a third line joins them to form a tip. A negative trend gives
// the same figure towards lower values.
void DisplayN1Data::DrawTrend() {
    if (!display_ || !(std::fabs(data_.N1Trend) >= 5.0)) return;
    const double actual = data_.ActualN1;
    const double trend = data_.N1Trend;
    const double e = actual + trend;
    const double f = e + trend / 2.0;
    const int t = thinLineWidth_;
    const draw::Point centre = GetCentre();
    draw::Point a = centre, b = centre, c = centre;
    dial_.ValueToPointAtRadius(e, a, Sum(radius_, -Units(t * 15.0)));
    dial_.ValueToPointAtRadius(f, b, Sum(radius_, -Units(t * 35.0)));
    dial_.ValueToPointAtRadius(e, c, Sum(radius_, -Units(t * 35.0)));
    display_->DrawLine(centre.x, centre.y, a.x, a.y, t, Green);
    display_->DrawLine(centre.x, centre.y, b.x, b.y, t, Green);
    display_->DrawLine(b.x, b.y, c.x, c.y, t, Green);
    // Cuts the sweep into thirds: 50, 53.3, 56.7 and 60 in the example. Three straight lines
    // between them stand in for each arc, at four radii 10 line widths apart.
    const double steps[4] = {actual, actual + 0.3333 * trend, actual + 0.6666 * trend, e};
    for (int k = 1; k <= 4; ++k) {
        const int radius = Sum(radius_, -Units(t * 10.0 * k));
        for (int s = 0; s < 3; ++s) {
            draw::Point p = centre, q = centre;
            dial_.ValueToPointAtRadius(steps[s], p, radius);
            dial_.ValueToPointAtRadius(steps[s + 1], q, radius);
            display_->DrawLine(p.x, p.y, q.x, q.y, t, Green);
        }
    }
}

void DisplayN1Data::DrawNarrowNeedle() {
    if (!display_ || data_.N1Status == 2 || data_.N1Status == 4) return;
    const float v = data_.ActualN1;
    // The maximum is tested first, so with a maximum of 104 an N1 of 102 is still green. The
    // colour uses the true N1, while the position below is held to 16 to 100.
    const draw::Colour colour = v < data_.MaxN1 ? Green : (v < 100.0f ? Amber : Red);
    DrawDialTick(*display_, DialMark{GetCentre(), LimitFloatValue(16.0, v, 100.0)}, dial_, narrowNeedle_[0],
                 narrowNeedle_[1], thinLineWidth_, colour);
}

void DisplayN1Data::DrawNarrowValue() {
    if (!display_ || data_.N1Status == 4) return;
    const int s = data_.N1Status;
    DrawDigits(s, s == 1 ? White : (s == 5 ? Amber : (s == 3 ? Red : Black)));
    if (!data_.EprMode) display_->DrawDoubleRectangle(valueBox_, Grey);
}

void DisplayN1Data::DrawNarrowMaxMark() {
    if (!display_ || !data_.MaxMarkShown) return;
    const draw::Point centre = GetCentre();
    // Two ticks one N1 unit apart, the second shorter on the outside, form a stepped mark.
    DrawDialTick(*display_, DialMark{centre, data_.MaxN1}, dial_, Sum(radius_, -Units(2)), Sum(radius_, Units(7)),
                 thickLineWidth_, Amber);
    DrawDialTick(*display_, DialMark{centre, data_.MaxN1 + 1.0}, dial_, Sum(radius_, -Units(2)),
                 Sum(radius_, Units(3)), thickLineWidth_, Amber);
}

void DisplayN1Data::DrawBandedScale() {
    if (!display_) return;
    // Status 2 turns the scale amber and leaves out the red band.
    if (data_.N1Status == 2) {
        display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, Amber);
        return;
    }
    display_->DrawArc(rect_, scaleStart_, scaleEnd_, thinLineWidth_, White);
    DrawDialSector(redBand_[1], redBand_[0], Red);
}

// Calls the virtual DrawBandedScale, so replacing that one changes both gauges unless this one is
// replaced too.
void DisplayN1Data::DrawBandedScaleAlt() { DrawBandedScale(); }

void DisplayN1Data::DrawCommandMarks() {
    // Neither arc is drawn below an N1 of 20 or while an EPR command is set.
    if (!(data_.ActualN1 >= 20.0f) || data_.EprCommand) return;
    if (data_.CommandN1 > 20.0f) DrawCommandArcs();
    if (data_.TargetN1 > 20.0f) DrawTargetArc();
}

void DisplayN1Data::DrawCommandArcs() {
    const double actual = data_.ActualN1;
    const double command = data_.CommandN1;
    const double d = std::fabs(actual - command);
    arc_.centreX = dialCentre_[0];
    arc_.centreY = dialCentre_[1];
    arc_.colour = Green;
    // The arc always starts at the lower N1. For N1 90 and command 86 it runs from 168 to 160
    // degrees.
    if (actual < command) {
        arc_.startAngle = N1ToAngle(actual);
        arc_.endAngle = N1ToAngle(command);
    } else {
        arc_.startAngle = N1ToAngle(command);
        arc_.endAngle = N1ToAngle(actual);
    }
    // The further apart the two values, the more arcs: a difference of 4 passes 2 and 3 and gives
    // two arcs. The limits must stay in rising order, because the loop stops at the first one not
    // exceeded.
    const double above[4] = {2.0, 3.0, 5.0, 8.0};
    for (int k = 0; k < 4; ++k) {
        if (!(d > above[k])) break;
        arc_.rect = &arcRect_[k];
        arc_.radius = Sum(radius_, -Units(arcDepth_[k]));
        DrawArcSegment(arc_);
    }
    // The line ends at depth 15, the same as arcDepth_[0], so it just reaches the outermost arc.
    if (d > 2.0) DrawCommandLine(command, 15);
}

void DisplayN1Data::DrawTargetArc() {
    const double d = static_cast<double>(data_.ActualN1) - data_.TargetN1;
    // Only a target at least 5 below the N1 has an arc; one above it shows none.
    if (!(d >= 5.0)) return;
    // The arc record is shared with DrawCommandArcs, so each field is set afresh here; a value
    // left out would carry over from the command arcs.
    arc_.centreX = dialCentre_[0];
    arc_.centreY = dialCentre_[1];
    arc_.colour = Green;
    arc_.startAngle = N1ToAngle(data_.TargetN1);
    arc_.endAngle = N1ToAngle(data_.CommandN1 + d);
    arc_.rect = &targetRect_;
    arc_.radius = Sum(radius_, -Units(27));
    DrawArcSegment(arc_);
    DrawCommandLine(data_.TargetN1, 27);
}

// Runs from 10 units off the centre to the given depth below the rim, so callers pass the depth of
// the arc it should meet.
void DisplayN1Data::DrawCommandLine(double value, int depth) {
    if (!display_) return;
    DrawDialTick(*display_, DialMark{GetCentre(), value}, dial_, Units(10), Sum(radius_, -Units(depth)),
                 thinLineWidth_, Green);
}

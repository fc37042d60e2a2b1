/*
 * Draws one engine's EPR dial in a wide and a narrow presentation, using geometry that Layout
 * works out beforehand. Each drawing call copies its input into data_ and turns an EPR that is not
 * finite into status 0; the status then decides how much is painted. The wide presentation places
 * its items with EprToAngle and Polar, while the moving items of the narrow one go through
 * EprToDialValue and the Dial. Helpers for the command arcs and the reverser box read the rest of
 * their input from data_, so they rely on that copy being made first.
 */
#include "DisplayEpr.h"

#include <cmath>
#include <cstdio>

#include "BaseDisplay.h"
#include "DialMarks.h"
#include "DisplayColours.h"
#include "DisplayMath.h"
#include "GaugeGeometry.h"
#include "LimitFunctions.h"

using namespace DisplayColour;
using displaymath::Sum;

namespace {
const char kSourceIdent[] = "%Z% DisplayN1Data KT-P-0001-03-1107 DisplayEpr.cpp 1.4";
const char kHeaderIdent[] = "%Z% DisplayN1Data KT-P-0001-03-1107 DisplayEpr.h 1.2";
// Unscaled radii of the four command arcs, outermost first. Layout scales them, and index 1 also
// carries the trend arc.
constexpr int kCommandDepth[4] = {65, 55, 45, 33};
}  // namespace

DisplayEpr::DisplayEpr() : BaseDisplayItem(kSourceIdent, kHeaderIdent) {}

double DisplayEpr::EprToAngle(double e) {
    if (e >= 1.4) return 180.0 - 225.0 * (e - 1.4);
    return 225.0 * (1.4 - e) - 180.0;
}

double DisplayEpr::EprToDialValue(double e) {
    const double v = Limit(0.8, e, 1.9);
    const double k = v >= 1.2 ? 0.0 : Limit(0.0, 1.2 - v, 0.1);
    return v - k - 0.6;
}

draw::Point DisplayEpr::Polar(int radius, double degrees) const { return gauge::AtAngle(cx_, cy_, radius, degrees); }

void DisplayEpr::DrawText(const draw::Point& at, const char* text, draw::Colour colour, int font) {
    display_->DrawCentredText(at, text, Black, colour, font);
}

void DisplayEpr::Layout() {
    // The centre and radius are set first because Polar and the radial lines below are measured
    // from them.
    rect_ = GetRect();
    cx_ = GetCentreX();
    cy_ = GetCentreY();
    const int w = displaymath::ClampToInt(static_cast<long long>(rect_.right) - rect_.left);
    // Slightly more than half the width: a width of 190 gives 100, not 95.
    radius_ = w * 10 / 19;
    const int r = radius_;
    DialRecord record;
    record.centreX = cx_;
    record.centreY = cy_;
    record.radius = r;
    record.maximum = 1.6;
    record.startAngle = -179.0;
    dial_.Initialise(record);

    valueAnchor_ = PercentToPoint(80, 71);
    // Without a display the text size counts as 0 and the box shrinks to its margins.
    const int tw = display_ ? display_->GetTextWidth(213, "X.XXX") : 0;
    const int th = display_ ? display_->GetFontHeight(213) : 0;
    valueBox_.left = Sum(valueAnchor_.x, -static_cast<long long>(tw / 2), -ScaleLength(7));
    // The 12 includes the 7 already taken off on the left, which leaves a margin of 5 on the
    // right.
    valueBox_.right = Sum(valueBox_.left, tw, ScaleLength(12));
    valueBox_.top = Sum(valueAnchor_.y, -ScaleLength(3));
    valueBox_.bottom = Sum(valueAnchor_.y, th, ScaleLength(3));

    // On the scale of EprToAngle, 90 and -45 degrees are EPR 1.8 and 0.8.
    narrowArc_[0] = Polar(r, 90);
    narrowArc_[1] = Polar(r, -45);
    const double narrowTickAngles[6] = {-65, -90, -135, 179, 135, 90};
    for (int k = 0; k < 6; ++k)
        narrowTicks_[k] = gauge::RadialLine(cx_, cy_, r - ScaleLength(14), r - ScaleLength(5), narrowTickAngles[k]);
    narrowNumbers_[0] = Polar(r - ScaleLength(35), -75);
    const double numberAngles[3] = {-135, 179, 135};
    for (int k = 0; k < 3; ++k) narrowNumbers_[k + 1] = Polar(r - ScaleLength(16), numberAngles[k]);

    reverserAnchor_ = draw::Point{cx_, Sum(cy_, -ScaleLength(10))};
    // This box covers the dial centre, from 14 units above it to 26 below, so whatever is drawn
    // there earlier is blacked out when the box is filled.
    reverserBox_ = draw::Rect{Sum(reverserAnchor_.x, -ScaleLength(58)), Sum(reverserAnchor_.y, -ScaleLength(4)),
                              Sum(reverserAnchor_.x, ScaleLength(70)), Sum(reverserAnchor_.y, ScaleLength(36))};

    // Eleven ticks, 0.1 apart, from 0.8 to 1.8; the arc itself runs on to 1.9.
    for (int k = 0; k < 11; ++k)
        wideTicks_[k] = gauge::RadialLine(cx_, cy_, r - ScaleLength(2), r - ScaleLength(8), EprToAngle(0.8 + 0.1 * k));
    const int numbers = r - ScaleLength(16);
    const draw::Point n10 = Polar(numbers, EprToAngle(1.0));
    const draw::Point n18 = Polar(numbers, EprToAngle(1.8));
    wideNumbers_[0] = draw::Point{Sum(n10.x, ScaleLength(10)), Sum(n10.y, -ScaleLength(5))};
    wideNumbers_[1] = Polar(numbers, EprToAngle(1.4));
    wideNumbers_[2] = draw::Point{Sum(n18.x, -ScaleLength(10)), Sum(n18.y, -ScaleLength(5))};
    wideArc_[0] = Polar(r, EprToAngle(1.9));
    wideArc_[1] = Polar(r, EprToAngle(0.8));

    for (int k = 0; k < 4; ++k) {
        commandRadius_[k] = ScaleLength(kCommandDepth[k]);
        // The half size stays between 2 and the unscaled depth, so the outermost box is at most
        // 130 wide.
        const int half = LimitInt(2, commandRadius_[k], kCommandDepth[k]);
        commandRect_[k] = draw::Rect{cx_ - half, cy_ - half, cx_ + half, cy_ + half};
    }
    narrowTickRadius_[0] = ScaleLength(80);
    narrowTickRadius_[1] = ScaleLength(90);
    const int grow = LimitInt(5, ScaleLength(thinLineWidth_ * 3.0), 10);
    narrowCommandRect_ = draw::Rect{rect_.left - grow, rect_.top - grow, rect_.right + grow, rect_.bottom + grow};
}

// Status 0 draws a bare amber arc with two XX texts and stops. Status 1 gives the full picture;
// other values turn the scale amber and drop items one test at a time.
void DisplayEpr::DrawWideBody(const EprGaugeData& data) {
    data_ = data;
    if (!display_) return;
    // An EPR that is not a number shows as missing data.
    if (!std::isfinite(data_.ActualEpr)) data_.EprStatus = 0;
    int s = data_.EprStatus;
    if (s == 0) {
        display_->DrawArc(rect_, wideArc_[0], wideArc_[1], thinLineWidth_, Amber);
        DrawText(valueAnchor_, " XX ", Amber, 213);
        display_->FillRect(reverserBox_, Black);
        display_->DrawDoubleRectangle(reverserBox_, Grey);
        DrawText(reverserAnchor_, "  XX  ", Amber, 213);
        return;
    }
    const draw::Colour scale = s == 1 ? White : Amber;
    display_->DrawArc(rect_, wideArc_[0], wideArc_[1], thinLineWidth_, scale);
    if (s == 1) {
        char text[6];
        // The buffer holds five characters and the terminator, enough for "1.432"; snprintf cuts
        // off a longer result.
        std::snprintf(text, sizeof text, "%5.3f", static_cast<double>(data_.ActualEpr));
        DrawText(valueAnchor_, text, Green, 213);
        display_->DrawDoubleRectangle(valueBox_, Grey);
    } else {
        DrawText(valueAnchor_, s == 2 ? "     " : " XX  ", Amber, 213);
    }
    // A predicted EPR above 9.0, or one that is not a number, has no circle.
    if (s == 1 && data_.PredictedEpr <= 9.0) {
        const double e = Limit(0.8, data_.PredictedEpr, 1.9);
        const draw::Point p = Polar(Sum(radius_, ScaleLength(10)), EprToAngle(e));
        const int h = ScaleLength(8);
        display_->DrawEllipse(draw::Rect{Sum(p.x, -h), Sum(p.y, -h), Sum(p.x, h), Sum(p.y, h)}, thinLineWidth_, Cyan);
    }
    if (s != 6) {
        static const char* const kNumbers[3] = {"1.0", "1.4", "1.8"};
        for (int k = 0; k < 3; ++k) DrawText(wideNumbers_[k], kNumbers[k], scale, 160);
    }
    if (s != 2 && s != 6)
        for (const draw::Rect& t : wideTicks_) display_->DrawLine(t, thinLineWidth_, scale);
    const double actual = data_.ActualEpr;
    // Done after the scale and readout are painted: below 0.5 these stay, but the needle, limit
    // mark, command and reverser are left out.
    if (actual < 0.5) s = 6;
    data_.EprStatus = s;
    if (s == 1 || s == 3 || s == 5) {
        const draw::Point tip = Polar(Sum(radius_, ScaleLength(4)), EprToAngle(actual));
        display_->DrawLine(cx_, cy_, tip.x, tip.y, thickLineWidth_, s == 1 ? Green : (s == 3 ? Red : Amber));
    }
    if (s != 2 && s != 6 && data_.LimitMarkShown)
        display_->DrawLine(gauge::RadialLine(cx_, cy_, radius_ - ScaleLength(8), Sum(radius_, ScaleLength(5)),
                                             EprToAngle(data_.LimitEpr)),
                           thickLineWidth_, Amber);
    if (s == 1 && std::fabs(data_.CommandEpr) >= 0.9) DrawWideCommand(actual);
    if (s != 6) DrawReverser();
}

void DisplayEpr::DrawWideCommand(double actual) {
    const double c = Limit(1.0, data_.CommandEpr, 2.0);
    // Written as a negated >= so that a difference that is not a number also returns.
    if (!(std::fabs(c - actual) >= 0.05)) return;
    const draw::Point tip = Polar(ScaleLength(65), EprToAngle(c));
    display_->DrawLine(cx_, cy_, tip.x, tip.y, thinLineWidth_, Green);
    const draw::Point centre = GetCentre();
    ItemArcBetween arc;
    arc.centre = &centre;
    arc.width = thinLineWidth_;
    arc.colour = Green;
    // Four concentric arcs join actual and command. With 1.30 and 1.50 they run from -157.5 to
    // 157.5 degrees through the 1.4 point, and reversed is 1 because the command is higher.
    for (int k = 0; k < 4; ++k) {
        arc.rect = &commandRect_[k];
        arc.start = Polar(commandRadius_[k], EprToAngle(actual));
        arc.end = Polar(commandRadius_[k], EprToAngle(c));
        arc.reversed = c > actual ? 1 : 0;
        DrawArcBetween(arc);
    }
    // The trend arc starts at the command, not at the actual EPR, and is reached only when the
    // command arcs were drawn. It reuses the centre, width and colour already set in arc.
    const double t = Limit(0.7, data_.EprTrend, 2.0);
    if (!(std::fabs(t - c) >= 0.02)) return;
    const draw::Point trend = Polar(commandRadius_[1], EprToAngle(t));
    display_->DrawLine(cx_, cy_, trend.x, trend.y, thinLineWidth_, Green);
    arc.rect = &commandRect_[1];
    arc.start = Polar(commandRadius_[1], EprToAngle(c));
    arc.end = trend;
    arc.reversed = t > c ? 1 : 0;
    DrawArcBetween(arc);
}

// Unlike the wide version, any status other than 1 shows XX in both places and ends the drawing.
void DisplayEpr::Draw(const EprGaugeData& data) {
    data_ = data;
    if (!display_) return;
    if (!std::isfinite(data_.ActualEpr)) data_.EprStatus = 0;
    const int s = data_.EprStatus;
    display_->DrawArc(rect_, narrowArc_[0], narrowArc_[1], thinLineWidth_, s == 1 ? White : Amber);
    if (s == 1) {
        char text[6];
        std::snprintf(text, sizeof text, "%5.3f", static_cast<double>(data_.ActualEpr));
        DrawText(valueAnchor_, text, Green, 213);
        display_->DrawDoubleRectangle(valueBox_, Grey);
    } else {
        DrawText(valueAnchor_, " XX  ", Amber, 213);
        DrawText(reverserAnchor_, "XX", Amber, 213);
        return;
    }
    const draw::Point centre = GetCentre();
    // The lower bound hides the circle for a predicted EPR of 0, which the wide version would draw
    // at 0.8.
    if (data_.PredictedEpr <= 9.0 && data_.PredictedEpr >= 0.01) {
        draw::Point p = centre;
        dial_.ValueToPointAtRadius(EprToDialValue(Limit(0.8, data_.PredictedEpr, 1.9)), p,
                                   Sum(radius_, ScaleLength(thinLineWidth_ * 3.0)));
        const int h = ScaleLength(8);
        display_->DrawEllipse(draw::Rect{Sum(p.x, -h), Sum(p.y, -h), Sum(p.x, h), Sum(p.y, h)}, thinLineWidth_, White);
    }
    static const char* const kNumbers[4] = {"1", "1.2", "1.4", "1.6"};
    for (int k = 0; k < 4; ++k) DrawText(narrowNumbers_[k], kNumbers[k], White, 160);
    for (const draw::Rect& t : narrowTicks_) display_->DrawLine(t, thickLineWidth_, White);
    DrawDialNeedle(*display_, DialMark{centre, EprToDialValue(data_.ActualEpr)}, dial_);
    if (data_.LimitMarkShown)
        DrawDialTick(*display_, DialMark{centre, data_.LimitEpr - 0.6}, dial_, narrowTickRadius_[0],
                     narrowTickRadius_[1], thinLineWidth_, Amber);
    if (std::fabs(data_.CommandEpr) >= 0.1) DrawNarrowCommand(data_.ActualEpr);
    // Drawn last, because its filled box has to cover the inner end of the needle.
    DrawReverser();
}

void DisplayEpr::DrawNarrowCommand(double actual) {
    // The limit EPR is the upper bound: with a limit of 1.50, a command of 1.60 is marked at 1.50.
    const double c = Limit(0.9, data_.CommandEpr, data_.LimitEpr);
    if (!(std::fabs(c - actual) >= 0.025)) return;
    const draw::Point centre = GetCentre();
    const DialMark a{centre, EprToDialValue(actual)};
    const DialMark b{centre, EprToDialValue(c)};
    DrawDialTick(*display_, a, dial_, narrowTickRadius_[0], narrowTickRadius_[1], thinLineWidth_, Cyan);
    DrawDialTick(*display_, b, dial_, narrowTickRadius_[0], narrowTickRadius_[1], thinLineWidth_, Cyan);
    ItemArcBetween arc;
    arc.centre = &centre;
    arc.rect = &narrowCommandRect_;
    arc.width = thinLineWidth_;
    arc.colour = Cyan;
    // Receives the second point of each call, which is not used; the arc needs only the first.
    draw::Point outer = centre;
    GetDialArcPoints(a, dial_, narrowTickRadius_[0], narrowTickRadius_[1], arc.start, outer);
    GetDialArcPoints(b, dial_, narrowTickRadius_[0], narrowTickRadius_[1], arc.end, outer);
    arc.reversed = c > actual ? 1 : 0;
    DrawArcBetween(arc);
}

// Codes 0 and 1 give a green AVAIL, 3 and 4 an amber REV and 5 a green REV; 1 and 4 flash. Any
// other code returns before the box is filled, so what lies beneath stays visible.
void DisplayEpr::DrawReverser() {
    const char* text = nullptr;
    draw::Colour colour = Green;
    bool flashing = false;
    switch (data_.ReverserCode) {
        case 0: text = "AVAIL"; break;
        case 1:
            text = "AVAIL";
            flashing = true;
            break;
        case 3:
            text = "REV";
            colour = Amber;
            break;
        case 4:
            text = "REV";
            colour = Amber;
            flashing = true;
            break;
        case 5: text = "REV"; break;
        default: return;
    }
    display_->FillRect(reverserBox_, Black);
    display_->DrawDoubleRectangle(reverserBox_, Grey);
    DisplayTextItem item;
    item.x = reverserAnchor_.x;
    item.y = reverserAnchor_.y;
    item.text = text;
    item.background = Black;
    item.colour = colour;
    item.flags = 0x11;
    item.lineColour = colour;
    // Only the text takes part in the flashing; the box and its frame are drawn on every call.
    display_->DrawTextItemFlashing(item, flashing && GetSlowFlasher() != 0);
}

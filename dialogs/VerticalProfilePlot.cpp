/*
 * Draws a flight plan as a height graph, one column per waypoint. Each Paint first calls Layout
 * for the scale and the columns, then runs through the waypoints, writing their texts and storing
 * a target and a predicted point per column, and lastly joins the stored points into lines. The
 * scroll position outlives the paints: Scroll moves it within the range Layout worked out, and
 * Paint shifts each column left by it. A scroll request therefore has no effect before the first
 * layout.
 */
#include "VerticalProfilePlot.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Font.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"

namespace {
const draw::Pen kBlack(draw::PenStyle::Solid, 1, draw::Rgb(0, 0, 0));
const draw::Pen kBlue(draw::PenStyle::Solid, 1, draw::Rgb(0, 0, 255));
const draw::Pen kOrange(draw::PenStyle::Solid, 1, draw::Rgb(251, 141, 45));
const draw::Pen kPurple(draw::PenStyle::Solid, 1, draw::Rgb(173, 15, 212));
const draw::Pen kGrey(draw::PenStyle::Solid, 1, draw::Rgb(110, 110, 110));
const draw::Pen kThickBlue(draw::PenStyle::Solid, 3, draw::Rgb(0, 0, 255));
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kNauticalMilesPerMetre = 0.0005400722438832728;
// Waypoint phases and types the texts and marks depend on.
constexpr int kClimb = 2, kDescent = 4, kClimbLevel = 7, kDescentLevel = 8;
constexpr int kClimbAccel = 25, kDescentDecel = 24;

bool IsClimb(int phase) { return phase == kClimb || phase == kClimbLevel; }
bool IsDescent(int phase) { return phase == kDescent || phase == kDescentLevel; }

// Leaves the black pen selected, so a caller that draws lines afterwards has to select its own pen
// again.
void Text(draw::Canvas& canvas, int x, int y, const char* text) {
    canvas.SelectPen(kBlack);
    canvas.TextOut(x, y, text);
}

// A value in metres (or metres per second) shown as whole feet: the nearest
// one, so that a value entered in feet and stored in metres reads as entered.
int WholeFeet(double metres) { return WholeInt(std::round(metres * VerticalProfilePlot::kFeetPerMetre)); }
}  // namespace

// Courier asked for at 4 points comes out at the smallest cell of the bitmap
// Courier, about ten pixels high, which the text rows' spacing expects.
VerticalProfilePlot::VerticalProfilePlot() : font_(std::make_unique<draw::Font>(TextFont())) {}
VerticalProfilePlot::~VerticalProfilePlot() = default;

// Screen y grows downwards, so the height is taken off the baseline: with the baseline at 400 and
// 10 pixels per 1000 ft, 35000 ft gives 350 pixels and y = 50.
int VerticalProfilePlot::YOfFeet(double feet) const {
    // Far beyond the picture a point is as good as a million pixels away.
    return baseline_ - LimitInt(-1000000, WholeInt(feet * pixelsPer1000Ft_ / 1000.0), 1000000);
}

void VerticalProfilePlot::Layout(const draw::Rect& area, int count) {
    count = LimitInt(0, count, kMaxWaypoints);
    baseline_ = area.bottom - 40;
    textY_ = area.bottom + 25;
    // Whole pixels, rounded down: an area 450 high leaves 410 above the baseline, and 410 / 40
    // gives 10, so 40000 ft reaches 400 of them.
    pixelsPer1000Ft_ = (baseline_ - area.top) / 40;
    columnWidth_ = (area.right - area.left) / 10;
    // The last column's right edge against the width in view, in whole steps.
    const long long beyond = static_cast<long long>(count) * columnWidth_ - (area.right - area.left);
    // Rounded up so that the last column comes wholly into view: 15 columns of 105 pixels in a
    // width of 1050 stick out by 525, which takes 6 steps of 100.
    scrollMax_ = beyond > 0 ? static_cast<int>((beyond + kPixelsPerScrollStep - 1) / kPixelsPerScrollStep) : 0;
    // A shorter plan or a narrower window can shrink the range, and the old position would then
    // lie beyond its end.
    position_ = std::min(position_, scrollMax_);
}

int VerticalProfilePlot::Scroll(ScrollRequest request, int thumb) {
    // Page requests fall to the default and leave the position as it is; a thumb position from
    // outside the range is pulled to its nearer end.
    switch (request) {
        case kLineLeft: position_ = std::max(position_ - 1, 0); break;
        case kLineRight: position_ = std::min(position_ + 1, scrollMax_); break;
        case kThumbPosition:
        case kThumbTrack: position_ = LimitInt(0, thumb, scrollMax_); break;
        default: break;
    }
    return position_;
}

void VerticalProfilePlot::DrawConstraint(draw::Canvas& canvas, int x, const PlanWaypoint& w) {
    const char* label = nullptr;
    const draw::Pen* pen = &kPurple;
    switch (w.ConstraintKind) {
        case 2:
        case 8: label = "ABOVE"; break;
        case 3:
        case 9: label = "AT"; break;
        case 4:
        case 10: label = "BELOW"; break;
        case 6: label = "UNABLE"; pen = &kOrange; break;
        case 7: label = "IGNORED"; pen = &kOrange; break;
        default: return;
    }
    const double feet = w.ConstraintAlt * kFeetPerMetre;
    const int c = YOfFeet(feet);
    canvas.SelectPen(*pen);
    canvas.MoveTo(x, c - 10);
    canvas.LineTo(x + 50, c - 10);
    canvas.LineTo(x + 50, c + 10);
    canvas.LineTo(x, c + 10);
    canvas.LineTo(x, c - 10);
    Text(canvas, x, c - 30, label);
    char text[32];
    FormatText(text, sizeof text, "%d", WholeFeet(w.ConstraintAlt));
    Text(canvas, x + 5, c - 10, text);
}

// Reads predicted_[i], so Paint has to store that point first. In a climb the texts go below the
// point, in a descent above it, 20 and 40 pixels away.
void VerticalProfilePlot::DrawVerticalTexts(draw::Canvas& canvas, int i, const PlanWaypoint& w) {
    const draw::Point p = predicted_[i];
    char text[32];
    // Metres per second become feet per minute: 5.08 m/s is 304.8 m/min and shows as +1000 ft/min,
    // while a value that rounds to 0 shows nothing.
    const int v = WholeFeet(w.VerticalSpeed * 60.0);
    if (v != 0 && (IsClimb(w.Phase) || IsDescent(w.Phase))) {
        FormatText(text, sizeof text, "%+4d ft/min", v);
        Text(canvas, p.x, IsClimb(w.Phase) ? p.y + 40 : p.y - 20, text);
    }
    const int a = WholeFeet(w.PredictedAlt);
    if (a >= 10 && (IsClimb(w.Phase) || IsDescent(w.Phase))) {
        FormatText(text, sizeof text, "%+4d ft", a);
        Text(canvas, p.x, IsClimb(w.Phase) ? p.y + 20 : p.y - 40, text);
    }
}

void VerticalProfilePlot::Paint(draw::Canvas& canvas, const draw::Rect& area,
                                const std::vector<PlanWaypoint>& waypoints) {
    if (waypoints.empty()) return;
    const int count = std::min(static_cast<int>(waypoints.size()), kMaxWaypoints);
    Layout(area, count);
    canvas.FillSolidRect(area, draw::Rgb(255, 255, 255));
    canvas.SelectFont(font_.get());
    canvas.SetTextColour(draw::Rgb(0, 0, 0));
    canvas.SetBackgroundMode(draw::BackgroundMode::Transparent);
    char text[48];
    for (int i = 0; i < count; ++i) {
        const PlanWaypoint& w = waypoints[i];
        const int x = i * columnWidth_ - Offset();
        mach_[i] = false;
        // A waypoint that does not exist keeps its column and lies on the baseline, so indices
        // still match columns and the lines drawn later find a point for it.
        if (!w.Exists) {
            target_[i] = predicted_[i] = draw::Point{x, baseline_};
            continue;
        }
        Text(canvas, x, textY_, w.Name);
        mach_[i] = w.MachTarget;
        const double targetFeet = w.TgtAlt * kFeetPerMetre;
        target_[i] = draw::Point{x, YOfFeet(targetFeet)};
        predicted_[i] = draw::Point{x, YOfFeet(w.PredictedAlt * kFeetPerMetre)};
        if (targetFeet > 0.0) {
            if (!w.HasAltConstraint) {
                FormatText(text, sizeof text, "%d", WholeFeet(w.TgtAlt));
                Text(canvas, x + 5, target_[i].y - 5, text);
            }
            DrawVerticalTexts(canvas, i, w);
            DrawConstraint(canvas, target_[i].x, w);
            FormatText(text, sizeof text, "IAS: %7.2f", w.TgtCas * kKnotsPerMetrePerSecond);
            Text(canvas, x, textY_ + 12, text);
            FormatText(text, sizeof text, "FOB :%4.0f", w.FuelOnBoard / 1000.0);
            Text(canvas, x, textY_ + 25, text);
            FormatText(text, sizeof text, "DIST: %5d nm", WholeInt(w.DistanceToNext * kNauticalMilesPerMetre));
            Text(canvas, x, textY_ + 40, text);
        }
        if (w.Type == kClimbAccel || w.Type == kDescentDecel) {
            canvas.SelectPen(kPurple);
            canvas.MoveTo(x - 50, predicted_[i].y);
            canvas.LineTo(x + 50, predicted_[i].y);
        }
    }
    // Each target altitude as a level over the leg that ends at its waypoint,
    // with the step to the next one at the waypoint.
    for (int i = 1; i < count - 1; ++i) {
        // The first and last waypoints get no level of their own: each pass needs a neighbour on
        // both sides, so a plan of two waypoints draws none.
        canvas.SelectPen(mach_[i] ? kThickBlue : kBlue);
        canvas.MoveTo(target_[i].x, target_[i].y);
        canvas.LineTo(target_[i - 1].x, target_[i].y);
        canvas.MoveTo(target_[i].x, target_[i].y);
        canvas.LineTo(target_[i].x, target_[i + 1].y);
    }
    canvas.SelectPen(kGrey);
    canvas.Polyline(predicted_, count);
}

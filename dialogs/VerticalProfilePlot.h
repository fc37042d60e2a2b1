#pragma once
// The vertical profile of the active plan as the "View Vertical Profile"
// window draws it: target altitudes as a stepped line, predicted altitudes as
// a polyline, constraint boxes, acceleration and deceleration marks, vertical
// speeds, and under the graph each waypoint's name, speed, fuel and leg
// distance. Ten waypoints fill the width and 40000 ft the height; the first
// 200 waypoints are drawn. The altitudes and speeds are stored in metres and
// shown in whole feet, rounded to the nearest (1500 ft is 457.2 m, which comes
// back as 1499.99... ft). The scroll range ends where the last waypoint drawn
// is in view.
#include <memory>
#include <vector>

#include "DrawTypes.h"
#include "Font.h"
#include "PlanWaypoint.h"

namespace draw {
class Canvas;
}  // namespace draw

class VerticalProfilePlot {
public:
    static constexpr int kMaxWaypoints = 200;
    static constexpr int kPixelsPerScrollStep = 100;
    static constexpr double kFeetPerMetre = 3.280839895;

    enum ScrollRequest { kLineLeft, kLineRight, kThumbPosition, kThumbTrack, kPageLeft, kPageRight, kOther };

    VerticalProfilePlot();
    ~VerticalProfilePlot();

    // The font of every text of the picture.
    static draw::FontDesc TextFont() { return draw::FontDesc{"Courier", -10}; }

    // The layout of `area` (the drawing rectangle) for a plan of `count`
    // waypoints: the scale, the columns and the scroll range. Paint lays out
    // each time; the window lays out once before it is shown, for its scroll bar.
    void Layout(const draw::Rect& area, int count);
    // One paint: `area` is the drawing rectangle (the texts go below it);
    // nothing is drawn for an empty plan.
    void Paint(draw::Canvas& canvas, const draw::Rect& area, const std::vector<PlanWaypoint>& waypoints);

    // A scroll-bar request; the new position (0..ScrollMax()).
    int Scroll(ScrollRequest request, int thumb);
    int ScrollPosition() const { return position_; }
    // The first position at which the last waypoint's column is wholly in
    // view; 0 before the first layout and for a plan that fits the width.
    int ScrollMax() const { return scrollMax_; }
    int Offset() const { return kPixelsPerScrollStep * position_; }

    int PixelsPer1000Ft() const { return pixelsPer1000Ft_; }
    int ColumnWidth() const { return columnWidth_; }
    int Baseline() const { return baseline_; }
    int TextY() const { return textY_; }
    draw::Point TargetPoint(int i) const { return target_[Index(i)]; }
    draw::Point PredictedPoint(int i) const { return predicted_[Index(i)]; }

private:
    static int Index(int i) { return i < 0 ? 0 : i >= kMaxWaypoints ? kMaxWaypoints - 1 : i; }
    int YOfFeet(double feet) const;
    void DrawConstraint(draw::Canvas& canvas, int x, const PlanWaypoint& w);
    void DrawVerticalTexts(draw::Canvas& canvas, int i, const PlanWaypoint& w);

    int position_ = 0;
    int scrollMax_ = 0;
    int pixelsPer1000Ft_ = 0;
    int columnWidth_ = 0;
    int baseline_ = 0;
    int textY_ = 0;
    draw::Point target_[kMaxWaypoints] = {};
    draw::Point predicted_[kMaxWaypoints] = {};
    bool mach_[kMaxWaypoints] = {};
    std::unique_ptr<draw::Font> font_;
};

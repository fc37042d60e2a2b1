#pragma once
// The vertical profile of the active plan as the "View Vertical Profile"
// window draws it: target altitudes as a stepped line, predicted altitudes as
// a polyline, constraint boxes, acceleration and deceleration marks, vertical
// speeds, and under the graph each waypoint's name, speed, fuel and leg
// distance. Ten waypoints fill the width and 40000 ft the height; the first
// 200 waypoints are drawn.
#include <memory>
#include <vector>

#include "DrawTypes.h"
#include "PlanWaypoint.h"

namespace draw {
class Canvas;
class Font;
}  // namespace draw

class VerticalProfilePlot {
public:
    static constexpr int kMaxWaypoints = 200;
    static constexpr int kScrollMax = 100;
    static constexpr int kPixelsPerScrollStep = 100;
    static constexpr double kFeetPerMetre = 3.280839895;

    enum ScrollRequest { kLineLeft, kLineRight, kThumbPosition, kThumbTrack, kPageLeft, kPageRight, kOther };

    VerticalProfilePlot();
    ~VerticalProfilePlot();

    // One paint: `area` is the drawing rectangle (the texts go below it);
    // nothing is drawn for an empty plan.
    void Paint(draw::Canvas& canvas, const draw::Rect& area, const std::vector<PlanWaypoint>& waypoints);

    // A scroll-bar request; the new position (0..100).
    int Scroll(ScrollRequest request, int thumb);
    int ScrollPosition() const { return position_; }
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
    int pixelsPer1000Ft_ = 0;
    int columnWidth_ = 0;
    int baseline_ = 0;
    int textY_ = 0;
    draw::Point target_[kMaxWaypoints] = {};
    draw::Point predicted_[kMaxWaypoints] = {};
    bool mach_[kMaxWaypoints] = {};
    std::unique_ptr<draw::Font> font_;
};

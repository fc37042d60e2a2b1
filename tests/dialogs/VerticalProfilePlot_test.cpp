// The vertical profile's picture: the layout from the drawing rectangle, the
// stepped target and predicted lines, constraint boxes, the altitudes shown as
// they were entered, what a waypoint without a target altitude shows,
// scrolling as far as the plan's end, and the 200-waypoint stop.
#include "VerticalProfilePlot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Canvas.h"
#include "Picture.h"
#include "TestSupport.h"
#include "TextInPicture.h"

namespace {
using P = VerticalProfilePlot;
constexpr draw::Rect kArea{4, 16, 1188, 508};
constexpr int kWidth = 1195, kHeight = 620;
const draw::Colour kGreyBack = draw::Rgb(212, 208, 200);

// A climb to FL350, a cruise and a descent, one waypoint a column.
std::vector<PlanWaypoint> SamplePlan(int count) {
    std::vector<PlanWaypoint> plan(count);
    for (int i = 0; i < count; ++i) {
        PlanWaypoint& w = plan[i];
        w.Exists = true;
        std::snprintf(w.Name, sizeof w.Name, "WP%d", i);
        const double feet = i < 4 ? 9000.0 * i : i < count - 3 ? 35000.0 : 9000.0 * (count - 1 - i);
        w.TgtAlt = feet / P::kFeetPerMetre;
        w.PredictedAlt = (feet * 0.95) / P::kFeetPerMetre;
        w.Phase = i < 4 ? 2 : i < count - 3 ? 3 : 4;
        w.VerticalSpeed = i < 4 ? 1500.0 / P::kFeetPerMetre / 60.0 : 0.0;
        w.TgtCas = 140.0;
        w.FuelOnBoard = 60000.0 - 2000.0 * i;
        w.DistanceToNext = 100000.0;
        w.MachTarget = i >= 4 && i < count - 3;
    }
    return plan;
}

draw::Picture Paint(P& plot, const std::vector<PlanWaypoint>& plan) {
    draw::Picture picture(kWidth, kHeight);
    draw::Canvas canvas(&picture);
    canvas.FillSolidRect(draw::Rect{0, 0, kWidth, kHeight}, kGreyBack);
    plot.Paint(canvas, kArea, plan);
    return picture;
}

int CountColour(const draw::Picture& p, draw::Rect r, draw::Colour c) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += p.GetPixel(x, y) == c;
    return n;
}

TEST(VerticalProfilePlotTest, LayoutLinesAndTexts) {
    P plot;
    std::vector<PlanWaypoint> plan = SamplePlan(12);
    plan[5].HasAltConstraint = true;
    plan[5].ConstraintKind = 7;  // IGNORED, at FL200 below the cruise level
    plan[5].ConstraintAlt = 20000.0 / P::kFeetPerMetre;
    plan[4].Type = 25;  // CLB ACCEL
    const draw::Picture picture = Paint(plot, plan);
    ASSERT_TRUE(picture.SavePng(testsupport::PictureDir() + "/vertical-profile.png"));

    EXPECT_EQ(plot.Baseline(), 468);
    EXPECT_EQ(plot.TextY(), 533);
    EXPECT_EQ(plot.PixelsPer1000Ft(), 11);
    EXPECT_EQ(plot.ColumnWidth(), 118);
    EXPECT_EQ(plot.TargetPoint(4).y, 468 - 385);  // 35000 ft
    EXPECT_EQ(picture.GetPixel(kArea.left + 1, kArea.top + 1), draw::Rgb(255, 255, 255));

    // The cruise level in thick blue between waypoints 4 and 5.
    const int cruiseY = plot.TargetPoint(5).y;
    EXPECT_EQ(picture.GetPixel(plot.TargetPoint(5).x - 50, cruiseY + 1), draw::Rgb(0, 0, 255));
    // The orange box of the IGNORED constraint at FL200, not at the target altitude.
    const int c = plot.Baseline() - 20 * 11;
    const int x5 = plot.TargetPoint(5).x;
    EXPECT_EQ(picture.GetPixel(x5 + 25, c - 10), draw::Rgb(251, 141, 45));
    EXPECT_EQ(picture.GetPixel(x5 + 25, c + 10), draw::Rgb(251, 141, 45));
    // The purple acceleration mark across waypoint 4's predicted point.
    EXPECT_EQ(picture.GetPixel(plot.PredictedPoint(4).x - 30, plot.PredictedPoint(4).y), draw::Rgb(173, 15, 212));
    // The climb's texts 20 and 40 pixels below the predicted point of waypoint 2.
    const draw::Point p2 = plot.PredictedPoint(2);
    EXPECT_GT(CountColour(picture, draw::Rect{p2.x, p2.y + 18, p2.x + 60, p2.y + 52}, 0), 5);
}

// Altitudes entered in whole feet are stored in metres, and come back a hair
// below the whole foot (1500 ft is 457.2 m, 1499.99... ft): every text shows
// the foot entered.
TEST(VerticalProfilePlotTest, AltitudesAndVerticalSpeedsShowTheFeetEntered) {
    std::vector<PlanWaypoint> plan = SamplePlan(12);
    PlanWaypoint& constrained = plan[1];  // a climb waypoint at 1500 ft, AT 1500
    constrained.TgtAlt = constrained.PredictedAlt = constrained.ConstraintAlt = 1500 * 0.3048;
    constrained.HasAltConstraint = true;
    constrained.ConstraintKind = 3;
    constrained.VerticalSpeed = 1500 * 0.3048 / 60.0;
    PlanWaypoint& free = plan[2];  // 4000 ft, no constraint
    free.TgtAlt = 4000 * 0.3048;
    free.PredictedAlt = 5000 * 0.3048;
    P plot;
    const draw::Picture picture = Paint(plot, plan);
    ASSERT_TRUE(picture.SavePng(testsupport::PictureDir() + "/vertical-profile-whole-feet.png"));
    const draw::FontDesc font = P::TextFont();
    const draw::Point t1 = plot.TargetPoint(1), p1 = plot.PredictedPoint(1);
    const draw::Point t2 = plot.TargetPoint(2), p2 = plot.PredictedPoint(2);
    const int c1 = plot.Baseline() - 1500 * plot.PixelsPer1000Ft() / 1000;
    struct Case {
        const char* what;
        int x, y;
        const char* shown;
        const char* notShown;
    };
    const Case cases[] = {
        {"the constraint", t1.x + 5, c1 - 10, "1500", "1499"},
        {"the climb's vertical speed", p1.x, p1.y + 40, "+1500 ft/min", "+1499 ft/min"},
        {"the predicted altitude", p2.x, p2.y + 20, "+5000 ft", "+4999 ft"},
        {"the target altitude", t2.x + 5, t2.y - 5, "4000", "3999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double shown = testsupport::TextCoverage(picture, font, c.x, c.y, c.shown);
        const double notShown = testsupport::TextCoverage(picture, font, c.x, c.y, c.notShown);
        EXPECT_GT(shown, 0.85);
        EXPECT_GT(shown, notShown + 0.05);
    }
}

TEST(VerticalProfilePlotTest, NoTargetAltitudeShowsOnlyTheName) {
    std::vector<PlanWaypoint> plan = SamplePlan(12);
    P with;
    const draw::Picture shown = Paint(with, plan);
    plan[2].TgtAlt = 0.0;
    P without;
    const draw::Picture bare = Paint(without, plan);
    const int x = without.TargetPoint(2).x;
    const int textY = without.TextY();
    const draw::Rect name{x, textY, x + 100, textY + 10};
    const draw::Rect below{x, textY + 12, x + 100, textY + 60};
    EXPECT_GT(CountColour(bare, name, 0), 0);
    EXPECT_GT(CountColour(shown, below, 0), 0);
    EXPECT_EQ(CountColour(bare, below, 0), 0);
}

TEST(VerticalProfilePlotTest, EmptyPlanPaintsNothing) {
    P plot;
    const draw::Picture picture = Paint(plot, {});
    EXPECT_EQ(CountColour(picture, draw::Rect{0, 0, kWidth, kHeight}, kGreyBack), kWidth * kHeight);
}

TEST(VerticalProfilePlotTest, ScrollingMovesTheGraphAndTheTablesStopAt200) {
    P plot;
    const std::vector<PlanWaypoint> plan = SamplePlan(250);
    Paint(plot, plan);
    const int x3 = plot.PredictedPoint(3).x;
    EXPECT_EQ(plot.Scroll(P::kLineRight, 0), 1);
    Paint(plot, plan);
    EXPECT_EQ(plot.PredictedPoint(3).x, x3 - 100);
    EXPECT_EQ(plot.Scroll(P::kLineLeft, 0), 0);
    EXPECT_EQ(plot.Scroll(P::kLineLeft, 0), 0);
    EXPECT_EQ(plot.Scroll(P::kPageRight, 0), 0);
    EXPECT_EQ(plot.Scroll(P::kThumbTrack, 100), 100);
    const draw::Picture far = Paint(plot, plan);
    // With the thumb at 100 the first waypoint shown is 10000 / 118, rounded up.
    EXPECT_LT(plot.TargetPoint(84).x, 0);
    EXPECT_GE(plot.TargetPoint(85).x, 0);
    EXPECT_EQ(plot.TargetPoint(199).x, 199 * 118 - 10000);
    ASSERT_TRUE(far.SavePng(testsupport::PictureDir() + "/vertical-profile-scrolled.png"));
    // The thumb goes no further than the 200th waypoint's column in view.
    EXPECT_EQ(plot.Scroll(P::kThumbTrack, 100000), plot.ScrollMax());
    Paint(plot, plan);
    EXPECT_LE(plot.TargetPoint(199).x + plot.ColumnWidth(), kArea.right - kArea.left);
}

// The scroll range ends at the first position that shows the last
// waypoint's column whole: a plan that fits the width does not scroll, and
// one step less leaves the last column cut at the right.
TEST(VerticalProfilePlotTest, TheScrollRangeEndsWhereThePlansLastWaypointIsInView) {
    const int width = kArea.right - kArea.left;
    for (int count : {1, 10, 11, 26, 200, 250}) {
        SCOPED_TRACE(count);
        P plot;
        const std::vector<PlanWaypoint> plan = SamplePlan(count);
        plot.Layout(kArea, count);
        const int max = plot.ScrollMax();
        const int last = std::min(count, P::kMaxWaypoints) - 1;
        for (int line = 0; line < 300; ++line) plot.Scroll(P::kLineRight, 0);
        EXPECT_EQ(plot.ScrollPosition(), max);
        Paint(plot, plan);
        EXPECT_LE(plot.TargetPoint(last).x + plot.ColumnWidth(), width);
        if (count <= 10) {
            EXPECT_EQ(max, 0);
            continue;
        }
        plot.Scroll(P::kLineLeft, 0);
        Paint(plot, plan);
        EXPECT_GT(plot.TargetPoint(last).x + plot.ColumnWidth(), width);
    }
}
}  // namespace

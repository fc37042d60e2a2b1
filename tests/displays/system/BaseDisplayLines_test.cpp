/*
 * Draws lines, arcs, needles, rectangles, circles and valve symbols through the fixture's display,
 * then reads the pixels back from its picture. Pen thickness is measured by counting a colour
 * inside a column one pixel wide, well away from the line's ends; shapes are checked by bounding
 * boxes and by single pixels. The picture has to be cleared or refilled between cases, since
 * counts take in whatever was drawn before. The pen and brush left selected on the canvas are
 * state too, and a few tests depend on them. The static angle and scaling helpers are tested
 * alone, without a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DisplayFixture.h"

using namespace DisplayColour;
using draw::Point;
using draw::Rect;

namespace {

using Lines = DisplayFixture;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Widths fall into classes: 0 to 2 give 1 pixel, 3 and 5 give 3, and 6 gives 5. -7 also gives 5,
// so -1 is a special value and not simply any negative width.
TEST_F(Lines, LineWidthsFollowThePenClasses) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 5}, {-7, 5}};
    for (auto [width, pixels] : cases) {
        Clear();
        display.DrawLine(Rect{50, 185, 300, 185}, width, Green);
        // The probe rectangle leaves out its right edge, so 150 to 151 is the single column x =
        // 150 and the count is the line's thickness.
        EXPECT_EQ(Of(Green, Rect{150, 0, 151, 370}).count, pixels) << width;
    }
    for (draw::Colour c : {Black, Red}) {
        // Black strokes can only be counted on a ground of another colour, hence grey instead of
        // Clear.
        picture.Fill(Grey);
        display.DrawLine(Rect{50, 185, 300, 185}, -1, c);
        EXPECT_EQ(Of(c, Rect{150, 0, 151, 370}).count, 100) << std::hex << c;
    }
    // Width -1 in any other colour draws with the pen selected before.
    Clear();
    // This short line ends at x = 5 and never reaches column 150. The three white pixels counted
    // there come from the next call, which draws with the pen left selected here.
    display.DrawLine(Rect{0, 10, 5, 10}, 3, White);
    display.DrawLine(Rect{50, 185, 300, 185}, -1, Amber);
    EXPECT_EQ(Of(Amber).count, 0);
    EXPECT_EQ(Of(White, Rect{150, 0, 151, 370}).count, 3);
}

TEST_F(Lines, OnePixelLinesLeaveTheEndPoint) {
    display.DrawLine(10, 10, 20, 10, 1, White);
    EXPECT_EQ(picture.GetPixel(10, 10), White);
    EXPECT_EQ(picture.GetPixel(19, 10), White);
    EXPECT_EQ(picture.GetPixel(20, 10), 0u);
    // The outline of four lines closes on its corner.
    display.DrawRectangle(Rect{100, 100, 110, 120}, 1, Green);
    // A box's right and bottom are the last painted pixels, while a probe rectangle's are one past
    // the end.
    const probe::Box b = Of(Green);
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 110);
    EXPECT_EQ(b.bottom, 120);
    // Each side leaves out its own end point and the next side starts on it, so corners count
    // once: 2 * 10 + 2 * 20 = 60.
    EXPECT_EQ(b.count, 2 * 10 + 2 * 20);
}

TEST_F(Lines, DashedLinesHaveBlackGapsAndFallBackToAmber) {
    const std::pair<draw::Colour, draw::Colour> cases[] = {
        {White, White}, {Green, Green}, {Amber, Amber}, {Yellow, Amber}, {Blue, Cyan}, {Red, Amber}};
    for (auto [asked, drawn] : cases) {
        picture.Fill(Grey);
        display.DrawDashedLine(Rect{0, 50, 48, 50}, 5, asked);
        // The 36 coloured and 12 black pixels add up to the whole length of 48, so the gaps are
        // painted black and no grey shows through.
        EXPECT_EQ(Of(drawn, Rect{0, 50, 48, 51}).count, 36) << std::hex << asked;
        EXPECT_EQ(Of(Black, Rect{0, 50, 48, 51}).count, 12) << std::hex << asked;
        EXPECT_EQ(picture.GetPixel(20, 50), Black);
    }
}

// Thickness depends on colour and width together: width 3 gives 6 pixels in green but none in
// amber or red. A changed pen table has to be matched row by row here.
TEST_F(Lines, ThickLinesUseTheSquareCappedPens) {
    struct Case {
        draw::Colour colour;
        int width;
        int pixels;
        draw::Colour drawn;
    } cases[] = {{Green, 2, 1, Green}, {Green, 3, 6, Green}, {Grey, 1, 2, Grey},   {Grey, 9, 6, Grey},
                 {Blue, 1, 4, Blue},   {Cyan, 1, 3, Cyan},   {Magenta, 1, 4, Magenta}, {Yellow, 8, 3, Yellow},
                 {White, 8, 1, White}, {Amber, 3, 0, Amber}, {Red, 3, 0, Red}};
    for (const Case& c : cases) {
        Clear();
        display.DrawThickLine(Rect{50, 185, 300, 185}, c.width, c.colour);
        EXPECT_EQ(Of(c.drawn, Rect{150, 0, 151, 370}).count, c.pixels) << std::hex << c.colour << " " << c.width;
    }
}

TEST(LineHelpers, PolarAndScalingTruncate) {
    Point p;
    // x is radius times sine and y is radius times cosine, cut toward zero: 8.41 becomes 8 and
    // 5.40 becomes 5. Rounding down would turn -8.41 into -9, not the -8 expected below.
    BaseDisplay::PolarToXY(p, 10, 1.0);
    EXPECT_EQ(p.x, 8);
    EXPECT_EQ(p.y, 5);
    BaseDisplay::PolarToXY(p, 10, -1.0);
    EXPECT_EQ(p.x, -8);
    EXPECT_EQ(p.y, 5);
    BaseDisplay::PolarToXY(p, 10, kNaN);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    // The angle is pi minus the bearing in radians. Bearing 0 therefore gives y = -radius, which
    // is up on the screen, and 270 gives -pi / 2, which is left.
    EXPECT_DOUBLE_EQ(BaseDisplay::BearingToAngle(0), M_PI);
    EXPECT_DOUBLE_EQ(BaseDisplay::BearingToAngle(90), M_PI / 2);
    EXPECT_DOUBLE_EQ(BaseDisplay::BearingToAngle(270), -M_PI / 2);
    EXPECT_EQ(BaseDisplay::ScaleValue(7, 0.5), 3);
    EXPECT_EQ(BaseDisplay::ScaleValue(-7, 0.5), -3);
    EXPECT_EQ(BaseDisplay::ScaleValue(7, kNaN), 0);
    // The product 1e15 does not fit an int, so the result is held at the largest value.
    EXPECT_EQ(BaseDisplay::ScaleValue(1000000, 1e9), INT32_MAX);
    EXPECT_EQ(BaseDisplay::PercentOfExtent(50, 101), 50);
    EXPECT_EQ(BaseDisplay::PercentOfExtent(kNaN, 101), 0);
}

TEST_F(Lines, ArcsByBearingsRunClockwiseFromStartToEnd) {
    BearingArc arc;
    arc.centreX = 185;
    arc.centreY = 185;
    arc.startBearing = 350;
    arc.endBearing = 10;
    arc.radius = 100;
    arc.width = 1;
    arc.colour = White;
    // The call writes the computed end points back into the record. For bearing 350 and radius 100
    // they are -17.36 and -98.48, cut to -17 and -98.
    display.DrawArcByBearings(arc);
    // The record keeps the points relative to the centre: 350 is up and a little left.
    EXPECT_EQ(arc.x0, -17);
    EXPECT_EQ(arc.y0, -98);
    EXPECT_EQ(arc.x1, 17);
    EXPECT_EQ(arc.y1, -98);
    probe::Box b = Of(White);
    EXPECT_GT(b.count, 20);
    EXPECT_LE(b.bottom, 90);
    EXPECT_GE(b.left, 185 - 18);
    EXPECT_LE(b.right, 185 + 18);

    Clear();
    // Swapping the bearings asks for the long way round, 340 degrees through east, south and west.
    // The gap at the top spans x = 185 - 17 to 185 + 17, so the narrow strip probed there stays
    // empty.
    display.DrawArcByBearingsArgs(185, 185, 10, 350, 100, 1, White);
    EXPECT_EQ(Of(White, Rect{180, 0, 191, 120}).count, 0);
    EXPECT_GT(Of(White, Rect{0, 280, 370, 370}).count, 50);  // the south side
    EXPECT_GT(Of(White, Rect{0, 0, 120, 370}).count, 50);    // the west side

    // A bearing that is not a number draws nothing.
    Clear();
    display.DrawArcByBearingsArgs(185, 185, kNaN, 90, 100, 1, White);
    display.DrawArcByBearingsArgs(185, 185, 0, INFINITY, 100, 1, White);
    EXPECT_EQ(Ink().count, 0);
}

TEST_F(Lines, NeedlesPointByAngleClockwiseFromUp) {
    display.DrawNeedle(Point{185, 185}, 100, 90.0, 1, White);
    probe::Box b = Of(White);
    EXPECT_EQ(b.left, 185);
    EXPECT_EQ(b.right, 284);  // the tip (285, 185) itself is not painted
    EXPECT_EQ(b.Height(), 1);

    // Angles are held to 0..360; not a number is 0.
    for (double angle : {-10.0, 370.0, 0.0, 360.0, kNaN}) {
        Clear();
        display.DrawNeedle(Point{185, 185}, 100, angle, 1, White);
        b = Of(White);
        EXPECT_EQ(b.Width(), 1) << angle;
        EXPECT_EQ(b.top, 86) << angle;
        EXPECT_EQ(b.bottom, 185) << angle;
    }

    // 150 % draws as 100 %: 45 degrees right of up.
    Clear();
    display.DrawPercentNeedle(Point{185, 185}, 100, 150.0, 1, White);
    const probe::Box over = Of(White);
    Clear();
    display.DrawPercentNeedle(Point{185, 185}, 100, 100.0, 1, White);
    const probe::Box full = Of(White);
    EXPECT_EQ(over.count, full.count);
    EXPECT_EQ(over.right, full.right);
    EXPECT_GE(full.left, 185);
    // At 45 degrees a needle of length 100 rises about 70 pixels, to near y = 115, which clears
    // the bound of 125.
    EXPECT_LT(full.top, 185 - 60);
}

TEST_F(Lines, ArrowHeadsFollowTheSquareCappedPens) {
    display.DrawNeedleWithArrow(Point{185, 185}, 100, 90.0, 1, White);
    // Head strokes from the tip back along 75 and 105 degrees reach above and below the shaft.
    EXPECT_GT(Of(White, Rect{270, 170, 290, 184}).count, 0);
    EXPECT_GT(Of(White, Rect{270, 186, 290, 200}).count, 0);

    Clear();
    display.DrawNeedleWithArrow(Point{185, 185}, 100, 90.0, 1, Amber);
    EXPECT_GT(Of(Amber).count, 90);
    EXPECT_EQ(Of(Amber).Height(), 1);  // a shaft and no head
}

TEST_F(Lines, FilledRectanglesAndFills) {
    // Selects a known brush first, so that the check further down can tell whether
    // DrawFilledRectangle put it back.
    display.SelectBrush(Green);
    display.DrawFilledRectangle(Rect{10, 10, 30, 30}, Brown);
    EXPECT_EQ(picture.GetPixel(20, 20), Brown);
    EXPECT_EQ(picture.GetPixel(10, 20), Red);  // brown has no pen
    display.DrawFilledRectangle(Rect{40, 10, 60, 30}, LightBlue);
    EXPECT_EQ(picture.GetPixel(50, 20), Red);  // nor a brush
    EXPECT_EQ(picture.GetPixel(40, 20), LightBlue);
    EXPECT_EQ(canvas.GetBrush().GetColour(), Green);  // the brush selected before

    display.FillRect(Rect{100, 100, 110, 105}, Magenta);
    EXPECT_EQ(Of(Magenta).count, 50);
    // Unlike DrawFilledRectangle, FillRect leaves the black brush selected.
    EXPECT_EQ(canvas.GetBrush().GetColour(), Black);
    display.FillRectNewBrush(Rect{200, 200, 202, 202}, 0x00123456);
    EXPECT_EQ(Of(0x00123456).count, 4);

    display.DrawDoubleRectangle(Rect{150, 150, 160, 160}, Yellow);
    EXPECT_EQ(picture.GetPixel(150, 150), Yellow);
    EXPECT_EQ(picture.GetPixel(148, 148), Yellow);
    // The second outline lies two pixels outside the first, and the ring between them stays
    // unpainted.
    EXPECT_EQ(picture.GetPixel(149, 149), 0u);
}

TEST_F(Lines, CirclesAndArcs) {
    display.DrawCircleWithFill(100, 100, 30, 1, White, Green);
    EXPECT_EQ(picture.GetPixel(100, 100), Green);
    EXPECT_EQ(picture.GetPixel(70, 100), White);
    // Painted columns run from 70 to 129, because the right edge at 130 is left out.
    EXPECT_EQ(Of(White).Width(), 60);

    display.DrawFilledCircle(Rect{200, 200, 241, 241}, Magenta);
    EXPECT_EQ(picture.GetPixel(220, 220), Magenta);

    // Red and width 9 are asked for, but the dashes counted are white.
    display.DrawDashedCircle(280, 80, 40, 9, Red);
    EXPECT_GT(Of(White, Rect{230, 30, 330, 130}).count, 100);
    EXPECT_GT(Of(Black, Rect{230, 30, 330, 130}).count, 0);

    // Quarter arc from the top ray counter-clockwise to the left ray.
    Clear();
    display.DrawArc(Rect{100, 100, 201, 201}, Point{150, 100}, Point{100, 150}, 3, Cyan);
    const probe::Box arc = Of(Cyan);
    EXPECT_LE(arc.right, 152);
    EXPECT_LE(arc.bottom, 152);
    display.DrawFullArc(Rect{10, 10, 51, 51}, Green);
    EXPECT_EQ(Of(Green).Width(), 41);
    EXPECT_EQ(Of(Green).Height(), 41);

    // Other colours draw dashed arcs in solid red.
    Clear();
    // Equal start and end points give the whole ellipse. A quarter would paint fewer than 100
    // pixels, so the bound of 200 tells the two apart.
    display.DrawDashedArc(Rect{100, 100, 201, 201}, Point{150, 100}, Point{150, 100}, 1, Green);
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_GT(Of(Red).count, 200);
}

TEST_F(Lines, ValveSymbols) {
    display.DrawValveSquare(Point{100, 100}, 10, 1, 1);
    EXPECT_EQ(picture.GetPixel(100, 95), Green);   // vertical bar
    EXPECT_EQ(picture.GetPixel(95, 100), Black);   // black inside
    display.DrawValveSquare(Point{200, 100}, 10, 1, 5);
    EXPECT_EQ(picture.GetPixel(190, 100), Amber);  // state 5: amber, and no bar
    EXPECT_EQ(picture.GetPixel(200, 95), Black);
    display.DrawValveSymbol(100, 250, 2, 30, Green, Black);
    EXPECT_EQ(picture.GetPixel(100, 250), Green);
    // Code 10 shows amber even though green and black are passed in.
    display.DrawValveSymbol(200, 250, 10, 30, Green, Black);
    EXPECT_GT(Of(Amber, Rect{180, 230, 220, 270}).count, 20);
}

}  // namespace

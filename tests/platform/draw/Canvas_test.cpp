/*
 * Draws into a small picture in memory and judges the result by its pixels, either one at a time
 * or as the count and bounding box that the probe functions give for a colour. The selected pen,
 * brush, font, modes and clip stay in force from call to call, so the order of the calls within a
 * test matters. Tests that draw several times set the picture back to 0, which stands for
 * unpainted. Probe boxes include their last row and column, while the Rect values passed in stop
 * before theirs.
 */
#include "Canvas.h"

#include <gtest/gtest.h>

#include "Font.h"
#include "Picture.h"
#include "PixelProbe.h"

using namespace draw;

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGrey = Rgb(60, 60, 60);

// The canvas is given the picture's address, so the picture must stay declared first: members are
// built in this order and destroyed in reverse.
struct CanvasTest : ::testing::Test {
    Picture picture{200, 200};
    Canvas canvas{&picture};
};

// ---- One-pixel lines ----

TEST_F(CanvasTest, OnePixelLineLeavesItsEndPointUnpainted) {
    // The count is the longer of the two distances: 60,60 to 70,64 spans 10 by 4 and paints 10
    // pixels. A line of no length paints none.
    struct Case {
        int x0, y0, x1, y1;
        int pixels;
    } cases[] = {{10, 10, 20, 10, 10}, {20, 12, 10, 12, 10}, {30, 10, 30, 25, 15},
                 {40, 40, 50, 50, 10}, {60, 60, 70, 64, 10}, {80, 80, 80, 80, 0}};
    const Pen pen(PenStyle::Solid, 1, kGreen);
    canvas.SelectPen(pen);
    for (const Case& c : cases) {
        picture.Fill(0);
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(probe::Of(picture, kGreen).count, c.pixels) << c.x0 << "," << c.y0;
        if (c.pixels) {
            EXPECT_EQ(picture.GetPixel(c.x0, c.y0), kGreen);
            EXPECT_EQ(picture.GetPixel(c.x1, c.y1), 0u);
        }
        // The position moves to the end even though that pixel is unpainted, so a following line
        // can start there.
        EXPECT_EQ(canvas.GetCurrentPosition().x, c.x1);
    }
}

TEST_F(CanvasTest, LinesFarOutsideAreClippedWithoutHanging) {
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, and walking every step
    // would take far too long. Only the 200 pixels of the row may remain.
    canvas.MoveTo(-2000000000, 100);
    canvas.LineTo(2000000000, 100);
    EXPECT_EQ(probe::Of(picture, kWhite).count, 200);
    canvas.SelectPen(Pen(PenStyle::Solid, 5, kRed));
    canvas.MoveTo(-2000000000, -2000000000);
    canvas.LineTo(2000000000, 2000000000);
    const probe::Box b = probe::Of(picture, kRed);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.bottom, 199);
}

TEST_F(CanvasTest, DashedPenPaintsGapsInTheBackgroundWhenOpaque) {
    canvas.SelectPen(Pen(PenStyle::Dash, 1, kGreen));
    canvas.SetBackgroundColour(kGrey);
    canvas.MoveTo(0, 10);
    canvas.LineTo(48, 10);
    // The dash repeats every 24 pixels, 18 painted and 6 gap: x 0 to 17 is green, 18 to 23 grey,
    // 24 green again.
    for (int x = 0; x < 48; ++x) EXPECT_EQ(picture.GetPixel(x, 10), (x % 24) < 18 ? kGreen : kGrey) << x;

    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.MoveTo(0, 20);
    canvas.LineTo(48, 20);
    EXPECT_EQ(picture.GetPixel(20, 20), 0u);
    // The line holds two whole repeats, so 2 * 18 = 36 pixels are painted.
    EXPECT_EQ(probe::Of(picture, kGreen, Rect{0, 20, 48, 21}).count, 36);
}

// ---- Wide pens ----

TEST_F(CanvasTest, WidePensHaveTheirWidthAndCaps) {
    // Unlike the one-pixel line, a wide one covers its end point and goes beyond it. Odd widths
    // reach equally far both ways: width 5 adds 2, giving 48 to 152. Even widths reach one pixel
    // further on the left: width 4 gives 48 to 151.
    struct Case {
        int width;
        PenCap cap;
        int thickness;
        int left, right;  // extent of the line from 50 to 150
    } cases[] = {{3, PenCap::Round, 3, 49, 151}, {5, PenCap::Round, 5, 48, 152}, {4, PenCap::Square, 4, 48, 151},
                 {6, PenCap::Square, 6, 47, 152}};
    for (const Case& c : cases) {
        picture.Fill(0);
        canvas.SelectPen(Pen(PenStyle::Solid, c.width, kWhite, c.cap));
        canvas.MoveTo(50, 100);
        canvas.LineTo(150, 100);
        // A slice one column wide in the middle of the line, away from the caps, counts the
        // thickness.
        EXPECT_EQ(probe::Of(picture, kWhite, Rect{100, 0, 101, 200}).count, c.thickness) << c.width;
        const probe::Box b = probe::Of(picture, kWhite);
        EXPECT_EQ(b.left, c.left) << c.width;
        EXPECT_EQ(b.right, c.right) << c.width;
    }
}

// ---- Shapes ----

TEST_F(CanvasTest, RectangleOutlinesInsideItsBoxAndFillsWithTheBrush) {
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    canvas.SelectBrush(Brush(kBlue));
    // The right and bottom sides are not part of the box: the outline runs from 10 to 29 and from
    // 20 to 39, which leaves 18 by 18 pixels for the brush.
    canvas.Rectangle(10, 20, 30, 40);
    const probe::Box outline = probe::Of(picture, kWhite);
    EXPECT_EQ(outline.left, 10);
    EXPECT_EQ(outline.top, 20);
    EXPECT_EQ(outline.right, 29);
    EXPECT_EQ(outline.bottom, 39);
    EXPECT_EQ(probe::Of(picture, kBlue).count, 18 * 18);

    canvas.SelectBrush(Brush::Hollow());
    canvas.Rectangle(50, 50, 60, 60);
    EXPECT_EQ(probe::NotOf(picture, 0, Rect{51, 51, 59, 59}).count, 0);
}

TEST_F(CanvasTest, EllipseStaysInItsBoxAndReachesEachSide) {
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    canvas.SelectBrush(Brush(kBlue));
    // The box is 101 by 61 pixels, both odd, so the curve has a middle pixel at 70,60 and touches
    // the left side at 20,60.
    canvas.Ellipse(20, 30, 121, 91);
    const probe::Box b = probe::NotOf(picture, 0);
    EXPECT_EQ(b.left, 20);
    EXPECT_EQ(b.right, 120);
    EXPECT_EQ(b.top, 30);
    EXPECT_EQ(b.bottom, 90);
    EXPECT_EQ(picture.GetPixel(70, 60), kBlue);
    EXPECT_EQ(picture.GetPixel(20, 60), kWhite);
    EXPECT_EQ(picture.GetPixel(21, 31), 0u);  // corner outside the curve
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartRayToEndRay) {
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    // Upper right, upper left, lower left, lower right, about the centre of the arc's box at
    // 100,100.
    const Rect quadrants[4] = {{100, 0, 200, 100}, {0, 0, 100, 100}, {0, 100, 100, 200}, {100, 100, 200, 200}};
    // From the ray to the right to the ray upwards: the upper-right quarter.
    canvas.Arc(20, 20, 181, 181, 200, 100, 100, 0);
    EXPECT_GT(probe::Of(picture, kWhite, quadrants[0]).count, 50);
    for (int q = 1; q < 4; ++q) EXPECT_EQ(probe::Of(picture, kWhite, quadrants[q]).count, 0) << q;

    // The other way round is the remaining three quarters.
    picture.Fill(0);
    canvas.Arc(20, 20, 181, 181, 100, 0, 200, 100);
    // The area stops 5 pixels short of both rays, as the arc's own ends lie there.
    EXPECT_EQ(probe::Of(picture, kWhite, Rect{105, 0, 200, 95}).count, 0);
    for (int q = 1; q < 4; ++q) EXPECT_GT(probe::Of(picture, kWhite, quadrants[q]).count, 50) << q;

    // Equal rays: the whole ellipse.
    picture.Fill(0);
    canvas.Arc(20, 20, 181, 181, 20, 20, 20, 20);
    for (int q = 0; q < 4; ++q) EXPECT_GT(probe::Of(picture, kWhite, quadrants[q]).count, 50) << q;
}

TEST_F(CanvasTest, ChordAndPolygonAreFilledWithTheBrush) {
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    canvas.SelectBrush(Brush(kGreen));
    // The upper half of a circle, closed by its horizontal diameter.
    canvas.Chord(0, 0, 101, 101, 100, 50, 0, 50);
    // The rays point right and left from the centre at 50,50. Counter-clockwise from right to left
    // passes over the top, so the upper half is filled.
    EXPECT_EQ(picture.GetPixel(50, 25), kGreen);
    EXPECT_EQ(picture.GetPixel(50, 75), 0u);

    const Point triangle[3] = {{120, 190}, {160, 110}, {199, 190}};
    canvas.Polygon(triangle, 3);
    EXPECT_EQ(picture.GetPixel(160, 170), kGreen);
    EXPECT_EQ(picture.GetPixel(120, 190), kWhite);
    // Inside the triangle's bounding box but outside the triangle: at row 120 its left edge is at
    // x 155.
    EXPECT_EQ(picture.GetPixel(125, 120), 0u);
}

// Expects no pixel from an ellipse whose curve lies far outside, from boxes without width, or from
// a missing point list. The rectangle at the end is just as wide but has to show, so large
// coordinates alone are no reason to skip a shape.
TEST_F(CanvasTest, FarAndDegenerateShapesDrawNothingHarmful) {
    canvas.SelectPen(Pen(PenStyle::Solid, 3, kWhite));
    canvas.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    canvas.Arc(0, 0, 0, 0, 1, 1, 2, 2);
    canvas.Chord(5, 5, 5, 50, 0, 0, 0, 0);
    // Two corners lie in the picture, yet the polygon is dropped whole because of the far one.
    const Point far[3] = {{0, 0}, {2000000000, 5}, {5, 5}};
    canvas.Polygon(far, 3);
    canvas.Polygon(nullptr, 3);
    EXPECT_EQ(probe::NotOf(picture, 0).count, 0);
    // The canvas still draws afterwards.
    canvas.Rectangle(-2000000000, 10, 2000000000, 20);
    EXPECT_GT(probe::Of(picture, kWhite).count, 0);
}

TEST_F(CanvasTest, ClipRectLimitsEveryKindOfDrawing) {
    canvas.SetClipRect(Rect{50, 50, 100, 100});
    canvas.SelectPen(Pen(PenStyle::Solid, 1, kWhite));
    canvas.MoveTo(0, 75);
    canvas.LineTo(199, 75);
    canvas.SelectPen(Pen(PenStyle::Solid, 5, kWhite));
    canvas.Ellipse(10, 10, 190, 190);
    canvas.FillSolidRect(Rect{0, 0, 200, 60}, kWhite);
    const probe::Box b = probe::Of(picture, kWhite);
    // Only limits are checked, for a thin line, a wide curve and a fill together.
    EXPECT_GE(b.left, 50);
    EXPECT_LE(b.right, 99);
    EXPECT_GE(b.top, 50);
    EXPECT_LE(b.bottom, 99);
    canvas.ResetClip();
    canvas.FillSolidRect(Rect{0, 0, 10, 10}, kWhite);
    // This pixel lies outside the old clip, so it shows that ResetClip took effect.
    EXPECT_EQ(picture.GetPixel(0, 0), kWhite);
}

// ---- Text ----

TEST_F(CanvasTest, TextStandsInItsCellAtTheTopLeftCorner) {
    const Font font(PointFontDesc(90, "Arial"));
    ASSERT_TRUE(font.IsValid());
    canvas.SelectFont(&font);
    canvas.SetTextColour(kGreen);
    canvas.SetBackgroundColour(kGrey);
    const Size extent = canvas.GetTextExtent("SELF TEST");
    EXPECT_EQ(extent.cx, font.TextWidth("SELF TEST"));
    EXPECT_EQ(extent.cy, font.Height());
    canvas.TextOut(30, 40, "SELF TEST");
    // The opaque cell is exactly the extent.
    const probe::Box cell = probe::NotOf(picture, 0);
    EXPECT_EQ(cell.left, 30);
    EXPECT_EQ(cell.top, 40);
    EXPECT_EQ(cell.Width(), extent.cx);
    EXPECT_EQ(cell.Height(), extent.cy);
    const probe::Box ink = probe::Of(picture, kGreen);
    // A loose lower bound, since the exact number of pixels depends on the font found.
    EXPECT_GT(ink.count, 40);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.bottom, 40 + font.Ascent());  // capitals stand on the base line

    picture.Fill(0);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    canvas.TextOut(30, 40, "SELF TEST");
    EXPECT_EQ(probe::Of(picture, kGrey).count, 0);
    // The same count in both modes shows that the mode changes only the cell behind the letters.
    EXPECT_EQ(probe::Of(picture, kGreen).count, ink.count);
}

TEST_F(CanvasTest, TurnedTextTurnsAboutTheCellCorner) {
    const Font font(PointFontDesc(120, "Arial"));
    canvas.SelectFont(&font);
    canvas.SetTextColour(kWhite);
    canvas.SetBackgroundMode(BackgroundMode::Transparent);
    // Turned by a quarter, the width becomes the vertical extent and the font height the
    // horizontal one. Angles are in tenths of a degree, with counter-clockwise positive.
    const int w = font.TextWidth("N30");
    // A quarter turn counter-clockwise: the text runs upwards, its cell to the right of x.
    canvas.TextOutTurned(100, 100, "N30", -1, 900);
    probe::Box b = probe::Of(picture, kWhite);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 100 + font.Height());
    EXPECT_LE(b.bottom, 100);
    // The extra pixel leaves room for rounding in the turn.
    EXPECT_GE(b.top, 100 - w - 1);
    // A quarter turn clockwise: downwards, the cell to the left of x.
    picture.Fill(0);
    canvas.TextOutTurned(100, 100, "N30", -1, -900);
    b = probe::Of(picture, kWhite);
    EXPECT_LE(b.right, 100);
    EXPECT_GE(b.top, 100);
    EXPECT_LE(b.bottom, 100 + w + 1);
}

// ---- Copies and pictures ----

TEST_F(CanvasTest, CopiesAreExactAndClipped) {
    // Each row's red value is its row number, so a copied pixel tells which source row it came
    // from.
    Picture strip(10, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 10; ++x) strip.SetPixel(x, y, Rgb(static_cast<std::uint8_t>(y), 0, 0));
    EXPECT_TRUE(canvas.BitBlt(50, 50, 10, 20, strip, 0, 30));
    EXPECT_EQ(picture.GetPixel(55, 50), Rgb(30, 0, 0));
    EXPECT_EQ(picture.GetPixel(55, 69), Rgb(49, 0, 0));
    EXPECT_EQ(picture.GetPixel(55, 70), 0u);
    // Source rows outside the strip are not copied.
    EXPECT_TRUE(canvas.BitBlt(100, 0, 10, 50, strip, 0, -10));
    EXPECT_EQ(picture.GetPixel(100, 9), 0u);
    // The copy starts 10 rows above the strip, so strip row 0 lands on row 10 and the rows before
    // it stay untouched.
    EXPECT_EQ(picture.GetPixel(100, 10), Rgb(0, 0, 0));
    EXPECT_EQ(picture.GetPixel(100, 11), Rgb(1, 0, 0));
    // The result is false when nothing can be copied: a target outside the picture, or a negative
    // width.
    EXPECT_FALSE(canvas.BitBlt(300, 300, 10, 10, strip, 0, 0));
    EXPECT_FALSE(canvas.BitBlt(0, 0, -5, 10, strip, 0, 0));

    // Within one picture, overlapping.
    canvas.BitBlt(50, 52, 10, 20, picture, 50, 50);
    EXPECT_EQ(picture.GetPixel(55, 52), Rgb(30, 0, 0));
    // The target is two rows below the source. Copying from the top down would overwrite rows
    // before they were read; this last row must still hold the 49 that stood at row 69.
    EXPECT_EQ(picture.GetPixel(55, 71), Rgb(49, 0, 0));

    // Stretched by two, nearest pixel.
    picture.Fill(0);
    EXPECT_TRUE(canvas.StretchBlt(0, 0, 20, 200, strip, 0, 0, 10, 100));
    // Target rows 120 and 121 both come from source row 60, without blending.
    EXPECT_EQ(picture.GetPixel(19, 120), Rgb(60, 0, 0));
    EXPECT_EQ(picture.GetPixel(19, 121), Rgb(60, 0, 0));
    EXPECT_EQ(picture.GetPixel(20, 121), 0u);
    EXPECT_FALSE(canvas.StretchBlt(0, 0, 0, 10, strip, 0, 0, 10, 10));
}

}  // namespace

/*
 * Draws triangles, diamonds and chevrons from a reference point and two sizes, and filled
 * triangles from a rectangle and a code, then checks their bounding boxes and chosen pixels. The
 * picture is cleared where an earlier shape would disturb a count or box; shapes drawn without
 * clearing use another colour, so they can be probed separately.
 */
#include <gtest/gtest.h>

#include "DisplayFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

using Shapes = DisplayFixture;

TEST_F(Shapes, OutlineTrianglesAndDiamond) {
    // The point given is the middle of the base: the apex is 10 higher, at y = 40, and the base
    // reaches 6 to each side, from 94 to 106.
    display.DrawTriangleUp(100, 50, 1, 10, 6, Green);
    for (auto [x, y] : {std::pair{94, 50}, {100, 40}, {106, 50}}) EXPECT_EQ(picture.GetPixel(x, y), Green) << x;
    probe::Box b = Of(Green);
    EXPECT_EQ(b.left, 94);
    EXPECT_EQ(b.right, 106);
    EXPECT_EQ(b.top, 40);
    EXPECT_EQ(b.bottom, 50);

    Clear();
    // Here the point is the centre, with 8 up and down and 5 left and right.
    display.DrawDiamond(200, 200, 1, 8, 5, White);
    b = Of(White);
    EXPECT_EQ(b.left, 195);
    EXPECT_EQ(b.right, 205);
    EXPECT_EQ(b.top, 192);
    EXPECT_EQ(b.bottom, 208);

    // Negative half-sizes mirror the shape.
    Clear();
    display.DrawTriangleLeft(100, 100, 1, -10, 5, Cyan);
    b = Of(Cyan);
    EXPECT_EQ(b.left, 90);
    EXPECT_EQ(b.right, 100);

    Clear();
    display.DrawTriangleDown(100, 100, 1, 10, 6, Yellow);
    b = Of(Yellow);
    EXPECT_EQ(b.top, 90);
    EXPECT_EQ(b.bottom, 100);
    display.DrawTriangleRight(300, 100, 1, 10, 5, Magenta);
    EXPECT_EQ(Of(Magenta).left, 290);
    display.DrawTriangleLeftFromBase(300, 200, 1, 10, 5, Amber);
    EXPECT_EQ(Of(Amber).right, 310);
}

TEST_F(Shapes, ChevronsAndHalfTriangle) {
    // The point given is the tip. The arms run back 8 and spread by 5, ending at x = 92, with 93
    // the last painted column.
    display.DrawChevronRight(100, 50, 1, 8, 5, White);
    EXPECT_EQ(picture.GetPixel(100, 50), White);
    EXPECT_EQ(picture.GetPixel(92, 45), 0u);  // end points are not painted
    EXPECT_EQ(picture.GetPixel(93, 46), White);
    EXPECT_EQ(picture.GetPixel(93, 54), White);
    EXPECT_EQ(Of(White).left, 93);

    // A 3-pixel pen (width 3 and 4).
    Clear();
    display.DrawChevronRight(100, 50, 3, 8, 5, White);
    EXPECT_GT(Of(White).count, 30);
    EXPECT_LE(Of(White).left, 92);

    Clear();
    display.DrawHalfTriangle(false, 10, 10, 1, 5, 5, Amber);
    for (int x = 11; x < 15; ++x) EXPECT_EQ(picture.GetPixel(x, 10), 0u) << x;  // the open side
    EXPECT_EQ(picture.GetPixel(10, 10), Amber);
    EXPECT_EQ(picture.GetPixel(15, 15), Amber);
    EXPECT_EQ(picture.GetPixel(15, 11), Amber);

    Clear();
    display.DrawChevronUp(100, 100, 1, 6, 4, Green);
    EXPECT_EQ(Of(Green).top, 100);
    display.DrawChevronDown(200, 100, 1, 6, 4, Cyan);
    EXPECT_EQ(Of(Cyan).bottom, 100);
    display.DrawChevronLeft(300, 100, 1, 6, 4, Yellow);
    EXPECT_EQ(Of(Yellow).left, 300);
}

TEST_F(Shapes, FilledTrianglesByCode) {
    // Code 8 points right: its tip is at (10, 10), and at y = 3 the fill only reaches about x = 3,
    // so (8, 3) stays empty.
    display.DrawFilledTriangle(Rect{0, 0, 10, 20}, 8, Green);
    EXPECT_EQ(picture.GetPixel(3, 10), Green);
    EXPECT_EQ(picture.GetPixel(0, 20), Green);
    EXPECT_EQ(picture.GetPixel(10, 10), Green);
    EXPECT_EQ(picture.GetPixel(8, 3), 0u);
    EXPECT_EQ(canvas.GetBrush().GetColour(), Black);

    Clear();
    // These codes name no triangle and must leave the picture untouched.
    for (int code : {-1, 10, 12}) display.DrawFilledTriangle(Rect{0, 0, 10, 20}, code, Green);
    EXPECT_EQ(Ink().count, 0);

    // Code 4 points up, 5 down.
    display.DrawFilledTriangle(Rect{100, 100, 120, 120}, 4, Magenta);
    EXPECT_EQ(picture.GetPixel(110, 101), Magenta);
    EXPECT_EQ(picture.GetPixel(101, 101), 0u);
    display.DrawFilledTriangleWidth(Rect{200, 100, 220, 120}, 4, 5, Amber);
    EXPECT_EQ(picture.GetPixel(210, 118), Amber);
    EXPECT_EQ(picture.GetPixel(201, 116), 0u);
}

}  // namespace

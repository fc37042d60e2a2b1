// The SD lines and flow triangles by pixels: a line made vertical or
// horizontal by its flag, its colours by state, flag and mask, its arrow
// heads by scale and only on a line of their orientation; the triangles of
// the eight kinds with their labels, and none for other kinds.
#include <cmath>

#include "SdItemFixture.h"
#include "SystemLine.h"
#include "SystemTriangle.h"

using namespace DisplayColour;

namespace {
// Paints lines and flow triangles into a cleared picture and measures the ink they leave. Drawn
// blanks the picture, runs one draw and returns its ink, while Of then reads one colour from what
// that draw left, so an Of must come before the next Drawn. Line builds a line placed in pixels
// that keeps pointing at the fixture's display. The triangle tests share one placed triangle and
// change its kind and labels as they go, so inside a test the order of steps matters.
struct SdLineTest : SdItemFixture {
    SystemLine Line(int x0, int y0, int x1, int y1, bool vertical, double scale = kScale) {
        SystemLine line;
        SystemLine::PixelPlacement p;
        p.scale = scale;
        p.x0 = x0;
        p.y0 = y0;
        p.x1 = x1;
        p.y1 = y1;
        p.vertical = vertical ? 1 : 0;
        p.display = &display;
        line.Initialise(p);
        return line;
    }
};
// At the default 370-pixel unit, 40 per cent puts the corner near pixel 148 and 8 per cent makes
// the item about 30 pixels wide. The rectangle is read after Place because it comes from the
// placement, and the tests take their limits from it.
struct SdTriangleTest : SdItemFixture {
    SystemTriangle triangle;
    draw::Rect r;
    SdTriangleTest() {
        Place(triangle, 40.0, 40.0, 8.0, 8.0);
        r = triangle.GetRect();
    }
};
}  // namespace

TEST_F(SdLineTest, TheFlagMakesTheLineVerticalOrHorizontal) {
    // The second point is 40 pixels off to the right on purpose. The flag must pull it back to x
    // 100, and since the box edges are inclusive a one-pixel line has left equal to right.
    SystemLine vertical = Line(100, 50, 140, 250, true);
    const probe::Box v = Drawn([&] { vertical.Draw(Green); });
    EXPECT_EQ(v.left, 100);
    EXPECT_EQ(v.right, 100);
    EXPECT_EQ(v.top, 50);
    EXPECT_EQ(v.bottom, 249) << "a thin line ends before its last point";
    SystemLine horizontal = Line(60, 120, 300, 180, false);
    const probe::Box h = Drawn([&] { horizontal.Draw(Green); });
    EXPECT_EQ(h.top, 120);
    EXPECT_EQ(h.bottom, 120);
    // SetPoints keeps the points as given.
    horizontal.SetPoints(60, 120, 300, 180);
    // From y 120 to 180 the slanted line covers about 60 rows, so a height above 50 shows that the
    // horizontal flag no longer flattens it.
    EXPECT_GT(Drawn([&] { horizontal.Draw(Green); }).Height(), 50);
    // The percent record: trunc(percent / 100 x 800 x scale) + origin.
    SystemLine percent;
    SystemLine::PercentPlacement p;
    p.vertical = 1;
    // No x1 is given, since a vertical line takes both its x values from x0.
    p.x0 = 10.0;
    p.y0 = 10.0;
    p.y1 = 50.0;
    p.scale = kScale;
    p.originX = 5;
    p.originY = 7;
    p.display = &display;
    percent.InitialisePercent(p);
    int x0, y0, x1, y1;
    percent.GetPoints(x0, y0, x1, y1);
    // 10 per cent is 0.1 x 800 x 0.4625 = 37 pixels and 50 per cent is 185. With the origin added
    // the line runs from (42, 44) to (42, 192).
    EXPECT_EQ(x0, 5 + 37);
    EXPECT_EQ(x1, x0);
    EXPECT_EQ(y0, 7 + 37);
    EXPECT_EQ(y1, 7 + 185);
}

TEST_F(SdLineTest, ColoursFollowStateFlagAndMask) {
    SystemLine line = Line(50, 100, 300, 100, false);
    struct StateCase {
        int state;
        draw::Colour colour;
    };
    // States 1, 3 and 5 have colours of their own. 4, 0 and the unknown 99 all fall to magenta,
    // and state 2 is tried separately below.
    for (const StateCase& c : {StateCase{1, Green}, StateCase{3, Red}, StateCase{5, Amber}, StateCase{4, Magenta},
                               StateCase{0, Magenta}, StateCase{99, Magenta}}) {
        Drawn([&] { line.DrawState(c.state); });
        // From x 50 to 300 without the last point makes 250 pixels, one row high.
        EXPECT_EQ(Of(c.colour).count, 250) << c.state;
    }
    // Black ink cannot be told from the black ground that Drawn leaves, so this draw goes straight
    // onto a white picture.
    picture.Fill(White);
    line.DrawState(2);
    EXPECT_EQ(Of(Black).count, 250) << "state 2 erases";

    struct MaskCase {
        std::uint32_t word, mask;
        bool drawn;
    };
    // The line is drawn when the word has all bits of the mask: 0x5 has 0x4 but lacks one bit of
    // 0x6. The last two rows show that mask bits above the low 16 do not count, and an empty mask
    // draws.
    for (const MaskCase& c : {MaskCase{0, 0, true}, MaskCase{0x5, 0x4, true}, MaskCase{0x5, 0x6, false},
                              MaskCase{0x0, 0x10000, true}, MaskCase{0xFFFF, 0x1FFFF, true}}) {
        EXPECT_EQ(!Drawn([&] { line.DrawIfMask(Green, c.word, c.mask); }).Empty(), c.drawn) << c.word << " " << c.mask;
    }
    EXPECT_TRUE(Drawn([&] { line.DrawIf(Green, false); }).Empty());
    EXPECT_FALSE(Drawn([&] { line.DrawIf(Green, true); }).Empty());
    EXPECT_TRUE(Drawn([&] { line.DrawThickIf(Green, false, true); }).Empty());
    // On a horizontal line the ink's height is the stroke's thickness, which has to agree with
    // what GetThickLineWidth reports.
    EXPECT_EQ(Drawn([&] { line.DrawThickIf(Green, true, true); }).Height(), line.GetThickLineWidth());
}

TEST_F(SdLineTest, ArrowHeadsByScaleAndOnlyOnTheirOrientation) {
    struct Case {
        double scale;
        int depth, halfWidth;
    };
    // The rows stand in pairs at the edges of three size bands. The limits themselves belong to
    // the smaller size: 0.75 gives 12 by 8 while 0.76 gives 20 by 18, and 0.5 gives 8 by 5.
    for (const Case& c : {Case{1.0, 20, 18}, Case{0.76, 20, 18}, Case{0.75, 12, 8}, Case{0.51, 12, 8},
                          Case{0.5, 8, 5}, Case{0.2, 8, 5}}) {
        const SystemLine line = Line(100, 100, 100, 300, true, c.scale);
        EXPECT_EQ(line.GetArrowDepth(), c.depth) << c.scale;
        EXPECT_EQ(line.GetArrowHalfWidth(), c.halfWidth) << c.scale;
    }
    // The points are given lower end first. The up arrow must still find y 100 and the down arrow
    // y 300, whatever the order of the points.
    SystemLine vertical = Line(150, 300, 150, 100, true, 0.75);
    const probe::Box up = Drawn([&] { vertical.DrawArrowUp(Green); });
    EXPECT_EQ(up.top, 100);
    EXPECT_NEAR(up.left, 150 - 8, 1);
    EXPECT_NEAR(up.right, 150 + 8, 1);
    // Only the 12 rows of the head are read. The shaft alone is far narrower there, so a width
    // above 12 needs both slanted strokes.
    const probe::Box head = Of(Green, {0, 100, 370, 100 + 12});
    EXPECT_GT(head.Width(), 12) << "the head's strokes at the upper end";
    const probe::Box down = Drawn([&] { vertical.DrawArrowDown(Green); });
    EXPECT_GT(Of(Green, {0, 300 - 12, 370, 301}).Width(), 12) << "at the lower end";
    EXPECT_EQ(down.bottom, 300);

    // At scale 0.5 the head is 8 deep and 5 to each side, so about 11 rows of ink are expected in
    // the last 8 columns.
    SystemLine horizontal = Line(100, 200, 300, 200, false, 0.5);
    const probe::Box right = Drawn([&] { horizontal.DrawArrowRight(Green); });
    EXPECT_GT(Of(Green, {300 - 8, 0, 301, 370}).Height(), 8);
    EXPECT_EQ(right.right, 300);
    EXPECT_GT(Drawn([&] { horizontal.DrawArrowLeft(Green); }).Height(), 8);
    // Of the other orientation: nothing at all, not even the line.
    EXPECT_TRUE(Drawn([&] { horizontal.DrawArrowUp(Green); }).Empty());
    EXPECT_TRUE(Drawn([&] { horizontal.DrawArrowDown(Green); }).Empty());
    EXPECT_TRUE(Drawn([&] { vertical.DrawArrowLeft(Green); }).Empty());
    EXPECT_TRUE(Drawn([&] { vertical.DrawArrowRight(Green); }).Empty());
}

TEST_F(SdLineTest, NoUsableScaleDrawsNothing) {
    // Infinity times zero gives a second not-a-number. A test for scale <= 0 alone would let both
    // through, since comparing with not-a-number is false.
    for (double scale : {0.0, -0.5, std::nan(""), HUGE_VAL * 0.0}) {
        SystemLine line = Line(10, 10, 10, 200, true, scale);
        EXPECT_TRUE(Drawn([&] {
                        line.Draw(Green);
                        line.DrawArrowUp(Green);
                        line.DrawState(1);
                    }).Empty())
            << scale;
    }
}

TEST_F(SdTriangleTest, EachKindPointsItsWayInsideTheItemAndOtherKindsDrawNothing) {
    const int mx = r.left + (r.right - r.left) / 2, my = r.top + (r.bottom - r.top) / 2;
    struct Case {
        int kind;
        draw::Rect apex;  // a band at the apex: only its middle inked
    };
    // The kinds go in pairs pointing up, down, left and right, the even one an outline and the odd
    // one filled.
    const Case cases[] = {
        {0, {r.left, r.top, r.right + 1, r.top + 2}},       {1, {r.left, r.top, r.right + 1, r.top + 2}},
        {2, {r.left, r.bottom - 1, r.right + 1, r.bottom + 1}}, {3, {r.left, r.bottom - 1, r.right + 1, r.bottom + 1}},
        {4, {r.left, r.top, r.left + 2, r.bottom + 1}},     {5, {r.left, r.top, r.left + 2, r.bottom + 1}},
        {6, {r.right - 1, r.top, r.right + 1, r.bottom + 1}}, {7, {r.right - 1, r.top, r.right + 1, r.bottom + 1}},
    };
    // Holds the ink of the even kind for the odd kind after it, so the table must keep each
    // outline directly before its filled partner.
    int outline = 0;
    for (const Case& c : cases) {
        triangle.SetDirection(c.kind);
        const probe::Box ink = Drawn([&] { triangle.Draw(Green); });
        EXPECT_GE(ink.left, r.left - 1) << c.kind;
        EXPECT_LE(ink.right, r.right + 1) << c.kind;
        EXPECT_GE(ink.top, r.top - 1) << c.kind;
        EXPECT_LE(ink.bottom, r.bottom + 1) << c.kind;
        const probe::Box apex = Of(Green, c.apex);
        // Stops here if the band has no ink, because the edges of an empty box would mean nothing
        // in the centring checks.
        ASSERT_FALSE(apex.Empty()) << c.kind;
        // Kinds 0 to 3 point up or down, so their apex is centred across; the others are centred
        // in height.
        if (c.kind < 4)
            EXPECT_NEAR((apex.left + apex.right) / 2, mx, 2) << c.kind;
        else
            EXPECT_NEAR((apex.top + apex.bottom) / 2, my, 2) << c.kind;
        // The filled kind inks its inside, the outline does not.
        if (c.kind % 2 == 0)
            outline = ink.count;
        else
            EXPECT_GT(ink.count, 2 * outline) << c.kind;
    }
    for (int kind : {8, 100, -1}) {
        triangle.SetDirection(kind);
        EXPECT_TRUE(Drawn([&] { triangle.Draw(Green); }).Empty()) << kind;
    }
}

TEST_F(SdTriangleTest, LabelsCentredBelowOrAboveAndWhiteUnlessGiven) {
    for (int kind : {0, 4, 6}) {
        triangle.SetDirection(kind);
        triangle.SetLabel("GEN");
        Drawn([&] { triangle.DrawColour(Green, Amber); });
        const probe::Box label = Of(Amber);
        ASSERT_FALSE(label.Empty()) << kind;
        EXPECT_GE(label.top, r.bottom + 2) << kind;
        EXPECT_NEAR((label.left + label.right) / 2, r.left + (r.right - r.left) / 2, 2) << kind;
    }
    // The triangle still has kind 6 and the label GEN from the loop, and amber was its last label
    // colour.
    Drawn([&] { triangle.Draw(Green); });
    EXPECT_EQ(Of(Amber).count, 0) << "Draw resets the label colour to white";
    EXPECT_GT(Of(White).count, 5);

    // The triangle is green and its labels white, so the white box measures the labels alone.
    triangle.SetLabelsPlaced("AB", "CD", true);
    Drawn([&] { triangle.Draw(Green); });
    const probe::Box above = Of(White);
    EXPECT_LT(above.bottom, r.top);
    EXPECT_GT(above.Height(), triangle.GetLabelHeight()) << "the second label above the first";
    triangle.SetLabels("AB", "CD");
    // The text passed here replaces the first label and the second stays CD, so two rows of cyan
    // are expected.
    Drawn([&] { triangle.DrawLabelled(Green, Cyan, "XY"); });
    EXPECT_STREQ(triangle.GetLabel(0), "XY");
    EXPECT_GT(Of(Cyan).Height(), triangle.GetLabelHeight()) << "both labels below";
    triangle.SetLabel("ABCDEFGHIJKLMN");
    EXPECT_STREQ(triangle.GetLabel(0), "ABCDEFGHI");
}

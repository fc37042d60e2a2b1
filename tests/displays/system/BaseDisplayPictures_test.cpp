// Composite pictures of the drawing base, written under the build folder's
// pictures/ for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>

#include "DisplayFixture.h"

using namespace DisplayColour;
using draw::Point;
using draw::Rect;

namespace {

using Pictures = DisplayFixture;

// Only a rough count of white pixels is checked, so a misplaced shape can still pass; the saved
// picture has to be looked at for that. Shapes are spread over the canvas so that they can be told
// apart.
TEST_F(Pictures, CompassRoseNeedlesAndShapes) {
    // A rose: arcs by bearings, ticks every 5 degrees, turned labels every 30.
    const Point c{185, 185};
    // The four arcs share their end bearings, 60, 120, 160 and 300, and so close into one circle
    // of radius 150 with a change of pen and colour at each joint.
    display.DrawArcByBearingsArgs(c.x, c.y, 300, 60, 150, 1, White);
    display.DrawArcByBearingsArgs(c.x, c.y, 60, 120, 150, 3, Green);
    display.DrawArcByBearingsArgs(c.x, c.y, 120, 160, 150, 5, Amber);
    display.DrawArcByBearingsArgs(c.x, c.y, 160, 300, 150, 1, Cyan);
    for (int b = 0; b < 360; b += 5) {
        Point outer, inner;
        BaseDisplay::PolarToXY(outer, 150, BaseDisplay::BearingToAngle(b));
        // Ticks at multiples of 10 reach in to radius 136 and are 14 long; those between, such as
        // 5 or 15, stop at 143 and are 7 long.
        BaseDisplay::PolarToXY(inner, b % 10 ? 143 : 136, BaseDisplay::BearingToAngle(b));
        display.DrawLine(c.x + inner.x, c.y + inner.y, c.x + outer.x, c.y + outer.y, 1, White);
    }
    for (int b = 0; b < 360; b += 30) {
        char label[8];
        std::snprintf(label, sizeof label, "%d", b / 10);
        Point p;
        BaseDisplay::PolarToXY(p, 130, BaseDisplay::BearingToAngle(b));
        // Labels are tens of degrees, so bearing 30 reads \"3\". They are anchored at radius 130,
        // just inside the long ticks, and turned by their own bearing; the four quarter points use
        // the larger font 213.
        display.DrawRotatedText(c.x + p.x, c.y + p.y, label, b % 90 ? 160 : 213, White, b);
    }
    display.DrawNeedleWithArrow(c, 110, 40.0, 1, Magenta);
    display.DrawNeedleWithArrow(c, 90, 200.0, 3, Cyan);
    display.DrawPercentNeedle(Point{185, 330}, 30, 75.0, 1, Yellow);
    display.DrawDashedCircle(c.x, c.y, 60, 1, White);
    display.DrawCircle(c.x, c.y, 4, 1, Yellow);
    // The widths also set the rows: 10 + 4 * w gives y = 14, 22 and 30.
    for (int w : {1, 3, 5}) display.DrawLine(Rect{10, 10 + 4 * w, 80, 10 + 4 * w}, w, Green);
    display.DrawDashedLine(Rect{10, 45, 120, 45}, 1, Amber);
    display.DrawThickLine(Rect{10, 55, 80, 70}, 1, Magenta);
    display.DrawTriangleUp(300, 30, 1, 12, 8, Green);
    display.DrawTriangleDown(330, 30, 3, 12, 8, Yellow);
    display.DrawChevronRight(300, 60, 1, 8, 6, Cyan);
    display.DrawChevronLeft(320, 60, 1, 8, 6, Cyan);
    display.DrawDiamond(345, 60, 1, 8, 6, Green);
    display.DrawFilledTriangle(Rect{290, 320, 310, 340}, 4, Magenta);
    display.DrawFilledTriangle(Rect{320, 320, 340, 340}, 8, Amber);
    display.DrawFilledRectangle(Rect{10, 320, 40, 350}, Brown);
    display.DrawValveSymbol(70, 335, 1, 24, Green, Black);
    picture.SavePng(probe::PictureFolder() + "/display-rose-and-shapes.png");
    EXPECT_GT(Of(White).count, 500);
}

TEST_F(Pictures, TextsAndValues) {
    int y = 8;
    // Flags and texts are parallel arrays, so a new entry is needed in both, and the loop's 6 must
    // follow.
    const std::uint16_t flags[] = {0x0008, 0x0010, 0x0020, 0x1000, 0x0006, 0x0025};
    const char* texts[] = {"TITLE 266", "MAIN 213", "SMALL 160", "ECAM 200", "RULE+BOX", "CENTRED"};
    for (int i = 0; i < 6; ++i) {
        // The last item carries the centring bit 0x0001, so its x is the middle of the text and
        // needs 90 where the others start at 10.
        DisplayTextItem item{i == 5 ? 90 : 10, y, texts[i], Black, White, flags[i], Cyan};
        display.DrawTextItem(item);
        // The next row depends on the font that the flags choose, plus a gap of 6.
        y += display.GetTextHeight(flags[i] & 0x0008 ? 266 : flags[i] & 0x20 ? 160 : 213, "X") + 6;
    }
    DisplayTextItem degC{200, 10, "&", Black, Green, 0, 0};
    DisplayTextItem degF{200, 30, "|", Black, Green, 0, 0};
    DisplayTextItem deg{200, 50, "^25", Black, Amber, 0x0004, White};
    display.DrawTextItem(degC);
    display.DrawTextItem(degF);
    display.DrawTextItem(deg);
    DisplayTextItem dim{260, 50, "DIM", Black, Amber, 0, 0};
    display.DrawTextItemFlashing(dim, true);

    y = 150;
    const int statuses[] = {1, 3, 5, 0, 12, 15};
    for (int i = 0; i < 6; ++i) {
        // Items stand 58 apart, from x = 20 to 310, and values fall by 23.3: 87.6, 64.3 and so on.
        // The fourth has status 0 and shows amber \"XX\" in place of its number.
        EcamValueItem v{20 + 58 * i, y, 87.6f - 23.3f * i, statuses[i], Black, 0x0644, White};
        display.DrawEcamValue(v);
    }
    EcamValueItem bracket{60, 200, 1234.0f, 1, Black, 0x2800, Cyan};
    display.DrawEcamValue(bracket);
    // 0x0261 joins four bits: two digits, tenths, font 160 and centring on x = 180.
    EcamValueItem small{180, 200, 42.5f, 1, Black, 0x0261, White};
    display.DrawEcamValue(small);
    display.DrawNumber(250, 200, -12.7, true, Black, Cyan);
    display.DrawStatusValue(100, 250, 0.0f, 9, false, Black, 0);
    display.DrawStatusValue(220, 250, 251.0f, 1, true, Black, 0);
    display.DrawBoxedText("SPD LIM", 30, 300, 0, 0, Black, Magenta);
    display.DrawUnderlinedText(180, 300, "STS", Black, White, 213);
    display.FillRectWithText(Rect{250, 290, 350, 330}, "CLR", Grey, White);
    display.DrawTextPointSize(Point{20, 355}, "QNH 1013", Black, Cyan, 120);
    picture.SavePng(probe::PictureFolder() + "/display-texts-and-values.png");
    EXPECT_GT(Of(Green).count, 50);
    EXPECT_GT(Of(Red).count, 20);
    EXPECT_GT(Of(Amber).count, 20);
}

}  // namespace

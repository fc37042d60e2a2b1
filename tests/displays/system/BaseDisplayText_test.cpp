/*
 * Checks the text drawing of BaseDisplay by measuring the pixels it leaves. Each test draws on the
 * fixture's 370 x 370 picture and probes it by colour; where background, ink and frame have
 * different colours, each can be measured alone. Many expected edges come from the display's own
 * text and font measurements instead of fixed numbers. A Clear between two drawings keeps a probe
 * from counting the earlier ink as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "DisplayFixture.h"
#include "Font.h"

using namespace DisplayColour;
using draw::Point;
using draw::Rect;

namespace {

struct Text : DisplayFixture {
    // The opaque cell of what was drawn: the pixels of the background colour
    // and of the ink together.
    probe::Box Cell() const { return Ink(); }
};

TEST_F(Text, CentredTextStartsHalfItsWidthLeft) {
    const char* text = "ALT SEL";
    const int width = display.GetTextWidth(213, text);
    display.DrawTextAt(200, 50, text, Grey, Green, 213, true);
    const probe::Box cell = Cell();
    // The half is an integer division: a width of 41 starts 20 pixels left of 200.
    EXPECT_EQ(cell.left, 200 - width / 2);
    EXPECT_EQ(cell.Width(), width);
    EXPECT_EQ(cell.top, 50);
    EXPECT_EQ(cell.Height(), display.GetFontHeight(213));
    EXPECT_GT(Of(Green).count, 30);

    Clear();
    display.DrawCentredChar(Point{100, 100}, 'W', Grey, White, 266);
    EXPECT_EQ(Cell().left, 100 - display.GetCharWidth(266, 'W') / 2);
}

TEST_F(Text, TextItemFontsAndFrames) {
    // Bit 0x0001 centres the text and 0x0004 frames it. The font bits have an order: 0x1000 (font
    // 200) wins over 0x0020 (font 160), and 0x0010 (font 213) over 0x0008 (font 266). With none of
    // them set the font is 213.
    struct Case {
        std::uint16_t flags;
        int font;
        int w;
    } cases[] = {{0x0021, 160, 1}, {0x0014, 213, 2}, {0x1020, 200, 2}, {0x0018, 213, 2}, {0x0008, 266, 2},
                 {0x0000, 213, 2}, {0x1004, 200, 2}};
    for (const Case& c : cases) {
        Clear();
        DisplayTextItem item{150, 100, "FLAP", Grey, Green, c.flags, White};
        display.DrawTextItem(item);
        const int tw = display.GetTextWidth(c.font, "FLAP");
        const int th = display.GetTextHeight(c.font, "FLAP");
        const int x = (c.flags & 1) ? 150 - tw / 2 : 150;
        const probe::Box cell = Of(Grey);
        EXPECT_EQ(cell.left, x) << std::hex << c.flags;
        EXPECT_EQ(cell.bottom - cell.top + 1, th) << std::hex << c.flags;
        const probe::Box frame = Of(White);
        if (c.flags & 4) {
            // Box 2w left and right of the text and w above and below.
            EXPECT_EQ(frame.left, x - 2 * c.w) << std::hex << c.flags;
            EXPECT_EQ(frame.top, 100 - c.w) << std::hex << c.flags;
            EXPECT_EQ(frame.right, x + 2 * c.w + tw) << std::hex << c.flags;
            EXPECT_EQ(frame.bottom, 100 + th + c.w) << std::hex << c.flags;
        } else {
            EXPECT_TRUE(frame.Empty()) << std::hex << c.flags;
        }
    }
}

TEST_F(Text, RuleLineCrossesTheText) {
    DisplayTextItem item{50, 60, "ABC", Black, Green, 0x0002, Cyan};
    display.DrawTextItem(item);
    const int tw = display.GetTextWidth(213, "ABC");
    const probe::Box line = Of(Cyan);
    // The line lies 4 pixels below the item's y of 60 and is exactly as long as the text.
    EXPECT_EQ(line.top, 64);
    EXPECT_EQ(line.Height(), 1);
    EXPECT_EQ(line.left, 50);
    EXPECT_EQ(line.right, 50 + tw - 1);
}

TEST_F(Text, MarkersDrawADegreeMark) {
    // '&' gives the mark and "C", whatever follows.
    DisplayTextItem amp{100, 100, "&ABC", Black, White, 0, 0};
    display.DrawTextItem(amp);
    const probe::Box withMark = Of(White);
    EXPECT_GE(withMark.left, 98);
    EXPECT_LE(withMark.left, 99);
    // 103 is the item's x plus the 3 pixels by which the letters are moved right. A drawn "ABC"
    // would reach past this limit.
    EXPECT_LE(withMark.right, 103 + display.GetTextWidth(213, "C"));

    // '^' gives the mark and the rest; the record keeps its own text.
    Clear();
    const char* digits = "^12";
    DisplayTextItem caret{100, 100, digits, Black, White, 0, 0};
    display.DrawTextItem(caret);
    // EXPECT_EQ on two const char* compares addresses, so this checks that the record still points
    // at the same string.
    EXPECT_EQ(caret.text, digits);
    // The box ends before column 103, where the digits begin, so it counts the mark alone.
    const int markPixels = Of(White, Rect{96, 100, 103, 106}).count;
    EXPECT_GT(markPixels, 0);
    // The first result is copied aside because Clear and the second draw overwrite the picture.
    draw::Picture first(370, 370);
    first.Fill(0);
    draw::Canvas copy(&first);
    copy.BitBlt(0, 0, 370, 370, picture, 0, 0);
    Clear();
    display.DrawTextItem(caret);  // the same picture every time
    EXPECT_EQ(probe::Of(picture, White).count, probe::Of(first, White).count);
    EXPECT_EQ(caret.text, digits);
    // The digits are those of "12" written 3 px right of the item.
    Clear();
    display.DrawTextXY(103, 100, "12", Black, White, 213);
    const int plain = Of(White).count;
    // The counts add up because the mark and the digits share no pixel.
    EXPECT_EQ(probe::Of(first, White).count, plain + markPixels);

    Clear();
    DisplayTextItem bar{100, 100, "|", Black, White, 0, 0};
    display.DrawTextItem(bar);
    EXPECT_GT(Of(White, Rect{103, 100, 120, 120}).count, 5);
}

TEST_F(Text, FlashingItemsDrawDimWithoutChangingTheRecord) {
    DisplayTextItem amber{100, 100, "ENG", Black, Amber, 0, 0};
    // The flag dims this one draw: Amber becomes DimAmber, and Cyan further down becomes Blue, the
    // same pairs that DimColour gives.
    display.DrawTextItemFlashing(amber, true);
    EXPECT_GT(Of(DimAmber).count, 10);
    EXPECT_EQ(Of(Amber).count, 0);
    EXPECT_EQ(amber.colour, Amber);
    // The next steady draw is amber again.
    Clear();
    display.DrawTextItemFlashing(amber, false);
    EXPECT_GT(Of(Amber).count, 10);

    Clear();
    DisplayTextItem cyan{100, 100, "ENG", Black, Cyan, 0, 0};
    display.DrawTextItemFlashing(cyan, true);
    EXPECT_GT(Of(Blue).count, 10);

    Clear();
    // DrawTextItemSlowFlash takes no flag but follows the one-second phase in the block: 1 draws
    // dim, 0 steady.
    SetSlowFlasher(1);
    display.DrawTextItemSlowFlash(amber);
    EXPECT_GT(Of(DimAmber).count, 10);
    SetSlowFlasher(0);
    Clear();
    display.DrawTextItemSlowFlash(amber);
    EXPECT_GT(Of(Amber).count, 10);
}

TEST_F(Text, RotatedTextAngles) {
    auto draw = [this](double angle) {
        Clear();
        display.DrawRotatedText(185, 185, "N30", 190, White, angle);
        return Of(White);
    };
    const probe::Box upright = draw(0.0);
    EXPECT_GT(upright.count, 20);
    EXPECT_GE(upright.left, 185);
    EXPECT_GE(upright.top, 185);
    // Angles count in whole degrees: 360.9 is drawn as 360, while 361 is refused.
    const probe::Box almost = draw(360.9);
    EXPECT_EQ(almost.count, upright.count);
    EXPECT_EQ(almost.left, upright.left);
    EXPECT_EQ(draw(361.0).count, 0);
    // Neither NaN nor 1e300 fits an int, and C++ leaves such a conversion undefined, so they have
    // to be refused before the angle is cut to whole degrees.
    EXPECT_EQ(draw(NAN).count, 0);
    EXPECT_EQ(draw(1e300).count, 0);
    // -45.7 is drawn like 45: both the fraction and the sign are dropped.
    const probe::Box minus = draw(-45.7);
    const probe::Box plus = draw(45.0);
    EXPECT_EQ(minus.count, plus.count);
    EXPECT_EQ(minus.left, plus.left);
    EXPECT_EQ(minus.top, plus.top);
    // Clockwise: at 45 degrees the text runs down to the right.
    EXPECT_GT(plus.bottom, upright.bottom);
    // Rotated text leaves the background alone and the context opaque.
    EXPECT_EQ(canvas.GetBackgroundMode(), draw::BackgroundMode::Opaque);
}

TEST_F(Text, UnderlinedBoxedAndTransparentText) {
    // Empty and null texts must not leave a bare underline either.
    display.DrawUnderlinedText(50, 50, "", Black, White, 213);
    display.DrawUnderlinedText(50, 50, nullptr, Black, White, 213);
    EXPECT_EQ(Ink().count, 0);

    display.DrawUnderlinedText(50, 50, "ABC", Black, White, 213);
    const int h = display.GetFontHeight(213), w = display.GetTextWidth(213, "ABC");
    // Only the single row 50 + h + 2 is probed, which keeps the white letters out. The underline
    // is two pixels longer than the text.
    const probe::Box line = Of(White, Rect{0, 50 + h + 2, 370, 50 + h + 3});
    EXPECT_EQ(line.left, 50);
    EXPECT_EQ(line.right, 50 + w + 1);

    Clear();
    display.DrawBoxedText("SPD", 100, 100, 0, 0, Black, Magenta);
    const probe::Box frame = Of(Magenta, Rect{0, 0, 370, 99});
    EXPECT_EQ(frame.top, 94);  // the 3-px outline around y - 5
    const probe::Box all = Of(Magenta);
    // With a main font height of 12 the box edge is at 100 + 8 + 12 = 120, and the 3-pixel outline
    // reaches 1 further.
    EXPECT_EQ(all.bottom, 100 + 8 + display.GetMainFontHeight() + 1);

    Clear();
    // On the black of a cleared picture a black text cell would go unseen, so the ground is grey
    // here.
    picture.Fill(Grey);
    display.DrawTransparentText(10, 10, "GS", Green, 266);
    EXPECT_EQ(Of(Black).count, 0);
    EXPECT_GT(Of(Green).count, 10);
    EXPECT_EQ(canvas.GetBackgroundMode(), draw::BackgroundMode::Opaque);
}

TEST_F(Text, PointSizeTextAndFilledLabels) {
    display.DrawTextPointSize(Point{50, 100}, "QNH", Grey, White, 120);
    const probe::Box cell = Of(Grey);
    EXPECT_EQ(cell.top, 100 - 6);
    EXPECT_EQ(cell.Height(), draw::Font(draw::PointFontDesc(120, "Arial")).Height());
    display.DrawTextPointSize(Point{50, 200}, "QNH", Grey, White, 0);
    display.DrawTextPointSize(Point{50, 200}, nullptr, Grey, White, 120);
    // Size 0 and a null text draw nothing. Probing from row 150 down leaves out the first label,
    // whose cell starts at row 94.
    EXPECT_EQ(Of(Grey, Rect{0, 150, 370, 370}).count, 0);

    Clear();
    display.FillRectWithText(Rect{100, 100, 200, 140}, "STS", Magenta, White);
    EXPECT_EQ(Of(Magenta).left, 100);
    const probe::Box text = Of(White);
    // The text starts at the middle column, (100 + 200) / 2 = 150, and sits near the bottom edge:
    // 140 - 12 - 4 = 124 for a font height of 12.
    EXPECT_GE(text.left, 150);
    EXPECT_GE(text.top, 140 - display.GetMainFontHeight() - 4);
}

TEST_F(Text, LongTextsAreDrawnAndClipped) {
    std::string huge(20000, 'W');
    display.DrawTextXY(-50000, 100, huge.c_str(), Grey, White, 213);
    display.DrawCentredText(Point{185, 200}, huge.c_str(), Grey, White, 266);
    // Background and ink together must fill all 370 columns of this row. Starting at -50000, 20000
    // letters pass the right edge if each is at least 3 pixels wide.
    EXPECT_EQ(Of(Grey, Rect{0, 100, 370, 101}).count + Of(White, Rect{0, 100, 370, 101}).count, 370);
}

}  // namespace

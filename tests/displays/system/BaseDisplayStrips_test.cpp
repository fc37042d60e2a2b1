/*
 * Checks how BaseDisplay copies windows out of a long picture strip: by a scrolled value, by a
 * plain offset, by a rolling drum digit, and as whole or stretched pieces. The fixture paints each
 * strip row in a colour made from its row number, so one pixel of the display picture tells which
 * row landed there. A test fills in a record, passes it to a blit and reads pixels at the window's
 * edges. The records hold bare pointers to the strip, its canvas and the window, which must stay
 * alive during the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// A strip whose row y (or column x) is coloured by its index.
draw::Colour Mark(int i) { return draw::Rgb(static_cast<std::uint8_t>(i & 0xFF), static_cast<std::uint8_t>(i >> 8), 7); }

struct Strips : DisplayFixture {
    draw::Picture strip{20, 600};
    draw::Canvas memory{&strip};
    Rect window{100, 100, 120, 140};
    Strips() {
        // The fixed blue part 7 in Mark keeps row 0 different from the 0 of a cleared picture. Red
        // and green together keep all 600 rows distinct: row 300 is red 44, green 1.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 20; ++x) strip.SetPixel(x, y, Mark(y));
    }
    ScrollStripRecord Record(double origin, double span, int ppu) {
        ScrollStripRecord r;
        r.source = &memory;
        r.bitmap = &strip;
        r.window = &window;
        r.origin = origin;
        r.span = span;
        r.pixelsPerUnit = ppu;
        r.vertical = true;
        return r;
    }
};

// With step 100 and roll 20 the digit turns only over the last 20 of each step: 4385 is 43 steps
// and 85 over, so 3 + (85 - 80) / 20 = 3.25, while 4370 still stands at 3. -150 gives -1, so the
// quotient is cut toward zero, not floored.
TEST(DrumPosition, RollsOverTheLastPartOfEachStep) {
    struct Case {
        double value, step, roll, position;
    } cases[] = {{4385, 100, 20, 3.25}, {4370, 100, 20, 3.0}, {4400, 100, 20, 4.0}, {4390, 100, 20, 3.5},
                 {12345, 1000, 1000, 2.345}, {700, 1000, 1000, 0.7}, {-150, 100, 20, -1.0}, {0, 100, 20, 0.0}};
    for (const Case& c : cases) {
        double p = -99;
        ASSERT_TRUE(BaseDisplay::DrumPosition(c.value, c.step, c.roll, p)) << c.value;
        EXPECT_NEAR(p, c.position, 1e-9) << c.value << " step " << c.step;
    }
    double p = 0;
    EXPECT_FALSE(BaseDisplay::DrumPosition(NAN, 100, 20, p));
    EXPECT_FALSE(BaseDisplay::DrumPosition(100, 0, 20, p));
    EXPECT_FALSE(BaseDisplay::DrumPosition(100, 100, 0, p));
    // The quotient overflows to infinity, which has no digit.
    EXPECT_FALSE(BaseDisplay::DrumPosition(1e300, 1e-300, 1, p));
}

TEST_F(Strips, CentredScrollPutsTheValueInTheMiddle) {
    const ScrollStripRecord r = Record(500, 100, 2);
    // Row = ((origin - value) - span / 2) x pixelsPerUnit; for 400 that is ((500 - 400) - 50) x 2
    // = 100.
    const std::pair<double, int> cases[] = {{450, 0}, {400, 100}, {300, 300}};
    for (auto [value, row] : cases) {
        ASSERT_TRUE(display.BlitScrolledCentred(value, r)) << value;
        EXPECT_EQ(picture.GetPixel(110, 100), Mark(row)) << value;
        EXPECT_EQ(picture.GetPixel(119, 139), Mark(row + 39)) << value;
        EXPECT_EQ(picture.GetPixel(110, 140), 0u);
    }
    EXPECT_FALSE(display.BlitScrolledCentred(NAN, r));
}

TEST_F(Strips, HorizontalScrollAndWholeStripCopies) {
    draw::Picture band(600, 10);
    for (int x = 0; x < 600; ++x)
        for (int y = 0; y < 10; ++y) band.SetPixel(x, y, Mark(x));
    draw::Canvas bandMemory(&band);
    Rect wide{10, 300, 110, 330};
    ScrollStripRecord r;
    r.source = &bandMemory;
    r.bitmap = &band;
    r.window = &wide;
    r.origin = 100;
    r.pixelsPerUnit = 3;
    // A horizontal record takes its offset from the value, (150 - 100) x 3 = 150, and ignores the
    // 999. Vertical records scroll by that argument instead.
    ASSERT_TRUE(display.BlitScrolled(150, r, 999));
    EXPECT_EQ(picture.GetPixel(10, 300), Mark(150));
    EXPECT_EQ(picture.GetPixel(109, 309), Mark(249));
    EXPECT_EQ(picture.GetPixel(50, 310), 0u);  // only as high as the band

    ScrollStripRecord v = Record(0, 0, 1);
    ASSERT_TRUE(display.BlitStrip(v));
    EXPECT_EQ(picture.GetPixel(100, 100), Mark(0));
    EXPECT_EQ(picture.GetPixel(100, 139), Mark(39));
    Rect narrow{200, 100, 210, 120};
    v.window = &narrow;
    ASSERT_TRUE(display.StretchStrip(v));  // 10 x 20 of the strip onto 20 x 20
    EXPECT_EQ(picture.GetPixel(200, 110), Mark(10));
    // Column 219 lies past the window's right edge at 210, so the window's width sets what is read
    // and not how wide it is drawn.
    EXPECT_EQ(picture.GetPixel(219, 110), Mark(10));

    Clear();
    ASSERT_TRUE(display.BlitRectFrom(Rect{0, 0, 5, 5}, draw::Point{0, 77}, &memory));
    EXPECT_EQ(picture.GetPixel(4, 4), Mark(81));
    ASSERT_TRUE(display.BlitRect(Rect{0, 50, 5, 55}, &memory));
    EXPECT_EQ(picture.GetPixel(0, 50), Mark(50));
}

TEST_F(Strips, DrumDigitCopiesFromItsRollPosition) {
    DrumStripRecord drum;
    // Only the ScrollStripRecord part is assigned, so the drum's own rollWindow and step still
    // have to be set.
    static_cast<ScrollStripRecord&>(drum) = Record(9, 2, 40);
    drum.rollWindow = 20;
    drum.step = 100;
    // 4385: position 3.25; row = 40 x ((9 - 3.25) - 1) = 190.
    ASSERT_TRUE(display.BlitDrumDigit(4385, drum));
    EXPECT_EQ(picture.GetPixel(100, 100), Mark(190));
    // 4370 has not begun to roll, so it reads 0.25 x 40 = 10 rows further down than 4385.
    ASSERT_TRUE(display.BlitDrumDigit(4370, drum));
    EXPECT_EQ(picture.GetPixel(100, 100), Mark(200));
    EXPECT_FALSE(display.BlitDrumDigit(NAN, drum));
    drum.step = 0;
    EXPECT_FALSE(display.BlitDrumDigit(4385, drum));
}

TEST_F(Strips, CopiesReachingBeyondTheStripAreBlackThere) {
    const ScrollStripRecord r = Record(0, 0, 1);
    struct Case {
        int offset;
        int firstCopied, lastCopied;  // window rows 0..39 that come from the strip
    } cases[] = {{590, 0, 9}, {-5, 5, 39}, {600, -1, -1}, {-40, -1, -1}};
    for (const Case& c : cases) {
        // On white, the black for missing rows shows as something written. With offset -5, window
        // rows 0 to 4 have no strip row and row 5 shows strip row 0.
        picture.Fill(White);
        display.BlitScrolled(0, r, c.offset);
        for (int row = 0; row < 40; ++row) {
            const bool copied = row >= c.firstCopied && row <= c.lastCopied && c.firstCopied >= 0;
            EXPECT_EQ(picture.GetPixel(105, 100 + row), copied ? Mark(c.offset + row) : 0u) << c.offset << " " << row;
        }
        EXPECT_EQ(picture.GetPixel(105, 99), White);
        EXPECT_EQ(picture.GetPixel(105, 140), White);
    }
    // A drum digit beyond the strip's end likewise.
    DrumStripRecord drum;
    static_cast<ScrollStripRecord&>(drum) = Record(-20, 2, 40);
    drum.rollWindow = 20;
    drum.step = 100;
    picture.Fill(White);
    display.BlitDrumDigit(0, drum);  // row 40 x (-20 - 1) < 0: all of it above the strip
    EXPECT_EQ(picture.GetPixel(105, 100), 0u);
    EXPECT_EQ(picture.GetPixel(105, 139), 0u);
}

TEST_F(Strips, MissingPartsOfARecordCopyNothing) {
    ScrollStripRecord r = Record(0, 0, 1);
    r.window = nullptr;
    EXPECT_FALSE(display.BlitScrolled(0, r, 0));
    r = Record(0, 0, 1);
    r.bitmap = nullptr;
    EXPECT_FALSE(display.BlitStrip(r));
    r = Record(0, 0, 1);
    r.source = nullptr;  // the bitmap itself is then the source
    EXPECT_TRUE(display.BlitStrip(r));
    r.bitmap = nullptr;
    EXPECT_FALSE(display.StretchStrip(r));
    EXPECT_FALSE(display.BlitRect(Rect{0, 0, 5, 5}, nullptr));
    // Constructing this instance also clears the block pointer shared by all displays, so flash
    // phases read 0 from here on.
    BaseDisplay none;
    EXPECT_FALSE(none.BlitStrip(Record(0, 0, 1)));
}

}  // namespace

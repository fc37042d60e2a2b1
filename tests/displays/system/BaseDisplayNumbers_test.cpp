/*
 * Checks how the display formats and draws numbers, by drawing the expected text a second time
 * with plain canvas calls and comparing the two pictures. The display draws into the fixture's
 * picture, and Expect writes the matching text into a second one in the same font; ExpectSame then
 * compares them pixel by pixel. Where an exact copy is not needed, tests count colours or read box
 * edges. Both pictures must be emptied between compared cases, as Clear is the fixture's and the
 * second picture is filled separately. Flash phases set through the fixture choose between steady
 * and dim colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DisplayFixture.h"
#include "Font.h"

using namespace DisplayColour;
using draw::Point;
using draw::Rect;

namespace {

// Numbers are checked against the texts the format names, written
// directly with the canvas in the same fonts.
struct Numbers : DisplayFixture {
    // Declared before the canvas that points to it, because members are built in this order.
    draw::Picture expected{370, 370};
    draw::Canvas reference{&expected};

    // The display is pointed at the reference canvas just long enough to select its own font
    // there. It must be switched back before returning, or later display calls would draw into the
    // expected picture.
    void Expect(int x, int y, const char* text, int code, draw::Colour colour, draw::Colour background = Black) {
        display.SetDC(&reference);
        display.SelectFont(code);
        display.SetDC(&canvas);
        reference.SetTextColour(colour);
        reference.SetBackgroundColour(background);
        reference.TextOut(x, y, text);
    }
    void ExpectSame() {
        for (int y = 0; y < 370; ++y)
            for (int x = 0; x < 370; ++x)
                if (picture.GetPixel(x, y) != expected.GetPixel(x, y)) {
                    ADD_FAILURE() << "first difference at " << x << "," << y;
                    // Stops at the first difference, so a shifted text gives one failure and not
                    // thousands.
                    return;
                }
    }
    // The advance table starts at character 32, so '0' is entry 16.
    int Digit() const { return display.GetFontMetrics(213).advance['0' - 32]; }
};

TEST_F(Numbers, EcamValueInATwoDigitField) {
    // Flag 0x0200 asks for a field of two digits. 7.9 is cut to 7 and padded on the left with a
    // space.
    EcamValueItem item{100, 100, 7.9f, 1, Black, 0x0200, White};
    display.DrawEcamValue(item);
    const int tw = display.GetTextWidth(213, "XX"), th = display.GetTextHeight(213, "XX");
    Expect(100, 100, " 7", 213, Green);
    reference.SelectPen(draw::Pen(draw::PenStyle::Solid, 1, White));
    // The frame stands 2 pixels outside the text cell on all sides: 100 - 2 = 98 at the top left,
    // and 100 + width + 2 at the right.
    reference.MoveTo(98, 98);
    reference.LineTo(102 + tw, 98);
    reference.LineTo(102 + tw, 102 + th);
    reference.LineTo(98, 102 + th);
    reference.LineTo(98, 98);
    ExpectSame();

    // With tenths: the template grows by an "x" and ".9" stands at the bottom right.
    Clear();
    expected.Fill(0);
    item.flags = 0x0240;
    display.DrawEcamValue(item);
    const int tw2 = display.GetTextWidth(213, "XXx");
    Expect(100, 100, " 7", 213, Green);
    const int fx = 100 + display.GetTextWidth(213, " 7") + 1;
    Expect(fx, 100 + th - display.GetTextHeight(160, ".9"), ".9", 160, Green);
    EXPECT_EQ(Of(White).right, 102 + tw2);
    EXPECT_GT(Of(Green, Rect{fx, 0, 370, 370}).count, 3);
    EXPECT_EQ(Of(Green, Rect{fx, 0, 370, 370}).count, probe::Of(expected, Green, Rect{fx, 0, 370, 370}).count);
}

TEST_F(Numbers, InvalidAndHiddenStatuses) {
    // Status 0 sets the item's value to 0 and writes \"XX\" without a frame, although the flags
    // ask for three digits. The item is changed by the call, so a caller cannot reuse its old
    // value.
    EcamValueItem item{100, 100, 55.5f, 0, Black, 0x0400, White};
    display.DrawEcamValue(item);
    EXPECT_EQ(item.value, 0.0f);
    Expect(100, 100, "XX", 213, Amber);
    ExpectSame();

    for (int status : {4, 7, 9, 16}) {
        Clear();
        EcamValueItem hidden{100, 100, 55.5f, status, Black, 0x0400, White};
        display.DrawEcamValue(hidden);
        // No ink at all means that the white frame is left out together with the digits.
        EXPECT_EQ(Ink().count, 0) << status;
    }
    // Through the phase form every status but 0, 2, 4 and 6 shows, unknown ones black.
    Clear();
    picture.Fill(Grey);
    EcamValueItem odd{100, 100, 55.5f, 9, Grey, 0x0200, White};
    display.DrawEcamValuePhase(odd, false);
    EXPECT_GT(Of(Black).count, 10);
}

TEST_F(Numbers, FlashingStatusesFollowTheFastPhase) {
    const struct {
        int status;
        draw::Colour steady, dim;
    } cases[] = {{12, Red, DimRed}, {15, Blue, Cyan}, {8, Green, DimGreen}};
    for (const auto& c : cases) {
        for (std::uint8_t phase : {0, 1}) {
            Clear();
            SetFastFlasher(phase);
            EcamValueItem item{100, 100, 42.0f, c.status, Black, 0x0200, White};
            display.DrawEcamValue(item);
            // Phase 0 shows the steady colour and phase 1 the dim one. Checking that the other
            // colour is absent catches a value drawn in both.
            EXPECT_GT(Of(phase ? c.dim : c.steady).count, 10) << c.status << " " << int(phase);
            EXPECT_EQ(Of(phase ? c.steady : c.dim).count, 0) << c.status << " " << int(phase);
        }
    }
    // The slow-flashing form dims by the slow phase with the status colour.
    Clear();
    SetSlowFlasher(1);
    EcamValueItem amber{100, 100, 42.0f, 5, Black, 0x0200, White};
    display.DrawEcamValueFlashing(amber);
    EXPECT_GT(Of(DimAmber).count, 10);
}

TEST_F(Numbers, TenthsAreCutNeverRounded) {
    struct Case {
        double value;
        const char* whole;
        const char* tenths;
        int digits;
    } cases[] = {{-3.7, "-3", ".7", 2}, {-0.4, "0", ".4", 1}, {12.34, "12", ".3", 2}, {99999, "99999", ".0", 4},
                 {7.99, "7", ".9", 1}};
    for (const Case& c : cases) {
        Clear();
        expected.Fill(0);
        // Cyan is passed in, but the text comes out blue, so the expected text is drawn in blue.
        display.DrawNumber(50, 50, c.value, true, Black, Cyan);
        Expect(50, 50, c.whole, 213, Blue);
        Expect(50 + c.digits * Digit(), 50 + display.GetFontHeightDifference(), c.tenths, 160, Blue);
        ExpectSame();
    }
}

TEST_F(Numbers, DigitFieldsFontsAndFrames) {
    // A value wider than its field is written in full; the frame keeps the field's width.
    EcamValueItem wide{100, 100, 12345.0f, 1, Black, 0x0400, White};
    display.DrawEcamValue(wide);
    Expect(100, 100, "12345", 213, Green);
    EXPECT_EQ(Of(Green).count, probe::Of(expected, Green).count);
    EXPECT_EQ(Of(White).right, 102 + display.GetTextWidth(213, "XXX"));

    // Font bits: 160 over 213 over 266, and the text items' 200 bit means nothing here.
    const std::pair<std::uint16_t, int> fonts[] = {{0x1000, 213}, {0x0030, 160}, {0x0018, 213}, {0x0008, 266}};
    for (auto [flags, code] : fonts) {
        Clear();
        EcamValueItem item{100, 100, 5.0f, 1, Grey, static_cast<std::uint16_t>(flags | 0x0100), White};
        display.DrawEcamValue(item);
        EXPECT_EQ(Of(Grey).Height(), display.GetTextHeight(code, "X")) << std::hex << flags;
        // The frame's distance from the text depends on the font: 1 pixel for 160, otherwise 2.
        const int w = code == 160 ? 1 : 2;
        EXPECT_EQ(Of(White).left, 100 - w) << std::hex << flags;
    }

    // Free width: no box unless asked for.
    char templateText[50], digits[20];
    EcamValueItem free{100, 100, 321.0f, 1, Black, 0x0000, White};
    // The result tells whether a box is to be drawn. The two buffers receive the template used for
    // measuring and the digits to write.
    EXPECT_FALSE(display.FormatEcamValue(free, templateText, 50, digits, 20));
    EXPECT_STREQ(templateText, "321");
    free.flags = 0x0044;
    EXPECT_TRUE(display.FormatEcamValue(free, templateText, 50, digits, 20));
    EXPECT_STREQ(templateText, "321x");
    EXPECT_STREQ(digits, "321");
    free.flags = 0x0300;  // two digit bits: free width
    // Sizes include the terminating zero: 4 holds \"321\" whole, while 3 cuts it to \"32\".
    EXPECT_FALSE(display.FormatEcamValue(free, templateText, 4, digits, 3));
    EXPECT_STREQ(templateText, "321");
    EXPECT_STREQ(digits, "32");
    free.flags = 0x0800;
    EXPECT_TRUE(display.FormatEcamValue(free, templateText, 50, digits, 20));
    EXPECT_STREQ(digits, " 321");
    // Null buffers are accepted, and the result is the same as with real ones.
    EXPECT_TRUE(display.FormatEcamValue(free, nullptr, 50, nullptr, -1));
}

TEST_F(Numbers, CentredBracketAndRule) {
    EcamValueItem item{200, 100, 88.0f, 1, Black, 0x2003, White};
    display.DrawEcamValue(item);
    const int tw = display.GetTextWidth(213, "88"), th = display.GetTextHeight(213, "88");
    // In centred form x is the middle of the text, so its left edge is 200 less half the width, in
    // whole pixels.
    const int x = 200 - tw / 2;
    EXPECT_EQ(Of(White, Rect{0, 104, 370, 105}).left, x);            // rule line 2w below y
    EXPECT_EQ(Of(White, Rect{0, 100 + th, 370, 101 + th}).left, x);  // bracket's bottom line
    EXPECT_EQ(Of(White).right, x + tw + 4);                          // and its right end
}

TEST_F(Numbers, StatusValues) {
    display.DrawStatusValue(100, 100, 12.0f, 9, false, Black, 0);
    // Status 9 replaces the value with \"XXX\", starting 24 pixels left of the given x.
    Expect(76, 100, "XXX", 213, Amber);
    ExpectSame();

    Clear();
    display.DrawStatusValue(100, 100, 12.0f, 4, false, Black, 0);
    EXPECT_GT(Of(Red).count, 10);
    EXPECT_EQ(Of(Red).left >= 100 - display.GetTextWidth(213, "12") / 2, true);

    Clear();
    display.DrawStatusValueSwitch(100, 100, 12.0f, 2, false);
    EXPECT_GT(Of(Amber).count, 10);
    Clear();
    display.DrawStatusValueSwitch(100, 100, 12.0f, 6, false);
    EXPECT_EQ(Ink().count, 0);

    Clear();
    display.DrawStatusValueLeft(100, 100, 12.0f, 7, false, Black, Cyan);
    EXPECT_GT(Of(Blue).count, 10);  // "XXX" in the normalised colour

    // The mode alone picks the colour here, and mode 4 further down draws nothing.
    const std::pair<int, draw::Colour> modes[] = {{1, Green}, {3, Red}, {5, Yellow}, {2, Amber}};
    for (auto [mode, colour] : modes) {
        Clear();
        display.DrawModeValue(mode, 100, 100, 12.0f, false);
        EXPECT_GT(Of(colour).count, 10) << mode;
    }
    Clear();
    display.DrawModeValue(4, 100, 100, 12.0f, false);
    EXPECT_EQ(Ink().count, 0);
}

TEST_F(Numbers, ValuesThatAreNotNumbersDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    display.DrawNumber(10, 10, nan, true, Grey, Green);
    display.DrawValueWithDecimals(10, 10, INFINITY, true, Grey, Green);
    display.DrawInteger(Point{10, 10}, nan, Grey, Green, 213);
    display.DrawReal(Point{10, 10}, nan, Grey, Green, 213);
    EcamValueItem item{100, 100, std::numeric_limits<float>::quiet_NaN(), 1, Grey, 0x0200, White};
    display.DrawEcamValue(item);
    // The grey backgrounds would count as ink, so they must be skipped along with the text.
    EXPECT_EQ(Ink().count, 0);

    // Huge values are held to the 32-bit range.
    char templateText[50], digits[20];
    EcamValueItem huge{0, 0, 1e30f, 1, Black, 0, White};
    display.FormatEcamValue(huge, templateText, 50, digits, 20);
    EXPECT_STREQ(digits, "2147483647");
}

TEST_F(Numbers, RealsAndIntegersAreCentred) {
    display.DrawReal(Point{185, 100}, 2.5, Black, White, 213);
    // Reals are written with six decimals, and the width of that whole text is what gets centred.
    const int w = display.GetTextWidth(213, "2.500000");
    Expect(185 - w / 2, 100, "2.500000", 213, White);
    display.DrawIntegerXY(185, 200, -42, Black, Green, 266);
    Expect(185 - display.GetTextWidth(266, "-42") / 2, 200, "-42", 266, Green);
    display.DrawInteger(Point{185, 300}, 9.99, Black, Green, 160);
    Expect(185 - display.GetTextWidth(160, "9") / 2, 300, "9", 160, Green);
    ExpectSame();
}

}  // namespace

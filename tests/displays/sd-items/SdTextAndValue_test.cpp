// The SD text and value items by pixels: the label no page has set, its
// line over the text, bounded texts; a value's colour, "XX" or blank by its
// status, its units beside it (lower for Draw), and the amber frame only
// with the box flag.
#include <cmath>
#include <cstring>
#include <string>

#include "DisplaySdValue.h"
#include "SdItemFixture.h"
#include "SdText.h"

using namespace DisplayColour;

namespace {
// Paints the text and value items and judges them by their ink. Where it can, a test compares two
// paints with each other, such as a default text with the same text given outright, so that it
// need not know the size of a glyph. Colours keep the parts apart: units are cyan, the line under
// a text is white, and numbers take the colour of their status. Of reads the picture of the last
// Drawn, so a result needed later is stored before the next paint.
struct SdTextTest : SdItemFixture {
    SdText text;
    SdTextTest() { Place(text, 10.0, 10.0, 40.0, 5.0); }
};
// GoogleTest builds a new fixture for each test, so units, format and box flag set in one test do
// not reach the next.
struct SdValueTest : SdItemFixture {
    DisplaySdValue value;
    SdValueTest() { Place(value, 40.0, 40.0, 10.0, 4.0); }
};
}  // namespace

TEST_F(SdTextTest, AnUnsetLabelShowsNotSetAndTextsAreBounded) {
    const probe::Box unset = Drawn([&] { text.Draw(White); });
    EXPECT_GT(unset.count, 20);
    // Equal edges and an equal pixel count show that the unset label is this very text in this
    // font.
    const probe::Box same = Drawn([&] { text.DrawText("NOT SET", DisplayItemFlag::Font213, White); });
    EXPECT_EQ(unset.left, same.left);
    EXPECT_EQ(unset.right, same.right);
    EXPECT_EQ(unset.count, same.count);
    const draw::Rect r = text.GetRect();
    EXPECT_NEAR(unset.left, r.left, 2) << "left-aligned at the item's corner (a glyph's bearing)";

    // The 30 characters given are cut to 23, which ends at W.
    text.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", false, false, false, false);
    EXPECT_STREQ(text.GetText(), "ABCDEFGHIJKLMNOPQRSTUVW");
    char unterminated[40];
    // All 40 bytes are M with no terminating zero, so DrawText must stop by count; looking for the
    // end of the string would read beyond the array.
    std::memset(unterminated, 'M', sizeof unterminated);
    const probe::Box cut = Drawn([&] { text.DrawText(unterminated, DisplayItemFlag::Font160, Green); });
    const probe::Box m23 = Drawn([&] { text.DrawText(std::string(23, 'M').c_str(), DisplayItemFlag::Font160, Green); });
    EXPECT_EQ(cut.right, m23.right) << "another text is cut to 23 characters too";
}

TEST_F(SdTextTest, TheLineLiesAlongTheBottomEdgeOverTheText) {
    text.SetText("HYD", true, true, true, false);
    ASSERT_TRUE(text.HasLine());
    // The third flag asks for the line. Passing false leaves an existing line alone, so SetText
    // can add one but not remove it.
    text.SetText("HYD", true, true, false, false);
    EXPECT_TRUE(text.HasLine()) << "a later call does not clear the line";
    const draw::Rect r = text.GetRect();
    // The text is drawn green and its line stays white, which lets each be measured by itself.
    Drawn([&] { text.Draw(Green); });
    const probe::Box line = Of(White);
    // The thick pen's caps reach a pixel beyond the ends.
    EXPECT_NEAR(line.left, r.left, 1);
    EXPECT_NEAR(line.right, r.right, 1);
    EXPECT_LE(line.top, r.bottom);
    EXPECT_GE(line.bottom, r.bottom);
    EXPECT_GT(Of(Green).count, 10);
    // Centred on the anchor, the item's corner.
    const probe::Box green = Of(Green);
    EXPECT_NEAR((green.left + green.right) / 2, r.left, 2);
}

TEST_F(SdValueTest, TheStatusGivesTheColourXxOrNothing) {
    struct Case {
        int status;
        draw::Colour colour;  // Black: nothing drawn
    };
    for (const Case& c : {Case{0, Amber}, Case{1, Green}, Case{2, Amber}, Case{3, Red}, Case{4, Black},
                          Case{5, Amber}, Case{6, Amber}, Case{7, Black}, Case{9, Black}, Case{10, Black},
                          Case{16, Black}, Case{-1, Black}}) {
        const probe::Box ink = Drawn([&] { value.DrawValueStatus(1234.0f, c.status); });
        // Black stands for no ink in the table. It cannot be counted like the other colours,
        // because the cleared ground is black too.
        if (c.colour == Black) {
            EXPECT_TRUE(ink.Empty()) << c.status;
            continue;
        }
        EXPECT_GT(Of(c.colour).count, 10) << c.status;
    }
    // "XX" is narrower than four digits.
    const int digits = Drawn([&] { value.DrawValueStatus(1234.0f, 1); }).Width();
    // The same number goes into both draws, so the narrower ink comes from the status and not from
    // the value.
    EXPECT_LT(Drawn([&] { value.DrawValueStatus(1234.0f, 2); }).Width(), digits);
}

TEST_F(SdValueTest, UnitsStandBesideTheValueLowerForDrawAndAreCutToNine) {
    value.SetUnits("PSI", false, true, true);
    Drawn([&] { value.Draw(3000.0f, 4); });
    EXPECT_GT(Of(Cyan).count, 5) << "status 4 draws the units";
    EXPECT_EQ(Of(Green).count + Of(Amber).count, 0) << "and no number";

    // Read now, since the next Drawn wipes the picture.
    const int drawTop = Of(Cyan).top;
    Drawn([&] { value.DrawEx(3000.0f, 1, Black); });
    const int exTop = Of(Cyan).top;
    Drawn([&] { value.DrawScaled(3000.0f, 1, 0.5); });
    EXPECT_EQ(Of(Cyan).top, exTop);
    // y grows downwards, so a positive difference means that Draw sets the units lower than
    // DrawEx, by 8 units at the item's scale.
    EXPECT_EQ(drawTop - exTop, value.ScaleLength(8));
    EXPECT_NEAR(Of(Cyan).left, value.GetUnitsPoint().x, 2);
    EXPECT_TRUE(Drawn([&] { value.DrawValueStatus(3000.0f, 4); }).Empty()) << "no units without asking";

    value.SetUnits("ABCDEFGHIJKL", false, true, true);
    EXPECT_STREQ(value.GetUnits(), "ABCDEFGHI");
    // The position is in picture pixels, not per cent: the ink must start at x 200. Status 4 keeps
    // the number out of the picture.
    value.SetUnitsPosition(200, 300);
    Drawn([&] { value.DrawEx(1.0f, 4, Black); });
    EXPECT_NEAR(Of(Cyan).left, 200, 2);
}

TEST_F(SdValueTest, TheAmberFrameComesOnlyWithTheBoxFlag) {
    value.SetFormat(false, true, true);
    // Status 1 writes the number in green, so any amber ink could only be the frame.
    Drawn([&] { value.DrawAmber(50.0f, 1, false); });
    EXPECT_EQ(Of(Amber).count, 0) << "frame colour amber, but no box flag";
    EXPECT_GT(Of(Green).count, 5);
    value.SetBox(true);
    Drawn([&] { value.DrawAmber(50.0f, 1, false); });
    EXPECT_GT(Of(Amber).count, 10);
    // The offset moves the value right and down by 4 and 5 scaled units, in the small font.
    value.SetBox(false);
    // With the box off the ink is the number alone, so its top and height show the shift and the
    // smaller font.
    const probe::Box plain = Drawn([&] { value.DrawAmber(50.0f, 1, false); });
    const probe::Box moved = Drawn([&] { value.DrawAmber(50.0f, 1, true); });
    EXPECT_LT(moved.Height(), plain.Height());
    EXPECT_GT(moved.top, plain.top);
}

TEST_F(SdValueTest, NothingDrawsWithoutAUsableScale) {
    for (double scale : {0.0, -1.0, std::nan("")}) {
        // A separate item is placed here because the fixture's own already has a usable scale.
        // Valid status and units are both given, so either would leave ink if the scale were
        // accepted.
        DisplaySdValue v;
        Place(v, 40.0, 40.0, 10.0, 4.0, scale);
        v.SetUnits("KG", false, true, true);
        EXPECT_TRUE(Drawn([&] { v.Draw(12.0f, 1); }).Empty()) << scale;
    }
}

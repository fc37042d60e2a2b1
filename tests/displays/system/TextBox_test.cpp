/*
 * Checks where a text box puts its text, degree mark and frames, by reading back its geometry and
 * looking for each colour in the painted picture. The tests share a box placed at a known anchor,
 * except the last, whose box has no placement or display.
 */
#include "TextBox.h"

#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"

using namespace DisplayColour;

namespace {

struct TextBoxes : DisplayFixture {
    TextBox box;
    TextBoxes() {
        // At scale 0.5 a placement unit comes to 4 pixels: x 50 gives 200, y 25 gives 100, and 10
        // by 5 gives the 40 by 20 item frame.
        DisplayItemPlacement p;
        p.width = 10;
        p.height = 5;
        p.x = 50;
        p.y = 25;
        p.scale = 0.5;
        p.display = &display;
        box.Initialise(p);  // anchor (200, 100)
    }
};

TEST_F(TextBoxes, AnchorAndDegreeMark) {
    EXPECT_EQ(box.GetAnchor().x, 200);
    EXPECT_EQ(box.GetAnchor().y, 100);
    const int w = display.GetTextWidth(160, "C"), h = display.GetTextHeight(160, "C");
    const draw::Rect& mark = box.GetDegreeMarkRect();
    EXPECT_EQ(mark.left, 200 - w);
    EXPECT_EQ(mark.right, 200 - w + w / 2);
    EXPECT_EQ(mark.bottom, 100 + h / 2);
    box.DrawDegreeC(Green);
    EXPECT_GT(Of(Green, mark).count, 0);
}

TEST_F(TextBoxes, DrawsASpaceBeforeAnyText) {
    EXPECT_STREQ(box.GetText(), " ");
    // Grey sets the background apart from the black cell measured below.
    picture.Fill(Grey);
    box.Draw(White);
    const probe::Box cell = Of(Black);
    EXPECT_EQ(cell.Width(), display.GetTextWidth(160, " "));
    EXPECT_EQ(Of(White).count, 0);
}

TEST_F(TextBoxes, LongTextsAreCutAndDrawTextKeepsTheBox) {
    const std::string sixty(60, 'A');
    box.SetText(sixty.c_str(), 213);
    EXPECT_EQ(std::string(box.GetText()).size(), 49u);
    box.SetText("IAS", 213);
    const int w = display.GetTextWidth(213, "IAS");
    EXPECT_EQ(box.GetBoxLeft(), 200 - w / 2);
    EXPECT_EQ(box.GetBoxTop(), 100);
    // The new text is wider, yet the box keeps the extent SetText measured for "IAS", and the
    // frame drawn later follows it. Halves round down: a width of 31 gives 185 to 215.
    box.DrawText("IAS LONGER", White);
    EXPECT_STREQ(box.GetText(), "IAS LONGER");
    EXPECT_EQ(box.GetBoxLeft(), 200 - w / 2);
    Clear();
    box.DrawFramed(White, 1, Amber);
    const probe::Box frame = Of(Amber);
    EXPECT_EQ(frame.left, 200 - w / 2);
    EXPECT_EQ(frame.right, 200 + w / 2);
}

TEST_F(TextBoxes, TextInTheItemFrame) {
    box.DrawTextInItemFrame("GS", Cyan, 1, Magenta);
    const probe::Box frame = Of(Magenta);
    EXPECT_EQ(frame.left, 200);
    EXPECT_EQ(frame.right, 240);
    EXPECT_EQ(frame.bottom, 120);
    EXPECT_GE(Of(Cyan).left, 206);
}

TEST(TextBoxUnplaced, NothingDrawnNothingBroken) {
    TextBox box;
    // Null leaves an empty text here, not the single space a placed box starts with.
    box.SetText(nullptr, 160);
    box.Draw(White);
    box.DrawDegreeC(White);
    box.DrawTextInItemFrame(nullptr, White, 1, White);
    EXPECT_STREQ(box.GetText(), "");
}

}  // namespace

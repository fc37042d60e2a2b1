// The MCDU screen drawn by the panel through the real drawing base into the
// cockpit picture: the colours of the attribute codes, both fonts, the
// symbols, the cells that are never drawn, the scratch-pad line, a dark
// MCDU and the redraw of each side at every second draw. The pictures go to
// build/pictures/ for a person to look at.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "McduPanelRig.h"

namespace {
constexpr draw::Colour kBlack = draw::Rgb(0, 0, 0);
constexpr draw::Colour kWhite = draw::Rgb(255, 255, 255);
constexpr draw::Colour kCyan = draw::Rgb(120, 180, 250);
constexpr draw::Colour kAmber = draw::Rgb(251, 141, 45);
constexpr draw::Colour kGreen = draw::Rgb(0, 255, 0);
constexpr std::uint8_t kLarge = 2;

class McduScreenTest : public mcdu_rig::McduPanelTest {
protected:
    void SetUp() override {
        McduPanelTest::SetUp();
        ASSERT_TRUE(Build());
        Screen().mcduActive = 1;
    }
    void Put(McduCell* line, int column, const char* text, std::uint8_t attribute) {
        for (int i = 0; text[i] && column + i < 25; ++i) line[column + i] = {text[i], attribute};
    }
    // A draw of side 0: the second of two.
    void DrawScreen() {
        Draw();
        Draw();
    }
    std::set<draw::Colour> ColoursIn(int left, int top, int right, int bottom) const {
        std::set<draw::Colour> c;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) c.insert(picture.GetPixel(x, y));
        return c;
    }
    // The colours of a data cell's box.
    std::set<draw::Colour> Cell(int row, int column) const {
        const CMcduPanel::CellPosition& p = panel.GetCell(row, column);
        return ColoursIn(p.x, p.y, p.x + panel.GetColumnWidth(), p.y + panel.GetLargeHeight());
    }
    // The screen and its surround, saved under build/pictures/.
    draw::Picture Save(const char* name) {
        const draw::Rect r = panel.GetScreenRect();
        draw::Picture crop(r.Width() + 40, r.Height() + 30);
        draw::Canvas(&crop).BitBlt(0, 0, crop.Width(), crop.Height(), picture, r.left - 20, r.top - 10);
        cockpit_rig::SavePicture(crop, name);
        return crop;
    }
};

TEST_F(McduScreenTest, EveryColourCodeBothFontsAndTheSymbolsDraw) {
    Put(Screen().titleLine, 8, "MCDU MENU", 16);
    const struct {
        std::uint8_t code;
        draw::Colour colour;
    } colours[] = {{4, kGreen}, {8, draw::Rgb(255, 235, 70)}, {12, draw::Rgb(255, 0, 0)}, {16, kWhite},
                   {20, kCyan}, {24, kAmber}, {0, draw::Rgb(173, 15, 212)}, {28, draw::Rgb(173, 15, 212)}};
    for (int i = 0; i < 8; ++i) {
        // Code 0 with only the font bit, so that the cell is drawn.
        const std::uint8_t attribute = static_cast<std::uint8_t>(colours[i].code | (i % 2 ? kLarge : 1));
        Put(Screen().dataLines[i % 6], (i < 6 ? 0 : 20), "H", attribute);
    }
    Put(Screen().dataLines[0], 4, "#&0;?@I[]^{}~", 16 | kLarge);
    Put(Screen().dataLines[2], 4, "#&0;?@I[]^{}~", 24);
    Put(Screen().labelLines[5], 4, "LABEL 0I", 4);
    DrawScreen();
    // Pixel for pixel as the reference picture (looked at when it was made).
    const draw::Picture drawn = Save("mcdu-screen-fixture.png");
    draw::Picture reference;
    ASSERT_TRUE(reference.Load(testsupport::SourceDir() + "/tests/cockpit/mcdupanel/reference/mcdu-screen-fixture.png"));
    ASSERT_EQ(reference.Width(), drawn.Width());
    ASSERT_EQ(reference.Height(), drawn.Height());
    EXPECT_EQ(cockpit_rig::DifferingPixels(drawn, 0, 0, reference, 0, 0, drawn.Width(), drawn.Height()), 0);
    for (int i = 0; i < 8; ++i) {
        const int row = i % 6, column = (i < 6 ? 0 : 20);
        EXPECT_EQ(Cell(row, column).count(colours[i].colour), 1u) << "code " << int(colours[i].code);
    }
    // Brackets cyan and the list arrows and overfly white, even on the amber line.
    EXPECT_EQ(Cell(2, 11).count(kCyan), 1u);
    EXPECT_EQ(Cell(2, 12).count(kCyan), 1u);
    EXPECT_EQ(Cell(2, 11).count(kAmber), 0u);
    EXPECT_EQ(Cell(2, 8).count(kWhite), 1u);
    EXPECT_EQ(Cell(2, 8).count(kAmber), 0u);
    EXPECT_EQ(Cell(2, 7).count(kWhite), 1u);
    EXPECT_EQ(Cell(2, 7).count(kAmber), 0u);
    EXPECT_EQ(Cell(2, 4).count(kWhite), 1u) << "the down arrow is always white";
    EXPECT_EQ(Cell(2, 5).count(kAmber), 1u) << "the Celsius sign takes the line's colour";
}

TEST_F(McduScreenTest, BlankCellsAttributeZeroAndCell24AreNeverDrawn) {
    Put(Screen().dataLines[2], 0, "A", 0);
    Put(Screen().dataLines[2], 2, " ", 16 | kLarge);
    Put(Screen().dataLines[2], 24, "W", 16 | kLarge);
    Put(Screen().titleLine, 24, "W", 16);
    Put(Screen().labelLines[2], 24, "W", 16);
    DrawScreen();
    const draw::Rect r = panel.GetScreenRect();
    // The whole screen and the strip right of it stay black or untouched.
    for (draw::Colour c : ColoursIn(r.left, r.top, r.right + 2, r.bottom)) EXPECT_EQ(c, kBlack);
    const CMcduPanel::CellPosition& c24 = panel.GetCell(2, 24);
    EXPECT_EQ(ColoursIn(r.right + 2, c24.y - 30, c24.x + 20, c24.y + 30).count(kWhite), 0u);
}

TEST_F(McduScreenTest, TheBoxIsASquareOfBoxSizeOnePixelBelowTheCellTop) {
    // A large font 20 pixels high.
    int size = 100;
    for (; size < 300; size += 5) {
        display.CreateFonts(90, 70, 100, 90, 120, size, 60, 90);
        if (display.GetTextHeight(193, "A") == 20) break;
    }
    ASSERT_LT(size, 300);
    panel.SetDisplayScale(Parameters(0, 1.0));
    ASSERT_EQ(panel.GetBoxSize(), 12);
    Put(Screen().dataLines[3], 5, "@", 16 | kLarge);
    DrawScreen();
    const CMcduPanel::CellPosition& p = panel.GetCell(3, 5);
    auto white = [&](int x, int y) { return picture.GetPixel(p.x + x, p.y + y) == kWhite; };
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(white(i, 1) && white(i, 12) && white(0, 1 + i) && white(11, 1 + i)) << i;
        EXPECT_FALSE(white(i, 0) || white(i, 13) || white(12, 1 + i)) << i;
    }
    EXPECT_FALSE(white(5, 6)) << "hollow";
}

TEST_F(McduScreenTest, TheSmallZeroIsSlashedWithinTheSmallFontsBox) {
    Put(Screen().dataLines[4], 6, "0", 16);
    Put(Screen().dataLines[4], 8, "O", 16);
    DrawScreen();
    const CMcduPanel::CellPosition& p = panel.GetCell(4, 6);
    const BaseDisplay::FontMetrics& small = display.GetFontMetrics(140);
    const int h = small.height, w = small.advance['0' - 32];
    const int top = p.y + panel.GetSmallOffset();
    // The slash from (1, h - 3) to (w - 1, 3): its middle is lit, nothing beyond the small box.
    EXPECT_EQ(picture.GetPixel(p.x + w / 2, top + h / 2), kWhite);
    int outside = 0;
    for (int y = p.y - 4; y < top + h + 6; ++y)
        for (int x = p.x - 2; x < p.x + w + 3; ++x)
            if (picture.GetPixel(x, y) == kWhite && (x > p.x + w || y < top || y > top + h + 4)) ++outside;
    EXPECT_EQ(outside, 0);
    Save("mcdu-screen-zero.png");
}

TEST_F(McduScreenTest, ADarkMcduIsABlackScreenAndEachSideRedrawsEverySecondDraw) {
    Put(Screen().dataLines[0], 0, "ABC", 16 | kLarge);
    const draw::Rect r = panel.GetScreenRect();
    Draw();
    EXPECT_EQ(picture.GetPixel(r.left + 5, r.top + 5), kBackground) << "side 0 skips the odd draws";
    Draw();
    EXPECT_EQ(picture.GetPixel(r.left + 5, r.top + 5), kBlack);
    EXPECT_EQ(Cell(0, 1).count(kWhite), 1u);
    Screen().mcduActive = 0;
    DrawScreen();
    for (draw::Colour c : ColoursIn(r.left, r.top, r.right + 2, r.bottom)) EXPECT_EQ(c, kBlack);
    // Side 1 draws on the odd ones.
    CMcduPanel right;
    right.SetAircraftFit(9);
    ASSERT_TRUE(right.Initialise(Folder(), 2586, 1528, 1));
    right.SetDisplayScale(Parameters(1, 1.0));
    right.Draw(&dc);
    EXPECT_EQ(picture.GetPixel(1585, 2635), kBlack);
}

TEST_F(McduScreenTest, TheScratchPadLineShowsTheEntryAndTheMoreLinesArrow) {
    At(200, 480, 0);
    Click(130, 305);
    At(200, 480, 0);
    Screen().moreLinesFlag = 1;
    DrawScreen();
    const int y = panel.GetScratchRowY();
    const CMcduPanel::CellPosition& c0 = panel.GetCell(0, 0);
    const CMcduPanel::CellPosition& c23 = panel.GetCell(0, 23);
    EXPECT_EQ(ColoursIn(c0.x, y, c0.x + 9, y + panel.GetLargeHeight()).count(kWhite), 1u) << "A";
    EXPECT_EQ(ColoursIn(c23.x, y, c23.x + 9, y + 10).count(kWhite), 1u) << "the arrows";
    Save("mcdu-screen-scratchpad.png");

    // A message with a character the line cannot show ends there and puts the lamps out.
    Click(254, 450);  // CLR empties the entry
    At(200, 480, 0);
    std::strcpy(Screen().messageText, "AB}CD");
    Screen().messageStamp = 9;
    Screen().leftLampCode = 1;
    At(200, 480, 0);
    ASSERT_TRUE(panel.IsLightLit(CMcduPanel::kTopLeft));
    DrawScreen();
    DrawScreen();
    const CMcduPanel::CellPosition& c1 = panel.GetCell(0, 1);
    const CMcduPanel::CellPosition& c3 = panel.GetCell(0, 3);
    EXPECT_EQ(ColoursIn(c1.x, y, c1.x + 9, y + panel.GetLargeHeight()).count(kWhite), 1u) << "B";
    EXPECT_EQ(ColoursIn(c3.x, y, c3.x + 9, y + panel.GetLargeHeight()).count(kWhite), 0u) << "C is not drawn";
    EXPECT_FALSE(panel.IsLightLit(CMcduPanel::kTopLeft));
}
}  // namespace

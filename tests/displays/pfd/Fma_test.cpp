// The flight-mode annunciator: rules, cells with their alignment, colours and
// boxes, the split at the at sign, the three messages, texts that fill their
// fields, and the marker indication below it.
#include <algorithm>
#include <string>

#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

struct Annunciator : PfdFixture {
    TextProbe text{display, picture};
    Fma& fma = pfd.GetFma();
    void Frame() {
        Clear();
        fma.Draw(bus);
    }
    Rect Cell(int column, int line) const {
        const int x = fma.GetColumnBoundary(column), y = fma.GetLineTop(line);
        return Rect{x, y - 2, x + 74, y + fma.GetLineHeight()};
    }
};

TEST_F(Annunciator, ColourOfEachAttribute) {
    struct Case {
        std::uint16_t word;
        draw::Colour text, box;
    } cases[] = {{0x0028, Amber, 0}, {0x0008, Yellow, 0},  {0x0018, Yellow, 0}, {0x0010, Green, 0},
                 {0x0020, Red, 0},   {0x0040, White, 0},   {0x0080, Magenta, 0}, {0x0100, Cyan, 0},
                 {0x0001, Red, 0},   {0x0211, Green, White}, {0x0410, Green, Amber}, {0x0E10, Green, White}};
    for (const Case& c : cases) {
        EXPECT_EQ(Fma::TextColour(c.word), c.text) << c.word;
        EXPECT_EQ(Fma::BoxColour(c.word), c.box) << c.word;
    }
}

TEST_F(Annunciator, RulesAndTheLowerMessageWithoutAHealthyComputer) {
    bus = ReferenceBus();
    bus.noHealthyFmgc = 1;
    bus.guidanceValid = 0;
    std::memcpy(bus.lowerMessage, "CHECK", 5);
    bus.lowerAttribute = 0x0028;
    Frame();
    EXPECT_GT(Of(Amber).count, 10);
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Of(White).count, Of(White, Rect{74, 0, 75, 370}).count + Of(White, Rect{148, 0, 149, 370}).count +
                                   Of(White, Rect{222, 0, 223, 370}).count + Of(White, Rect{296, 0, 297, 370}).count);
    // Neither flag: the rules alone.
    bus.noHealthyFmgc = 0;
    Frame();
    EXPECT_EQ(Of(Amber).count, 0);
}

TEST_F(Annunciator, CentredCellInItsBox) {
    SetCell(bus, 0, "SPEED", 0x0011);
    bus.guidanceValid = 1;
    Frame();
    const probe::Box plain = Of(Green, Cell(0, 0));
    EXPECT_NEAR((plain.left + plain.right) / 2, 2 + 36, 3);
    EXPECT_EQ(Of(White, Cell(0, 0)).count, 0);
    SetCell(bus, 0, "SPEED", 0x0211);
    Frame();
    EXPECT_EQ(Of(Green, Cell(0, 0)).count, plain.count);
    EXPECT_GT(Of(White, Cell(0, 0)).count, 100);
    // With 0x2000 and without 0x1000: no box.
    SetCell(bus, 0, "SPEED", 0x2211);
    Frame();
    EXPECT_EQ(Of(White, Cell(0, 0)).count, 0);
    // No alignment bit: nothing at all, not even the box.
    SetCell(bus, 0, "SPEED", 0x0210);
    Frame();
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Of(White, Cell(0, 0)).count, 0);
}

TEST_F(Annunciator, JoinedBoxHasNoRuleBetweenItsLines) {
    bus.guidanceValid = 1;
    SetCell(bus, 0, "THR", 0x1211);
    SetCell(bus, 1, "IDLE", 0x1211);
    Frame();
    const int between = fma.GetLineTop(1) - 2;  // bottom of line 1's box, top of line 2's
    EXPECT_EQ(Of(White, Rect{10, between - 1, 60, between + 2}).count, 0);
    EXPECT_GT(Of(White, Rect{2, fma.GetLineTop(0) - 3, 74, fma.GetLineTop(0) - 1}).count, 40);
    EXPECT_GT(Of(White, Rect{2, fma.GetLineTop(2) - 3, 74, fma.GetLineTop(2)}).count, 40);
}

TEST_F(Annunciator, AtSignSplitsIntoWhiteAndCyan) {
    bus.guidanceValid = 1;
    SetCell(bus, 3, "ALT@CST", 0x8042);
    Frame();
    const int x = fma.GetColumnOrigin(1), y = fma.GetLineTop(0);
    EXPECT_TRUE(text.Shows(x, y, "ALT", White, 213));
    EXPECT_TRUE(text.Shows(x + display.GetTextWidth(213, "ALT") + 2, y, "CST", Cyan, 213));
    // Without the split bit the text is drawn as it stands.
    SetCell(bus, 3, "ALT@CST", 0x0042);
    Frame();
    EXPECT_TRUE(text.Shows(x, y, "ALT@CST", White, 213));
}

TEST_F(Annunciator, WideMessageHidesTheMiddleColumnsAndTheirRule) {
    bus.guidanceValid = 1;
    SetCell(bus, 3, "ALT", 0x0012);
    SetCell(bus, 6, "NAV", 0x0012);
    SetCell(bus, 9, "CAT3", 0x0042);
    std::memcpy(bus.wideMessage, "MORE DRAG", 9);
    bus.wideAttribute = 0x0040;
    Frame();
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Of(White, Rect{148, 7, 149, 44}).count, 0);
    const probe::Box wide = Of(White, Rect{76, 5, 220, 24});
    EXPECT_NEAR((wide.left + wide.right) / 2, fma.GetColumnOrigin(2), 2);
    EXPECT_GT(Of(White, Cell(3, 0)).count, 10);  // column 4 stays
    bus.wideAttribute = 0;
    Frame();
    EXPECT_GT(Of(Green).count, 20);
    EXPECT_GT(Of(White, Rect{148, 7, 149, 44}).count, 30);
}

TEST_F(Annunciator, TextsThatFillTheirFieldsStayInThem) {
    bus.guidanceValid = 1;
    // A full cell: 14 characters, the attribute word right behind them.
    std::memset(bus.cells[12].text, 'I', sizeof bus.cells[12].text);
    bus.cells[12].attribute = 0x4141;  // "AA" if read as text: centred, white
    // Full messages, each followed by its attribute word and further bytes.
    std::memset(bus.boxedMessage, 'W', sizeof bus.boxedMessage);
    bus.boxedAttribute = 0x4343;  // "CC": white, white box
    bus.boxedShown = 1;
    std::memset(bus.lowerMessage, 'L', sizeof bus.lowerMessage);
    bus.lowerAttribute = 0x4121;  // red
    Frame();
    const int y = fma.GetLineTop(2);
    const std::string w28(28, 'W'), l28(28, 'L');
    EXPECT_TRUE(text.Shows(fma.GetColumnOrigin(0), y, w28.c_str(), White, 213));
    // Right of the 28 characters only the rule stands.
    const int right = fma.GetColumnOrigin(0) + display.GetTextWidth(213, w28.c_str());
    const int rule = right <= 296 ? Of(White, Rect{296, y, 297, y + 14}).count : 0;
    EXPECT_EQ(Of(White, Rect{right, y, 370, y + 14}).count, rule);
    const probe::Box lower = Of(Red, Rect{0, y, 370, y + 14});
    EXPECT_LE(lower.right, fma.GetColumnOrigin(2) + display.GetTextWidth(160, l28.c_str()) / 2 + 1);
    const std::string prepared = fma.GetPreparedText();
    EXPECT_LE(prepared.size(), 19u);
    EXPECT_EQ(std::count(prepared.begin(), prepared.end(), 'I'), 14);
    EXPECT_EQ(prepared.find('A'), std::string::npos);
}

TEST_F(Annunciator, MarkerShowsOuterBeforeMiddle) {
    Marker& marker = pfd.GetMarker();
    const draw::Point p = marker.GetTextPoint();
    struct Case {
        std::uint8_t outer, middle;
        const char* text;
        draw::Colour colour;
    } cases[] = {{1, 1, "OM", Cyan}, {0, 1, "MM", Amber}, {1, 0, "OM", Cyan}, {0, 0, nullptr, 0}};
    for (const Case& c : cases) {
        picture.Fill(White);
        marker.Draw(c.outer, c.middle);
        if (c.text) {
            EXPECT_TRUE(text.Shows(p.x, p.y, c.text, c.colour, 160));
        } else {
            EXPECT_EQ(Of(White).count, 370 * 370);  // not even a background
        }
    }
}

}  // namespace

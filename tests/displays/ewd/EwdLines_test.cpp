// The warning and memo columns of the E/WD head: which records are drawn and
// where, the dotted lines, the colour codes, the overflow arrow and the STS
// and ADV reminders, how soon a written area shows, and line records that
// are not what the warning computer writes.
#include <cstring>

#include "EwdFixture.h"

using namespace DisplayColour;

namespace {
struct LinesFixture : EwdFixture {
    LinesFixture() { IdleRecord(); }
    DisplayEcam& Lines() { return ewd.GetLineDisplay(); }
    // The ink of one colour in the line area of a column's row.
    probe::Box RowInk(int side, int row, draw::Colour c) {
        const draw::Rect r = Lines().GetLine(side * 8 + row).GetBounds();
        return Of(c, draw::Rect{r.left, r.top, r.right, r.bottom});
    }
};
}  // namespace

TEST_F(LinesFixture, SevenOfEightRecordsAreDrawnAndEmptiesLeaveNoGap) {
    const char* texts[8] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT"};
    for (int k = 0; k < 8; ++k) SetLine(warnings, k, texts[k], 2);
    DrawTwice();
    EXPECT_EQ(Lines().GetDrawnCount(0), 7);
    for (int row = 0; row < 7; ++row) EXPECT_FALSE(RowInk(0, row, Amber).Empty()) << row;
    EXPECT_TRUE(Of(Amber, draw::Rect{0, Lines().GetLine(7).GetBounds().top, 240, 370}).Empty());

    // Empty records between filled ones: the filled ones move up.
    warnings = EwdLineArea{};
    SetLine(warnings, 1, "FIRST", 1);
    SetLine(warnings, 4, "SECOND", 1);
    SetLine(memos, 3, "MEMO", 4);
    DrawTwice();
    EXPECT_EQ(Lines().GetDrawnCount(0), 2);
    EXPECT_FALSE(RowInk(0, 0, Red).Empty());
    EXPECT_FALSE(RowInk(0, 1, Red).Empty());
    EXPECT_TRUE(RowInk(0, 2, Red).Empty());
    EXPECT_FALSE(RowInk(1, 0, Green).Empty());
}

TEST_F(LinesFixture, StartColumnsAndTheTilde) {
    DisplayEcamLine& line = Lines().GetLine(0);
    SetLine(warnings, 0, "WORD", 4);
    DrawTwice();
    const int plain = RowInk(0, 0, Green).left;
    struct Case {
        const char* text;
        std::uint8_t flags;
        int columns;  // expected start, in columns from the plain start
    };
    for (const Case& c : {Case{"~5WORD", 0, 5}, Case{"~5WORD", EcamLineRecord::kIndent | EcamLineRecord::kCentre, 5},
                          Case{"WORD", EcamLineRecord::kIndent, 1}, Case{"WORD", EcamLineRecord::kCentre, 10}}) {
        SetLine(warnings, 0, c.text, 4, c.flags);
        DrawTwice();
        EXPECT_NEAR(RowInk(0, 0, Green).left, plain + c.columns * line.GetPitch(), 1) << c.text;
    }
    // A tilde alone or before a letter is text: no column, nothing skipped
    // past the end of the text.
    for (const char* text : {"~", "~X", "~~9"}) {
        SetLine(warnings, 0, text, 4);
        DrawTwice();
        const probe::Box ink = RowInk(0, 0, Green);
        EXPECT_FALSE(ink.Empty()) << text;
        EXPECT_LT(ink.left, plain + line.GetPitch()) << text;
    }
}

TEST_F(LinesFixture, DottedLinesSplitIntoPartsWithDotsEveryStep) {
    SetLine(warnings, 0, "A...B", 5);
    DrawTwice();
    const draw::Rect row = Lines().GetLine(0).GetBounds();
    const probe::Box left = RowInk(0, 0, White);
    const probe::Box right = RowInk(0, 0, Cyan);
    ASSERT_FALSE(left.Empty());
    ASSERT_FALSE(right.Empty());
    EXPECT_LT(left.right, row.left + 20);
    EXPECT_GT(right.right, row.right - 20);
    // The dots are cyan, one every SL(25) = 12 pixels between the parts.
    int dots = 0;
    bool in = false;
    for (int x = left.right + 1; x < row.right; ++x) {
        const bool hit = !Of(Cyan, draw::Rect{x, row.top, x + 1, row.bottom}).Empty();
        if (hit && !in) ++dots;
        in = hit;
    }
    const int gap = row.right - left.right;
    EXPECT_GE(dots, gap / 12 - 2);
    EXPECT_LE(dots, gap / 12 + 1);
    // Two parts that nearly meet leave no room for a dot.
    SetLine(warnings, 0, "ABCDEFGHIJ...KLMNOPQRST", 5);
    DrawTwice();
    EXPECT_GT(RowInk(0, 0, Cyan).left, RowInk(0, 0, White).right);
}

TEST_F(LinesFixture, ColourSevenAndZeroDrawNothingVisible) {
    for (int code : {7, 0, 13, -1}) {
        SetLine(warnings, 0, "HIDDEN", code);
        DrawTwice();
        EXPECT_TRUE(probe::NotOf(picture, Black, Lines().GetLine(0).GetBounds()).Empty()) << code;
    }
}

TEST_F(LinesFixture, OverflowArrowHidesStsAndAdvFlashesWithTheFastFlasher) {
    const draw::Rect reminders{200, 250, 290, 370};
    warnings.statusReminder = 1;
    DrawTwice();
    EXPECT_FALSE(Of(White, draw::Rect{220, 340, 262, 370}).Empty());  // boxed "STS" at the bottom
    const int stsWhite = Of(White, reminders).count;

    warnings.overflow = 1;
    DrawTwice();
    const probe::Box arrow = Of(Green, reminders);
    ASSERT_FALSE(arrow.Empty());
    EXPECT_NEAR((arrow.left + arrow.right) / 2, 240, 3);
    EXPECT_GT(arrow.Height(), 15);  // the triangle and its stem
    EXPECT_LT(Of(White, reminders).count, stsWhite);  // no "STS"

    warnings = EwdLineArea{};
    warnings.advisory = 1;
    SetFastFlasher(0);
    DrawTwice();
    const int dark = Of(White, draw::Rect{200, 230, 290, 262}).count;
    SetFastFlasher(1);
    DrawTwice();
    EXPECT_GT(Of(White, draw::Rect{200, 230, 290, 262}).count, dark + 20);
}

TEST_F(LinesFixture, AnAreaWrittenShowsWithinTwoFrames) {
    DrawTwice();
    SetLine(warnings, 0, "NEW", 1);
    SetLine(memos, 0, "NEW", 4);
    for (int frame = 0; frame < 2; ++frame) DrawOnce();
    EXPECT_FALSE(RowInk(0, 0, Red).Empty());
    EXPECT_FALSE(RowInk(1, 0, Green).Empty());
    // One frame later only one of the two copies has been taken.
    SetLine(warnings, 0, "", 1);
    SetLine(memos, 0, "", 4);
    DrawOnce();
    EXPECT_NE(RowInk(0, 0, Red).Empty(), RowInk(1, 0, Green).Empty());
}

TEST_F(LinesFixture, UnterminatedTextsUnderlinesAndBoxesStayInTheirItem) {
    // Records without a terminator, every flag set, one long word: each
    // column on its own, so that its ink is its lines' alone.
    for (int side = 0; side < 2; ++side) {
        warnings = EwdLineArea{};
        memos = EwdLineArea{};
        EwdLineArea& area = side == 0 ? warnings : memos;
        for (int k = 0; k < 8; ++k) {
            std::memset(area.lines[k].text, 'W', sizeof area.lines[k].text);
            area.lines[k].flags = 0xFF;
            area.lines[k].colour = 2;
        }
        DrawTwice();
        for (int k = 0; k < 7; ++k) {
            const draw::Rect r = Lines().GetLine(side * 8 + k).GetBounds();
            const probe::Box ink = Of(Amber, draw::Rect{0, r.top, 370, r.bottom});
            ASSERT_FALSE(ink.Empty()) << side << " " << k;
            EXPECT_GE(ink.left, r.left) << side << " " << k;
            EXPECT_LE(ink.right, r.right) << side << " " << k;
        }
    }
}

TEST_F(LinesFixture, ABoxedWordWithoutASpaceIsFramedWhole) {
    SetLine(warnings, 0, "LAND", 1, EcamLineRecord::kBox);
    DrawTwice();
    const probe::Box ink = RowInk(0, 0, Red);
    SetLine(warnings, 0, "LAND", 1);
    DrawTwice();
    const probe::Box text = RowInk(0, 0, Red);
    EXPECT_GT(ink.count, text.count + 20);
    EXPECT_LE(ink.left, text.left);
}

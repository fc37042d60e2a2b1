// The rolling tape base: which graduations and numbers a frame draws, where,
// and the number formats.
#include <vector>

#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// A vertical tape that notes the numbers it is asked to draw.
struct NotingTape : Tape {
    std::vector<double> numbers;
    std::vector<int> rows;
    void DrawScaleNumber(int x, int y, double value) override {
        numbers.push_back(value);
        rows.push_back(y);
        Tape::DrawScaleNumber(x, y, value);
    }
    void Frame(double value) {
        numbers.clear();
        rows.clear();
        Draw(value);
    }
};

struct TapeBase : DisplayFixture {
    NotingTape tape;
    TapeBase() {
        DisplayItemPlacement p{11.25, 56.25, 0, 22.5, 0.4625, 0, 0, &display, 0, 1};
        tape.Initialise(p);
        tape.SetScale(TapeScale{80, 20, 10, 0, 500, 0, 40, 20, 0, 3});
        tape.SetTicksRight();
        tape.SetNumberColour(White);
    }
};

TEST_F(TapeBase, GraduationsStartAtTheTruncatedLowEdge) {
    tape.Frame(100.0);  // visible 60..140, drawn 50..150
    EXPECT_EQ(tape.numbers, (std::vector<double>{60, 80, 100, 120, 140}));
    EXPECT_EQ(tape.rows[2], tape.GetReference().y);
    EXPECT_EQ(tape.rows[1] - tape.rows[2], tape.GetPixelsPerMajor());

    // A negative low edge truncates toward zero: nothing below the first graduation.
    tape.Frame(15.0);  // low edge -25, first graduation -20
    EXPECT_EQ(tape.numbers.front(), -20.0);
    tape.Frame(-35.0);  // low edge -75, first graduation -60: -80 is not drawn
    EXPECT_EQ(tape.numbers.front(), -60.0);
}

TEST_F(TapeBase, NothingBeyondTheLimits) {
    tape.SetLimits(0.0, 120.0);
    tape.Frame(110.0);
    EXPECT_EQ(tape.numbers.back(), 120.0);
    EXPECT_EQ(tape.ValueToY(120.0), tape.GetReference().y - static_cast<int>(10 / (80.0 / tape.GetHeight())));
}

TEST_F(TapeBase, NumberFormatsByDigits) {
    TextProbe text{display, picture};
    struct Case {
        int digits;
        const char* shown;
    } cases[] = {{1, "100"}, {3, " 100"}, {4, " 100"}, {6, "  100"}, {2, "----"}, {7, "----"}};
    for (const Case& c : cases) {
        tape.SetScale(TapeScale{80, 20, 10, 0, 500, 0, 40, 20, 0, c.digits});
        Clear();
        tape.Frame(100.0);
        const int y = tape.GetReference().y - tape.GetNumberTextHeight() / 2;
        EXPECT_TRUE(text.Shows(tape.GetBounds().left + tape.GetWidth() / 20, y, c.shown, White, 240)) << c.digits;
    }
}

TEST_F(TapeBase, NumbersInTheEndZonesAreLeftOut) {
    tape.Frame(100.0);
    const int top = tape.GetBounds().top;
    // 140 stands 2 x 52 px above the centre, well inside; a value near the top edge
    // has its text point in the upper zone and is not drawn, its tick is.
    Clear();
    tape.Frame(103.0);  // 143 is the top edge; 140 is 8 px below it
    const int y140 = tape.ValueToY(140.0) - tape.GetNumberTextHeight() / 2;
    EXPECT_LE(y140, top + 4);
    EXPECT_EQ(Of(White, Rect{0, top - 20, 30, top}).count, 0);
}

TEST_F(TapeBase, TicksOnTheRightGrowLeftwards) {
    tape.SetMajorColour(Red);
    tape.Frame(100.0);
    const Rect b = tape.GetBounds();
    const probe::Box tick = Of(Red, Rect{b.left, tape.GetReference().y, b.right + 1, tape.GetReference().y + 1});
    EXPECT_EQ(tick.right, b.right);
    EXPECT_EQ(tick.left, b.right - tape.GetLongTick() + 1);
}

TEST_F(TapeBase, ColourOutsideTheListGivesRedNumbers) {
    tape.SetNumberColour(0x00123456);
    EXPECT_EQ(tape.GetNumberColour(), Red);
    tape.SetNumberColour(Cyan);
    EXPECT_EQ(tape.GetNumberColour(), Cyan);
}

TEST_F(TapeBase, ValueThatIsNotANumberDrawsOnlyTheBackground) {
    tape.Frame(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(tape.numbers.empty());
    EXPECT_GT(Of(LightGrey).count, 41 * 208 - 10);
}

}  // namespace

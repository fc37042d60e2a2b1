// The narrow-body vertical-speed indicator: its table, labels and off-scale
// digits.
#include "../system/DisplayFixture.h"
#include "DuRecord.h"
#include "Z15Vs.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

constexpr float kFeetPerMinute = 1.0f / 196.848f;

struct NarrowVs : DisplayFixture {
    Z15Vs vs;
    PfdDuRecord record{};
    NarrowVs() { vs.Initialise(DisplayItemPlacement{5.625, 56.5, 93.75, 22.5, 0.4625, 0, 0, &display, 0, 1}); }
    void Frame(float feetPerMinute) {
        record.verticalSpeed = {feetPerMinute * kFeetPerMinute, 1};
        Clear();
        vs.Update(record);
    }
};

TEST_F(NarrowVs, TableAndItsHeldEnd) {
    const int centre = vs.GetVerticalCentre();
    const double half = vs.GetHalfHeight();
    struct Case {
        double feetPerMinute, percent;
    } cases[] = {{1500, 48}, {-1500, -48}, {6000, 95}, {500, 24}, {6500, 100}, {9000, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(vs.PointerRow(c.feetPerMinute), centre - static_cast<int>(half * c.percent / 100.0))
            << c.feetPerMinute;
    EXPECT_EQ(vs.GetRange(), 6000.0);
}

TEST_F(NarrowVs, BeyondTheRangeTheNeedleStopsAndTheDigitsGoAbove) {
    Frame(7000);
    EXPECT_EQ(vs.GetNeedle().bottom, vs.GetGraduation(0).y);  // the +6000 graduation
    const Rect b = vs.GetBounds();
    const probe::Box digits = Of(Green, Rect{b.left, b.top - 20, b.right + 10, b.top});
    EXPECT_GT(digits.count, 10);
}

TEST_F(NarrowVs, LabelsAtSixTwoAndOne) {
    Frame(0);
    const int h = display.GetTextHeight(160, "99");
    for (int i : {0, 2, 4, 8, 10, 12}) {
        const draw::Point& p = vs.GetGraduation(i);
        EXPECT_GT(Of(White, Rect{p.x + 1, p.y - h / 2, p.x + 8, p.y + h / 2 + 1}).count, 3) << i;
    }
}

// The colours of two pictures alike. (The unused alpha byte of a line's
// pixels depends on whether the shape cache already held the line.)
bool SameColours(const draw::Picture& a, const draw::Picture& b) {
    a.BeginAccess();
    b.BeginAccess();
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if ((a.Row(y)[x] ^ b.Row(y)[x]) & 0x00FFFFFFu) return false;
    return true;
}

// The scale's black strip and cut-offs are drawn once and then put back;
// the frames must come out as those of a scale that draws them every time
// (one whose picture changed after its first frame, so it has nothing kept
// for the one it draws in).
TEST_F(NarrowVs, TheKeptScaleShapeGivesTheDrawnPicture) {
    BaseDisplay other;
    draw::Picture first{370, 370}, drawn{370, 370};
    draw::Canvas firstCanvas{&first}, drawnCanvas{&drawn};
    other.SetDCAndBlock(&firstCanvas, block.data());
    other.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    Z15Vs reference;
    reference.Initialise(DisplayItemPlacement{5.625, 56.5, 93.75, 22.5, 0.4625, 0, 0, &other, 0, 1});
    reference.Update(record);
    other.SetDC(&drawnCanvas);
    struct Case {
        float feetPerMinute;
        std::int32_t status;
        std::uint8_t ra, sense, flag;
        float raLimit;
    } cases[] = {{0, 1, 0, 0, 0, 0},     {1500, 1, 0, 0, 0, 0},   {7000, 3, 0, 0, 0, 0},  {-7000, 4, 0, 0, 1, 0},
                 {800, 2, 0, 0, 0, 0},   {-2500, 1, 1, 1, 0, 500}, {2500, 1, 1, 0, 1, -1000}, {-300, 5, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        record.verticalSpeed = {c.feetPerMinute * kFeetPerMinute, c.status};
        record.tcas265 = c.ra;
        record.tcas266 = c.sense;
        record.tcas264 = c.flag;
        record.tcas268.f = c.raLimit * kFeetPerMinute;
        Clear();
        vs.Update(record);
        drawn.Fill(0);
        reference.Update(record);
        EXPECT_TRUE(SameColours(picture, drawn)) << c.feetPerMinute << " status " << c.status << " ra " << int(c.ra);
    }
}

}  // namespace

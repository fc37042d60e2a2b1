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

}  // namespace

// Deviation scales: where the index stands and which half of it shows at the
// ends, what each status draws, and the styles.
#include <limits>

#include "PfdFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// The scales are set up on the bare display, without a Pfd. The last placement value is 1 for the
// vertical scale and 0 for the two horizontal ones.
struct Deviation : DisplayFixture {
    PfdDev vertical, horizontal, circle;
    Deviation() {
        vertical.SetUpScale(-0.8, 0.8, 10);
        vertical.Initialise(DisplayItemPlacement{5, 52.5, 74, 24.375, 0.4625, 0, 0, &display, 0, 1});
        horizontal.SetUpScale(-1.6, 1.6, 4);
        horizontal.Initialise(DisplayItemPlacement{49, 5, 21.5, 78, 0.4625, 0, 0, &display, 0, 0});
        circle.SetUpScale(-1.0, 1.0, 4);
        circle.Initialise(DisplayItemPlacement{49, 5, 21.5, 50, 0.4625, 0, 0, &display, 0, 0});
        circle.SetCircleStyle();
    }
    // The margin of 20 pixels keeps paint that reaches past an end of the scale, such as the half
    // index held there, inside the counted area.
    Rect Around(const PfdDev& d) const {
        const Rect b = d.GetBounds();
        return Rect{b.left - 20, b.top - 20, b.right + 20, b.bottom + 20};
    }
};

// The scale keeps the 10 it was given, but that number does not change what is drawn: four dots,
// and the yellow mark.
TEST_F(Deviation, FourDotsWhateverTheDotCount) {
    EXPECT_DOUBLE_EQ(vertical.GetDots(), 10.0);
    vertical.DrawDeviation(0.0, false);
    const Rect b = vertical.GetBounds();
    const int q = (b.bottom - b.top) / 4, r = vertical.GetRadius();
    for (int i = 0; i < 4; ++i) {
        const Rect dot = vertical.GetDot(i);
        // The dots stand at -2q, -q, +q and +2q from the middle. The jump from i - 2 to i - 1
        // leaves out 0, so there is no dot at the centre.
        EXPECT_EQ((dot.top + dot.bottom) / 2, vertical.GetAlong() + (i < 2 ? (i - 2) * q : (i - 1) * q)) << i;
        EXPECT_GT(Of(White, Rect{dot.left, dot.top, dot.right + 1, dot.bottom + 1}).count, 4) << i;
    }
    EXPECT_EQ(vertical.GetAcross(), b.left + 2 * r);
    EXPECT_GT(Of(Yellow, Around(vertical)).count, 10);
}

TEST_F(Deviation, IndexIsHeldAtTheEndsWithItsOuterHalf) {
    // Above the maximum a vertical index sits at the lower end, its lower half only.
    vertical.DrawAlways(2.0);
    const probe::Box index = Of(Magenta, Around(vertical));
    const int end = vertical.IndexPosition(0.8);
    EXPECT_EQ(vertical.IndexPosition(2.0), end);
    // The top bound shows that the upper half is cut off, with one pixel allowed for the edge. The
    // bottom bound shows that the other half is really drawn, since an index missing its lower
    // half would not reach past the radius.
    EXPECT_GE(index.top, end - 1);
    EXPECT_GT(index.bottom, end + vertical.GetRadius());
    Clear();
    vertical.DrawAlways(-5.0);
    const probe::Box upper = Of(Magenta, Around(vertical));
    EXPECT_LE(upper.bottom, vertical.IndexPosition(-0.8) + 1);
    // Positive values move a horizontal index right.
    Clear();
    // 0.8 is half of this scale's maximum of 1.6, so the index is whole and the middle of its box
    // is its position.
    horizontal.DrawAlways(0.8);
    const probe::Box right = Of(Magenta, Around(horizontal));
    EXPECT_EQ((right.left + right.right) / 2, horizontal.IndexPosition(0.8));
    EXPECT_GT(horizontal.IndexPosition(0.8), horizontal.GetAlong());
}

// Status 2 keeps the scale and drops the index, status 4 drops both, and an unknown status such as
// 99 draws like 1. Status 3 with hide set leaves the index alone, without dots or yellow mark.
TEST_F(Deviation, StatusDrivenDraw) {
    struct Case {
        int status;
        bool hide;
        bool scale, index;
    } cases[] = {{1, false, true, true}, {2, false, true, false}, {3, true, false, true}, {4, false, false, false},
                 {99, false, true, true}};
    for (const Case& c : cases) {
        Clear();
        horizontal.DrawWithStatus(0.4f, c.status, c.hide);
        EXPECT_EQ(Of(White, Around(horizontal)).count > 0, c.scale) << c.status;
        EXPECT_EQ(Of(Yellow, Around(horizontal)).count > 0, c.scale) << c.status;
        EXPECT_EQ(Of(Magenta, Around(horizontal)).count > 0, c.index) << c.status;
    }
    // The scaled draw: the index only with status 1, at the product.
    Clear();
    horizontal.DrawScaled(1.0f, 2, 0.5);
    EXPECT_EQ(Of(Magenta).count, 0);
    // No Clear is needed before this draw, because the one with status 2 left no magenta behind.
    // The index stands at 1.0 * 0.5 = 0.5.
    horizontal.DrawScaled(1.0f, 1, 0.5);
    EXPECT_EQ((Of(Magenta).left + Of(Magenta).right) / 2, horizontal.IndexPosition(0.5));
}

TEST_F(Deviation, CircleStyleHasNoDotsAndADiamondWhenHorizontal) {
    circle.DrawAlways(0.0);
    EXPECT_EQ(Of(White, Around(circle)).count, 0);
    const probe::Box index = Of(Magenta, Around(circle));
    // At 0 the index is away from both ends, so the full width of the diamond is measured, three
    // radii to each side.
    EXPECT_NEAR(index.Width(), 6 * circle.GetRadius() + 1, 2);  // the diamond, in a 3-pixel pen
}

// Every ordered comparison with NaN is false, so limiting by comparisons alone would let it
// through, and converting it to a pixel position is undefined. The index is therefore left out
// while the yellow mark stays.
TEST_F(Deviation, ValueThatIsNotANumberHasNoIndex) {
    horizontal.DrawAlways(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Of(Magenta).count, 0);
    EXPECT_GT(Of(Yellow).count, 0);
}

}  // namespace

// The centre caption of the ENGINE and CRUISE pages: "NOT SET" over
// "UNKNOWN" until labelled, the label alone 30 % down when it has no unit,
// labels cut to nine characters, and the dashes straight or slanted.
#include <gtest/gtest.h>

#include <cstring>

#include "../system/DisplayFixture.h"
#include "CenterDash.h"

using namespace DisplayColour;

namespace {
// Places one 40 x 20 item on the fixture's display and gives it no label, so a test that sets none
// sees the defaults. Label, unit and dashes are told apart by colour and position: label and
// dashes are white, the unit cyan.
struct CenterDashTest : DisplayFixture {
    CenterDash dash;
    CenterDashTest() {
        DisplayItemPlacement p;
        p.x = 10;
        p.y = 10;
        p.width = 40;
        p.height = 20;
        p.scale = 370.0 / 800.0;
        p.display = &display;
        dash.Initialise(p);
    }
    // Clears first, so ink from an earlier state of the item cannot satisfy a later check.
    probe::Box Drawn() {
        Clear();
        dash.Draw();
        return Ink();
    }
    int RowOfInk(draw::Colour c) const { return Of(c).top; }
};

TEST_F(CenterDashTest, AnUnlabelledItemShowsNotSetOverUnknownWithoutDashes) {
    EXPECT_STREQ(dash.GetLabel(), "NOT SET");
    EXPECT_STREQ(dash.GetUnit(), "UNKNOWN");
    Drawn();
    EXPECT_GT(Of(White).count, 10);
    EXPECT_GT(Of(Cyan).count, 10);
    EXPECT_LT(Of(White).bottom, Of(Cyan).top) << "the label over the unit";
    const draw::Rect r = dash.GetRect();
    // The strip covers the first five pixels at the centre row, where a left dash would begin; the
    // centred text does not reach it.
    EXPECT_TRUE(Of(White, draw::Rect{r.left, dash.GetCentreY(), r.left + 5, dash.GetCentreY() + 1}).Empty())
        << "no dashes";
}

TEST_F(CenterDashTest, SetLabelThenHideDashesShowsTheLabelAloneAtThirtyPerCent) {
    dash.SetLabel("PSI");
    dash.HideDashes();
    Drawn();
    EXPECT_TRUE(Of(Cyan).Empty()) << "no unit";
    const draw::Rect r = dash.GetRect();
    // The ink may start from one pixel above to three below the 30 % line, as a glyph need not
    // fill its cell from the top.
    EXPECT_GE(RowOfInk(White), r.top + (r.bottom - r.top) * 30 / 100 - 1);
    EXPECT_LE(RowOfInk(White), r.top + (r.bottom - r.top) * 30 / 100 + 3);
    EXPECT_TRUE(Of(White, draw::Rect{r.left, dash.GetCentreY() - 1, r.left + 5, dash.GetCentreY() + 2}).Empty());
    dash.ShowDashes();
    Drawn();
    EXPECT_FALSE(Of(White, draw::Rect{r.left, dash.GetCentreY() - 3, r.left + 5, dash.GetCentreY() + 4}).Empty())
        << "the left dash reaches the edge";
}

// Nine characters are kept of twelve, for label and unit alike. A null label is accepted and reads
// back as an empty string, not as null.
TEST_F(CenterDashTest, LabelsAreCutToNineCharactersAndSlantedDashesDrop) {
    dash.SetLabels("ABCDEFGHIJKL", "123456789012");
    EXPECT_STREQ(dash.GetLabel(), "ABCDEFGHI");
    EXPECT_STREQ(dash.GetUnit(), "123456789");
    dash.SetLabels(nullptr, nullptr);
    EXPECT_STREQ(dash.GetLabel(), "");
    // A dash is a line whose two ends are stored in a rectangle, so equal top and bottom mean a
    // level line and not an empty area.
    const draw::Rect straight = dash.GetDash(0);
    EXPECT_EQ(straight.top, straight.bottom);
    dash.SlantDashes();
    const draw::Rect slanted = dash.GetDash(0);
    // The drop is the difference of two scaled lengths; with rounding this can differ by a pixel
    // from scaling 10 directly.
    EXPECT_EQ(slanted.bottom - slanted.top, dash.ScaleLength(20) - dash.ScaleLength(10));
    EXPECT_EQ(slanted.right, dash.GetRect().left + dash.ScaleLength(20));
    EXPECT_EQ(dash.GetDash(1).right, dash.GetRect().right - dash.ScaleLength(20));
}
}  // namespace

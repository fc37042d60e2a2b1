// The SD boxes, pumps and valves: a box's rows by its title and row code
// (held to 0..3), its text offset at the next set-up, frame-only until set
// up; the pump's bar and colour by state, "LO" without a bar; the valve's bar
// by state and position, the circle alone outside the codes; and a sheet of
// the items to look at.
#include <cstring>

#include "DisplaySdValue.h"
#include "DisplayValve.h"
#include "SdItemFixture.h"
#include "SdText.h"
#include "SystemBox.h"
#include "SystemLine.h"
#include "SystemPump.h"
#include "SystemTriangle.h"

using namespace DisplayColour;

namespace {
// Places boxes, pumps and valves and checks them by their reported points and by counting coloured
// pixels in small areas where a bar or text must or must not be. A box goes through Place, then
// SetUp, which fixes rows and columns, and then Draw or DrawTitled with the values. Pumps and
// valves need just Place before they are drawn from a state code. The fixtures keep the items'
// rectangles, taken after Place, and the sample areas are worked out from them.
struct SdBoxTest : SdItemFixture {
    SystemBox box;
    draw::Rect r;
    SdBoxTest() {
        Place(box, 30.0, 30.0, 20.0, 10.0);
        r = box.GetRect();
    }
    using SdItemFixture::SetUp;
    // The using line above keeps the base's own SetUp() visible, which this overload would
    // otherwise hide. The two columns are percentages of the box's width, and units are given for
    // four rows whatever the row code asks for.
    void SetUp(const char* title, int rowCode) {
        SystemBox::SetUpRecord s;
        s.valueColumn = 40.0;
        s.unitsColumn = 70.0;
        s.title = title;
        s.rowCode = rowCode;
        s.unitsColour = Cyan;
        s.units[0] = "V";
        s.units[1] = "A";
        s.units[2] = "HZ";
        s.units[3] = "%";
        box.SetUp(s);
    }
};
struct SdSymbolTest : SdItemFixture {
    SystemPump pump;
    DisplayValve valve;
    draw::Rect p, v;
    SdSymbolTest() {
        Place(pump, 20.0, 20.0, 6.0, 6.0, 0.6);
        Place(valve, 50.0, 20.0, 6.0, 6.0, 0.6);
        p = pump.GetRect();
        v = valve.GetRect();
    }
    // Whether the pump's middle row is of the colour all along from the left
    // quarter to the right quarter: a horizontal bar.
    bool MiddleRow(draw::Colour c) {
        // One pixel row is read, from just past the first quarter up to the third: for a width of
        // 40 these are columns 11 to 29, and all 19 must have the colour. A bar with a gap or a
        // lone crossing therefore fails.
        const int w = p.right - p.left, y = p.top + (p.bottom - p.top) / 2;
        const draw::Rect row{p.left + w / 4 + 1, y, p.left + 3 * w / 4, y + 1};
        return Of(c, row).count == row.right - row.left;
    }
};
}  // namespace

TEST_F(SdBoxTest, RowsFollowTheTitleAndTheRowCode) {
    const int height = r.bottom - r.top;
    struct Case {
        const char* title;
        int rowCode;
        int rows;        // value rows
        int firstRowY;   // of the first value row
    };
    // The row count is the code plus one, after the code is held: 9 acts as 3 and -4 as 0. Under a
    // title the first row moves with the count, so a box 100 high starts it at 52 for one row and
    // at 22 for four. Without a title it starts 3 below the top.
    for (const Case& c : {Case{"GEN 1", 0, 1, r.top + height / 2 + 2}, Case{"", 0, 1, r.top + 3},
                          Case{"GEN 1", 3, 4, r.top + height / 5 + 2}, Case{"", 2, 3, r.top + 3},
                          Case{"GEN 1", 9, 4, r.top + height / 5 + 2}, Case{"GEN 1", -4, 1, r.top + height / 2 + 2}}) {
        SetUp(c.title, c.rowCode);
        EXPECT_EQ(box.GetValueRows(), c.rows) << c.title << " " << c.rowCode;
        EXPECT_EQ(box.GetValuePoint(0).y, c.firstRowY) << c.title << " " << c.rowCode;
        EXPECT_EQ(box.GetValuePoint(0).x, r.left + (r.right - r.left) * 40 / 100);
        EXPECT_EQ(box.GetUnitsPoint(0).x, r.left + (r.right - r.left) * 70 / 100);
    }
    draw::Point title;
    // The box still has the set-up of the loop's last case, which has a title.
    box.GetTitlePoint(title);
    EXPECT_EQ(title.x, r.left + (r.right - r.left) / 2);
    EXPECT_EQ(title.y, r.top + 2 * box.GetThinLineWidth());
}

TEST_F(SdBoxTest, AnOffsetActsAtTheNextSetUpAndTheBoxDrawsOnlyItsFrameUntilSetUp) {
    SystemBox::Values values;
    values.row[0] = {115.0, Green};
    values.row[1] = {42.0, Amber};
    const probe::Box frame = Drawn([&] { box.Draw(White, values); });
    // Values are passed in but must not appear: the white of the frame makes up the whole ink.
    EXPECT_EQ(Of(White).count, frame.count) << "frame only";
    EXPECT_EQ(frame.left, r.left);
    EXPECT_EQ(Of(Green).count + Of(Amber).count, 0);

    SetUp("GEN", 1);
    const int x = box.GetValuePoint(0).x;
    box.SetOffset(0, 6);
    // SetOffset alone leaves the point where it was; the following SetUp works the points out
    // again and takes the offset in.
    EXPECT_EQ(box.GetValuePoint(0).x, x);
    SetUp("GEN", 1);
    EXPECT_EQ(box.GetValuePoint(0).x, x - 6);
    box.SetOffset(1, 6);
    SetUp("GEN", 1);
    EXPECT_EQ(box.GetValuePoint(1).x, x + 6);
    // The first argument acts as a direction and not as a row: 0 moves the text left, 1 moves it
    // right, and another code such as 7 gives no shift, which brings row 0 back to its column. An
    // earlier offset is not added to a later one.
    box.SetOffset(7, 6);
    SetUp("GEN", 1);
    EXPECT_EQ(box.GetValuePoint(0).x, x);

    // Four colours keep the parts apart, except that amber is shared by the title and the second
    // value.
    Drawn([&] { box.DrawTitled(Amber, Grey, values); });
    EXPECT_GT(Of(Green).count, 5) << "row 1 value";
    EXPECT_GT(Of(Amber).count, 10) << "the title and row 2 value";
    EXPECT_GT(Of(Cyan).count, 5) << "units";
    EXPECT_GT(Of(Grey).count, 20) << "frame";
    Drawn([&] { box.Draw(Grey, values); });
    EXPECT_GT(Of(White).count, 5) << "Draw's title is white";
}

TEST_F(SdSymbolTest, PumpBarsAndColoursByState) {
    struct Case {
        int state;
        draw::Colour colour;
        bool fullVertical, middleRow;
    };
    for (const Case& c : {Case{1, Green, true, false}, Case{2, Green, false, false}, Case{3, Green, false, true},
                          Case{4, Green, false, true}, Case{6, Green, false, false}, Case{10, Green, false, false}}) {
        const probe::Box ink = Drawn([&] { pump.Draw(c.state); });
        EXPECT_EQ(Of(Amber).count, 0) << c.state;
        // Green must make up the whole ink, so the frame has to follow the state's colour as well
        // as the bar.
        EXPECT_EQ(Of(Green).count, ink.count) << c.state;
        const int cx = p.left + (p.right - p.left) / 2;
        // The centre column is read from 4 below the top to 4 above the bottom, so a full bar
        // fills the height less 8. States 2, 6 and 10 have neither this bar nor the horizontal
        // one.
        EXPECT_EQ(Of(Green, {cx, p.top + 4, cx + 1, p.bottom - 4}).count == p.bottom - p.top - 8, c.fullVertical)
            << c.state;
        EXPECT_EQ(MiddleRow(Green), c.middleRow) << c.state;
    }
    // 5, 0, 12 and any other code: the amber short bar, the same picture.
    const int amber = (Drawn([&] { pump.Draw(5); }), Of(Amber).count);
    // The picture still holds state 5, drawn while the amber count above was taken.
    EXPECT_TRUE(MiddleRow(Amber));
    for (int state : {0, 12, 99, -7}) {
        Drawn([&] { pump.Draw(state); });
        EXPECT_EQ(Of(Amber).count, amber) << state;
        EXPECT_EQ(Of(Green).count, 0) << state;
    }
    // 11: amber "LO" in a thinner frame, no bar.
    Drawn([&] { pump.Draw(11); });
    EXPECT_GT(Of(Amber).count, 10);
    // Fewer amber pixels than the short-bar picture.
    EXPECT_LT(Of(Amber).count, amber);
    EXPECT_FALSE(MiddleRow(Amber));
    EXPECT_EQ(Of(Green).count, 0);
}

TEST_F(SdSymbolTest, ValveBarsByStateAndPositionAndTheCircleAloneOutside) {
    const int cx = v.left + (v.right - v.left) / 2, cy = v.top + (v.bottom - v.top) / 2;
    // Three by three pixels around the centre, where a bar in any direction passes but the circle
    // does not.
    const draw::Rect centre{cx - 1, cy - 1, cx + 2, cy + 2};
    const int w = v.right - v.left;
    // The diagonal runs from the upper left to the lower right.
    const draw::Rect upperLeft{v.left + w / 4 - 2, v.top + w / 4 - 2, v.left + w / 4 + 3, v.top + w / 4 + 3};
    // The mirror image of the area before it; its bounds differ by one because the right edge is
    // exclusive. A circle filling the rectangle crosses the diagonals about 15 % in from the
    // corners, so at a quarter of the width only a bar should be met.
    const draw::Rect upperRight{v.right - w / 4 - 3, v.top + w / 4 - 2, v.right - w / 4 + 2, v.top + w / 4 + 3};
    for (int state = 1; state <= 10; ++state) {
        Drawn([&] { valve.DrawState(state); });
        const draw::Colour c = state == 5 ? Amber : Green;
        EXPECT_GT(Of(c, centre).count, 0) << "the bar through the centre, state " << state;
        EXPECT_EQ(Of(state == 5 ? Green : Amber).count, 0) << state;
        // States 5 to 10 slant. States 1 to 4 must leave both corner areas empty, so their bars
        // are upright or level.
        const bool diagonal = state >= 5;
        EXPECT_EQ(Of(c, upperLeft).count > 0, diagonal) << state;
        EXPECT_EQ(Of(c, upperRight).count, 0) << state;
    }
    for (int state : {0, 11, -3, 1000}) {
        const probe::Box circle = Drawn([&] { valve.DrawState(state); });
        EXPECT_GT(circle.count, 10) << state;
        EXPECT_EQ(Of(Green, centre).count + Of(Amber, centre).count, 0) << "circle only, state " << state;
    }
    for (int position : {6, -1}) {
        Drawn([&] { valve.DrawPositionDefault(position); });
        // Stricter than the check for states: no colour but black may be at the centre, so a bar
        // in some third colour would fail too.
        EXPECT_EQ(probe::NotOf(picture, Black, centre).count, 0) << position;
    }
    Drawn([&] { valve.DrawPositionColoured(3, Cyan); });
    EXPECT_GT(Of(Cyan, centre).count, 0);
    EXPECT_EQ(Of(Amber).count, 0) << "the given colour, not amber";
    Drawn([&] { valve.DrawPositionDefault(4); });
    EXPECT_GT(Of(Amber, centre).count, 0);
}

// The items together at the display unit's scale, for a person to look at.
TEST_F(SdItemFixture, SheetOfTheItems) {
    SdText label;
    Place(label, 5.0, 5.0, 30.0, 5.0);
    label.SetText("ENG 1", true, false, true, false);
    DisplaySdValue value;
    Place(value, 40.0, 5.0, 15.0, 5.0);
    value.SetUnits("PSI", false, true, true);
    SystemBox box;
    Place(box, 60.0, 5.0, 30.0, 20.0);
    SystemBox::SetUpRecord s;
    s.valueColumn = 50.0;
    s.unitsColumn = 75.0;
    s.title = "GEN 1";
    s.rowCode = 2;
    s.unitsColour = Cyan;
    s.units[0] = "%";
    s.units[1] = "V";
    s.units[2] = "HZ";
    box.SetUp(s);
    SystemBox::Values values;
    values.row[0] = {42.0, Green};
    values.row[1] = {115.0, Green};
    values.row[2] = {380.0, Amber};
    SystemLine line;
    SystemLine::PixelPlacement lp;
    lp.scale = kScale;
    lp.x0 = lp.x1 = 60;
    // The line starts at the lower end, as y counts downwards, and both x are equal because it is
    // vertical.
    lp.y0 = 300;
    lp.y1 = 160;
    lp.vertical = 1;
    lp.display = &display;
    line.Initialise(lp);
    SystemTriangle triangle;
    Place(triangle, 25.0, 40.0, 6.0, 6.0);
    triangle.SetDirection(SystemTriangle::kUpFilled);
    triangle.SetLabel("APU");
    SystemPump pumps[4];
    DisplayValve valves[4];
    // One example of each look: upright bar, level bar, "LO" without a bar, and the amber short
    // bar that 0 shares with unknown codes.
    const int pumpStates[4] = {1, 3, 11, 0};
    const int valveStates[4] = {1, 3, 5, 8};
    display.FillRect(draw::Rect{0, 0, picture.Width(), picture.Height()}, Black);
    label.Draw(White);
    value.Draw(2950.0f, 1);
    box.DrawTitled(White, White, values);
    line.DrawArrowUp(Green);
    triangle.DrawColour(Green, White);
    for (int i = 0; i < 4; ++i) {
        // Centres are 12 apart for items 6 wide, so neighbours do not touch.
        Place(pumps[i], 40.0 + 12.0 * i, 60.0, 6.0, 6.0);
        pumps[i].Draw(pumpStates[i]);
        Place(valves[i], 40.0 + 12.0 * i, 80.0, 6.0, 6.0);
        valves[i].DrawState(valveStates[i]);
    }
    ASSERT_TRUE(picture.SavePng(probe::PictureFolder() + "/sd-items.png"));
    for (draw::Colour c : {White, Green, Amber, Cyan}) EXPECT_GT(Of(c).count, 20) << c;
}

// The half dials by pixels: the needle held at the set-up's limits, the
// colours and parts each draw operation shows by state, the pointer's flash,
// the hidden value; the twin dial's invalid half and latched arc colour; the
// fuel-used number truncated, blank and small.
#include <cmath>

#include "DisplayFuelUsed.h"
#include "SdItemFixture.h"
#include "SemiCircle.h"
#include "TestSupport.h"
#include "TwinDial.h"

using namespace DisplayColour;

namespace {
// Draws the half dials and the fuel-used number and looks for colours in small areas where a
// needle, mark, number or pointer must lie. MarkedSetUp describes one dial from 0 at the left to
// 100 at the right with three white marks, and the plain dial, the pointer form and both halves of
// the twin dial are built from it. The areas are worked out from the dial's own centre, radius and
// value point. Some settings last from one draw to the next, such as the hidden value and the arc
// colour, so the steps within a test must keep their order.
SemiCircleSetUp MarkedSetUp(bool pointer) {
    SemiCircleSetUp s;
    s.maximum = 100.0;
    s.startAngle = -90.0;
    s.marks[0] = {-90.0, true, White};
    // The angle 180 shows at the top of the rim, where the tests look for this mark; the other two
    // lie at its ends.
    s.marks[1] = {180.0, true, White};
    s.marks[2] = {90.0, true, White};
    s.formatCentred = true;
    s.pointer = pointer;
    return s;
}

struct SemiCircleTest : SdItemFixture {
    SemiCircle dial;
    // TEST_F builds a fixture without arguments, hence the defaults; PointerTest passes its own
    // values.
    explicit SemiCircleTest(bool pointer = false, double scale = kScale) {
        dial.SetUp(MarkedSetUp(pointer));
        Place(dial, 2, 5, 40, 40, scale);
    }
    // Where the number is written (above the value box's middle).
    draw::Rect ValueArea() const {
        const draw::Point p = dial.GetValuePoint();
        return draw::Rect{p.x - 30, p.y - 2, p.x + 30, p.y + 20};
    }
    // The needle's tip region: the upper rim at the right end, the middle or the left end.
    draw::Rect Around(double degreesFromUp, double fraction = 0.8) const {
        // Angles run clockwise from straight up, so the sine goes to x and the cosine is taken
        // from y, which grows downwards. 90 gives a point to the right of the centre and -90 one
        // to the left. The result is a square of 8 pixels about that point.
        const int r = dial.GetRadius();
        const double a = degreesFromUp * 3.14159265358979 / 180.0;
        const int x = dial.GetCentre().x + static_cast<int>(std::lround(fraction * r * std::sin(a)));
        const int y = dial.GetCentre().y - static_cast<int>(std::lround(fraction * r * std::cos(a)));
        return draw::Rect{x - 4, y - 4, x + 4, y + 4};
    }
};
// At scale 1, where the pointer's two widths differ; the flashers from the block.
struct PointerTest : SemiCircleTest {
    // The shared block is static and outlives the fixture that owns the memory. The destructor
    // sets it back to null, or items of later tests would be left with a pointer to a block that
    // is gone.
    PointerTest() : SemiCircleTest(true, 1.0) { BaseDisplayItem::SetSharedBlock(block.data()); }
    ~PointerTest() override { BaseDisplayItem::SetSharedBlock(nullptr); }
};
}  // namespace

TEST_F(SemiCircleTest, TheNeedleStaysWithinTheLimits) {
    struct Case {
        // 50 is half way from -90 to 90 and so stands upright. Values above 100 rest at the right
        // end, and values below 0 rest at the left end, as does not-a-number.
        float value;
        double tip;  // degrees from straight up
    } cases[] = {{150.0f, 90.0}, {100.0f, 90.0}, {50.0f, 0.0}, {0.0f, -90.0}, {-20.0f, -90.0}, {NAN, -90.0}};
    for (const Case& c : cases) {
        Drawn([&] { dial.Draw(c.value, 1); });
        EXPECT_GT(Of(Green, Around(c.tip)).count, 0) << c.value;
    }
    EXPECT_DOUBLE_EQ(dial.NeedleValue(150.0f), dial.NeedleValue(100.0f));
    EXPECT_DOUBLE_EQ(dial.NeedleValue(-1.0f), 0.0);
    EXPECT_FALSE(dial.HasRedSector()) << "sector angles 0 and 0";
}

TEST_F(SemiCircleTest, StatesChooseArcNeedleValueAndMarks) {
    struct Case {
        int state;
        draw::Colour arc, value;
        bool needle, marks;
    } cases[] = {{1, White, Green, true, true}, {3, Amber, Red, false, false}, {5, Amber, Amber, true, false},
                 {4, Amber, 0, true, false}};
    const draw::Rect box = ValueArea();
    for (const Case& c : cases) {
        // 80 of 100 lies at -90 + 0.8 x 180 = 54 degrees, the place where the needle is looked
        // for.
        Drawn([&] { dial.Draw(80.0f, c.state); });
        EXPECT_GT(Of(c.arc).count, 0) << c.state;
        // The arc is either white or amber, and the other colour must be missing from the whole
        // picture. For the amber states this rules out white marks as well.
        EXPECT_EQ(Of(c.arc == White ? Amber : White).count, 0) << c.state;
        // Needle in the upper right (80 of 100 lies at 54 degrees from up).
        const int needle = Of(Green, Around(54.0)).count + Of(Red, Around(54.0)).count;
        EXPECT_EQ(needle > 0, c.needle) << c.state;
        // The marks are thick white lines at the rim's ends and top.
        EXPECT_EQ(Of(White, Around(0.0, 0.95)).count > 0, c.marks) << c.state;
        if (c.state == 3) picture.SavePng(testsupport::PictureDir() + "/semicircle-state3.png");
        // The value, with the needle of 0 lying left, clear of the number.
        Drawn([&] { dial.Draw(0.0f, c.state); });
        // A value colour of 0 in the table means that no number is written, so the box must hold
        // no ink of any colour.
        if (c.value) {
            EXPECT_GT(Of(c.value, box).count, 0) << c.state;
        } else {
            EXPECT_EQ(probe::NotOf(picture, 0, box).count, 0) << "no value with state " << c.state;
        }
    }
    Drawn([&] { dial.Draw(80.0f, 1); });
    picture.SavePng(testsupport::PictureDir() + "/semicircle.png");
}

TEST_F(SemiCircleTest, OtherDrawsAndTheHiddenValue) {
    const draw::Rect box = ValueArea();
    // The limits hold 90 at 40, but the dial still runs to 100, so the needle stands at -90 + 0.4
    // x 180 = -18 degrees.
    Drawn([&] { dial.DrawLimitedNeedleColour(90.0f, 5, 0.0, 40.0, Magenta); });
    EXPECT_FLOAT_EQ(dial.GetValue(), 40.0f);
    EXPECT_GT(Of(Magenta, Around(-18.0)).count, 0) << "40 of 100 in the given colour";
    EXPECT_GT(Of(Amber, box).count, 0) << "amber value";
    Drawn([&] { dial.DrawLimited(10.0f, 1, 0.0, 100.0, White); });
    const draw::Rect fill = dial.GetValueBox();
    // Asks for only half the box, because the digits cover part of the fill.
    EXPECT_GT(Of(White, fill).count, (fill.right - fill.left) * (fill.bottom - fill.top) / 2) << "the box fill";
    // State 3 drops the marks in Draw, while DrawColoured keeps them and takes the arc colour from
    // its caller.
    Drawn([&] { dial.DrawColoured(10.0f, 3, Cyan); });
    EXPECT_GT(Of(Cyan).count, 0);
    EXPECT_GT(Of(White, Around(0.0, 0.95)).count, 0) << "marks always";

    dial.HideValue();
    for (int state : {1, 3, 5}) {
        // A value of 0 lays the needle to the left, so ink in the box could only be the number.
        Drawn([&] { dial.Draw(0.0f, state); });
        EXPECT_EQ(Of(state == 1 ? Green : (state == 3 ? Red : Amber), box).count, 0) << state;
    }
    Drawn([&] { dial.DrawInvalid(); });
    EXPECT_GT(Of(Amber, box).count, 0) << "\" XX \" still shows";
    EXPECT_EQ(Of(Green).count + Of(Red).count, 0) << "no needle";
}

TEST_F(PointerTest, PointerStatesAndTheSlowFlasher) {
    // State 7 shows only while the flasher is on, state 8 shows in both phases, and states 6 and 2
    // show no pointer.
    struct Case {
        int state;
        std::uint8_t slow;
        draw::Colour colour;  // 0: nothing
    } cases[] = {{1, 0, Green}, {3, 0, Red}, {5, 0, Amber}, {7, 1, Green}, {7, 0, 0},
                 {8, 1, Green}, {8, 0, Green}, {6, 1, 0},   {2, 1, 0}};
    int wide = 0, narrow = 0;
    const int r = dial.GetRadius();
    // A strip of 12 pixels above and below the top of the rim. The value 50 puts the pointer
    // there, and the number stays outside.
    const draw::Rect rim{dial.GetCentre().x - r - 12, dial.GetCentre().y - r - 12, dial.GetCentre().x + r + 12,
                         dial.GetCentre().y - r + 12};
    for (const Case& c : cases) {
        SetSlowFlasher(c.slow);
        // The arc is drawn white so that it does not count as pointer ink.
        Drawn([&] { dial.DrawColoured(50.0f, c.state, White); });
        const int ink = Of(Green, rim).count + Of(Red, rim).count + Of(Amber, rim).count;
        if (c.colour) EXPECT_GT(Of(c.colour, rim).count, 0) << c.state << "/" << int(c.slow);
        else EXPECT_EQ(ink, 0) << c.state << "/" << int(c.slow);
        // The conditional picks which variable is assigned, so each phase of state 8 stores its
        // own count.
        if (c.state == 8) (c.slow ? wide : narrow) = Of(Green, rim).count;
    }
    EXPECT_GT(wide, narrow) << "state 8 is thinner while the flasher is off";
    SetSlowFlasher(1);
    // Both draws go into one picture with no clearing between them, so the pointer of the first
    // must survive the second.
    Drawn([&] { dial.DrawColoured(50.0f, 7, White); dial.DrawInvalid(); });
    EXPECT_GT(Of(Green, rim).count, 0) << "the invalid dial keeps its pointer";
}

namespace {
struct TwinDialTest : SdItemFixture {
    TwinDial twin;
    TwinDialTest() {
        Place(twin, 0, 18, 100, 10);
        TwinDialSetUp s;
        s.label = "OILTEMPERATURE";
        s.units = "QTY";
        s.dial = MarkedSetUp(true);
        s.dial.formatTenths = true;
        // This is the second Initialise on the twin dial: Place has already passed the placement,
        // and this one passes the set-up.
        twin.Initialise(s);
    }
    draw::Rect Half(int i) {
        // Widened by 10 pixels at the sides and top for ink that reaches beyond the dial's own
        // rectangle.
        const draw::Rect r = twin.GetDial(i).GetRect();
        return draw::Rect{r.left - 10, r.top - 10, r.right + 10, r.bottom};
    }
};
}  // namespace

TEST_F(TwinDialTest, AnInvalidHalfTheCaptionAndTheLatchedArc) {
    EXPECT_STREQ(twin.GetLabel(), "OILTEMPER") << "cut to nine characters";
    const draw::Rect d1 = twin.GetDial(0).GetRect(), d2 = twin.GetDial(1).GetRect();
    EXPECT_EQ(d1.top, twin.GetRect().top);
    EXPECT_EQ(d1.right - d1.left, d2.right - d2.left);
    EXPECT_NEAR(d1.right - d1.left, 160 * SdItemFixture::kScale, 1.5) << "20 % of the square";

    // The record holds a value and a state for each half. Both values are the same, so the halves
    // differ by state 0 against 1 alone.
    Drawn([&] { twin.Draw({12.0f, 0, 12.0f, 1}); });
    EXPECT_GT(Of(Amber, Half(0)).count, 0) << "\" XX \" on dial 1";
    EXPECT_EQ(Of(Green, Half(0)).count, 0);
    EXPECT_GT(Of(Green, Half(1)).count, 0) << "dial 2 drawn normally";
    EXPECT_EQ(Of(Amber, Half(1)).count, 0);
    EXPECT_GT(Of(Cyan).count, 0) << "units";
    picture.SavePng(testsupport::PictureDir() + "/twindial-invalid.png");

    Drawn([&] { twin.Draw({12.0f, 5, 12.0f, 5}); });
    EXPECT_GT(Of(Amber).count, 0) << "state 5 arcs amber before the latch";
    // Called outside Drawn because only its lasting effect matters: the next Drawn wipes the ink,
    // but the arc colour stays with the item.
    twin.DrawWithArcColour({12.0f, 1, 12.0f, 1}, White);
    Drawn([&] { twin.Draw({12.0f, 8, 12.0f, 8}); });
    EXPECT_EQ(Of(Amber).count, 0) << "the white arc stays latched";

    Drawn([&] {
        // Halves are numbered 0 and 1. Here 2 and -1 are out of range, and 0 is valid but not
        // clogged, so none may leave ink.
        twin.DrawClog(2, true);
        twin.DrawClog(-1, true);
        twin.DrawClog(0, false);
    });
    EXPECT_EQ(Ink().count, 0);
    Drawn([&] { twin.DrawClog(1, true); });
    EXPECT_GT(Of(Amber, Half(1)).count, 0);
}

namespace {
struct FuelUsedTest : SdItemFixture {
    DisplayFuelUsed used;
    FuelUsedTest() { Place(used, 20, 10, 10, 10); }
};
}  // namespace

TEST_F(FuelUsedTest, WholeKilogramsByStateAndTheSmallForm) {
    // Numbers are truncated, not rounded: 1234.99 shows 1234 and 77.5 shows 77. 3e9 is beyond an
    // int, whose largest value is 2147483647, and stays blank like not-a-number and infinity.
    struct Case {
        float value;
        int state;
        const char* text;  // nullptr: nothing drawn
        draw::Colour colour;
    } cases[] = {{1234.99f, 1, "1234", Green}, {10.0f, 3, "10", Red}, {77.5f, 5, "77", Amber},
                 {500.0f, 4, nullptr, 0},      {500.0f, 0, nullptr, 0}, {NAN, 1, nullptr, 0},
                 {INFINITY, 5, nullptr, 0},    {3e9f, 1, nullptr, 0}};
    for (const Case& c : cases) {
        const probe::Box ink = Drawn([&] { used.Draw(c.value, c.state, false); });
        if (!c.text) {
            EXPECT_EQ(ink.count, 0) << c.value << "/" << c.state;
            continue;
        }
        EXPECT_STREQ(used.GetText(), c.text);
        // The whole ink must have the expected colour, so nothing else was painted.
        EXPECT_EQ(Of(c.colour).count, ink.count) << c.text;
    }
    const probe::Box large = Drawn([&] { used.Draw(5000.0f, 8, false); });
    const probe::Box small = Drawn([&] { used.Draw(5000.0f, 8, true); });
    EXPECT_LT(small.right - small.left, large.right - large.left) << "the small font";
    EXPECT_GT(small.top, large.top) << "lowered by the fonts' height difference";

    // DrawValue: the drawing base's forms by status.
    EXPECT_EQ(Drawn([&] { used.DrawValue(9.0f, 4); }).count, 0);
    // Status 0 gives an amber XX here, whereas Draw leaves the picture blank for state 0.
    Drawn([&] { used.DrawValue(0.0f, 0); });
    EXPECT_GT(Of(Amber).count, 0) << "amber XX";
    // The number and the clog text share one picture so that their heights can be compared; the
    // text must start lower.
    Drawn([&] { used.DrawValue(120.0f, 1); used.DrawClog(true); });
    EXPECT_GT(Of(Green).count, 0);
    EXPECT_GT(Of(Amber).count, 0) << "CLOG";
    EXPECT_GT(Of(Amber).top, Of(Green).top);
}

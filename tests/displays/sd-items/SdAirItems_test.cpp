// The air pages' items on their own: the pack symbol's needle limits and
// narrow-body amber thresholds, the generic dial's scale of no range, the
// zone control without its value, and the partial ellipse.
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayDial.h"
#include "DisplayPack.h"
#include "DisplayPartElipse.h"
#include "SdTriangleGroup.h"
#include "SdItemFixture.h"
#include "TempCtl.h"
#include "TestSupport.h"

using namespace DisplayColour;

namespace {
// Draws single items of the air pages and checks both what they hold, such as gauge values, needle
// angles and triangle kinds, and the colours inside rectangles taken from their getters. An item
// is placed first, since its anchors and rectangles are read afterwards; Drawn then runs the
// drawing and Of counts the pixels of a colour. The pack has two entries, Draw and DrawNarrow,
// which take the same indication but treat limits and colours differently.
struct AirItemsTest : SdItemFixture {};

TEST_F(AirItemsTest, PackNeedlesHoldToTheirLimitsOnEachSymbol) {
    DisplayPack pack;
    Place(pack, 20, 20, 16, 20, 1.0);
    struct Case {
        float coldHot, flow;
        bool narrow;
        float upper, lower;
    } cases[] = {{0.0f, 0.0f, false, 0.3f, 70.0f}, {1.0f, 300.0f, false, 1.0f, 250.0f},
                 {0.0f, 0.0f, true, 0.1f, 70.0f},  {1.0f, 150.0f, true, 0.9f, 150.0f}};
    for (const Case& c : cases) {
        const PackIndication p{c.coldHot, c.flow, 120.0f, 20.0f};
        Drawn([&] { c.narrow ? pack.DrawNarrow(p) : pack.Draw(p); });
        // A cold-hot value of 0 is raised to 0.3 by Draw but to 0.1 by DrawNarrow, and 1 stays for
        // the first and drops to 0.9 for the second. A flow of 0 is raised to 70 by both, and Draw
        // holds 300 at 250.
        EXPECT_FLOAT_EQ(pack.GetUpperGauge().GetValue(), c.upper) << c.narrow;
        EXPECT_FLOAT_EQ(pack.GetLowerGauge().GetValue(), c.lower) << c.narrow;
        EXPECT_TRUE(pack.GetUpperGauge().IsValueHidden());
    }
}

TEST_F(AirItemsTest, NarrowPackTemperaturesTurnAmberAtTheirThresholds) {
    DisplayPack pack;
    Place(pack, 20, 20, 16, 20, 1.0);
    const draw::Point a = pack.GetUpperValue().GetAnchor();
    const draw::Rect upper{a.x - 40, a.y, a.x + 10, a.y + 22};
    struct Case {
        float t;
        bool narrow;
        draw::Colour colour;
    } cases[] = {{90.0f, true, Amber}, {89.9f, true, Green}, {95.0f, false, Green}};
    for (const Case& c : cases) {
        const PackIndication p{0.5f, 150.0f, 120.0f, c.t};
        Drawn([&] { c.narrow ? pack.DrawNarrow(p) : pack.Draw(p); });
        EXPECT_GT(Of(c.colour, upper).count, 0) << c.t << " " << c.narrow;
    }
    // One frame covers two rules: a flow of 0 leaves the needle on its lower limit but in amber,
    // and the third field, 230, turns the lower value amber.
    const PackIndication low{0.5f, 0.0f, 230.0f, 20.0f};
    Drawn([&] { pack.DrawNarrow(low); });
    EXPECT_GT(Of(Amber, pack.GetLowerGauge().GetRect()).count, 0) << "no flow: amber needle";
    const draw::Point b = pack.GetLowerValue().GetAnchor();
    EXPECT_GT(Of(Amber, draw::Rect{b.x - 40, b.y, b.x + 10, b.y + 22}).count, 0) << "230 degrees amber";
}

TEST_F(AirItemsTest, ADialOfNoRangeAndValuesBeyondItsScale) {
    DisplayDial dial;
    Place(dial, 10, 10, 20, 20);
    dial.SetType(3, 5.0, 5.0);
    // Both ends of the scale are 5, so a share of the range would divide by zero; a fixed angle
    // has to come back instead.
    EXPECT_DOUBLE_EQ(dial.NeedleAngle(7.0), -20.0) << "no range: the zero angle";
    dial.SetType(1, 0.0, 100.0);
    // The scale falls from -120 by 1.2 degrees a unit: 50 gives -180, and 150 is held at 100 and
    // gives -240. Not-a-number is placed at the scale's start.
    for (double v : {-50.0, 0.0, 50.0, 150.0, static_cast<double>(NAN)})
        EXPECT_DOUBLE_EQ(dial.NeedleAngle(v), std::isnan(v) ? -120.0 : -120.0 - std::fmin(100.0, std::fmax(0.0, v)) * 1.2)
            << v;
    for (int i = 0; i < 12; ++i) dial.AddTick(10.0 * i, true, 10.0, White);
    EXPECT_EQ(dial.GetTickCount(), DisplayDial::kMaxTicks) << "the eleventh tick is ignored";
}

TEST_F(AirItemsTest, AZoneControlWithoutItsValueAndThePartialEllipse) {
    TempCtl control;
    Place(control, 30, 30, 8, 10, 1.0);
    control.HideValue();
    Drawn([&] { control.Draw(22.0f, 40.0f, Green); });
    const draw::Point a = control.GetValue().GetAnchor();
    EXPECT_EQ(Of(Green, draw::Rect{a.x - 20, a.y, a.x + 20, a.y + 14}).count, 0) << "no temperature";
    EXPECT_GT(Of(Green, control.GetDial().GetRect()).count, 0) << "the needle";
    EXPECT_EQ(Of(White, draw::Rect{control.GetHotPoint().x, control.GetHotPoint().y, control.GetHotPoint().x + 12,
                                   control.GetHotPoint().y + 14})
                  .count,
              0)
        << "no H";

    DisplayPartElipse e;
    Place(e, 40, 40, 15, 30);
    const draw::Rect r = e.GetRect();
    // Below where the radials through the bottom corners meet the ellipse.
    const int cy = (r.top + r.bottom) / 2, h = r.bottom - r.top;
    // A radial through a corner meets the ellipse at 1 / sqrt(2) of the half height, 0.354 of the
    // full height below the centre. 0.36 and three more pixels keep the lines' ends out of this
    // area.
    const draw::Rect bottom{r.left, cy + static_cast<int>(h * 0.36) + 3, r.right, r.bottom + 3};
    Drawn([&] {
        e.Draw(0, White);
        e.Draw(1, White);
    });
    EXPECT_EQ(Of(White, bottom).count, 0) << "parts 0 and 1 leave the bottom quarter";
    EXPECT_GT(Of(White, draw::Rect{r.left - 3, r.top - 3, r.right + 3, r.top + 10}).count, 0);
    Drawn([&] { e.Draw(3, White); });
    picture.SavePng(testsupport::PictureDir() + "/sd-part-ellipse-3.png");
    EXPECT_GT(Of(White, bottom).count, 0) << "part 3 is the bottom quarter";
}
TEST_F(AirItemsTest, ThePowerTransferUnitByItsMode) {
    SdTriangleGroup ptu;
    Place(ptu, 20, 40, 40, 4);
    struct Case {
        int mode;
        int kinds[3];
        bool outerLines;
        // Modes 0 and 1 share their triangle kinds and differ in colour alone. Mode 9 stands for
        // an unknown code and has to look like mode 0.
        draw::Colour colour;
    } cases[] = {{3, {5, 5, 5}, true, Green}, {2, {7, 7, 7}, true, Green}, {1, {4, 4, 6}, false, Green},
                 {0, {4, 4, 6}, false, Amber}, {9, {4, 4, 6}, false, Amber}};
    for (const Case& c : cases) {
        Drawn([&] { ptu.Draw(c.mode); });
        for (int k = 0; k < 3; ++k) EXPECT_EQ(ptu.GetTriangle(k).GetKind(), c.kinds[k]) << c.mode;
        const draw::Rect outer = ptu.GetLine(0);
        EXPECT_EQ(Of(c.colour, draw::Rect{outer.right + 1, outer.top - 1, outer.left - 1, outer.top + 2}).count > 0,
                  c.outerLines)
            << c.mode;
        EXPECT_GT(Of(c.colour, ptu.GetRect()).count, 0) << c.mode;
    }
}
}  // namespace

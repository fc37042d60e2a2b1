/*
 * Checks how an item turns percentages into pixels, and what it draws from them. A placement is
 * measured against a square of 800 units times the scale, moved by the origin, and GetRect works
 * the rectangle out again from what was stored. The cases then go through bad input, colours by
 * status, the flashers read from the shared block, and drawing with and without a display. The
 * flasher state is static, so it outlives a single item and a single test.
 */
#include "BaseDisplayItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DisplayFixture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

// Counts the two hooks, so that a test can tell whether placing and repositioning called them
// once.
struct CountingItem : BaseDisplayItem {
    CountingItem() : BaseDisplayItem("%Z% Test KT-0 CountingItem.cpp 1.0", "%Z% Test KT-0 CountingItem.h 1.0") {}
    void Layout() override { ++layouts; }
    void OnReposition() override { ++repositions; }
    int layouts = 0;
    int repositions = 0;
};

DisplayItemPlacement Place(double w, double h, double x, double y, double scale, int ox, int oy,
                           BaseDisplay* d = nullptr) {
    DisplayItemPlacement p;
    p.width = w;
    p.height = h;
    p.x = x;
    p.y = y;
    p.scale = scale;
    p.originX = ox;
    p.originY = oy;
    p.display = d;
    return p;
}

TEST(DisplayItem, PlacementInPercentOfTheReferenceSquare) {
    CountingItem item;
    // The reference is 800 * 0.5 = 400 pixels. The left edge is 10 % of that plus the origin, 40 +
    // 100 = 140, and the width is 25 %, 100 pixels. Vertically, 20 + 200 = 220 and 40 pixels of
    // height give 260.
    item.Initialise(Place(25, 10, 10, 5, 0.5, 100, 200));
    EXPECT_EQ(item.layouts, 1);
    const Rect r = item.GetRect();
    EXPECT_EQ(r.left, 140);
    EXPECT_EQ(r.right, 240);
    EXPECT_EQ(r.top, 220);
    EXPECT_EQ(r.bottom, 260);
    EXPECT_EQ(item.GetCentreX(), 190);
    EXPECT_EQ(item.GetCentreY(), 240);
    EXPECT_EQ(item.GetNinetyPercentY(), 256);
    EXPECT_EQ(item.GetThreeQuarterHeight(), 30);
    // Percentages here are of the item and not of the square: 140 + 50 and 220 + 20.
    const draw::Point p = item.PercentToPoint(50, 50);
    EXPECT_EQ(p.x, 190);
    EXPECT_EQ(p.y, 240);
    draw::Point c;
    item.GetTopCentre(c);
    EXPECT_EQ(c.x, 190);
    EXPECT_EQ(c.y, 220);
    item.GetRightCentre(c);
    EXPECT_EQ(c.x, 240);
    EXPECT_EQ(c.y, 240);

    // MoveTo moves the bounds; the next GetRect places the item again.
    item.MoveTo(0, 0);
    EXPECT_EQ(item.GetBounds().right, 100);
    EXPECT_EQ(item.GetRect().left, 140);
}

TEST(DisplayItem, ScalesAreHeldAndLineWidthsFollowThem) {
    // Scales above 1 are held at 1; negative ones and NaN become 0. The line widths change in
    // steps, between 0.8 and 0.9 and again between 0.5 and 0.6.
    struct Case {
        double scale;
        double held;
        int thin, thick;
    } cases[] = {{1.3, 1.0, 3, 10}, {0.9, 0.9, 3, 10}, {0.8, 0.8, 2, 5}, {0.6, 0.6, 2, 5},
                 {0.5, 0.5, 1, 3},  {0.4625, 0.4625, 1, 3}, {-0.2, 0.0, 1, 3},
                 {std::numeric_limits<double>::quiet_NaN(), 0.0, 1, 3}};
    for (const Case& c : cases) {
        CountingItem item;
        item.Initialise(Place(25, 10, 10, 5, c.scale, 100, 200));
        EXPECT_EQ(item.GetScale(), c.held) << c.scale;
        EXPECT_EQ(item.GetThinLineWidth(), c.thin) << c.scale;
        EXPECT_EQ(item.GetThickLineWidth(), c.thick) << c.scale;
        // At scale 0 the item shrinks to its origin.
        if (c.held == 0.0) {
            const Rect r = item.GetRect();
            EXPECT_EQ(r.left, 100);
            EXPECT_EQ(r.right, 100);
            EXPECT_EQ(r.bottom, 200);
        }
    }
    CountingItem du;
    du.Initialise(Place(100, 100, 0, 0, 0.4625, 0, 0));
    // 10 * 0.4625 is 4.625 and is rounded to 5; 10 % of 370 is 37.
    EXPECT_EQ(du.ScaleLength(10), 5);
    EXPECT_EQ(du.PercentToPixels(10), 37);
    EXPECT_EQ(du.GetRect().right, 370);
}

TEST(DisplayItem, InRectPlacementIsMeasuredFromTheOrigin) {
    DisplayItemRectPlacement p;
    p.centreHorizontally = 1;
    p.parentLeft = 1000;
    p.parentRight = 1200;
    p.parentTop = 0;
    p.parentBottom = 100;
    p.width = 50;
    p.height = 20;
    p.y = 10;
    p.scale = 0.5;
    p.originX = 1000;
    p.originY = 300;
    CountingItem item;
    item.InitialiseInRect(p);
    EXPECT_EQ(item.layouts, 1);
    // The percentages are of the parent, 200 by 100, and the scale of 0.5 does not shrink them:
    // the width is 100, centred at 1050 to 1150. The top is the origin's 300 plus 10 % of 100.
    const Rect r = item.GetRect();
    EXPECT_EQ(r.left, 1050);
    EXPECT_EQ(r.right, 1150);
    EXPECT_EQ(r.top, 310);
    EXPECT_EQ(r.bottom, 330);

    // A scale of 0 gives an item of no size, never a division by it.
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        p.scale = bad;
        CountingItem zero;
        zero.InitialiseInRect(p);
        const Rect z = zero.GetRect();
        // The centred position survives; just the width and height fall to 0.
        EXPECT_EQ(z.left, 1050) << bad;
        EXPECT_EQ(z.right, 1050) << bad;
        EXPECT_EQ(z.bottom, 310) << bad;
    }
}

TEST(DisplayItem, BadPercentagesGiveFiniteRectangles) {
    CountingItem item;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN counts as 0 and huge values are held at the limits of int. The left edge is INT32_MIN
    // plus the origin's 10, and the NaN width leaves the right edge on it. At the bottom, adding
    // the origin must not run past INT32_MAX.
    item.Initialise(Place(nan, 1e300, -1e300, nan, 1.0, 10, 20));
    const Rect r = item.GetRect();
    EXPECT_EQ(r.left, INT32_MIN + 10);
    EXPECT_EQ(r.right, INT32_MIN + 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.bottom, INT32_MAX);
    EXPECT_EQ(item.PercentToPoint(nan, 50).x, INT32_MIN + 10);
}

TEST(DisplayItem, HelpersAndStatusColours) {
    // 25 % of 200 plus an offset of 10.
    EXPECT_EQ(BaseDisplayItem::PercentOf(200, 25, 10), 60);
    EXPECT_EQ(BaseDisplayItem::RoundDownTo(10, 37.5f), 30);
    // Cut towards zero, so -37.5 gives -30 and not -40. A step of 0 gives 0 instead of a division
    // by it.
    EXPECT_EQ(BaseDisplayItem::RoundDownToDouble(10, -37.5), -30);
    EXPECT_EQ(BaseDisplayItem::RoundDownTo(0, 37.5f), 0);
    CountingItem item;
    const std::pair<int, draw::Colour> status[] = {{1, Green}, {2, Amber}, {3, Red}, {5, Amber}, {4, Black}, {0, Black}};
    for (auto [s, c] : status) {
        EXPECT_EQ(item.StatusColour(s), c) << s;
        EXPECT_EQ(item.StatusColour2(s), c) << s;
    }
    // Texts differ from the other status colours at 1, 2 and 6, which are white here; 2 is amber
    // above.
    const std::pair<int, draw::Colour> text[] = {{1, White}, {2, White}, {6, White}, {3, Red}, {5, Amber}, {4, Black}};
    for (auto [s, c] : text) EXPECT_EQ(BaseDisplayItem::StatusTextColour(s), c) << s;
    EXPECT_EQ(item.GetId(), -1);
    EXPECT_STREQ(BaseDisplayItem().GetCppIdent(), "--");
}

TEST(DisplayItem, FlashersBeforeAndAfterTheBlock) {
    // The items keep a plain pointer to this local block, so it must be cleared again before the
    // test ends.
    std::vector<unsigned char> block(GenericBlock::kSize);
    // A block whose flashers are off, then none: both read 0 (as before the first block).
    BaseDisplayItem::SetSharedBlock(block.data());
    EXPECT_EQ(BaseDisplayItem::GetSlowFlasher(), 0);
    BaseDisplayItem::SetSharedBlock(nullptr);
    EXPECT_EQ(BaseDisplayItem::GetSlowFlasher(), 0);
    EXPECT_EQ(BaseDisplayItem::GetFlasher(0), 0);
    block[GenericBlock::kOneSecondFlasher] = 1;
    block[GenericBlock::kHalfSecondFlasher] = 3;
    BaseDisplayItem::SetSharedBlock(block.data());
    EXPECT_EQ(BaseDisplayItem::GetSlowFlasher(), 1);
    EXPECT_EQ(BaseDisplayItem::GetFlasher(1), 1);
    // The byte is handed on as it is, 3, and not reduced to on or off.
    EXPECT_EQ(BaseDisplayItem::GetFlasher(2), 3);
    // Without a block the last slow value read stays.
    BaseDisplayItem::SetSharedBlock(nullptr);
    EXPECT_EQ(BaseDisplayItem::GetSlowFlasher(), 1);
    EXPECT_EQ(BaseDisplayItem::GetFlasher(1), 0);
}

TEST(DisplayItem, RepositionKeepsTheBoundsUntilGetRect) {
    CountingItem item;
    item.Initialise(Place(25, 10, 10, 5, 0.5, 100, 200));
    item.Reposition(Place(10, 20, 30, 40, 1.0, 0, 0));
    EXPECT_EQ(item.repositions, 1);
    EXPECT_EQ(item.GetRepositionRect().left, 80);
    EXPECT_EQ(item.GetRepositionRect().bottom, 320);
    EXPECT_EQ(item.GetBounds().left, 140);  // not recomputed
    // The old offset of 40 pixels, 10 % at scale 0.5, is kept and the new origin of 0 added. The
    // width is worked out afresh: 25 % of 800 is 200.
    EXPECT_EQ(item.GetRect().left, 40);     // old offsets, new origin
    EXPECT_EQ(item.GetRect().right, 40 + 200);  // and new scale
}

using ItemDrawing = DisplayFixture;

TEST_F(ItemDrawing, OutlinesTextsAndDialSectors) {
    // An item that was not placed has no display, and each drawing call has to return without
    // touching one.
    CountingItem unplaced;
    unplaced.DrawRedOutline();
    unplaced.DrawGreenText(draw::Point{10, 10}, "X");
    unplaced.FillBlack();
    EXPECT_EQ(Ink().count, 0);

    CountingItem item;
    item.Initialise(Place(25, 25, 25, 25, 0.4625, 0, 0, &display));
    item.DrawOutline();
    const probe::Box red = Of(Red);
    // 25 % of 370 is 92.5, cut to 92.
    EXPECT_EQ(red.left, 92);
    EXPECT_EQ(red.right, 92 + 92);
    item.DrawEdgeMarks();
    // The mark runs from 92 out to 72, and its last pixel is left out, which gives 73.
    EXPECT_EQ(Of(Red).left, 73);  // 20 px out from the edge, end point unpainted
    item.DrawCyanText(draw::Point{100, 100}, "N1");
    EXPECT_GT(Of(Cyan).count, 5);
    item.FillBlack();
    EXPECT_EQ(Of(Cyan).count, 0);

    Clear();
    CountingItem dial;
    dial.Initialise(Place(50, 50, 25, 25, 0.4625, 0, 0, &display));
    const Rect b = dial.GetBounds();
    // The tick length is given at full scale: 20 * 0.4625 is 9.25, cut to 9. The inner rectangle
    // then lies 9 pixels inside the bounds.
    dial.SetUpDial(20, (b.right - b.left) / 2, dial.GetCentreX(), dial.GetCentreY());
    EXPECT_EQ(dial.GetDialTickLength(), 9);
    EXPECT_EQ(dial.GetDialInnerRect().left, b.left + 9);
    dial.DrawDialSector(0, 90, Green);
    EXPECT_GT(Of(Green).count, 50);
    // Both ends on one ray: the end line alone, no circle.
    Clear();
    dial.DrawDialSector(100, 100, Green);
    EXPECT_GT(Of(Green).count, 0);
    // The limit is 3 * 9 = 27 pixels, room for one line of a tick's length but far too few for a
    // ring.
    EXPECT_LT(Of(Green).count, 3 * dial.GetDialTickLength());
}

TEST(DisplayItem, RegistersTheBaseIdentsOnce) {
    CountingItem a, b;
    a.RegisterIdents();
    b.RegisterIdents();
    SUCCEED();
}

}  // namespace

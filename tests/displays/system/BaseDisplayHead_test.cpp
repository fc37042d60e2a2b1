/*
 * Checks the behaviour that display heads share: when the self test starts and ends, how the block
 * and the DU index are read, and where the fallback pictures lie. The self test is driven call by
 * call, first unpowered with the clock moving, then powered. The block pointer is shared by the
 * heads, so each fixture sets it again through the head it places. The last test builds its own
 * picture to try a unit away from the corner.
 */
#include "BaseDisplayHead.h"

#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"

using namespace DisplayColour;

namespace {

// Gives the tests an Initialise. The placement has to be set first, since the positions of the
// self test texts are worked out from it.
struct TestHead : BaseDisplayHead {
    void Initialise(const DisplayHeadPlacement& p) {
        SetPlacement(p);
        SetUpSelfTestText();
    }
};

struct Heads : DisplayFixture {
    TestHead head;
    Heads() {
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.right = 370;
        p.bottom = 370;
        p.display = &display;
        p.block = block.data();
        head.Initialise(p);
    }
    void SetTime(std::int32_t t) { SetField<std::int32_t>(block.data(), GenericBlock::kSimUtcTime, t); }
    // Calls while unpowered for the given seconds (one call per second), then
    // counts the powered calls that show the self test.
    int SelfTestCalls(int unpoweredCalls, int threshold) {
        std::int32_t t = 1000;
        // The clock moves on one second before each call, so the number of calls equals the
        // seconds without power.
        for (int i = 0; i < unpoweredCalls; ++i) {
            SetTime(t++);
            head.UpdateSelfTest(false, threshold);
        }
        int shown = 0;
        // The clock stands still here, so the self test runs down by calls and not by time. 400
        // calls are more than the longest run expected, 239.
        for (int i = 0; i < 400; ++i) {
            head.UpdateSelfTest(true, threshold);
            shown += head.IsInSelfTest();
        }
        return shown;
    }
};

TEST_F(Heads, SelfTestAfterALongPowerLoss) {
    EXPECT_EQ(SelfTestCalls(300, 210), 89);
    EXPECT_EQ(head.GetSelfTestCount(), 0);
}

// The results fit a count that stops at 300: 300 - 210 - 1 is 89 and 300 - 60 - 1 is 239. Without
// that stop, 310 calls would give 249 here.
TEST_F(Heads, LowerEcamThreshold) { EXPECT_EQ(SelfTestCalls(310, 60), 239); }

TEST_F(Heads, NoSelfTestAfterAShortLoss) {
    EXPECT_EQ(SelfTestCalls(60, 210), 0);
    EXPECT_EQ(head.GetSelfTestCount(), 60);  // the count keeps its value while unarmed
}

TEST_F(Heads, NoBlockNoSelfTest) {
    TestHead lonely;
    DisplayHeadPlacement p;
    p.display = &display;
    lonely.Initialise(p);
    // The fixture's own head was placed with a block, so the shared pointer is cleared by hand.
    BaseDisplayHead::SetSharedBlock(nullptr);
    for (int i = 0; i < 400; ++i) lonely.UpdateSelfTest(false, 60);
    lonely.UpdateSelfTest(true, 60);
    EXPECT_FALSE(lonely.IsInSelfTest());
    EXPECT_EQ(lonely.GetFrameCounter(), 0u);
}

TEST_F(Heads, DuBitsAndAircraftFit) {
    for (int du = 0; du < 6; ++du) {
        head.SetDuIndex(du);
        EXPECT_EQ(head.IsDuBitSet(0x10), du == 4) << du;
    }
    // The mask 0xFF has bit 7 set, so the false answer shows that the index itself is refused.
    head.SetDuIndex(7);
    EXPECT_FALSE(head.IsDuBitSet(0xFF));
    head.SetDuIndex(-1);
    EXPECT_FALSE(head.IsDuBitSet(0xFF));
    head.SetAircraftFit(12);
    EXPECT_TRUE(head.IsNarrowBody());
    head.SetAircraftFit(9);
    EXPECT_FALSE(head.IsNarrowBody());
    SetField<std::uint32_t>(block.data(), GenericBlock::kModelStepCounter, 4711u);
    EXPECT_EQ(head.GetFrameCounter(), 4711u);
}

TEST_F(Heads, FallbackPictures) {
    picture.Fill(Grey);
    head.DrawBlank();
    EXPECT_EQ(Of(Black).count, 370 * 370);

    head.DrawSelfTest();
    const probe::Box text = Of(Green);
    const int w = display.GetTextWidth(213, "SELF TEST IN PROGRESS");
    EXPECT_GE(text.left, 185 - w / 2);
    EXPECT_LE(text.right, 185 - w / 2 + w);
    EXPECT_GE(text.top, 185);
    EXPECT_LE(text.bottom, 215 + display.GetFontHeight(213));
    EXPECT_GT(Of(Green, draw::Rect{0, 215, 370, 370}).count, 20);  // "(MAX 40 SEC)"
    picture.SavePng(probe::PictureFolder() + "/head-self-test.png");

    head.DrawNoData();
    const probe::Box line = Of(Green);
    EXPECT_EQ(line.left, 10);
    // The line runs from (10, 360) up to (360, 10), so the last pixel painted is (359, 11).
    EXPECT_EQ(line.top, 11);  // the end point (360, 10) is not painted
    EXPECT_EQ(line.bottom, 360);
    EXPECT_EQ(picture.GetPixel(10, 360), Green);
    picture.SavePng(probe::PictureFolder() + "/head-no-data.png");
}

TEST(HeadGeometry, NoDataLineOnAPlacedUnit) {
    draw::Picture picture(400, 2200);
    draw::Canvas canvas(&picture);
    BaseDisplay display;
    display.SetDC(&canvas);
    display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
    TestHead head;
    DisplayHeadPlacement p;
    p.left = 17;
    p.top = 1807;
    p.right = 387;
    p.bottom = 2177;
    p.display = &display;
    head.Initialise(p);
    head.DrawNoData();
    // The unit's corner (17, 1807) is added to the same line: it starts at (27, 2167) and stops
    // one short of (377, 1817).
    EXPECT_EQ(picture.GetPixel(27, 2167), Green);
    EXPECT_EQ(picture.GetPixel(376, 1818), Green);
    EXPECT_EQ(picture.GetPixel(377, 1817), Black);
    EXPECT_EQ(head.GetSelfTestPoint(0).x, 202);
    EXPECT_EQ(head.GetSelfTestPoint(1).y, 1992 + 30);
    head.SetShowGuides(true);
    head.DrawGuides();  // the shared base's scale is 0: nothing to see, nothing broken
    // Steps of 0 and below have to return at once; a loop adding them would not reach the far
    // edge.
    head.DrawDebugGrid(0);
    head.DrawDebugGrid(-5);
    EXPECT_EQ(head.GetDebugX85(), 17 + 314);
}

}  // namespace

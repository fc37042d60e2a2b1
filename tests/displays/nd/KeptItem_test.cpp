// An item keeping its pixels: put back, it gives each frame the picture its
// drawing gives, over whatever the frame drew before it; a drawing cut by an
// open edge of its area is drawn, not kept; an item whose key keeps changing
// soon after each recording waits longer before the next.
#include <cstdint>
#include <vector>

#include "../system/DisplayFixture.h"
#include "KeptItem.h"

using namespace DisplayColour;

namespace {
struct KeptItemFixture : DisplayFixture {
    draw::Picture twin{370, 370};
    draw::Canvas twinCanvas{&twin};
    BaseDisplay twinDisplay;
    KeptItem item;
    int paints = 0;

    KeptItemFixture() {
        twinDisplay.SetDCAndBlock(&twinCanvas, block.data());
        twinDisplay.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        item.SetOn(true);
    }

    // A rotated label, a wide line and a circle about (x, y), over a frame's
    // own background (a box that moves under them).
    static void Paint(BaseDisplay& d, int x, int y) {
        d.DrawRotatedText(x, y, "27", 213, White, 30.0);
        d.DrawLine(x - 40, y + 30, x + 50, y - 20, 3, Green);
        d.DrawCircle(x, y, 25, 1, Magenta);
    }
    void Frame(int frame, int x, int y, const draw::Rect& area) {
        for (draw::Canvas* c : {&canvas, &twinCanvas}) c->FillSolidRect(draw::Rect{0, 0, 370, 370}, Black);
        const draw::Rect under{100 + frame % 40, 120, 180 + frame % 40, 200};
        canvas.FillSolidRect(under, Cyan);
        twinCanvas.FillSolidRect(under, Cyan);
        std::vector<std::int64_t> key{x, y};
        item.Draw(&canvas, key, area, [&] {
            ++paints;
            Paint(display, x, y);
        });
        Paint(twinDisplay, x, y);
    }
};
}  // namespace

TEST_F(KeptItemFixture, PutBackItGivesThePictureOfItsDrawing) {
    const draw::Rect area{60, 60, 300, 300};
    for (int frame = 0; frame < 60; ++frame) {
        const int x = frame < 40 ? 150 : 170;  // the item moves once
        Frame(frame, x, 160, area);
        ASSERT_EQ(probe::FirstDifference(twin, picture), "") << "frame " << frame;
    }
    EXPECT_TRUE(item.IsKept());
    // Per position two frames drawn, two drawings recorded, the rest put back.
    EXPECT_EQ(paints, 8);
}

TEST_F(KeptItemFixture, ADrawingCutByAnOpenEdgeOfItsAreaIsDrawn) {
    const draw::Rect tight{140, 140, 300, 300};  // the label and line reach beyond its top-left
    for (int frame = 0; frame < 12; ++frame) {
        Frame(frame, 150, 160, tight);
        ASSERT_EQ(probe::FirstDifference(twin, picture), "") << "frame " << frame;
    }
    EXPECT_FALSE(item.IsKept());
    EXPECT_EQ(paints, 12 + 2);  // every frame, and the one recording
    // Cut by the picture's own edge (the line's left end), it is kept.
    paints = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Frame(frame, 30, 60, draw::Rect{-100, -100, 120, 120});
        ASSERT_EQ(probe::FirstDifference(twin, picture), "") << "frame " << frame;
    }
    EXPECT_TRUE(item.IsKept());
}

TEST_F(KeptItemFixture, AKeyThatKeepsChangingWaitsLongerBeforeARecording) {
    const draw::Rect area{60, 60, 300, 300};
    // A new place every fifth frame: each recording is put back twice only.
    for (int frame = 0; frame < 400; ++frame) {
        Frame(frame, 120 + (frame / 5) % 2 * 10, 160, area);
        ASSERT_EQ(probe::FirstDifference(twin, picture), "") << "frame " << frame;
    }
    EXPECT_GE(item.GetWaited(), 8);
    EXPECT_LE(paints, 400 + 2 * 3);  // three recordings at most
    // A place that stays pays its recording back: the wait is two again.
    for (int frame = 0; frame < 200; ++frame) Frame(frame, 200, 200, area);
    for (int frame = 0; frame < 3; ++frame) Frame(frame, 210, 200, area);
    EXPECT_EQ(item.GetWaited(), 2);
}

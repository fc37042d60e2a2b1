// An item keeping its pixels: put back, it gives each frame the picture its
// drawing gives, over whatever the frame drew before it; a drawing cut by an
// open edge of its area is drawn, not kept; an item whose key keeps changing
// soon after each recording waits longer before the next; one told of its key
// before the clear is left where it lies while it stays; a drawing differing
// only in its unused alpha byte is kept.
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

// Told of its key before a clear of what was written since the last (as the
// maps clear their page), an item that stays is left where it lies: it writes
// back only the pixels a box moving over it took, and its tiles are neither
// cleared nor written again; moved, the clear takes its old pixels.
TEST_F(KeptItemFixture, AnItemLeftWhereItLiesWritesBackOnlyWhatOthersTook) {
    const draw::Rect area{60, 60, 300, 300};
    const draw::Rect all{0, 0, 370, 370};
    std::uint64_t cleared = draw::Picture::Stamp();
    canvas.FillSolidRect(all, Black);
    int leftInPlace = 0, untouched = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const int x = frame < 40 ? 150 : 170;  // the item moves once
        std::vector<std::int64_t> key{x, 160};
        item.Prepare(&canvas, key);
        canvas.RefillWrittenSince(all, Black, cleared);
        cleared = draw::Picture::Stamp();
        // A box that crosses the item's place over some frames, drawn before it.
        const draw::Rect box{20 + 6 * frame, 150, 40 + 6 * frame, 170};
        canvas.FillSolidRect(box, Cyan);
        const std::uint64_t beforeItem = draw::Picture::Stamp();
        item.Draw(&canvas, key, area, [&] {
            ++paints;
            Paint(display, x, 160);
        });
        twinCanvas.FillSolidRect(all, Black);
        twinCanvas.FillSolidRect(box, Cyan);
        Paint(twinDisplay, x, 160);
        ASSERT_EQ(probe::FirstDifference(twin, picture), "") << "frame " << frame;
        if (item.IsLeftInPlace()) ++leftInPlace;
        if (item.IsLeftInPlace() && picture.UnwrittenSince(beforeItem, all)) ++untouched;
    }
    EXPECT_GE(leftInPlace, 50);
    EXPECT_GE(untouched, 30);  // the frames the box did not reach it
}

// A drawing whose unused alpha byte differs from one drawing to the next (a
// shape's first drawing through Cairo sets it, its cached ones do not) is
// still kept, and put back gives its colours.
TEST_F(KeptItemFixture, ADrawingDifferingInItsAlphaByteOnlyIsKept) {
    const draw::Rect area{60, 60, 300, 300};
    int drawings = 0;
    for (int frame = 0; frame < 8; ++frame) {
        canvas.FillSolidRect(draw::Rect{0, 0, 370, 370}, Black);
        item.Draw(&canvas, {1}, area, [&] {
            const std::uint32_t alpha = drawings++ % 2 ? 0x00000000u : 0xFF000000u;
            picture.BeginAccess();
            for (int x = 100; x < 140; ++x) picture.Row(120)[x] = alpha | 0x00FF00u;
            picture.EndAccess(100, 120, 40, 1);
        });
        ASSERT_EQ(picture.GetPixel(120, 120), Green) << "frame " << frame;
        ASSERT_EQ(picture.GetPixel(99, 120), Black) << "frame " << frame;
    }
    EXPECT_TRUE(item.IsKept());
}

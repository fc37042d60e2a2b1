// A drawing kept as the runs of the pixels it paints in one colour: put back
// over any picture it gives what drawing it gives, and a drawing that would
// not is not kept.
#include <gtest/gtest.h>

#include <cstring>

#include "Canvas.h"
#include "KeptMask.h"
#include "Picture.h"

using draw::Rect;

namespace {

constexpr draw::Colour kBlack = 0x000000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// A small picture with its canvas. The picture comes first because the canvas is built on its
// address. Two scenes given the same background are identical, so one can receive the mask and the
// other the real drawing.
struct Scene {
    draw::Picture picture{120, 90};
    draw::Canvas canvas{&picture};
    // A background that differs from pixel to pixel.
    void Background() {
        // Direct row access is bracketed by BeginAccess and EndAccess, the latter naming the whole
        // picture as written. Every pixel gets a different value, and the largest, 247942, stays
        // below the top byte, so a pixel put back in the wrong place would show.
        picture.BeginAccess();
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(x * 2011 + y * 97);
        picture.EndAccess(0, 0, picture.Width(), picture.Height());
    }
};

// Compares four bytes per pixel, top byte included. The size is taken from a, so both pictures
// must have the same dimensions.
bool SamePixels(const draw::Picture& a, const draw::Picture& b) {
    a.BeginAccess();
    b.BeginAccess();
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * 4) != 0) return false;
    return true;
}

// Everything is black because a mask holds one colour. The rectangle and the triangle together
// give rows of different lengths.
void Shape(draw::Canvas& c) {
    c.FillSolidRect(Rect{100, 10, 125, 80}, kBlack);  // runs past the picture's right edge
    const draw::Point triangle[3] = {{60, 10}, {100, 10}, {100, 40}};
    draw::Brush brush(kBlack);
    c.SelectBrush(brush);
    c.Polygon(triangle, 3);
}

TEST(KeptMask, PutBackGivesTheDrawingAndStampsWhatItWrites) {
    Scene kept, drawn;
    KeptMask mask;
    kept.Background();
    // The area leaves a margin round the shape on all sides, even beyond the picture's right edge
    // at 120; a drawing that touches the area's edge would be refused.
    ASSERT_TRUE(mask.Record(kept.canvas, Rect{55, 5, 130, 85}, [&] { Shape(kept.canvas); }));
    // Recording leaves the picture as it was.
    drawn.Background();
    EXPECT_TRUE(SamePixels(kept.picture, drawn.picture));
    // Taken after recording and before the mask is drawn, so that just the writes of Draw count as
    // newer.
    const std::uint64_t before = draw::Picture::Stamp();
    ASSERT_TRUE(mask.Draw(kept.canvas));
    Shape(drawn.canvas);
    EXPECT_TRUE(SamePixels(kept.picture, drawn.picture));
    // Pixel (101, 70) lies in the black rectangle and must be marked as written; the second box
    // lies left of the recorded area and must not be.
    EXPECT_FALSE(kept.picture.UnwrittenSince(before, Rect{101, 70, 102, 71}));
    EXPECT_TRUE(kept.picture.UnwrittenSince(before, Rect{10, 50, 50, 85}));
}

// Record has to refuse each case: a second colour does not fit a one-colour mask, ink at the edge
// may continue outside the area, and an empty drawing leaves nothing to keep. Draw then returns
// false, which tells the caller to draw the item itself.
TEST(KeptMask, WhatWouldNotGiveTheSamePictureIsNotKept) {
    struct Case {
        const char* what;
        Rect area;
        void (*draw)(draw::Canvas&);
    } cases[] = {
        {"two colours", Rect{0, 0, 60, 60},
         [](draw::Canvas& c) {
             c.FillSolidRect(Rect{10, 10, 20, 20}, kBlack);
             c.FillSolidRect(Rect{30, 10, 40, 20}, kGreen);
         }},
        {"reaching the area's edge", Rect{10, 10, 40, 40},
         [](draw::Canvas& c) { c.FillSolidRect(Rect{5, 20, 30, 30}, kWhite); }},
        {"nothing drawn", Rect{0, 0, 60, 60}, [](draw::Canvas&) {}},
    };
    for (const Case& c : cases) {
        Scene s;
        s.Background();
        KeptMask mask;
        EXPECT_FALSE(mask.Record(s.canvas, c.area, [&] { c.draw(s.canvas); })) << c.what;
        EXPECT_FALSE(mask.Draw(s.canvas)) << c.what;
    }
}

// A mask belongs to the picture and clip it was recorded with; an equal-sized picture is refused
// too. Refusing does not discard it: once the clip is the full 120 x 90 again, the same mask draws
// without a new recording.
TEST(KeptMask, AnotherClipOrPictureDrawsNothing) {
    Scene s, other;
    KeptMask mask;
    ASSERT_TRUE(mask.Record(s.canvas, Rect{55, 5, 130, 85}, [&] { Shape(s.canvas); }));
    EXPECT_FALSE(mask.Draw(other.canvas));
    s.canvas.SetClipRect(Rect{0, 0, 110, 90});
    EXPECT_FALSE(mask.Draw(s.canvas));
    s.canvas.SetClipRect(Rect{0, 0, 120, 90});
    EXPECT_TRUE(mask.Draw(s.canvas));
}

}  // namespace

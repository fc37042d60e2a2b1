// Shapes drawn from the shape cache against the same shapes drawn by Cairo
// alone: every pixel equal for wide lines, ellipses, arcs and chords of every
// pen, filled or not, dashed gaps opaque or not, drawn again where they were
// and elsewhere on the picture (one entry serves both), clipped, and after
// the cache has evicted.
#include "ShapeCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "Canvas.h"
#include "Picture.h"
#include "PixelProbe.h"

using namespace draw;

namespace {

struct ShapeCacheTest : ::testing::Test {
    void SetUp() override { ShapeCache::Instance().Clear(); }
    void TearDown() override {
        ShapeCache::Instance().SetEnabled(true);
        ShapeCache::Instance().SetCapacity(ShapeCache::kDefaultCapacity);
    }

    static std::string Difference(const std::function<void(Canvas&)>& draw, Picture* shown = nullptr) {
        return probe::CacheDifference(ShapeCache::Instance(), 480, 480, draw, shown);
    }

    // Every kind of shape with the pen and brush selected, three times at
    // the place (seen, made, from the cache) and once moved.
    static void Shapes(Canvas& c, int dx, int dy) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 0; i < 12; ++i) {
                const double a = i * 0.55;
                const int x = 60 + dx + (i % 4) * 100, y = 50 + dy + (i / 4) * 130;
                c.MoveTo(x, y);
                c.LineTo(x + static_cast<int>(std::lround(40 * std::cos(a))), y + static_cast<int>(std::lround(40 * std::sin(a))));
                c.Ellipse(x - 20 - i, y + 10, x + 15, y + 40 + i % 3);
                c.Arc(x - 45, y - 45, x + 45 + i, y + 45, x + 45, y - i * 9, x - 40 + i * 3, y + 30);
                c.Chord(x - 25, y + 45, x + 30, y + 85 - i, x + 30, y + 50, x - 25, y + 80 - i * 2);
            }
        }
    }
};

TEST_F(ShapeCacheTest, EveryPixelEqualsCairosDrawing) {
    struct Case {
        PenStyle style;
        int width;
        PenCap cap;
        bool brush;
        bool opaque;
        bool clipped;
    } cases[] = {
        {PenStyle::Solid, 1, PenCap::Round, true, true, false},  {PenStyle::Solid, 2, PenCap::Round, false, true, false},
        {PenStyle::Solid, 3, PenCap::Round, true, false, true},  {PenStyle::Solid, 5, PenCap::Square, true, true, false},
        {PenStyle::Dash, 1, PenCap::Round, false, true, false},  {PenStyle::Dash, 1, PenCap::Round, true, false, true},
        {PenStyle::Solid, 4, PenCap::Square, false, true, true}, {PenStyle::Null, 1, PenCap::Round, true, true, false},
    };
    Picture shown;
    for (const Case& k : cases) {
        const std::string diff = Difference(
            [&](Canvas& c) {
                c.SelectPen(Pen(k.style, k.width, Rgb(0, 255, 0), k.cap));
                c.SelectBrush(k.brush ? Brush(Rgb(90, 0, 90)) : Brush::Hollow());
                c.SetBackgroundColour(Rgb(255, 191, 0));
                c.SetBackgroundMode(k.opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
                if (k.clipped) c.SetClipRect(Rect{83, 61, 401, 397});
                Shapes(c, 0, 0);
                // Moved by whole pixels: the same entries, other places.
                c.SelectPen(Pen(k.style, k.width, Rgb(0, 255, 255), k.cap));
                Shapes(c, 17, -23);
            },
            k.width == 3 ? &shown : nullptr);
        EXPECT_EQ(diff, "") << static_cast<int>(k.style) << " width " << k.width;
    }
    ASSERT_TRUE(shown.SavePng(probe::PictureFolder() + "/ShapeCache.png"));
    const CacheStatistics s = ShapeCache::Instance().GetStatistics();
    EXPECT_GT(s.hits, s.misses);
}

// Rings and masks larger than the picture, as a map draws them every frame:
// kept for their place and clip, every pixel still Cairo's.
TEST_F(ShapeCacheTest, ShapesBeyondTheClipAreKeptForTheirPlace) {
    struct Case {
        PenStyle style;
        int width;
        bool clipped;
    } cases[] = {{PenStyle::Dash, 1, false}, {PenStyle::Dash, 1, true}, {PenStyle::Solid, 1, true},
                 {PenStyle::Solid, 120, false}, {PenStyle::Solid, 3, true}};
    for (const Case& k : cases) {
        ShapeCache::Instance().Clear();
        const std::string diff = Difference([&](Canvas& c) {
            c.SelectPen(Pen(k.style, k.width, Rgb(255, 255, 255)));
            c.SelectBrush(Brush::Hollow());
            if (k.clipped) c.SetClipRect(Rect{10, 40, 470, 330});
            for (int pass = 0; pass < 3; ++pass)
                for (int r = 150; r <= 750; r += 150) {
                    const int cx = 240, cy = 420;
                    c.Arc(cx - r, cy - r, cx + r, cy + r, cx - r, cy + r / 2, cx + r, cy + r / 2);
                    c.Ellipse(cx - r / 3 - 200, cy - r, cx + r / 3 - 200, cy + 40);
                }
        });
        EXPECT_EQ(diff, "") << static_cast<int>(k.style) << " width " << k.width << (k.clipped ? " clipped" : "");
        const CacheStatistics s = ShapeCache::Instance().GetStatistics();
        EXPECT_GT(s.hits, 0u);
    }
}

// Map symbols past the map's clip, a pixel or two from it and far from it:
// what reaches the clip is Cairo's to the pixel, and the shapes that miss it
// write nothing and stamp nothing.
TEST_F(ShapeCacheTest, ShapesMissingTheClipWriteNothing) {
    const Rect clip{100, 100, 380, 380};
    const auto around = [&](Canvas& c, int gap) {
        for (int pass = 0; pass < 3; ++pass)
            for (int side = 0; side < 4; ++side) {
                const int s = 12;
                const int x = side == 0 ? clip.left - gap - s : side == 1 ? clip.right + gap : 200 + side * 9;
                const int y = side == 2 ? clip.top - gap - s : side == 3 ? clip.bottom + gap : 150 + side * 7;
                c.Ellipse(x, y, x + s, y + s);
                const Point triangle[3] = {{x, y + s}, {x + s / 2, y}, {x + s, y + s}};
                c.Polygon(triangle, 3);
                c.Arc(x, y, x + s, y + s, x + s, y, x, y);
            }
    };
    struct Case {
        int width;
        bool brush;
    } pens[] = {{1, true}, {1, false}, {3, true}, {6, false}};
    for (const Case& k : pens)
        for (int gap : {-2, 0, 1, 2, 4, 40}) {
            const auto select = [&](Canvas& c) {
                c.SelectPen(Pen(PenStyle::Solid, k.width, Rgb(255, 0, 255)));
                c.SelectBrush(k.brush ? Brush(Rgb(0, 90, 90)) : Brush::Hollow());
                c.SetClipRect(clip);
            };
            EXPECT_EQ(Difference([&](Canvas& c) {
                          select(c);
                          around(c, gap);
                      }),
                      "")
                << "width " << k.width << " gap " << gap;
        }
    // Well beyond the clip with every reach of the pen: no write at all.
    Picture picture(480, 480);
    Canvas canvas(&picture);
    canvas.SelectPen(Pen(PenStyle::Solid, 6, Rgb(255, 0, 255)));
    canvas.SelectBrush(Brush(Rgb(0, 90, 90)));
    canvas.SetClipRect(clip);
    const std::uint64_t before = Picture::Stamp();
    for (int pass = 0; pass < 3; ++pass) {
        // The first clip row and column past the shapes' reach.
        canvas.Ellipse(clip.left - 30, 200, clip.left - 9, 220);
        canvas.Ellipse(200, clip.bottom + 9, 220, clip.bottom + 30);
    }
    EXPECT_TRUE(picture.UnwrittenSince(before, Rect{0, 0, 480, 480}));
    EXPECT_EQ(probe::NotOf(picture, 0).count, 0);
}

TEST_F(ShapeCacheTest, EvictedShapesAreMadeAgainTheSame) {
    ShapeCache::Instance().SetCapacity(5);
    const std::string diff = Difference([](Canvas& c) {
        c.SelectPen(Pen(PenStyle::Solid, 3, Rgb(255, 255, 255)));
        for (int round = 0; round < 4; ++round) Shapes(c, round, 0);
    });
    EXPECT_EQ(diff, "");
    const CacheStatistics s = ShapeCache::Instance().GetStatistics();
    EXPECT_LE(s.entries, 5u);
    EXPECT_GT(s.evictions, 100u);
}

}  // namespace

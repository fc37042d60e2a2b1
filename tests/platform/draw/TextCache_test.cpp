// Text drawn from the glyph cache against the same text drawn by Cairo
// alone: every pixel equal, for upright, turned and coloured texts, opaque and
// transparent, clipped and cut by the picture's edge, cold, warm and after the
// cache has evicted; numbers that change reuse the glyphs they share.
#include "TextCache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Font.h"
#include "Picture.h"
#include "PixelProbe.h"

using namespace draw;

namespace {

struct TextCacheTest : ::testing::Test {
    void SetUp() override {
        TextCache::Instance().SetCapacity(TextCache::kDefaultCapacity);
        TextCache::Instance().Clear();
    }
    void TearDown() override {
        TextCache::Instance().SetEnabled(true);
        TextCache::Instance().SetCapacity(TextCache::kDefaultCapacity);
    }

    template <class Draw>
    static std::string Difference(int width, int height, Draw draw, Picture* cached = nullptr) {
        return probe::CacheDifference(TextCache::Instance(), width, height, draw, cached);
    }
};

// Texts of every kind over a whole picture: fonts of the displays and panels,
// every tenth turn of 7 degrees and the quarter turns, colours, both
// background modes, positions half outside the picture and across a clip.
TEST_F(TextCacheTest, EveryPixelEqualsCairosDrawing) {
    struct Case {
        const char* face;
        int tenths;
        int weight;
        bool opaque;
        bool clipped;
    } cases[] = {
        {"Arial", 90, 400, false, false},        {"Arial", 213, 400, true, false},
        {"Arial", 160, 700, false, true},        {"Courier New", 140, 400, true, true},
        {"Arial", 80, 400, false, false},  // the panel font
        {"Courier New", 266, 700, false, false},
    };
    const char* texts[] = {"0123456789", "N30 E W S", "FL350 -12.5", "ALT*SPD|&^", "\xB0\x96\xE9"};
    const Colour colours[] = {Rgb(255, 255, 255), Rgb(0, 255, 0), Rgb(255, 191, 0), Rgb(17, 34, 51)};
    std::vector<int> turns = {0, 1, 450, 900, 1800, 2700, 3599, -900};
    for (int e = 70; e < 3600; e += 70) turns.push_back(e);
    for (const Case& c : cases) {
        FontDesc desc = PointFontDesc(c.tenths, c.face);
        desc.weight = c.weight;
        const Font font(desc);
        ASSERT_TRUE(font.IsValid()) << c.face;
        Picture shown;
        for (int pass = 0; pass < 2; ++pass) {  // cold, then from the cache
            const std::string diff = Difference(
                420, 420,
                [&](Canvas& canvas) {
                    canvas.SelectFont(&font);
                    canvas.SetBackgroundMode(c.opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
                    canvas.SetBackgroundColour(Rgb(0, 0, 90));
                    if (c.clipped) canvas.SetClipRect(Rect{37, 41, 383, 377});
                    int i = 0;
                    for (int turn : turns) {
                        canvas.SetTextColour(colours[i % 4]);
                        const int x = -20 + (i * 97) % 460, y = -15 + (i * 61) % 450;
                        canvas.TextOutTurned(x, y, texts[i % 5], -1, turn);
                        ++i;
                    }
                    canvas.TextOut(3, 200, texts[0]);
                },
                pass == 1 ? &shown : nullptr);
            EXPECT_EQ(diff, "") << c.face << " " << c.tenths << " pass " << pass;
        }
        if (c.tenths == 213) {
            ASSERT_TRUE(shown.SavePng(probe::PictureFolder() + "/TextCache.png"));
        }
    }
    EXPECT_GT(TextCache::Instance().GetStatistics().hits, 0u);
}

TEST_F(TextCacheTest, EvictedGlyphsAreMadeAgainTheSame) {
    TextCache& cache = TextCache::Instance();
    cache.SetCapacity(6);
    const Font upright(PointFontDesc(200, "Arial"));
    const std::string diff = Difference(300, 300, [&](Canvas& canvas) {
        canvas.SelectFont(&upright);
        canvas.SetTextColour(Rgb(0, 255, 255));
        canvas.SetBackgroundMode(BackgroundMode::Transparent);
        for (int round = 0; round < 3; ++round)
            for (int turn = 0; turn < 3600; turn += 450)
                canvas.TextOutTurned(150, 150, "ABCDEFGH12", -1, turn + round * 10);
    });
    EXPECT_EQ(diff, "");
    const CacheStatistics s = cache.GetStatistics();
    EXPECT_LE(s.entries, 6u);
    EXPECT_GT(s.evictions, 100u);
}

// A changing number costs no glyph rendering once its digits are known; a
// glyph too large to keep is drawn by Cairo, as exact as the rest.
TEST_F(TextCacheTest, ChangingNumbersReuseTheirGlyphsAndLargeOnesAreDrawnByCairo) {
    TextCache& cache = TextCache::Instance();
    const Font font(PointFontDesc(213, "Arial"));
    Picture picture(200, 60);
    Canvas canvas(&picture);
    canvas.SelectFont(&font);
    canvas.TextOut(2, 2, "0123456789.-");
    const CacheStatistics known = cache.GetStatistics();
    for (int value = -500; value < 500; value += 7) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%d", value, (value + 10000) % 10);
        canvas.TextOut(2, 2, text);
    }
    EXPECT_EQ(cache.GetStatistics().misses, known.misses);

    const Font huge(FontDesc{"Arial", -700, 0, 400, false});
    ASSERT_TRUE(huge.IsValid());
    const std::string diff = Difference(900, 800, [&](Canvas& c) {
        c.SelectFont(&huge);
        c.SetTextColour(Rgb(255, 0, 255));
        c.TextOut(10, 10, "W8");
        c.TextOutTurned(400, 700, "g", -1, 300);
    });
    EXPECT_EQ(diff, "");
}

}  // namespace

// Glyph positions round as Cairo rounds them: halves up, on both sides of zero.
TEST(TextCacheRounding, HalvesGoUpOnBothSidesOfZero) {
    const struct {
        double v;
        int rounded;
    } cases[] = {{0.0, 0},   {0.49, 0},  {0.5, 1},   {2.5, 3},   {-0.5, 0},  {-0.51, -1},
                 {-1.5, -1}, {-2.0, -2}, {-2.5, -2}, {-2.75, -3}, {1e6 + 0.5, 1000001}};
    for (const auto& c : cases) EXPECT_EQ(draw::TextCache::RoundPosition(c.v), c.rounded) << c.v;
}

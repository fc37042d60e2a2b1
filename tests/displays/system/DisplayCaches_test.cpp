// A display picture drawn through the drawing base with the drawing layer's
// glyph and shape caches and without them: every pixel equal, at every
// degree of the rose's turn (its labels turned and coloured), cold, warm, and
// with caches too small for one picture, which evict all the time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../platform/draw/PixelProbe.h"
#include "RosePicture.h"
#include "ShapeCache.h"
#include "TextCache.h"

namespace {

void SetCaches(bool on) {
    draw::TextCache::Instance().SetEnabled(on);
    draw::ShapeCache::Instance().SetEnabled(on);
}

struct DisplayCachesTest : ::testing::Test {
    void TearDown() override {
        SetCaches(true);
        draw::TextCache::Instance().SetCapacity(draw::TextCache::kDefaultCapacity);
        draw::ShapeCache::Instance().SetCapacity(draw::ShapeCache::kDefaultCapacity);
    }
};

TEST_F(DisplayCachesTest, APictureIsTheSameWithAndWithoutTheCaches) {
    struct Case {
        const char* name;
        std::size_t glyphs;
        std::size_t shapes;
    } cases[] = {{"roomy", draw::TextCache::kDefaultCapacity, draw::ShapeCache::kDefaultCapacity},
                 {"evicting", 7, 3}};
    for (const Case& c : cases) {
        draw::TextCache::Instance().Clear();
        draw::ShapeCache::Instance().Clear();
        draw::TextCache::Instance().SetCapacity(c.glyphs);
        draw::ShapeCache::Instance().SetCapacity(c.shapes);
        RosePicture rose;
        for (int heading = 0; heading < 360; heading += c.glyphs > 100 ? 3 : 13) {
            SetCaches(false);
            rose.Draw(heading);
            draw::Picture plain(rose.picture.Width(), rose.picture.Height());
            draw::Canvas(&plain).BitBlt(0, 0, plain.Width(), plain.Height(), rose.picture, 0, 0);
            SetCaches(true);
            for (int pass = 0; pass < 3; ++pass) {  // seen, made, from the caches
                rose.Draw(heading);
                ASSERT_EQ(probe::FirstDifference(plain, rose.picture), "")
                    << c.name << " heading " << heading << " pass " << pass;
            }
        }
        if (c.glyphs > 100) {
            ASSERT_TRUE(rose.picture.SavePng(probe::PictureFolder() + "/DisplayCaches.png"));
            EXPECT_GT(draw::ShapeCache::Instance().GetStatistics().hits, 1000u);
        }
        EXPECT_LE(draw::TextCache::Instance().GetStatistics().entries, c.glyphs);
    }
    EXPECT_GT(draw::TextCache::Instance().GetStatistics().evictions, 100u);
}

}  // namespace

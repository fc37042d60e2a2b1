#include "Picture.h"

#include <gtest/gtest.h>

#include <utility>

#include "Canvas.h"
#include "PixelProbe.h"
#include "TestSupport.h"

using namespace draw;

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

TEST(PictureTest, LoadsWhatItSavedByAnyCaseOfItsName) {
    testsupport::TempDir temp;
    const std::string dir = temp.Path();
    Picture p(7, 5);
    p.SetPixel(0, 0, Rgb(255, 0, 0));
    p.SetPixel(6, 4, Rgb(0, 0, 255));
    p.SetPixel(3, 2, Rgb(12, 34, 56));
    ASSERT_TRUE(p.SaveBmp(dir + "/RoundTrip.bmp"));
    ASSERT_TRUE(p.SavePng(dir + "/RoundTrip.png"));
    for (const char* name : {"/RoundTrip.bmp", "/roundtrip.BMP", "/RoundTrip.png"}) {
        Picture q;
        ASSERT_TRUE(q.Load(dir + name)) << name;
        EXPECT_EQ(q.Width(), 7);
        EXPECT_EQ(q.Height(), 5);
        EXPECT_EQ(q.GetPixel(0, 0), Rgb(255, 0, 0));
        EXPECT_EQ(q.GetPixel(6, 4), Rgb(0, 0, 255));
        EXPECT_EQ(q.GetPixel(3, 2), Rgb(12, 34, 56));
    }
    Picture missing;
    EXPECT_FALSE(missing.Load(dir + "/NoSuchPicture.bmp"));
    EXPECT_FALSE(missing.IsValid());
    const char junk[] = "not a picture";
    EXPECT_FALSE(missing.LoadFromMemory(junk, sizeof junk));
}

TEST(PictureTest, BadSizesAndOutsidePixelsAreRefused) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {Picture::kMaxSide + 1, 1}}) {
        Picture p(w, h);
        EXPECT_FALSE(p.IsValid());
        EXPECT_EQ(p.GetPixel(0, 0), kInvalidColour);
        p.SetPixel(0, 0, kWhite);
        Canvas c(&p);
        EXPECT_FALSE(c.IsValid());
        c.LineTo(10, 10);
        c.TextOut(0, 0, "X");
    }
    Picture p(4, 4);
    EXPECT_EQ(p.GetPixel(4, 0), kInvalidColour);
    EXPECT_EQ(p.GetPixel(0, -1), kInvalidColour);
    p.SetPixel(-1, 0, kWhite);
    EXPECT_EQ(probe::Of(p, kWhite).count, 0);
    Canvas none;
    none.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(none.GetPixel(0, 0), kInvalidColour);
}

}  // namespace

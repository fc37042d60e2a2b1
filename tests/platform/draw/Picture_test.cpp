#include "Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <utility>
#include <vector>

#include <stb/stb_image_write.h>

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

// A run-length coded TGA of the size whose pixels are `runs` packets of 128
// pixels of one colour (BGR), from the file or from memory.
std::vector<std::uint8_t> RunLengthTga(int width, int height, int runs) {
    std::vector<std::uint8_t> d = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                                   static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8),
                                   24, 0x20};
    for (int i = 0; i < runs; ++i) d.insert(d.end(), {0xFF, 30, 20, 10});
    return d;
}

// A header of a few bytes declaring a picture of hundreds of megabytes is
// refused before anything is decoded; a picture its bytes can hold loads.
TEST(PictureTest, HeadersDeclaringMorePixelsThanTheirBytesHoldAreRefused) {
    testsupport::TempDir temp;
    struct Case {
        const char* name;
        int width, height, runs;
        bool loads;
    } cases[] = {
        {"header only, 16000 x 16000", 16000, 16000, 0, false},
        {"one run for 16000 x 16000", 16000, 16000, 1, false},
        {"taller than any picture", 2816, 29701, 0, false},
        {"coded whole, 256 x 64", 256, 64, 128, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes = RunLengthTga(c.width, c.height, c.runs);
        const std::string path = temp.Path() + "/Picture.tga";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        Picture fromMemory, fromFile;
        EXPECT_EQ(fromMemory.LoadFromMemory(bytes.data(), bytes.size()), c.loads) << c.name;
        EXPECT_EQ(fromFile.Load(path), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(fromFile.Width(), c.width);
            EXPECT_EQ(fromFile.GetPixel(c.width - 1, c.height - 1), Rgb(10, 20, 30));
            EXPECT_EQ(probe::FirstDifference(fromFile, fromMemory), "");
        } else {
            EXPECT_FALSE(fromMemory.IsValid()) << c.name;
            EXPECT_FALSE(fromFile.IsValid()) << c.name;
        }
    }
}

// A JPEG whose Huffman table claims more than 256 symbols is refused (the
// decoder would write past its table); a whole JPEG loads.
TEST(PictureTest, JpegTablesOfMoreThan256SymbolsAreRefused) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) rgb.insert(rgb.end(), {200, 40, 40});
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(stbi_write_jpg_to_func(
        [](void* to, void* data, int size) {
            auto* bytes = static_cast<std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(to)->insert(static_cast<std::vector<std::uint8_t>*>(to)->end(),
                                                               bytes, bytes + size);
        },
        &jpeg, 16, 8, 3, rgb.data(), 90));
    Picture whole;
    ASSERT_TRUE(whole.LoadFromMemory(jpeg.data(), jpeg.size()));
    EXPECT_EQ(whole.Width(), 16);
    EXPECT_LT(std::abs(RedOf(whole.GetPixel(8, 4)) - 200), 8);

    // The first table's count of 16-bit codes raised past 256 symbols.
    std::vector<std::uint8_t> claiming = jpeg;
    std::size_t table = 0;
    for (std::size_t i = 2; i + 1 < claiming.size() && !table; ++i)
        if (claiming[i] == 0xFF && claiming[i + 1] == 0xC4) table = i + 5;  // marker, length, class and id
    ASSERT_NE(table, 0u);
    claiming[table + 15] = 250;
    // The one a fuzzer found: fill bytes before the start marker, a stray byte, 910 symbols.
    const std::uint8_t found[] = {0xff, 0xff, 0xd8, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xef, 0x00,
                                  0x02, 0x7b, 0xea, 0x00, 0x00, 0x42, 0x42, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                  0xff, 0xff, 0xc4, 0x00, 0xd8, 0x00, 0x00, 0x00, 0x31, 0x00, 0xdf, 0x00, 0xff, 0xff,
                                  0x20, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0x1a, 0x60, 0x00, 0x13, 0x00};
    // And one whose data ends within the counts.
    const std::uint8_t cut[] = {0xff, 0xff, 0xd8, 0xff, 0xef, 0x00, 0x02, 0x7b, 0xea, 0x00, 0x00, 0x42, 0x42,
                                0x00, 0xff, 0xff, 0xff, 0xc4, 0x00, 0xe1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0x88, 0x1a, 0x60, 0x00, 0x00};
    Picture refused;
    EXPECT_FALSE(refused.LoadFromMemory(claiming.data(), claiming.size()));
    EXPECT_FALSE(refused.LoadFromMemory(found, sizeof found));
    EXPECT_FALSE(refused.LoadFromMemory(cut, sizeof cut));
    EXPECT_FALSE(refused.IsValid());
}

}  // namespace

/*
 * Checks which sizes, coordinates, files and byte buffers Picture accepts, and that a refused one
 * leaves the picture invalid. The round-trip test saves a picture, loads it back and compares
 * pixels. The later tests feed hand-made or altered bytes to the loaders, with a loadable picture
 * beside them, so that a loader refusing everything would fail too. Tests share no state: each
 * builds its own pictures, and those that write files use a temporary directory of their own.
 */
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
    // Red and blue in opposite corners show up a flipped picture. The third pixel is the exact
    // centre of 7 x 5, which no flip moves, so its three unequal channels catch a swapped channel
    // order by themselves.
    p.SetPixel(0, 0, Rgb(255, 0, 0));
    p.SetPixel(6, 4, Rgb(0, 0, 255));
    p.SetPixel(3, 2, Rgb(12, 34, 56));
    ASSERT_TRUE(p.SaveBmp(dir + "/RoundTrip.bmp"));
    ASSERT_TRUE(p.SavePng(dir + "/RoundTrip.png"));
    // The second name differs from the saved one in case alone; where the file system tells case
    // apart, it is found only if Load looks past it.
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
    // sizeof counts the terminating zero as well, so 14 bytes are passed.
    EXPECT_FALSE(missing.LoadFromMemory(junk, sizeof junk));
}

TEST(PictureTest, BadSizesAndOutsidePixelsAreRefused) {
    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {Picture::kMaxSide + 1, 1}}) {
        Picture p(w, h);
        EXPECT_FALSE(p.IsValid());
        EXPECT_EQ(p.GetPixel(0, 0), kInvalidColour);
        // This write and the drawing calls below have no expectation of their own; they pass by
        // returning without a crash.
        p.SetPixel(0, 0, kWhite);
        Canvas c(&p);
        EXPECT_FALSE(c.IsValid());
        c.LineTo(10, 10);
        c.TextOut(0, 0, "X");
    }
    Picture p(4, 4);
    // Valid coordinates run from 0 to 3, so 4 is the first column outside.
    EXPECT_EQ(p.GetPixel(4, 0), kInvalidColour);
    EXPECT_EQ(p.GetPixel(0, -1), kInvalidColour);
    p.SetPixel(-1, 0, kWhite);
    // Searches the whole picture, so a write at x = -1 that landed on some other pixel would be
    // found.
    EXPECT_EQ(probe::Of(p, kWhite).count, 0);
    Canvas none;
    none.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(none.GetPixel(0, 0), kInvalidColour);
}

// The bytes of a file.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    // Stays empty when the file can't be opened; the case that must load then fails.
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        // An int holds EOF apart from the byte 0xFF; a narrower type could end the reading early
        // or never.
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    return bytes;
}

// The 54-byte header of an uncompressed 24-bit BMP of the size, without its pixels.
std::vector<std::uint8_t> BmpHeader(int width, int height) {
    std::vector<std::uint8_t> d(54, 0);
    // Writes four bytes, lowest first: 16000 is 0x3E80 and becomes 80 3E 00 00.
    auto put = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put(10, 54);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(width));
    put(22, static_cast<std::uint32_t>(height));
    d[26] = 1;
    d[28] = 24;
    return d;
}

// A header of a few bytes declaring a picture of hundreds of megabytes is
// refused before anything is decoded (the decoder would fill it with black);
// a well-packed picture loads; formats no picture of the system has are not
// read at all.
TEST(PictureTest, HeadersDeclaringMorePixelsThanTheirBytesHoldAndOtherFormatsAreRefused) {
    testsupport::TempDir temp;
    Picture packed(1024, 256);
    // The temporary Canvas is gone at the end of this statement, before the picture is saved. One
    // colour packs far below the 786432 bytes of 1024 x 256 x 3, so comparing file size with raw
    // size would wrongly refuse this PNG.
    Canvas(&packed).FillSolidRect(Rect{0, 0, 1024, 256}, Rgb(10, 20, 30));
    ASSERT_TRUE(packed.SavePng(temp.Path() + "/Packed.png"));
    const std::vector<std::uint8_t> tga = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 24, 0x20,
                                           0x80 | 127, 30, 20, 10, 0x80 | 127, 30, 20, 10};
    // All 768 bytes of pixels are present, so the refusal can't be put down to missing data.
    const std::string pnm = "P6 16 16 255\n" + std::string(16 * 16 * 3, '\x40');
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool loads;
    } cases[] = {
        {"BMP header of 16000 x 16000", BmpHeader(16000, 16000), false},
        {"BMP header taller than any picture", BmpHeader(2816, 29701), false},
        {"PNG of one colour", FileBytes(temp.Path() + "/Packed.png"), true},
        {"TGA", tga, false},
        {"PNM", std::vector<std::uint8_t>(pnm.begin(), pnm.end()), false},
    };
    for (const Case& c : cases) {
        // The extension names no picture format, so the loader has to go by the content. Opening
        // with "wb" empties the file left by the previous case.
        const std::string path = temp.Path() + "/Picture.dat";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        // New for each case, so validity can't be left over from an earlier load.
        Picture fromMemory, fromFile;
        EXPECT_EQ(fromMemory.LoadFromMemory(c.bytes.data(), c.bytes.size()), c.loads) << c.name;
        EXPECT_EQ(fromFile.Load(path), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(fromFile.Width(), 1024);
            EXPECT_EQ(fromFile.GetPixel(1023, 255), Rgb(10, 20, 30));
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
    // Loading the unaltered bytes first shows that the later refusal of their copy comes from the
    // one byte changed in it.
    ASSERT_TRUE(whole.LoadFromMemory(jpeg.data(), jpeg.size()));
    EXPECT_EQ(whole.Width(), 16);
    // JPEG is lossy, so red may be off by up to 7.
    EXPECT_LT(std::abs(RedOf(whole.GetPixel(8, 4)) - 200), 8);

    // The first table's count of 16-bit codes raised past 256 symbols.
    std::vector<std::uint8_t> claiming = jpeg;
    // Zero means not found: the search starts at 2 and adds 5, so a real hit is at least 7.
    std::size_t table = 0;
    for (std::size_t i = 2; i + 1 < claiming.size() && !table; ++i)
        if (claiming[i] == 0xFF && claiming[i + 1] == 0xC4) table = i + 5;  // marker, length, class and id
    ASSERT_NE(table, 0u);
    // With 12 codes in the other counts, as in the standard luminance DC table, the sum becomes
    // 262.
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

/*
 * Builds small BMP, PNG and JPEG files in a temporary directory, reads them back as bytes and puts
 * them to the whole-picture check, intact and damaged. The check is called on bytes in memory and
 * on paths, and its verdict is compared together with the problem text it hands back. Each test
 * makes its own set of files, so neither depends on the other.
 */
#include "PictureCheck.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <string>
#include <vector>

#include "Picture.h"
#include "TestSupport.h"

namespace {

std::vector<unsigned char> FileBytes(const std::string& path) {
    const std::string text = testsupport::ReadFile(path);
    return {text.begin(), text.end()};
}

// A 40 x 30 picture of two colours in each of the three formats.
struct Files {
    // Held as a member so the files are still there when a test asks about them by path.
    testsupport::TempDir dir;
    std::vector<unsigned char> bmp, png, jpeg;
    Files() {
        draw::Picture picture(40, 30);
        picture.Fill(draw::Rgb(200, 40, 40));
        for (int x = 0; x < 40; ++x) picture.SetPixel(x, 10, draw::Rgb(0, 0, 255));
        picture.SaveBmp(dir.File("p.bmp"));
        picture.SavePng(dir.File("p.png"));
        // The JPEG comes from this plain grey buffer, not from the picture above.
        std::vector<unsigned char> rgb(40 * 30 * 3, 128);
        stbi_write_jpg(dir.File("p.jpg").c_str(), 40, 30, 3, rgb.data(), 90);
        bmp = FileBytes(dir.File("p.bmp"));
        png = FileBytes(dir.File("p.png"));
        jpeg = FileBytes(dir.File("p.jpg"));
    }
};

TEST(PictureCheck, WholePicturesPassAndCutOnesAreFoundInEachFormat) {
    Files files;
    struct Case {
        const char* what;
        const std::vector<unsigned char>* bytes;
        std::size_t cut;  // bytes taken off the end
        bool whole;
        // A part of the message, looked for anywhere in it.
        const char* problem;
    } cases[] = {
        {"bmp", &files.bmp, 0, true, ""},
        {"bmp less its last byte", &files.bmp, 1, false, "cut short: 3653 of the 3654 bytes"},
        {"bmp, half", &files.bmp, files.bmp.size() / 2, false, "cut short"},
        {"png", &files.png, 0, true, ""},
        {"png without its end chunk", &files.png, 12, false, "before its end chunk"},
        {"png, half", &files.png, files.png.size() / 2, false, "cut short"},
        {"jpeg", &files.jpeg, 0, true, ""},
        {"jpeg, half", &files.jpeg, files.jpeg.size() / 2, false, "no end marker"},
    };
    for (const Case& c : cases) {
        std::string problem;
        // Only the size passed on shrinks; the vectors stay whole for the cases that share them.
        const std::size_t size = c.bytes->size() - c.cut;
        EXPECT_EQ(draw::PictureCheck::IsWholeData(c.bytes->data(), size, problem), c.whole) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
        // Without decoding the structure alone tells the same here.
        EXPECT_EQ(draw::PictureCheck::IsWholeData(c.bytes->data(), size, problem, false), c.whole) << c.what;
    }
    // 40 pixels of 3 bytes make 120, already a multiple of 4, so the rows carry no padding.
    EXPECT_EQ(files.bmp.size(), 3654u);  // 54 + 30 rows of 120 bytes
}

TEST(PictureCheck, FilesThatAreNoPictureOrLieInTheirHeaderAreRefused) {
    Files files;
    std::vector<unsigned char> huge = files.bmp;
    // The width is little-endian from offset 18; its upper two bytes are already 0, giving 65535,
    // and the height stays 30.
    huge[18] = 0xFF;  // width 65535: beyond the largest picture
    huge[19] = 0xFF;
    const std::vector<unsigned char> garbage = {'B', 'M', 1, 2, 3};
    const std::vector<unsigned char> text(100, 'x');
    struct Case {
        const char* what;
        const std::vector<unsigned char>* bytes;
        const char* problem;
    } cases[] = {
        {"width beyond the largest", &huge, "gives a size of 65535 x 30"},
        {"header cut short", &garbage, "cut short"},
        {"text", &text, "cannot be decoded"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(draw::PictureCheck::IsWholeData(c.bytes->data(), c.bytes->size(), problem)) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
    // One string serves all the calls below, so each must replace the text left by the one before.
    std::string problem;
    EXPECT_FALSE(draw::PictureCheck::IsWholeData(nullptr, 0, problem));
    EXPECT_EQ(problem, "the file is empty");
    EXPECT_FALSE(draw::PictureCheck::IsWhole(files.dir.File("missing.bmp"), problem));
    EXPECT_EQ(problem, "No such file or directory");
    EXPECT_FALSE(draw::PictureCheck::IsWhole(files.dir.Path(), problem));
    EXPECT_EQ(problem, "not a regular file");
    EXPECT_TRUE(draw::PictureCheck::IsWhole(files.dir.File("p.bmp"), problem)) << problem;
}

}  // namespace

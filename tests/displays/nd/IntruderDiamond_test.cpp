// The shapes of the ND's intruder symbol drawn through the drawing base into
// a picture: the filled square and the circle inscribed in the same box in
// the colour given, and the line in the colour value 0xFF0000 (blue), which
// the drawing base draws with its cyan pen.
#include "../system/DisplayFixture.h"
#include "IntruderDiamond.h"
#include "TestSupport.h"

#include <filesystem>

using namespace DisplayColour;

namespace {
struct Diamond : DisplayFixture {
    IntruderDiamond symbol{&display, 2};
};
}  // namespace

TEST_F(Diamond, SquareCircleAndLineKeepTheirBoxes) {
    Clear();
    symbol.DrawFilledSquare(60, 60, 20, Cyan);
    EXPECT_EQ(symbol.GetBox().left, 40);
    EXPECT_EQ(symbol.GetBox().bottom, 80);
    const probe::Box square = Of(Cyan);
    EXPECT_EQ(square.left, 40);
    EXPECT_EQ(square.top, 40);
    EXPECT_GE(square.right, 79);
    EXPECT_GE(square.bottom, 79);
    EXPECT_EQ(picture.GetPixel(41, 41), Cyan) << "a square's corner is filled";

    symbol.DrawFilledCircle(200, 60, 20, Amber);
    EXPECT_EQ(symbol.GetBox().left, 180);
    EXPECT_EQ(symbol.GetBox().top, 40);
    const probe::Box circle = Of(Amber);
    EXPECT_NEAR(circle.left, 180, 1);
    EXPECT_NEAR(circle.right, 219, 1);
    EXPECT_EQ(picture.GetPixel(200, 60), Amber);
    EXPECT_NE(picture.GetPixel(182, 42), Amber) << "the circle is inscribed: the box's corner stays";

    EXPECT_EQ(symbol.GetBox().right, 220);
    symbol.DrawLine(40, 200, 300, 200);
    EXPECT_EQ(symbol.GetBox().right, 300);
    const draw::Colour blue = IntruderDiamond::kLineColour;
    EXPECT_EQ(draw::BlueOf(blue), 0xFF);
    EXPECT_EQ(draw::RedOf(blue), 0);
    Clear();
    symbol.DrawLine(40, 200, 300, 200);
    const probe::Box line = Of(Cyan);
    EXPECT_NEAR(line.left, 40, 1);
    EXPECT_NEAR(line.right, 300, 1);
    EXPECT_LE(line.bottom - line.top, 3) << "a line of the symbol's pen";
    EXPECT_EQ(Of(Red).count, 0) << "not the pen of a colour the base does not know";
    // The three together for the picture.
    symbol.DrawFilledSquare(60, 60, 20, Cyan);
    symbol.DrawFilledCircle(200, 60, 20, Amber);
    std::filesystem::create_directories(testsupport::PictureDir());
    EXPECT_TRUE(picture.SavePng(testsupport::PictureDir() + "/intruder-diamond-shapes.png"));
}

// The shapes of the ND's intruder symbol drawn through the drawing base into
// a picture: the filled square and the circle inscribed in the same box in
// the colour given, and the line in the colour value 0xFF0000 (blue), which
// the drawing base draws with its cyan pen; the whole symbol by threat class
// and display mode with its altitude label and call sign; the intercept arrow.
#include "../system/DisplayFixture.h"
#include "InterceptSymbol.h"
#include "IntruderDiamond.h"
#include "TestSupport.h"

#include <cstring>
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

namespace {
struct Traffic : DisplayFixture {
    IntruderDiamond symbol;
    unsigned char options[IntruderDiamond::kOptionsSize] = {};
    unsigned char record[48] = {};

    Traffic() {
        display.SetScale(0.4625);
        symbol.Initialise(&display, 0.4625);
    }
    void Mode(std::int32_t mode, bool callSign = false) {
        std::memcpy(options + 12, &mode, 4);
        options[2] = callSign ? 1 : 0;
        symbol.SetOptions(options);
    }
    void Threat(std::int32_t threat, std::int16_t altitude = 0) {
        std::memcpy(record + 40, &threat, 4);
        std::memcpy(record + 22, &altitude, 2);
    }
};
}  // namespace

TEST_F(Traffic, AltitudeLabelsAboveWhenPositiveElseBelow) {
    struct Case {
        std::int16_t altitude;
        const char* text;
    } cases[] = {{0, "+00"}, {5, "+05"}, {-3, "-03"}, {12, "+12"}, {-120, "-120"}};
    Mode(0);
    for (const Case& c : cases) {
        char text[10];
        EXPECT_STREQ(IntruderDiamond::FormatAltitude(text, sizeof text, c.altitude), c.text);
        Clear();
        Threat(2, c.altitude);
        symbol.Draw(185, 185, record);
        const probe::Box label = Of(Amber, draw::Rect{0, 0, 370, 185 - symbol.GetHalfWidth() - 1});
        EXPECT_EQ(label.count > 0, c.altitude > 0) << c.text;
        EXPECT_EQ(symbol.GetLabelPoint().y < 185, c.altitude > 0);
    }
}

TEST_F(Traffic, ShapesByThreatClassAndDisplayMode) {
    struct Case {
        std::int32_t mode, threat;
        draw::Colour centre;  // at the symbol's centre; 0: nothing drawn
    } cases[] = {{0, 0, White}, {0, 1, Red}, {0, 2, Amber}, {4, 1, Red},
                 {1, 1, Amber}, {2, 1, 0},   {3, 2, 0},     {0, 5, 0}};
    for (const Case& c : cases) {
        Clear();
        Mode(c.mode);
        Threat(c.threat, 3);
        record[17] = 1;  // climbing
        symbol.Draw(185, 185, record);
        EXPECT_EQ(picture.GetPixel(185, 185), c.centre) << "mode " << c.mode << " class " << c.threat;
        if (!c.centre) {
            EXPECT_EQ(Ink().count, 0);
        }
    }
    // The call sign shows in cyan even when the mode hides the symbol.
    Clear();
    Mode(2, true);
    std::memcpy(record + 8, "ABC12345", 9);
    symbol.Draw(185, 185, record);
    EXPECT_GT(Of(Cyan).count, 0);
    EXPECT_EQ(Of(Red).count + Of(Amber).count + Of(White).count, 0);
    // An unterminated call sign is cut at its nine bytes.
    std::memset(record + 8, 'W', 9);
    symbol.Draw(185, 185, record);
    // Nothing before the symbol is placed.
    IntruderDiamond unplaced;
    Clear();
    unplaced.Draw(185, 185, record);
    EXPECT_EQ(Ink().count, 0);
}

TEST_F(Traffic, TheInterceptArrowEndsAtItsPoint) {
    InterceptSymbol arrow;
    DisplayItemPlacement p;
    p.width = 10.0;
    p.height = 5.0;
    p.scale = 0.4625;
    p.display = &display;
    arrow.Initialise(p);
    Clear();
    arrow.Draw(200, 100, Green);
    const probe::Box ink = Of(Green);
    const int w = static_cast<int>(0.10 * 800 * 0.4625), h = static_cast<int>(0.05 * 800 * 0.4625);
    EXPECT_NEAR(ink.right, 200, 1) << "the head at the point";
    EXPECT_NEAR(ink.left, 200 - w, 1);
    // The shaft runs a whole height below the point, the step spans the rectangle.
    EXPECT_NEAR(ink.top, 100 + h / 2, 1);
    EXPECT_NEAR(ink.bottom, 100 + h / 2 + h, 1);
    EXPECT_EQ(picture.GetPixel(200 - w + 2, 100 + 2 * (h / 2)), Green) << "the shaft's first third";
    EXPECT_EQ(picture.GetPixel(200 - w + 2, 100 + h / 2 + 1), 0) << "no stroke above it";
}

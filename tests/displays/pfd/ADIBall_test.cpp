// The attitude ball: its ladder window and line lengths, the heading scale
// on the horizon, the turned label fonts, the ground line and caps, the
// chevrons, the roll pointer with the sideslip index and the radio height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../platform/draw/PixelProbe.h"
#include "ADIBall.h"
#include "Canvas.h"
#include "DisplayColours.h"
#include "Picture.h"

using namespace DisplayColour;
using draw::Rect;

namespace {

constexpr double kMetresPerFoot = 0.3048;

struct Ball : ::testing::Test {
    draw::Picture picture{370, 370};
    draw::Canvas canvas{&picture};
    // As the attitude indicator of a 370-pixel PFD places it.
    ADIBall ball{AdiBallPlacement{208, 169, 179, 18, 14, 79, 116, 28, 16}};
    AdiBallInput in{};

    Ball() {
        in.dc = &canvas;
        in.radioHeight = 900.0;
        in.radioNotFailed = 1;
        in.sideslip = 200.0;
        in.airspeed = 120.0;
        in.greenLimitMarks = 1;
    }
    void Frame(double pitch, double roll = 0.0) {
        in.ballPitch = 2.0 * pitch;
        in.roll = roll;
        picture.Fill(0);
        ball.SetInputsAndDraw(in);
    }
};

TEST_F(Ball, LadderWindowFollowsTheBallPitch) {
    struct Case {
        double P;
        int upper;
    } cases[] = {{0, 35}, {60, 95}, {60.5, 100}, {20, 55}, {-10, 25}, {-10.5, 25}, {-31, 0}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(ADIBall::UpperWindowBound(c.P), c.upper) << c.P;
    Frame(0.0);
    EXPECT_EQ(ball.GetUpperBound(), 45);
    EXPECT_EQ(ball.GetLowerBound(), -45);
}

TEST_F(Ball, LadderHalfLengthsByValue) {
    const int longHalf = ball.GetLongHalfLength();
    ASSERT_EQ(longHalf, 26);
    struct Case {
        int v, half;
    } cases[] = {{200, 26},  {1000, 26}, {-600, 26}, {-800, 0}, {100, 13}, {-500, 13}, {-700, 0},
                 {50, 6},    {850, 6},   {-550, 6},  {-650, 0}, {0, 0},    {25, 0},    {1200, 0}};
    for (const Case& c : cases) EXPECT_EQ(ball.GetLadderHalfLength(c.v), c.half) << c.v;
}

TEST_F(Ball, HorizonAndTenDegreeLinesAreRecorded) {
    Frame(10.0);
    EXPECT_EQ(ball.GetHorizonY(), 179 + static_cast<int>(104 * std::sin(20.0 * M_PI / 180)));
    EXPECT_EQ(ball.GetTenDegreeY(), 179);
    // At pitch 45 the horizon reaches the rim: its half-length is 0, nothing of it is drawn.
    Frame(5.0);
    const int before = ball.GetHorizonY();
    Frame(45.0);
    EXPECT_EQ(ball.GetHorizonY(), before);
}

TEST_F(Ball, HeadingScaleMovesLeftAsTheHeadingIncreases) {
    const int s5 = ball.GetHeadingSpacing();
    ASSERT_EQ(s5, 41);
    in.heading = 35.0;
    in.selectedHeadingMark = 1;
    in.selectedHeading = 45.0;
    Frame(0.0);
    // Half a spacing left of the centre and every spacing from there, within
    // the horizon's half-length less 5 (99).
    const int half = static_cast<int>(s5 * 0.5);
    struct Tick {
        int x;
        bool drawn;
    } ticks[] = {{half, true}, {half + s5, true}, {half - s5, true}, {half - 2 * s5, true}, {half + 2 * s5, false}};
    for (const Tick& t : ticks) {
        bool found = false;
        for (int i = 0; i < ball.GetHeadingTickCount(); ++i) found = found || ball.GetHeadingTick(i) == t.x;
        EXPECT_EQ(found, t.drawn) << t.x;
    }
    ASSERT_TRUE(ball.HasSelectedHeadingTick());
    EXPECT_EQ(ball.GetSelectedHeadingTick(), -s5);  // 10 degrees right of the heading
    EXPECT_GT(probe::Of(picture, Cyan, Rect{169 + s5 - 1, 150, 169 + s5 + 2, 180}).count, 0);

    in.selectedHeading = 95.0;  // 60 degrees away
    Frame(0.0);
    EXPECT_FALSE(ball.HasSelectedHeadingTick());
}

TEST_F(Ball, LabelFontsTurnOnlyAfterTheRollMovedOnBy0Point7) {
    Frame(5.0, 10.3);
    const int made = ball.GetFontCount();
    EXPECT_EQ(ball.GetFontEscapement(), 100);
    Frame(5.0, 10.9);
    EXPECT_EQ(ball.GetFontCount(), made);
    Frame(5.0, 11.1);
    EXPECT_EQ(ball.GetFontCount(), made + 1);
    EXPECT_EQ(ball.GetFontEscapement(), 110);
}

// Fonts turned for a roll the ball had before, and kept since, give the
// labels and the radio height a ball that never had another roll gives.
TEST_F(Ball, ARollComingBackDrawsAsAFreshBallDoes) {
    // More whole degrees than are kept, then one that is: each frame twice,
    // as the ladder's cut-off carries from one frame to the next.
    for (const double roll : {-25.0, -12.0, 3.0, 14.0, 27.0, 40.0, 55.0, 64.0, 70.0, 80.0, 14.2, 40.4})
        for (int twice = 0; twice < 2; ++twice) Frame(5.0, roll);
    std::vector<draw::Colour> again;
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 370; ++x) again.push_back(picture.GetPixel(x, y));
    ADIBall fresh{AdiBallPlacement{208, 169, 179, 18, 14, 79, 116, 28, 16}};
    in.ballPitch = 10.0;
    in.roll = 40.4;
    for (int twice = 0; twice < 2; ++twice) {
        picture.Fill(0);
        fresh.SetInputsAndDraw(in);
    }
    int differ = 0;
    for (int y = 0; y < 370; ++y)
        for (int x = 0; x < 370; ++x) differ += picture.GetPixel(x, y) != again[static_cast<std::size_t>(y * 370 + x)];
    EXPECT_EQ(differ, 0);
}

TEST_F(Ball, GroundLineFollowsTheRadioHeight) {
    struct Case {
        double feet;
        bool notFailed;
        double offset;
        bool lowerCap;
    } cases[] = {{0, true, 0.0, false},    {10, true, -4.5, false},  {2, true, 0.0, false},
                 {60, true, -22.5, true},  {48, true, -21.6, false}, {500, false, -22.5, true}};
    for (const Case& c : cases) {
        in.radioHeight = c.feet * kMetresPerFoot;
        in.radioNotFailed = c.notFailed;
        Frame(-3.0);
        EXPECT_NEAR(ball.GetGroundLineOffset(), c.offset, 1e-9) << c.feet;
        EXPECT_EQ(ball.IsLowerCapOn(), c.lowerCap) << c.feet;
        EXPECT_NEAR(ball.GetGroundLineAngle(), -6.0 + 2.0 * c.offset, 1e-9) << c.feet;
    }
}

TEST_F(Ball, SkyAndGroundTurnWithTheRoll) {
    struct Case {
        double pitch, roll;
        int x, y;
        draw::Colour colour;
    } cases[] = {{0, 0, 169, 150, 0x00C97636},  {0, 0, 169, 210, Brown},   {0, 180, 169, 150, Brown},
                 {0, 180, 169, 210, 0x00C97636}, {0, 90, 120, 179, 0x00C97636},  {0, 90, 220, 179, Brown},
                 {0, -90, 120, 179, Brown}, {10, 30, 100, 179, 0x00C97636}, {-20, 0, 169, 150, Brown}};
    for (const Case& c : cases) {
        Frame(c.pitch, c.roll);
        EXPECT_EQ(picture.GetPixel(c.x, c.y), c.colour) << c.pitch << " " << c.roll << " at " << c.x << "," << c.y;
    }
    // Roll 90, right wing down: the ground on the right. The ball fills its
    // square inside a black rim; the corners of the square stay black.
    Frame(0.0, 90.0);
    const probe::Box sky = probe::Of(picture, 0x00C97636), ground = probe::Of(picture, Brown);
    EXPECT_EQ(sky.left, 66);
    EXPECT_EQ(ground.right, 271);
    EXPECT_EQ(std::min(sky.top, ground.top), 76);
    EXPECT_EQ(std::max(sky.bottom, ground.bottom), 281);
    EXPECT_EQ(picture.GetPixel(70, 80), 0u);   // a corner of the square, outside the curve
}

TEST_F(Ball, CapsLeavePlainSkyMoreThan45BallDegreesAboveTheAttitude) {
    Frame(-10.0);  // P = -20: the region above ball angle 25 is plain sky
    const int y = 179 + static_cast<int>(104 * std::sin(-45.0 * M_PI / 180)) - 3;
    EXPECT_EQ(probe::NotOf(picture, 0x00C97636, Rect{130, 90, 158, y}).count, 0);
    EXPECT_GT(probe::Of(picture, Cyan).count, 50);
}

TEST_F(Ball, ChevronsRiseAboveTenDegreesAndSlideDownWhenLow) {
    Frame(10.0);  // P = 20, no latch: one step up, held at the top
    EXPECT_DOUBLE_EQ(ball.GetChevronAngle(0), 85.0);
    // A landing: above 800 ft the latch sets; below 400 ft and faster than
    // 50 kt the chevron shows from pitch -10 and moves down to its lowest.
    in.radioHeight = 900 * kMetresPerFoot;
    Frame(0.0);
    EXPECT_TRUE(ball.IsLowHeightLatched());
    in.radioHeight = 300 * kMetresPerFoot;
    for (int i = 0; i < 60; ++i) Frame(-9.0);
    EXPECT_DOUBLE_EQ(ball.GetChevronAngle(0), 48.0);
    EXPECT_DOUBLE_EQ(ball.GetChevronAngle(1), 38.0);
    EXPECT_DOUBLE_EQ(ball.GetChevronAngle(2), 28.0);
    in.airspeed = 20.0;
    Frame(0.0);
    EXPECT_FALSE(ball.IsLowHeightLatched());
}

TEST_F(Ball, LowerChevronFromPitchMinusTen) {
    in.radioHeight = 40 * kMetresPerFoot;  // low: no lower cap over it
    Frame(-9.9);
    const int before = probe::Of(picture, Red).count;
    Frame(-10.0);
    EXPECT_GT(probe::Of(picture, Red).count, before);
}

TEST_F(Ball, SideslipIndexColourAndOffset) {
    struct Case {
        double value;
        draw::Colour colour;
        int shift;
    } cases[] = {{0.0, Yellow, 0}, {90.2, Cyan, 12}, {0.2, Yellow, 12}, {-0.2, Yellow, -12}};
    int centre = 0;
    for (const Case& c : cases) {
        in.sideslip = c.value;
        Frame(0.0);
        // The trapezoid lies under the roll pointer, between 1.2 and 1.6 pointer sizes from the rim.
        const probe::Box b = probe::Of(picture, c.colour, Rect{120, 90, 220, 100});
        ASSERT_FALSE(b.Empty()) << c.value;
        if (c.shift == 0) centre = (b.left + b.right) / 2;
        EXPECT_NEAR((b.left + b.right) / 2, centre + c.shift, 1) << c.value;
    }
    in.sideslip = 200.0;
    Frame(0.0);
    EXPECT_EQ(probe::Of(picture, Cyan, Rect{120, 90, 220, 100}).count, 0);
    EXPECT_EQ(probe::Of(picture, Yellow, Rect{120, 90, 220, 100}).count, 0);
    EXPECT_GT(probe::Of(picture, Yellow, Rect{120, 75, 220, 90}).count, 10);  // the roll pointer stays
}

TEST_F(Ball, RadioHeightReadingsAndColours) {
    struct Case {
        double feet;
        int status;  // 1 valid, 2 not shown, 3 failed
        const char* text;
        draw::Colour colour;
    } cases[] = {{57, 1, "  50", Amber}, {37, 1, "  35", Amber}, {7, 1, "   7", Amber},
                 {490, 1, " 490", Green}, {490, 2, "", 0},       {490, 3, "RA", Red}};
    for (const Case& c : cases) {
        in.radioHeight = c.feet * kMetresPerFoot + 1e-6;  // the record's metres of a whole foot
        in.radioValid = c.status == 1;
        in.radioNotFailed = c.status != 3;
        Frame(2.0);
        EXPECT_STREQ(ball.GetRadioText(), c.text) << c.feet;
        if (c.text[0]) {
            EXPECT_EQ(ball.GetRadioColour(), c.colour) << c.feet;
        }
    }
    // Below the minimum it is amber even with a decision height set.
    in.radioHeight = 600 * kMetresPerFoot;
    in.radioValid = 1;
    in.radioNotFailed = 1;
    in.dhSet = 1;
    in.belowMinimum = 1;
    Frame(2.0);
    EXPECT_EQ(ball.GetRadioColour(), Amber);
}

TEST_F(Ball, StandbyPictureHasNoLabelsNorShortLines) {
    ball.SetStandbyLadder();
    ball.SetStandbyMode();
    ball.DrawStandby(0.0, 0.0, &canvas);
    EXPECT_EQ(ball.GetLadderHalfLength(50), 0);
    EXPECT_EQ(ball.GetUpperBound(), 35);
    EXPECT_DOUBLE_EQ(ball.GetGroundLineAngle(), -45.0);
    // No label glyphs left of the 10-degree line (y 144).
    const int longHalf = ball.GetLongHalfLength();
    EXPECT_EQ(longHalf, 27);
    EXPECT_EQ(probe::Of(picture, White, Rect{110, 132, 169 - longHalf - 1, 152}).count, 0);
    EXPECT_GT(probe::Of(picture, White, Rect{169 - longHalf, 143, 169 + longHalf, 146}).count, 40);
    EXPECT_GT(probe::Of(picture, 0x00C97636).count, 10000);
}

}  // namespace

// The standby displays and the DDRMI over their faces: the altimeter drums
// and pointer, the airspeed pointer, the flag window, the horizon's flag and
// the DDRMI card, pointers and labels. Pictures in build/pictures.
#include <cmath>
#include <cstring>

#include "../system/DisplayFixture.h"
#include "BaseDisplay.h"
#include "Ddrmi.h"
#include "StandbyRecord.h"
#include "StndbyAlt.h"
#include "StndbyAsi.h"
#include "StndbyAtt.h"

using namespace DisplayColour;

namespace {
// Draws the standby instruments into a picture and checks them in two ways: by the values they
// report, such as drum text and pointer angle, and by the colour of pixels at places worked out
// from those values. The fixtures' constructors place the instruments, so a test sets fields of
// the record or of the data block, calls Draw and reads the picture. Where two frames follow each
// other without Clear, the instrument has to paint over its own last frame.
constexpr double kPi = 3.14159265358979323846;

struct StandbyFixture : DisplayFixture {
    StndbyAlt altimeter;
    StndbyAsi airspeed;
    StndbyAtt attitude;
    StandbyRecord record{};

    StandbyFixture() {
        altimeter.Initialise(Placement(10, 10, 88, 88));
        airspeed.Initialise(Placement(110, 10, 189, 89));
        attitude.Initialise(Placement(150, 150, 350, 350));
        record.altimeterValid = 1;
        record.horizonValid = 1;
    }
    // The placement points at the fixture's display and block. Both are base-class members, so
    // they are built before the instruments and destroyed after them.
    DisplayHeadPlacement Placement(int l, int t, int r, int b) {
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.left = l;
        p.top = t;
        p.right = r;
        p.bottom = b;
        p.display = &display;
        p.block = block.data();
        return p;
    }
    // Clockwise degrees from up of the pointer's white tip.
    static double ClockwiseFromUp(double angle) {
        // Angle zero points down and grows counter-clockwise on the screen. So pi/2 gives 90,
        // three o'clock, and 3 pi/2 gives -90, which is folded to 270. One turn is added at most,
        // enough for angles up to 3 pi.
        double d = 180.0 - angle * 180.0 / kPi;
        return d < 0.0 ? d + 360.0 : d;
    }
    draw::Point Tip(const draw::Point& c, int length, double angle) const {
        draw::Point p;
        // Two pixels short of the full length, so that the sample falls inside the tip and not on
        // its edge, where rounding could decide the colour.
        BaseDisplay::PolarToXY(p, length - 2, angle);
        return draw::Point{c.x + p.x, c.y + p.y};
    }
};
}  // namespace

TEST_F(StandbyFixture, TheAltimeterShowsDrumsAndAPointerTurningOncePerThousandFeet) {
    record.altitude = 3100.0;  // 10170.6 ft
    altimeter.Draw(record);
    // 10170.6 ft splits into 1 ten-thousand, 0 thousands and 170. The pointer shows the rest below
    // a thousand: 170.6 / 1000 x 360 = 61.4 degrees.
    EXPECT_STREQ(altimeter.GetDrumText(0), "1");
    EXPECT_STREQ(altimeter.GetDrumText(1), "0");
    EXPECT_STREQ(altimeter.GetDrumText(2), "170");
    EXPECT_NEAR(ClockwiseFromUp(altimeter.GetAngle()), 61.4, 0.05);
    const draw::Point tip = Tip(altimeter.GetCentre(), altimeter.GetPointerLength(), altimeter.GetAngle());
    EXPECT_EQ(picture.GetPixel(tip.x, tip.y), White);
    // The pixel check above follows whatever angle is reported, so a mirrored pointer would pass
    // it. At 61.4 degrees the tip must lie right of the centre and above it, where y is smaller.
    EXPECT_GT(tip.x, altimeter.GetCentre().x);
    EXPECT_LT(tip.y, altimeter.GetCentre().y);
    const draw::Rect drums{28, 32, 88, 48};
    const int whiteDrums = Of(White, drums).count;
    picture.SavePng(probe::PictureFolder() + "/standby-altimeter-3100m.png");

    Clear();
    record.altitude = 80.0;  // 262.5 ft
    altimeter.Draw(record);
    EXPECT_STREQ(altimeter.GetDrumText(0), "0");
    EXPECT_STREQ(altimeter.GetDrumText(2), "262");
    EXPECT_NEAR(ClockwiseFromUp(altimeter.GetAngle()), 94.5, 0.05);
    const draw::Point low = Tip(altimeter.GetCentre(), altimeter.GetPointerLength(), altimeter.GetAngle());
    EXPECT_GT(low.y, altimeter.GetCentre().y);  // just below 3 o'clock
    // The first two drums are black on black: their digits are gone, the boxes stay.
    EXPECT_LT(Of(White, drums).count, whiteDrums - 10);
    picture.SavePng(probe::PictureFolder() + "/standby-altimeter-80m.png");
}

TEST_F(StandbyFixture, TheFlagWindowIsRedWhileInvalidAndBlackOnTheFirstValidFrame) {
    const draw::Rect& flag = altimeter.GetFlagRect();
    record.altimeterValid = 0;
    altimeter.Draw(record);
    // Read two pixels in from the corner, to be within the window and not on its edge.
    EXPECT_EQ(picture.GetPixel(flag.left + 2, flag.top + 2), Red);
    record.altimeterValid = 1;
    altimeter.Draw(record);
    EXPECT_EQ(picture.GetPixel(flag.left + 2, flag.top + 2), Black);
    // An altitude beyond five digits fits the drums.
    record.altitude = 1e9;
    // 1e9 m is about 3.28e9 ft, more than a signed 32-bit integer holds, so the altitude has to be
    // limited before it is split into digits.
    altimeter.Draw(record);
    EXPECT_STREQ(altimeter.GetDrumText(2), "999");
}

TEST_F(StandbyFixture, TheAirspeedPointerPointsDownAt230Knots) {
    record.airspeed = 118.3;  // 229.96 kt
    airspeed.Draw(record);
    const draw::Point c = airspeed.GetCentre();
    const draw::Point tip = Tip(c, airspeed.GetPointerLength(), airspeed.GetAngle());
    // Straight down keeps the centre's column, give or take a pixel of rounding. Tip stops 2 short
    // of the length, which the margin of 4 in the next check allows for.
    EXPECT_NEAR(tip.x, c.x, 1);
    EXPECT_GT(tip.y, c.y + airspeed.GetPointerLength() - 4);
    EXPECT_EQ(picture.GetPixel(tip.x, tip.y), White);
    // The next frame erases the pointer it drew.
    record.airspeed = 0.0;
    // The point tested next still comes from the first frame, and the picture is not cleared in
    // between.
    airspeed.Draw(record);
    EXPECT_NE(picture.GetPixel(tip.x, tip.y), White);
}

TEST_F(StandbyFixture, TheHorizonDrawsItsBallAndItsRedFlagWhenInvalid) {
    record.pitch = 40.0;  // drawn as 32
    record.roll = -90.0;  // drawn as -70
    attitude.Draw(record);
    const draw::Point c = attitude.GetBallCentre();
    EXPECT_EQ(Of(Red, {c.x + 10, c.y - 40, c.x + 40, c.y - 10}).count, 0);
    record.horizonValid = 0;
    attitude.Draw(record);
    EXPECT_GT(Of(Red, {c.x + 5, c.y - 40, c.x + 40, c.y - 5}).count, 30);
    EXPECT_GT(Ink().count, 2000);
    picture.SavePng(probe::PictureFolder() + "/standby-instruments.png");
}

namespace {
// The 300 by 300 picture gives the card room outside its placement. It is declared before the
// canvas because members are built in that order and the canvas takes its address. Pixel checks
// must name this picture, as the display is switched to it.
struct DdrmiFixture : DisplayFixture {
    draw::Picture big{300, 300};
    draw::Canvas bigCanvas{&big};
    Ddrmi ddrmi;

    DdrmiFixture() {
        display.SetDCAndBlock(&bigCanvas, block.data());
        DisplayHeadPlacement p;
        p.scale = 0.4625;
        p.left = 50;
        p.top = 20;
        p.right = 128;
        p.bottom = 98;
        p.display = &display;
        p.block = block.data();
        ddrmi.Initialise(p);
    }
    // Draw gets a null argument in these tests; the inputs travel through the block, as floats at
    // Ddrmi's own offsets.
    void Set(double heading, float bearing1, float bearing2) {
        SetField<float>(block.data(), Ddrmi::kHeading, static_cast<float>(heading));
        SetField<float>(block.data(), Ddrmi::kBearing1, bearing1);
        SetField<float>(block.data(), Ddrmi::kBearing2, bearing2);
    }
};
}  // namespace

TEST(DdrmiGeometry, TheCardCentreLiesBelowTheLayoutRecord) {
    Ddrmi d;
    BaseDisplay display;
    DisplayHeadPlacement p;
    p.left = 941;
    p.top = 2025;
    p.right = 1019;
    p.bottom = 2103;
    p.display = &display;
    d.Initialise(p);
    // The placement is 78 by 78 with its middle at (980, 2064). The card centre is 34 to the right
    // of that and 71 below it, which is 32 under the bottom edge.
    EXPECT_EQ(d.GetCardCentre().x, 1014);
    EXPECT_EQ(d.GetCardCentre().y, 2135);
    EXPECT_EQ(d.GetRadius(), 60);  // 38 % at the rose's scale 0.2
}

TEST(DdrmiGeometry, AHeadingIsFoldedBeforeItIsHeld) {
    struct Case {
        double in, out;
    };
    // Whole turns come off first, then the result is held within 179.9 either way: 270 - 360 = -90
    // passes, 180 becomes 179.9, and 720.5 needs two turns taken off.
    for (const Case& c : {Case{270.0, -90.0}, Case{180.0, 179.9}, Case{-180.0, -179.9}, Case{359.0, -1.0},
                          Case{-200.0, 160.0}, Case{45.0, 45.0}, Case{720.5, 0.5}})
        EXPECT_NEAR(Ddrmi::CardHeading(c.in), c.out, 1e-9) << c.in;
}

TEST_F(DdrmiFixture, TheCardTurnsWithTheHeadingAndOnlyTheSetLabelsShow) {
    Set(0.0, 30.0f, 200.0f);
    SetField<std::uint8_t>(block.data(), Ddrmi::kDme2Flag, 1);
    ddrmi.Draw(nullptr);
    const draw::Rect& square = ddrmi.GetCardSquare();
    EXPECT_GT(probe::Of(big, White, square).count, 400);  // graduations, labels, pointers
    // "DME2" black on red at its point, no red where "DME1" and "HDG" go.
    const draw::Point dme2 = ddrmi.GetLabelPoint(1);
    EXPECT_GT(probe::Of(big, Red, {dme2.x, dme2.y, dme2.x + 35, dme2.y + 12}).count, 20);
    const draw::Point dme1 = ddrmi.GetLabelPoint(0);
    EXPECT_EQ(probe::Of(big, Red, {dme1.x, dme1.y, dme1.x + 28, dme1.y + 12}).count, 0);
    big.SavePng(probe::PictureFolder() + "/ddrmi.png");

    // A heading of 270 turns the card a quarter, where a heading held at 179.9 would not.
    const probe::Box before = probe::Of(big, White, square);
    Set(270.0, 30.0f, 200.0f);
    ddrmi.Draw(nullptr);
    EXPECT_NEAR(ddrmi.GetLastHeading(), -90.0, 1e-6);
    // Comparing counts asks for a different amount of white, not merely for white in other places.
    EXPECT_NE(probe::Of(big, White, square).count, before.count);
    big.SavePng(probe::PictureFolder() + "/ddrmi-heading-270.png");
}

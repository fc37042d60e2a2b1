// The ND's small items: the TO-waypoint block (distance forms, bearing), the
// wind block (speeds, wind text and arrow), the VOR/ADF radio data blocks
// (DME forms) and the lateral deviation scale (bar offset, TO arrow).
#include <cstring>

#include "DisplayRadioData.h"
#include "DisplayToWaypoint.h"
#include "DisplayWind.h"
#include "LateralDeviation.h"
#include "NdFixture.h"

using namespace DisplayColour;

TEST_F(NdFixture, ToWaypointDistanceAndBearingForms) {
    DisplayToWaypoint item;
    item.Initialise(Placement(25, 11, 71, 0));
    struct Case {
        // The distance comes in tenths of a nautical mile. 99999 is 9999.9 NM and must read 9999,
        // so the whole part is cut, not rounded; 100000 is 10000 NM, one digit too many, and turns
        // to amber dashes.
        double distance;
        const char* shown;
        draw::Colour colour;
    } cases[] = {{95, "9", Green}, {100, "10", Green}, {99999, "9999", Green}, {100000, "----", Amber}};
    for (const Case& c : cases) {
        Clear();
        ToWaypointRecord r;
        std::strcpy(r.name, "ABBOT");
        r.distance = c.distance;
        // A bearing of 360 must come out as 359, the top of the range, and not as 360 or 0.
        r.bearing = 360;
        item.Draw(r);
        EXPECT_TRUE(Shows(item.GetDistancePoint(), c.shown, c.colour, 213)) << c.distance;
        EXPECT_TRUE(Shows(item.GetBearingPoint(), "359", Green, 213));
        EXPECT_TRUE(Shows(item.PercentToPoint(0, 0), "ABBOT", White, 213));
    }
    // 9.5 NM carries its tenth; 10 NM does not.
    Clear();
    ToWaypointRecord r;
    r.distance = 95;
    item.Draw(r);
    EXPECT_TRUE(Shows(item.GetDistancePoint(), "9", Green, 213));
    // Counts the green ink of the whole block at 10 NM, as a measure to hold the 9.5 NM drawing
    // against. It clears and draws over the shared picture, so 9.5 NM has to be drawn again before
    // its own ink is counted.
    const int tenInk = [&] {
        Clear();
        ToWaypointRecord t;
        t.distance = 100;
        item.Draw(t);
        return Of(Green, item.GetRect()).count;
    }();
    Clear();
    r.distance = 95;
    item.Draw(r);
    EXPECT_GT(Of(Green, item.GetRect()).count, 0);
    EXPECT_NE(Of(Green, item.GetRect()).count, tenInk);
}

TEST_F(NdFixture, WindTextArrowAndSpeeds) {
    DisplayWind wind;
    wind.Initialise(Placement(28, 11, 0, 0));
    WindInputs in;
    in.groundSpeed = 130.0f;
    in.groundSpeedStatus = 1;
    in.trueAirspeed = 140.0f;
    in.trueAirspeedStatus = 1;
    in.headingStatus = in.trackStatus = 1;
    in.windSpeed = 40;
    // This is the direction the wind blows towards, while the text names where it comes from: 90 +
    // 180 = 270. The arrow is relative to the heading: 90 - 0 = 90 points right, 90 - 180 = -90
    // points left.
    in.windDirection = 90;
    struct Case {
        float heading;
        int side;  // where the arrow's ink lies from its base: 1 right, -1 left
    } cases[] = {{0.0f, 1}, {180.0f, -1}};
    for (const Case& c : cases) {
        Clear();
        in.heading = c.heading;
        wind.Update(in);
        EXPECT_TRUE(Shows(wind.GetWindTextPoint(), "270       40", Green, 213));
        const draw::Point base = wind.GetArrowBase();
        const int len = wind.GetArrowLength();
        // At these two headings the arrow lies level, so a low box on either side of the base
        // catches it. The boxes start 3 pixels out, so ink at the base itself counts for neither
        // side.
        const probe::Box right = Of(Green, draw::Rect{base.x + 3, base.y - 4, base.x + len + 2, base.y + 4});
        const probe::Box left = Of(Green, draw::Rect{base.x - len - 2, base.y - 4, base.x - 3, base.y + 4});
        EXPECT_EQ(right.count > 0, c.side > 0) << c.heading;
        EXPECT_EQ(left.count > 0, c.side < 0) << c.heading;
    }
    picture.SavePng(probe::PictureFolder() + "/nd-wind.png");
    // 90 kt: the airspeed shows, only the wind is dashed.
    Clear();
    // Speeds come in metres per second and are shown in knots, hence the division. The extra 0.2
    // kt keeps float rounding from dropping the shown value to 89.
    in.trueAirspeed = 90.2f / 1.94384f;
    in.trueAirspeedStatus = 4;
    in.heading = 0.0f;
    wind.Update(in);
    EXPECT_TRUE(Shows(wind.GetTasPoint(), "90", Green, 213, true));
    EXPECT_TRUE(Shows(wind.GetWindTextPoint(), " - - -       - - - ", Green, 213));
    // -1 stands for no wind to show, whereas the calm wind further down gives a real 0, even with
    // the airspeed dashed.
    EXPECT_EQ(wind.GetWindSpeed(), -1);
    const draw::Point base = wind.GetArrowBase();
    EXPECT_EQ(Of(Green, draw::Rect{base.x - 14, base.y - 4, base.x + 14, base.y + 4}).count, 0) << "no arrow";
    // Calm wind and a speed not valid.
    Clear();
    in.trueAirspeedStatus = 2;
    in.windSpeed = 0;
    wind.Update(in);
    EXPECT_TRUE(Shows(wind.GetTasPoint(), "- - -", Green, 213));
    EXPECT_EQ(wind.GetWindSpeed(), 0);
}

TEST_F(NdFixture, RadioDataBlocksAndDmeForms) {
    DisplayRadioData data;
    // One object holds both blocks; each Initialise places the one named by p.side, 0 on the left
    // and 1 on the right.
    for (int side = 0; side < 2; ++side) {
        RadioDataPlacement p;
        p.symbolX = S(side ? 640 : 40);
        p.textX = S(side ? 675 : 75);
        p.topY = S(666);
        p.bottomY = S(812);
        p.side = side;
        p.scale = kScale;
        data.Initialise(p);
    }
    NavPointerRadio vor{}, adf{};
    vor.bytes[1] = 1;
    vor.bytes[2] = 'M';
    std::memcpy(vor.bytes + 4, "LAMX", 4);  // four characters, the fifth byte not a terminator
    vor.bytes[8] = 'Q';
    // The type at byte 12 picks the word and the side picks the number: type 1 on side 0 reads
    // VOR1, type 2 on side 1 reads ADF2.
    const std::int32_t one = 1, two = 2;
    std::memcpy(vor.bytes + 12, &one, 4);
    adf.bytes[1] = 1;
    std::memcpy(adf.bytes + 4, "BIG", 3);
    std::memcpy(adf.bytes + 12, &two, 4);
    struct Case {
        // Hundredths of a mile. Below 2000 one decimal is shown, rounded: 1234 gives 12.3 and 1999
        // gives 20.0. From 2000 on only whole miles are shown, cut: 2099 is 20.99 and gives 20.
        std::uint16_t distance;
        const char* shown;
    } cases[] = {{1234, "12.3"}, {1999, "20.0"}, {2000, "  20"}, {2099, "  20"}};
    for (const Case& c : cases) {
        Clear();
        std::memcpy(vor.bytes + 10, &c.distance, 2);
        data.Draw(RadioDataFrame{&display, &vor, &adf, 0});
        EXPECT_TRUE(Shows(data.GetDistancePoint(0), c.shown, Green, 160)) << c.distance;
        EXPECT_TRUE(Shows(data.GetLabelPoint(0), "VOR1", White, 160));
        EXPECT_TRUE(Shows(data.GetLabelPoint(1), "ADF2", Green, 160));
    }
    // With the true reference both blocks turn magenta; type 4 shows nothing.
    Clear();
    data.Draw(RadioDataFrame{&display, &vor, &adf, 1});
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_TRUE(Shows(data.GetLabelPoint(0), "VOR1", Magenta, 160));
    Clear();
    const std::int32_t four = 4;
    std::memcpy(adf.bytes + 12, &four, 4);
    data.Draw(RadioDataFrame{&display, &vor, &adf, 0});
    // The VOR block on the left still draws in green, so only the right half, from x 185, is
    // counted.
    EXPECT_EQ(Of(Green, draw::Rect{185, 250, 370, 370}).count, 0) << "type 4: no block, no symbol";
}

TEST_F(NdFixture, LateralDeviationBarAndToArrow) {
    LateralDeviation scale;
    scale.Initialise(Placement(100, 100, 0, 0));
    LateralDeviationRecord r;
    r.vor = 1;
    r.showBar = 1;
    r.to = 1;
    r.radius = 200;
    // Full VOR deflection is 10 degrees or 98 pixels, so 5 gives 5 / 10 * 98 = 49, with the sign
    // turned round. Beyond that the bar stays at the end of the scale, as 25 shows.
    struct Case {
        double deviation;
        int offset;
    } cases[] = {{5.0, -49}, {10.0, -98}, {25.0, -98}, {-5.0, 49}};
    for (const Case& c : cases) {
        Clear();
        r.deviation = c.deviation;
        scale.Draw(r);
        EXPECT_EQ(scale.DeviationToPixels(c.deviation), c.offset);
        // Course equal to the heading: the bar is vertical, left of centre for a positive deviation.
        EXPECT_EQ(scale.GetBarCentre().x, scale.GetCentreX() + c.offset) << c.deviation;
        EXPECT_EQ(scale.GetBarCentre().y, scale.GetCentreY());
    }
    // The TO arrow sits on the bar's upper end; FROM on its lower end; ILS has none.
    EXPECT_TRUE(scale.ArrowDrawn());
    // Screen y grows downwards, so a smaller y is the upper end.
    EXPECT_LT(scale.GetArrowApex().y, scale.GetCentreY());
    r.to = 0;
    // No Clear is needed here, as the apex is read from the object and not from the picture.
    scale.Draw(r);
    EXPECT_GT(scale.GetArrowApex().y, scale.GetCentreY());
    Clear();
    // Without the vor flag the scale is the ILS one, magenta in place of cyan. The picture must be
    // cleared first, or the cyan of the VOR drawings would still be counted.
    r.vor = 0;
    r.deviation = 0.8;
    scale.Draw(r);
    EXPECT_FALSE(scale.ArrowDrawn());
    EXPECT_EQ(Of(Cyan).count, 0);
    EXPECT_GT(Of(Magenta).count, 50);
    // The conversion follows the kind of the record drawn last, so this must come after the ILS
    // Draw: full deflection is now reached at 1.6, where the VOR scale would give about -16.
    EXPECT_EQ(scale.DeviationToPixels(1.6), -98);
    picture.SavePng(probe::PictureFolder() + "/nd-lateral-deviation.png");
}

// The compass rose and the bearing pointers: the ND card in its ROSE and ARC
// forms with the symbols' validity windows and off-scale values, the full
// card of the DDRMI, the pointers' radii, colours and types. Pictures in
// build/pictures.
#include <cmath>
#include <cstring>

#include "../system/DisplayFixture.h"
#include "CompassRose.h"
#include "DisplayNavPointer.h"

using namespace DisplayColour;

namespace {
struct RoseFixture : DisplayFixture {
    CompassRose rose;
    CompassRoseRecord record;

    void Place(bool arc) {
        if (arc) rose.SetArcMode();
        DisplayItemPlacement p;
        p.width = 100.0;
        p.height = 100.0;
        p.scale = 0.4625;
        p.display = &display;
        rose.Initialise(p);
        record.centreX = 185;
        record.centreY = arc ? 300 : 185;
        record.radius = rose.GetRadius();
        record.arc = arc ? 1 : 0;
    }
};
}  // namespace

TEST_F(RoseFixture, TheRoseCardShowsItsSymbolsOnlyInsideTheirWindows) {
    Place(false);
    EXPECT_EQ(rose.GetRadius(), 140);  // 38 % of 800 at 0.4625
    record.heading = 0.0;
    record.selectedHeading = 359.9;
    record.track = 360.0;  // not drawn
    record.course = -180.0;  // not drawn
    rose.Draw(record);
    EXPECT_GT(Of(White).count, 500);
    EXPECT_GT(Of(Cyan).count, 10);
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Of(Magenta).count, 0);
    picture.SavePng(probe::PictureFolder() + "/compass-rose.png");
    // An invalid heading gives a red card without labels.
    Clear();
    record.heading = -400.0;
    record.selectedHeading = -999.0;
    rose.Draw(record);
    EXPECT_GT(Of(Red).count, 300);
    const int redWithoutLabels = Of(Red).count;
    Clear();
    record.heading = -399.9;
    rose.Draw(record);
    EXPECT_EQ(Of(Red).count, 0);
    EXPECT_GT(Of(White).count, redWithoutLabels);  // the labels come with a valid card
}

TEST_F(RoseFixture, OnTheArcASelectedHeadingBeyondFortyDegreesShowsAsDigits) {
    Place(true);
    record.heading = 90.0;
    struct Case {
        double selected;
        bool triangle;
        bool right;
    };
    for (const Case& c : {Case{130.0, true, false}, Case{130.1, false, true}, Case{49.9, false, false}}) {
        Clear();
        record.selectedHeading = c.selected;
        rose.Draw(record);
        const probe::Box cyan = Of(Cyan);
        ASSERT_FALSE(cyan.Empty()) << c.selected;
        // The triangle sits on the card 40 degrees right; the digits lie beyond the card.
        if (c.triangle) {
            EXPECT_GT(cyan.top, record.centreY - record.radius) << c.selected;
            EXPECT_GT(cyan.left, record.centreX + 80) << c.selected;
        } else {
            EXPECT_LT(cyan.top, record.centreY - record.radius - 5) << c.selected;
            if (c.right)
                EXPECT_GT(cyan.left, record.centreX + 60) << c.selected;
            else
                EXPECT_LT(cyan.right, record.centreX - 60) << c.selected;
        }
    }
    // Nothing of the card below the centre line.
    EXPECT_EQ(probe::Of(picture, White, {0, record.centreY + 2, 370, 370}).count, 0);
    picture.SavePng(probe::PictureFolder() + "/compass-rose-arc.png");
}

TEST_F(RoseFixture, TheFullRoseHasNoCircleAndInwardGraduations) {
    rose.SetFullRose();
    DisplayItemPlacement p;
    p.width = 2.0;
    p.height = 2.0;
    p.scale = 0.2;
    p.originX = 185;
    p.originY = 185;
    p.display = &display;
    rose.Initialise(p);
    EXPECT_EQ(rose.GetMajorTick(), 11);
    EXPECT_EQ(rose.GetMinorTick(), 6);
    record.centreX = record.centreY = 185;
    record.radius = rose.GetRadius();
    record.heading = 30.0;
    rose.SetHeading(record);
    // Nothing outside the radius, graduations inside it.
    const probe::Box ink = Ink();
    EXPECT_GE(ink.left, 185 - 61);
    EXPECT_LE(ink.right, 185 + 61);
    EXPECT_GT(ink.count, 200);
}

namespace {
struct PointerFixture : DisplayFixture {
    DisplayNavPointer pointer;
    NavPointerRadio radio[2] = {};

    PointerFixture() {
        NavPointerPlacement p;
        p.referenceRadiusA = 236;
        p.referenceRadiusB = 116;
        p.headLength = 16;
        p.headWidth = 18;
        pointer.Initialise(p);
    }
    void Radio(int i, std::uint8_t shown, std::int32_t type, float bearing) {
        radio[i].bytes[1] = shown;
        std::memcpy(radio[i].bytes + 12, &type, 4);
        std::memcpy(radio[i].bytes + 16, &bearing, 4);
    }
    void Draw(std::uint8_t magenta = 0, int outer = 150, int inner = 75, int centreY = 185) {
        NavPointerFrame f;
        f.display = &display;
        f.radio1 = &radio[0];
        f.radio2 = &radio[1];
        f.outerRadius = outer;
        f.innerRadius = inner;
        f.heading = 0.0;
        f.mode = 1;
        f.magenta = magenta;
        f.centreX = 185;
        f.centreY = centreY;
        pointer.Update(f);
    }
};
}  // namespace

TEST_F(PointerFixture, RadiiOfTheNdPath) {
    NavPointerFrame f;
    f.outerRadius = 250;
    f.innerRadius = 125;
    pointer.Update(f);  // no drawing base: radii only
    EXPECT_EQ(pointer.GetMiddleRadius(), 187);
    EXPECT_EQ(pointer.GetTipRadius(), 244);
    EXPECT_EQ(pointer.GetShoulderRadius(), 219);
    EXPECT_EQ(pointer.GetHeadStep(), 25);
    EXPECT_EQ(pointer.GetReducedHeadLength(), 11);  // 70 % of 16
    EXPECT_EQ(pointer.GetReducedHeadWidth(), 14);   // 80 % of 18
}

TEST_F(PointerFixture, ColoursFollowTheStationTypeAndTypeFourDrawsNothing) {
    struct Case {
        std::int32_t type;
        std::uint8_t magenta;
        draw::Colour colour;
    };
    for (const Case& c : {Case{1, 0, White}, Case{2, 0, Green}, Case{2, 1, Magenta}}) {
        Clear();
        Radio(0, 1, c.type, 90.0f);
        Radio(1, 0, 1, 0.0f);
        Draw(c.magenta);
        EXPECT_GT(Of(c.colour).count, 50) << c.type;
        // The needle lies to the right of the centre, on the bearing.
        EXPECT_GT(Of(c.colour).right, 185 + 140) << c.type;
    }
    Clear();
    Radio(0, 1, 4, 90.0f);
    Radio(1, 1, 4, 0.0f);
    Draw();
    EXPECT_TRUE(Ink().Empty());
    Clear();
    Radio(0, 0, 1, 90.0f);
    Radio(1, 1, 1, 0.0f);  // only the double pointer, up the card
    Draw();
    EXPECT_LT(Of(White).top, 185 - 140);
    picture.SavePng(probe::PictureFolder() + "/bearing-pointers.png");
}

TEST_F(PointerFixture, OnTheDdrmiBothNeedlesAreWhiteWithoutATail) {
    DdrmiPointerFrame f;
    f.display = &display;
    f.bearing1 = 0.0f;
    f.bearing2 = 90.0f;
    f.heading = 0.0;
    f.radius = 60;
    f.centreX = f.centreY = 185;
    pointer.InitialiseDouble(f);
    EXPECT_TRUE(pointer.HasNoTail());
    EXPECT_GT(Of(White).count, 100);
    EXPECT_EQ(Of(Green).count, 0);
    EXPECT_EQ(Ink().count, Of(White).count);
}

TEST_F(PointerFixture, TheSingleNeedlesTailLinesAndTailArrowhead) {
    // R1 250, R2 125, the tail straight up from a centre low in the picture.
    Radio(0, 1, 1, 180.0f);
    Radio(1, 1, 4, 0.0f);
    Draw(0, 250, 125, 300);
    const auto onAxis = [&](int r) { return Of(White, {184, 300 - r, 187, 301 - r}).count > 0; };
    struct Case {
        int radius;
        bool ink;
    } cases[] = {{100, false}, {130, true}, {195, true}, {205, false}, {215, false}, {230, true}, {249, true}, {255, false}};
    for (const Case& c : cases) EXPECT_EQ(onAxis(c.radius), c.ink) << "radius " << c.radius;
    // The tail arrowhead's apex at 194, its base corners at 219 either side of the axis.
    EXPECT_TRUE(onAxis(194));
    EXPECT_GT(Of(White, {170, 300 - 221, 183, 300 - 216}).count + Of(White, {188, 300 - 221, 201, 300 - 216}).count, 0);
}

TEST_F(RoseFixture, TheArcsIntermediateLabelsNearTheTop) {
    Place(true);
    record.heading = 90.0;
    rose.Draw(record);  // the radius of the card
    Clear();
    rose.DrawIntermediateLabels(record.centreX, record.centreY, 90.0);
    picture.SavePng(probe::PictureFolder() + "/compass-rose-arc-labels.png");
    // "07", "08", "10" and "11" at -20, -10, +10 and +20 degrees; "01" (280) is not drawn.
    const int r = record.radius + rose.GetLabelOffset();
    struct Case {
        double bearing;
        bool ink;
    } cases[] = {{-20, true}, {-10, true}, {10, true}, {20, true}, {-80, false}, {0, false}, {40, false}};
    for (const Case& c : cases) {
        const int x = record.centreX + static_cast<int>(r * std::sin(c.bearing * 0.017453292519943295));
        const int y = record.centreY - static_cast<int>(r * std::cos(c.bearing * 0.017453292519943295));
        EXPECT_EQ(Of(White, {x - 12, y - 12, x + 12, y + 12}).count > 0, c.ink) << c.bearing;
    }
    Clear();
    rose.DrawIntermediateLabels(record.centreX, record.centreY, -400.0);
    EXPECT_EQ(Ink().count, 0);
}

// The small readouts and the narrow-body presentations of the gauges: N2 and
// N3 with their grey boxes and missing-data rules, the narrow-body N1, EGT
// and EPR gauges on missing data and out of their scales.
#include "../system/DisplayFixture.h"
#include "DisplayEpr.h"
#include "DisplayN1Data.h"
#include "DisplayN2.h"
#include "DisplayN3.h"
#include "EgtDial.h"
#include "GaugeGeometry.h"

using namespace DisplayColour;

namespace {
struct ReadoutFixture : DisplayFixture {
    DisplayItemPlacement At(double width, double height, double x, double y) {
        DisplayItemPlacement p;
        p.width = width;
        p.height = height;
        p.x = x;
        p.y = y;
        p.scale = 0.4625;
        p.display = &display;
        return p;
    }
    int ColourNearRay(draw::Colour colour, const draw::Point& c, int radius, double degrees) const {
        const draw::Point p = gauge::AtAngle(c.x, c.y, radius, degrees);
        return Of(colour, draw::Rect{p.x - 1, p.y - 1, p.x + 2, p.y + 2}).count;
    }
};
}  // namespace

TEST_F(ReadoutFixture, N2ReadoutsOfTheThreePictures) {
    DisplayN2 n2;
    n2.Initialise(At(20, 10, 10, 10));
    struct Case {
        float value;
        int status;
        int picture;  // 0 wide-body E/WD, 1 narrow-body E/WD, 2 SD
        bool grey, green, amber;
    };
    for (const Case& c : {Case{1.9f, 1, 0, false, false, false}, Case{2.0f, 1, 0, true, true, false},
                          Case{36.0f, 1, 0, true, true, false}, Case{36.1f, 1, 0, false, true, false},
                          Case{50.0f, 2, 0, false, false, false}, Case{50.0f, 2, 1, false, false, true},
                          Case{50.0f, 2, 2, false, false, true}, Case{50.0f, 4, 1, false, false, false},
                          Case{50.0f, 1, 1, true, true, false}, Case{60.0f, 1, 2, false, true, false},
                          Case{60.0f, 5, 0, false, false, true}}) {
        Clear();
        if (c.picture == 0) n2.DrawEwdValue(c.value, c.status);
        if (c.picture == 1) n2.DrawNarrowEwdValue(c.value, c.status);
        if (c.picture == 2) n2.DrawSdValue(c.value, c.status);
        EXPECT_EQ(!Of(Grey).Empty(), c.grey) << c.value << " " << c.status << " " << c.picture;
        EXPECT_EQ(!Of(Green).Empty(), c.green) << c.value << " " << c.status << " " << c.picture;
        EXPECT_EQ(!Of(Amber).Empty(), c.amber) << c.value << " " << c.status << " " << c.picture;
    }
}

TEST_F(ReadoutFixture, N3ReadoutKeepsItsLabelAndShowsOnlyNormalDigits) {
    DisplayN3 n3;
    n3.Initialise(At(20, 20, 10, 10));
    struct Case {
        int status;
        bool green, grey, amber, red;
    };
    for (const Case& c : {Case{1, true, false, false, false}, Case{5, true, false, false, false},
                          Case{2, true, true, false, false}, Case{6, true, true, false, false},
                          Case{0, false, false, true, false}, Case{3, false, false, false, true},
                          Case{4, false, false, false, false}}) {
        Clear();
        n3.DrawN3(63.0f, c.status);
        EXPECT_FALSE(Of(White).Empty()) << c.status;  // "N3"
        EXPECT_FALSE(Of(Cyan).Empty()) << c.status;   // "%"
        EXPECT_EQ(!Of(Green).Empty(), c.green) << c.status;
        EXPECT_EQ(!Of(Grey).Empty(), c.grey) << c.status;
        EXPECT_EQ(!Of(Amber).Empty(), c.amber) << c.status;
        EXPECT_EQ(!Of(Red).Empty(), c.red) << c.status;
    }
}

TEST_F(ReadoutFixture, NarrowBodyGaugesOnMissingDataAndPastTheirScales) {
    // N1, status 2: only the amber scale arc.
    DisplayN1Data n1;
    n1.SetNarrowBodyNoMark();
    n1.Initialise(At(40, 40, 10, 10));
    N1GaugeData data;
    data.ActualN1 = 50.0f;
    data.N1Status = 2;
    n1.Draw(data);
    EXPECT_FALSE(Of(Amber).Empty());
    EXPECT_TRUE(Of(Green).Empty());
    EXPECT_TRUE(Of(White).Empty());
    // Status 1: digits, needle, ticks.
    Clear();
    data.N1Status = 1;
    data.MaxN1 = 90.0f;
    n1.Draw(data);
    EXPECT_FALSE(Of(Green).Empty());
    EXPECT_FALSE(Of(White).Empty());

    // EGT above 800: the needle at the end of the scale, the highest EGT 800.
    EgtDial egt;
    egt.Initialise();
    egt.Initialise(At(40, 40, 10, 10));
    Clear();
    egt.Draw(EgtGaugeData{725.0f, 900.0f, 950.0f, 1});
    EXPECT_DOUBLE_EQ(egt.GetHighestEgt(), 800.0);
    EXPECT_TRUE(egt.IsOverlimit());
    const draw::Point c = egt.GetCentre();
    EXPECT_GT(ColourNearRay(Red, c, egt.GetRadius() - 3, 110), 0);
    // Status 2 on the narrow body: only the amber scale arc, and the memory cleared.
    Clear();
    egt.Draw(EgtGaugeData{725.0f, 900.0f, 950.0f, 2});
    EXPECT_TRUE(Of(Red).Empty());
    EXPECT_TRUE(Of(White).Empty());
    EXPECT_FALSE(Of(Amber).Empty());

    // EPR not normal on the narrow body: arc and "XX" texts only.
    DisplayEpr epr;
    epr.Initialise(At(40, 40, 10, 10));
    EprGaugeData e;
    e.ActualEpr = 1.3f;
    e.EprStatus = 3;
    Clear();
    epr.Draw(e);
    EXPECT_TRUE(Of(Green).Empty());
    EXPECT_TRUE(Of(White).Empty());
    EXPECT_FALSE(Of(Amber).Empty());
    e.EprStatus = 1;
    Clear();
    epr.Draw(e);
    EXPECT_FALSE(Of(Green).Empty());
    EXPECT_FALSE(Of(White).Empty());
}

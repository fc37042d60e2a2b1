// The HYD page at scale 1 and its hydraulic system columns: the pump box's
// three forms, the RAT speed, the narrow level's "XX", the pressures in psi
// and the labels and triangles that follow each system's pressure.
#include <cmath>
#include <cstring>

#include "DisplayHydraulics.h"
#include "HydSysLine.h"
#include "SdHydFields.h"
#include "SdPagePlacement.h"
#include "SdPageFixture.h"

using namespace DisplayColour;
using namespace sdpage::hyd;

namespace {
// The healthy baseline that the tests alter one field at a time. 206.8 bar times 14.504 is 2999.4,
// which the page shows as 3000 psi.
HydSdRecord Pressurised() {
    HydSdRecord r{};
    r.pressurised = 1;
    r.engPumpIn = 1;
    r.fireValveOpen = 1;
    r.airOk = 1;
    r.reservoirColour = r.valveColour = r.engPumpColour = r.systemColour = 'G';
    r.engPumpDeliveryColour = r.quantityColour = 'G';
    r.pressure = 206.8f;
    r.pressureStatus = 1;
    r.quantity = 30.0f;
    r.quantityStatus = 1;
    const float scale[5] = {40.0f, 28.0f, 6.0f, 0.0f, 8.0f};
    std::memcpy(r.scale, scale, sizeof scale);
    return r;
}

// Draws one column directly from a record, without the page around it, so colours and positions
// can be checked in isolation.
struct HydColumnTest : SdPageFixture {
    HydSysLine column;
    // The wide page's first column: x 40..160, y 160..680.
    void PlaceColumn(bool narrow = false, int x = 40) {
        if (narrow) column.SetNarrowBody(0);
        At(column, x, 160, 120, 520);
    }
};

TEST_F(HydColumnTest, ThePumpBoxShowsLowPressureOnAndOff) {
    PlaceColumn();
    const draw::Rect box = column.GetPumpBox().GetRect();
    const int cx = column.GetPumpBox().GetCentreX(), cy = column.GetPumpBox().GetCentreY();
    // Both strips stop short of the box's edges, so the frame's own colour is not counted as the
    // upright bar or the line across.
    const draw::Rect bar{cx - 1, box.top + 6, cx + 2, box.bottom - 6};
    const draw::Rect across{box.left + 8, cy - 1, box.right - 8, cy + 2};
    // Low pressure matters only while the pump is on: on and low gives an amber frame with "LO",
    // on alone a green frame with the green bar, and off the amber line across whatever the low
    // flag says. An acrossAmber of -1 leaves that check out, since the amber "LO" is written over
    // the same strip.
    struct Case {
        std::uint8_t on, low;
        bool lo;
        draw::Colour frame;
        int barGreen, acrossAmber;
    } cases[] = {{1, 1, true, Amber, 0, -1}, {1, 0, false, Green, 1, 0}, {0, 0, false, Amber, 0, 1},
                 {0, 1, false, Amber, 0, 1}};
    for (const Case& c : cases) {
        HydSdRecord r = Pressurised();
        r.engPumpIn = c.on;
        r.engPumpLow = c.low;
        big.Fill(0);
        column.Draw(r, true);
        EXPECT_GT(OfBig(c.frame, {box.left, box.top, box.right + 1, box.top + 2}).count, 0) << int(c.on) << int(c.low);
        EXPECT_EQ(OfBig(Green, bar).count > 0, c.barGreen == 1) << int(c.on) << int(c.low);
        if (c.acrossAmber >= 0) {
            EXPECT_EQ(OfBig(Amber, across).count > 20, c.acrossAmber == 1);
        }
        // The text is placed by its top edge, so half the font height is taken off to centre it on
        // the box.
        const int h = display.GetFontHeight(DisplayFont::Main);
        EXPECT_EQ(ShowsText({cx, cy - h / 2}, "LO", Amber, DisplayFont::Main, true), c.lo);
    }
    // The picture holds the last case, the pump off with its low flag set.
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-hyd-column-pump-off.png"));
}

TEST_F(HydColumnTest, TheRatShowsItsSpeedFromOneHundredRpm) {
    PlaceColumn(false, 640);
    column.ShowItem(HydSysLine::kRat);
    column.ShowItem(HydSysLine::kNoReservoir);
    // x 640..760: "RAT" at (736, 201), the speed 25 below, "RPM" 25 below that.
    struct Case {
        std::int32_t rpm;
        bool shown;
    } cases[] = {{99, false}, {100, true}, {4600, true}};
    for (const Case& c : cases) {
        HydSdRecord r = Pressurised();
        r.ratStatus = 1;
        r.ratSpeed = c.rpm;
        big.Fill(0);
        column.Draw(r, false);
        EXPECT_EQ(OfBig(Cyan).count > 0, c.shown) << c.rpm;
        if (c.rpm == 4600) {
            EXPECT_TRUE(ShowsText({736, 226}, "4600", Green, DisplayFont::Small));
            EXPECT_TRUE(ShowsText({736, 251}, "RPM", Cyan, DisplayFont::Small));
        }
    }
    // Still reads the canvas of the last case, 4600 rpm.
    EXPECT_TRUE(ShowsText({736, 201}, "RAT", White, DisplayFont::Small));
}

TEST_F(HydColumnTest, TheNarrowLevelShowsXxWithoutItsData) {
    PlaceColumn(true);
    HydSdRecord r{};
    r.pressurised = r.airOk = r.reservoirColour = 1;
    r.quantity = 80.0f;
    r.quantityStatus = 2;
    big.Fill(0);
    // The column is 120 wide from x 40, so its centre is 100 and 100 - 48 = 52; 160 + 0.85 * 520 =
    // 602.
    column.DrawNarrow(r, true);
    // "XX" at (X - 40 % of W, 85 % of H): (52, 602).
    EXPECT_TRUE(ShowsText({52, 602}, "XX", Amber, DisplayFont::Main));
    EXPECT_EQ(OfBig(Green, {100, 420, 113, 681}).count, 0) << "no bands";
    r.quantityStatus = 1;
    big.Fill(0);
    column.DrawNarrow(r, true);
    EXPECT_FALSE(ShowsText({52, 602}, "XX", Amber, DisplayFont::Main));
    // Starts further left than the strip above, to take in the level as well as the band.
    EXPECT_GT(OfBig(Green, {82, 420, 113, 681}).count, 0) << "the green level and band";
    r.quantity = NAN;
    column.DrawNarrow(r, true);  // no number: the level at the bottom
}

// A full scale below one or a NaN in either argument gives 0 pixels, the bottom. Otherwise the
// height is the quantity's share of the span from the reservoir's top to the column's bottom at
// 160 + 520 = 680, so 20 of 40 gives half of it.
TEST_F(HydColumnTest, AFullScaleBelowOneKeepsEveryLevelAtTheBottom) {
    PlaceColumn();
    EXPECT_EQ(column.QuantityPixels(30.0f, 0.5f), 0);
    EXPECT_EQ(column.QuantityPixels(NAN, 40.0f), 0);
    EXPECT_EQ(column.QuantityPixels(30.0f, NAN), 0);
    EXPECT_EQ(column.QuantityPixels(20.0f, 40.0f), (680 - column.GetReservoirTop()) / 2);
}

TEST_F(HydColumnTest, QuantitiesFarOffTheScaleEndAtTheRangeWithoutOverflow) {
    PlaceColumn();
    // Converting a float outside the range of int is undefined in C++, so the result has to be
    // limited before the conversion; here it ends at INT32_MIN.
    EXPECT_EQ(column.QuantityPixels(-1.0e30f, 40.0f), INT32_MIN);
    HydSdRecord r{};
    r.scale[0] = 40.0f;
    // Both signs are drawn because each end of the range has its own limit. The quantity and two
    // of the scale marks are driven off the scale together.
    for (float q : {-1.0e30f, 1.0e30f}) {
        r.quantity = r.scale[1] = r.scale[4] = q;
        big.Fill(0);
        column.Draw(r, true);  // the sanitizer build reports an overflow of the marker's place
    }
    EXPECT_GT(OfBig(Amber).count, 0) << "the amber band still drawn";
}

// Starts from a page with nothing wrong, every column pressurised and both engines running, so a
// test changes just what it is about and any other amber stands out.
struct HydPageTest : SdPageFixture {
    HydPageTest() {
        Place();
        for (int n = 0; n < DisplayHydraulics::kColumns; ++n) Column(n, Pressurised());
        Area<std::uint8_t>(kEngineRunning, 1);
        Area<std::uint8_t>(kEngineRunning + 1, 1);
    }
    DisplayHydraulics& Page() { return unit.GetHydPage(); }
    // The qualified name is needed: inside this struct plain Column finds this method, which hides
    // the offset function.
    void Column(int n, const HydSdRecord& r) { Area(sdpage::hyd::Column(n), r); }
    void Draw() {
        big.Fill(0);
        Paint(sdpage::kHyd);
    }
};

TEST(HydPressure, PsiRoundsToTensFromTheSinglePrecisionProduct) {
    // Looks for a float whose product with 14.504f is exactly 2995, the tie between 2990 and 3000.
    // The division alone may miss it by a rounding step, so the loop tries up to eight
    // neighbouring floats, and the assert stops the test if none fits.
    float bar = 2995.0f / 14.504f;
    for (int i = 0; i < 8 && bar * 14.504f != 2995.0f; ++i)
        bar = std::nextafter(bar, bar * 14.504f < 2995.0f ? 1e9f : 0.0f);
    ASSERT_EQ(bar * 14.504f, 2995.0f);
    // The tie goes up to 3000, and NaN and infinity give 0. For -3 bar the product is -43.5 and
    // the result -30, as when 5 is added and the tens are then cut toward zero: -38.5 becomes -30.
    struct Case {
        float bar;
        int psi;
    } cases[] = {{206.8f, 3000}, {bar, 3000}, {0.0f, 0}, {NAN, 0}, {INFINITY, 0}, {-3.0f, -30}};
    for (const Case& c : cases) EXPECT_EQ(DisplayHydraulics::PressurePsi(c.bar), c.psi) << c.bar;
}

TEST_F(HydPageTest, ThreeGreenPressuresAndWhiteLabelsWhilePressurised) {
    Draw();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-hyd-page.png"));
    for (int n = 0; n < 3; ++n) {
        const draw::Point at = sdplace::Top(Page().GetPressure(n));
        EXPECT_TRUE(ShowsText(at, "3000", Green, DisplayFont::Main, true)) << n;
        EXPECT_GT(OfBig(Green, Page().GetTriangle(n).GetRect()).count, 0) << n;
    }
    // There are four labels but three pressures: label 3 belongs to the RAT column and repeats
    // "GREEN".
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(ShowsText(Page().GetLabelAnchor(n), n == 1 ? "BLUE" : n == 2 ? "YELLOW" : "GREEN", White,
                              DisplayFont::Main, true))
            << n;
    EXPECT_TRUE(ShowsText({400, 96}, "PSI", Cyan, DisplayFont::Small, true));
}

TEST_F(HydPageTest, AnUnpressurisedGreenSystemTurnsBothGreenLabelsAndItsTriangleAmber) {
    HydSdRecord green = Pressurised();
    green.pressurised = 0;
    green.pressure = 50.0f;
    green.pressureStatus = 5;
    // Only column 0 changes. Column 3 keeps its pressurised record, so an amber label 3 can come
    // only from the green system's state.
    Column(0, green);
    Area<std::uint8_t>(kEngineRunning + 1, 0);
    Draw();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-hyd-green-low.png"));
    EXPECT_TRUE(ShowsText(Page().GetLabelAnchor(0), "GREEN", Amber, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText(Page().GetLabelAnchor(3), "GREEN", Amber, DisplayFont::Main, true))
        << "the RAT column's label follows the green system";
    EXPECT_TRUE(ShowsText(Page().GetLabelAnchor(1), "BLUE", White, DisplayFont::Main, true));
    EXPECT_GT(OfBig(Amber, Page().GetTriangle(0).GetRect()).count, 0);
    EXPECT_EQ(OfBig(Green, Page().GetTriangle(0).GetRect()).count, 0);
    // 50 bar times 14.504 is 725.2, which rounds to 730.
    EXPECT_TRUE(ShowsText(sdplace::Top(Page().GetPressure(0)), "730", Amber, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText({600, 440}, "2", Amber, DisplayFont::Main, true)) << "engine 2 not running";
}
}  // namespace

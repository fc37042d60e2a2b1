// The narrow-body HYD and ELEC pages on the SD unit of a fit-13 aircraft:
// the pressures to the nearest 10 PSI with 0 below 20, the RAT and pump
// indications; the ELEC page's layout chosen by block byte +99261 paint by
// paint without re-initialising; a picture of each.
#include <vector>

#include "NarrowSdFixture.h"
#include "SdPageData.h"
#include "Z15Elex.h"
#include "Z15_Hyd.h"

using namespace DisplayColour;

namespace {
struct NarrowHydTest : NarrowSdFixture {
    using F = Z15_Hyd::Fields;
    Z15_Hyd& Page() { return unit.GetNarrowHydPage(); }
    template <class T>
    void System(int s, std::size_t at, T v) {
        // The system records follow one another, so system s starts s record sizes in and `at`
        // counts from its own first byte.
        Data<T>(F::kSystemRecords + sizeof(HydSdRecord) * static_cast<std::size_t>(s) + at, v);
    }
};

TEST_F(NarrowHydTest, PressuresToTheNearestTenPsiAndZeroBelowTwenty) {
    // Rounding comes before the cut at 20: 1.0 bar is 14.5 PSI, rounds to 10 and shows 0, while
    // 1.1 bar is 15.95 PSI, rounds to 20 and is kept. 206.9 bar is about 3000.8 PSI and gives
    // 3000. Negative and NaN pressures give 0, and a huge one is held at INT32_MAX tens.
    struct Case {
        float bar, shown;
    } cases[] = {{1.0f, 0.0f},  {1.1f, 20.0f}, {206.9f, 3000.0f},
                 {-3.0f, 0.0f}, {NAN, 0.0f},   {1.0e30f, static_cast<float>(10.0 * INT32_MAX)}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Z15_Hyd::ShownPressure(c.bar), c.shown) << c.bar;
    // Drawn: GREEN 1.0 bar, BLUE 1.1 bar, YELLOW 206.9 bar, all valid.
    const float bars[3] = {1.0f, 1.1f, 206.9f}, shown[3] = {0.0f, 20.0f, 3000.0f};
    for (int s = 0; s < 3; ++s) {
        // Within a system's record the pressure is at 12, its status at 16 and a validity byte at
        // 0.
        System<float>(s, 12, bars[s]);
        System<std::int32_t>(s, 16, 1);
        System<std::uint8_t>(s, 0, 1);
    }
    Data<std::uint8_t>(F::kEngineNormal, 1);
    Data<std::uint8_t>(F::kEngineNormal + 1, 1);
    Data<std::uint8_t>(F::kPtu + 1, 1);
    Data<std::uint8_t>(F::kBluePump + 2, 1);
    // The yellow pump has byte 1 set as well as byte 2, the blue one byte 2 alone; that difference
    // turns ELEC into OVHT.
    Data<std::uint8_t>(F::kYellowPump + 1, 1);
    Data<std::uint8_t>(F::kYellowPump + 2, 1);
    Paint(sdpage::kNarrowHyd);
    ASSERT_TRUE(Save("z15-sd-hyd.png"));
    for (int s = 0; s < 3; ++s) {
        DisplaySdValue& v = Page().GetPressure(s);
        const draw::Point a = v.GetAnchor();
        EXPECT_TRUE(ShowsInColour(draw::Rect{a.x - 50, a.y, a.x + 50, a.y + 26}, Green, [&] { v.Draw(shown[s], 1); }))
            << s;
    }
    EXPECT_TRUE(ShowsText(Page().GetNamePoint(0), "GREEN", White, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText(Page().GetPumpText(0, 0).GetAnchor(), "ELEC", White, DisplayFont::Main, true))
        << "blue pump normal, no overheat";
    EXPECT_TRUE(ShowsText(Page().GetPumpText(1, 1).GetAnchor(), "OVHT", Amber, DisplayFont::Main, true));
}

TEST_F(NarrowHydTest, RatTriangleByDeploymentAndItsFault) {
    // Deployment decides first: a deployed RAT is a filled triangle, green or, if abnormal, amber.
    // One that is shown but not deployed stays an open white triangle even with the abnormal byte
    // set. With neither byte set nothing is drawn, marked by kind -1.
    struct Case {
        std::uint8_t shown, deployed, abnormal;
        int kind;
        draw::Colour colour;
    } cases[] = {{0, 1, 0, SystemTriangle::kRightFilled, Green},
                 {0, 1, 1, SystemTriangle::kRightFilled, Amber},
                 {1, 0, 1, SystemTriangle::kRight, White},
                 {0, 0, 0, -1, 0}};
    for (const Case& c : cases) {
        Data<std::uint8_t>(F::kRatShown, c.shown);
        Data<std::uint8_t>(F::kRatDeployed, c.deployed);
        Data<std::uint8_t>(F::kRatAbnormal, c.abnormal);
        Paint(sdpage::kNarrowHyd);
        SystemTriangle& t = Page().GetRatTriangle();
        const draw::Rect r = t.GetRect();
        if (c.kind < 0) {
            // Paint fills the picture with 0 beforehand, so a single pixel of another value would
            // mean something was drawn.
            EXPECT_EQ(probe::NotOf(big, 0, r).count, 0) << "no triangle";
            continue;
        }
        EXPECT_EQ(t.GetKind(), c.kind);
        EXPECT_GT(Of(c.colour, r).count, 0);
    }
}

struct NarrowElecTest : NarrowSdFixture {
    Z15Elex& Page() { return unit.GetNarrowElecPage(); }
    // A copy is needed because the next paint overwrites the picture. It holds the top 700 rows,
    // the same area that is compared with the layout drawn alone.
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> p;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 800; ++x) p.push_back(big.GetPixel(x, y));
        return p;
    }
};

TEST_F(NarrowElecTest, ByteTwoDrawsTheSecondLayoutAnyOtherTheFirstPaintByPaint) {
    Data<std::uint8_t>(Elex::Fields::kExt1, 1);
    Data<std::uint8_t>(Elex::Fields::kApuGenShown, 1);
    // The order switches to the second layout twice and away from it twice, so a choice made once
    // and then kept would fail.
    struct Case {
        std::uint8_t layout;
        bool second;
    } cases[] = {{1, false}, {2, true}, {0, false}, {3, false}, {2, true}, {255, false}};
    std::vector<std::uint32_t> first, second;
    for (const Case& c : cases) {
        // The byte lies in the block itself, not in the page data, and is read again at each
        // paint.
        Bytes()[Z15Elex::kLayoutByte] = c.layout;
        Paint(sdpage::kNarrowElec);
        EXPECT_EQ(&Page().Shown(), c.second ? &Page().GetVariant() : &Page().GetBase()) << int(c.layout);
        Elex& shown = c.second ? Page().GetVariant() : Page().GetBase();
        EXPECT_TRUE(Shows(draw::Rect{0, 0, 800, 700}, [&] { shown.Update(); })) << int(c.layout);
        (c.second ? second : first) = Pixels();
        if (c.layout == 2) {
            ASSERT_TRUE(Save("z15-sd-elec.png"));
        }
    }
    // Without this, two identical layouts would pass every comparison above.
    EXPECT_NE(first, second) << "the two layouts differ";
}
}  // namespace

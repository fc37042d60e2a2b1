// The narrow-body SD pages ENGINE, FUEL (both layouts) and CRUISE at fit 13,
// painted by the SD unit from the page data written into the block, on an
// 800 x 800 picture at scale 1; the pictures are saved under pictures/.
#include <cmath>
#include <string>

#include "CZ15SdEng.h"
#include "SdPageFixture.h"
#include "Z15_Crz.h"
#include "Z15_Fuel.h"

using namespace DisplayColour;

namespace {
// The tests give offsets from the start of the page data; Data adds this base to them.
constexpr std::size_t kData = SdDuRecord::kPageArea;

// The base constructor sets the fit and places the unit before a derived fixture writes its page
// data, so the derived ones need not repeat either step.
struct Z15Sd : SdPageFixture {
    Z15Sd() {
        SetField<std::int32_t>(block.data(), 98808, 13);
        Place();
    }
    template <class T>
    void Data(std::size_t offset, T value) {
        Area(kData + offset, value);
    }
    // A shown value takes eight bytes: the float, then its status four bytes later. Value(20, ...)
    // fills bytes 20 to 27, and writing offset 24 alone changes just the status.
    void Value(std::size_t offset, float value, std::int32_t status) {
        Data<float>(offset, value);
        Data<std::int32_t>(offset + 4, status);
    }
    void Save(const std::string& name) const { big.SavePng(probe::PictureFolder() + "/" + name); }
    // The picture is cleared before each paint because many checks ask for an empty area, and
    // marks from an earlier paint would fail them.
    void PaintClear(std::int32_t code) {
        big.Fill(0);
        Paint(code);
    }
    std::string Pixels(const draw::Rect& r) const {
        std::string s;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) s += std::to_string(big.GetPixel(x, y)) + ",";
        return s;
    }
};

// ---- ENGINE ----
struct Z15SdEngine : Z15Sd {
    // Bound after the base constructor has placed the unit and before the body below runs.
    CZ15SdEng& page = unit.GetNarrowEnginePage();
    Z15SdEngine() {
        // The second engine's fuel used and nacelle values lie 8 bytes after the first's, the
        // others 24 bytes after. Engine 2's oil pressure, for example, is at 64.
        for (int e = 0; e < 2; ++e) {
            Value(16 + 8 * e, 350.0f, 1);   // fuel used
            Value(32 + 24 * e, 14.5f, 1);   // oil quantity
            Value(40 + 24 * e, 63.9f, 1);   // oil pressure
            Value(48 + 24 * e, 75.0f, 1);   // oil temperature
            Value(80 + 24 * e, 0.8f, 1);
            Value(88 + 24 * e, 1.2f, 1);
            Value(128 + 8 * e, 120.0f, 1);  // nacelle
        }
        // Start air of the two engines: engine 1 has a pressure with status 1, engine 2 has status
        // 4, which hides its start indications.
        Value(0, 280000.0f, 1);
        Value(8, 0.0f, 4);
        Data<std::uint8_t>(144, 1);
        Data<std::uint8_t>(146, 1);
        Data<std::uint8_t>(148, 3);
    }
};

TEST_F(Z15SdEngine, AnEngineInStartShowsItsValvePressureAndIgniter) {
    PaintClear(sdpage::kNarrowEngine);
    Save("z15-sd-engine.png");
    // 280000 Pa is about 40.6 PSI, and the page shows 40.
    EXPECT_TRUE(ShowsText(page.GetPressurePoint(0), "40", Green, 213, true)) << "280000 Pa";
    EXPECT_TRUE(ShowsText(page.GetPsiPoint(0), "PSI", Cyan, 160));
    EXPECT_TRUE(ShowsText(page.GetIgniterPoint(0), "A", Green, 213)) << "bit 1 wins";
    EXPECT_TRUE(ShowsText(page.GetIgnPoint(), "IGN", White, 213, true));
    EXPECT_GT(OfBig(Green, page.GetValve(0).GetRect()).count, 5);
    // Engine 2's start air is not shown: no valve, no pressure, no nacelle.
    EXPECT_TRUE(OfBig(Green, page.GetValve(1).GetRect()).Empty());
    EXPECT_TRUE(probe::NotOf(big, 0, page.GetNacelle(1).GetRect()).Empty());
    // The oil pressure dial shows 63.9 PSI as 62.
    const draw::Rect dial = page.GetDial(CZ15SdEng::kPressure, 0).GetRect();
    // The dial is compared with itself drawn at 62 and at 63.9. The second comparison must fail,
    // which proves that the first can tell the two readings apart.
    EXPECT_TRUE(Shows(dial, [&] { page.GetDial(CZ15SdEng::kPressure, 0).Draw({62.0f, 1}, White); }));
    EXPECT_FALSE(Shows(dial, [&] { page.GetDial(CZ15SdEng::kPressure, 0).Draw({63.9f, 1}, White); }));
    // The value is halved, cut to a whole number and doubled: 63.9 gives 31.95, then 31, then 62.
    // NaN counts as 0, and a half too large for an int is held at INT32_MAX before the doubling.
    EXPECT_FLOAT_EQ(CZ15SdEng::EvenPsi(63.9f), 62.0f);
    EXPECT_FLOAT_EQ(CZ15SdEng::EvenPsi(NAN), 0.0f);
    EXPECT_FLOAT_EQ(CZ15SdEng::EvenPsi(1e30f), 2.0f * static_cast<float>(INT32_MAX));
    // No clog: the filter texts without "CLOG".
    EXPECT_TRUE(OfBig(Amber, draw::Rect{560, 0, 800, 800}).Empty());
    EXPECT_GT(OfBig(Green, draw::Rect{560, 250, 800, 500}).count, 50);
}

TEST_F(Z15SdEngine, StartIndicationsByStatusAndIgniterBits) {
    struct Case {
        std::int32_t status;
        std::uint8_t igniter;
        const char* letters;
        bool pressure;
    } cases[] = {{1, 6, "B", true}, {5, 4, "AB", true}, {2, 2, "B", false}, {1, 0, nullptr, true}};
    // The lowest igniter bit set decides the letters: 1 gives A, 2 gives B and 4 gives AB. So 6,
    // which is 2 and 4 together, shows B. Status 2 hides the pressure but keeps the valve, and
    // status 5 shows the pressure in amber.
    for (const Case& c : cases) {
        Value(0, 280000.0f, c.status);
        Data<std::uint8_t>(148, c.igniter);
        PaintClear(sdpage::kNarrowEngine);
        if (c.letters) {
            EXPECT_TRUE(ShowsText(page.GetIgniterPoint(0), c.letters, Green, 213)) << int(c.igniter);
        }
        // The pressure is centred on its point, so the box reaches 30 pixels to each side.
        const draw::Point p = page.GetPressurePoint(0);
        const draw::Rect pressure{p.x - 30, p.y, p.x + 30, p.y + 25};
        EXPECT_EQ(!probe::NotOf(big, 0, pressure).Empty(), c.pressure) << c.status;
        if (c.pressure) {
            EXPECT_GT(OfBig(c.status == 5 ? Amber : Green, pressure).count, 5);
        }
        EXPECT_GT(OfBig(Green, page.GetValve(0).GetRect()).count, 5) << "the valve is drawn";
    }
    // Both start-air statuses 4: nothing of the start and no nacelle values.
    Value(0, 280000.0f, 4);
    // Engine 2 still has the status 4 from the constructor, so the one write above puts both
    // engines at 4.
    PaintClear(sdpage::kNarrowEngine);
    EXPECT_TRUE(probe::NotOf(big, 0, draw::Rect{page.GetIgnPoint().x - 30, page.GetIgnPoint().y, page.GetIgnPoint().x + 30,
                                                page.GetIgnPoint().y + 25}).Empty());
    for (int e = 0; e < 2; ++e) EXPECT_TRUE(OfBig(Green, page.GetValve(e).GetRect()).Empty());
}

// ---- FUEL ----
struct Z15SdFuel : Z15Sd {
    Z15_Fuel& page = unit.GetNarrowFuelPage();
    Z15SdFuel() {
        Data<std::uint8_t>(0, 1);  // kilograms
        Data<std::uint8_t>(2, 1);
        Data<std::uint8_t>(3, 1);
        Data<std::uint8_t>(4, 1);
        Data<std::uint8_t>(5, 1);
        Data<std::int32_t>(8, 1);
        Data<std::int32_t>(12, 3);
        for (int k = 0; k < 7; ++k) Data<std::int32_t>(24 + 4 * k, 1);
        // Has to follow the loop, which sets all seven states from offset 24 to 1; this one then
        // overrides the first.
        Data<std::int32_t>(24, 5);  // P0 off
        Value(52, 1200.0f, 1);
        Value(60, 1210.0f, 1);
        Value(76, 18000.0f, 2);
        // Chosen for the rounding to tens: 12345.9 is shown as 12340 and -15 as -10, where
        // rounding down would give -20.
        const float tanks[5] = {12345.9f, 5430.0f, -15.0f, 5440.0f, 650.0f};
        for (int i = 0; i < 5; ++i) {
            Value(84 + 8 * i, tanks[i], 1);
            Value(124 + 8 * i, 12.0f, 1);
        }
        Value(164, 42.0f, 1);
        Data<std::int32_t>(172, 1);
        Data<std::int32_t>(176, 4);
    }
    // Looks for green in a square of 5 by 5 pixels at the line's middle. One green pixel is
    // enough, so the line may be thin or lie a pixel off the computed middle.
    bool GreenOn(SystemLine& line) {
        int x0, y0, x1, y1;
        line.GetPoints(x0, y0, x1, y1);
        // Around its middle: the ends meet other lines.
        const int x = (x0 + x1) / 2, y = (y0 + y1) / 2;
        return OfBig(Green, draw::Rect{x - 2, y - 2, x + 3, y + 3}).count > 0;
    }
};

TEST_F(Z15SdFuel, TheStandardLayout) {
    PaintClear(sdpage::kNarrowFuel);
    Save("z15-sd-fuel.png");
    Z15FuelDisplay& fuel = page.GetStandard();
    EXPECT_EQ(page.GetShown(), &fuel);
    EXPECT_TRUE(ShowsText(fuel.GetQuantityPoint(0), "12340", Green, 213, true));
    EXPECT_TRUE(ShowsText(fuel.GetQuantityPoint(2), "-10", Green, 213, true)) << "towards zero";
    // The pump with code 5 is amber and its outlet line dark, while the next outlet, whose pump
    // has code 1, stays green.
    EXPECT_GT(OfBig(Amber, fuel.GetPump(0).GetRect()).count, 5) << "pump code 5";
    EXPECT_FALSE(GreenOn(fuel.GetLine(Z15FuelDisplay::kC0 + 1))) << "no outlet of a pump that is off";
    EXPECT_TRUE(GreenOn(fuel.GetLine(Z15FuelDisplay::kC0 + 2)));
    EXPECT_TRUE(GreenOn(fuel.GetLine(Z15FuelDisplay::kC0 + 7))) << "cross-feed stubs";
    EXPECT_TRUE(GreenOn(fuel.GetLine(Z15FuelDisplay::kC0 + 8)));
    // FOB degraded: the amber inner frame and no "FOB".
    const draw::Rect inner = fuel.GetFobFrame(1);
    // One pixel halfway down the left side stands for the whole frame.
    EXPECT_EQ(big.GetPixel(inner.left, (inner.top + inner.bottom) / 2), Amber);
    const draw::Point label = fuel.GetFobLabelPoint();
    EXPECT_TRUE(OfBig(White, draw::Rect{label.x, label.y, label.x + 40, label.y + 20}).Empty());
    EXPECT_TRUE(ShowsText(fuel.GetUnitPoint(), "KG", Cyan, 160));

    // The same page painted again with the cross-feed at 4, the fuel on board at status 1 and the
    // unit byte at 0. The amber frame must give way to the FOB label, and KG to LB.
    Data<std::int32_t>(12, 4);
    Value(76, 18000.0f, 1);
    Data<std::uint8_t>(0, 0);
    PaintClear(sdpage::kNarrowFuel);
    EXPECT_FALSE(GreenOn(fuel.GetLine(Z15FuelDisplay::kC0 + 7))) << "cross-feed closed";
    EXPECT_TRUE(ShowsText(label, "FOB", White, 213));
    EXPECT_TRUE(OfBig(Amber, fuel.GetFobFrame(0)).Empty());
    EXPECT_TRUE(ShowsText(fuel.GetUnitPoint(), "LB", Cyan, 160));
}

TEST_F(Z15SdFuel, TheSecondLayoutByTheOptionByte) {
    // The byte at 1 picks the layout when the page is painted, so GetShown is asked after the
    // paint. The rest of the data is the same for both layouts.
    Data<std::uint8_t>(1, 1);
    PaintClear(sdpage::kNarrowFuel);
    Save("z15-sd-fuel2.png");
    Z15FuelDisplaySd2& fuel = page.GetSecond();
    EXPECT_EQ(page.GetShown(), &fuel);
    EXPECT_TRUE(ShowsText(fuel.GetFlowUnitPoint(), "KG/MIN", Cyan, 160));
    EXPECT_GT(OfBig(Green, draw::Rect{fuel.GetFlowPoint().x, fuel.GetFlowPoint().y, fuel.GetFlowPoint().x + 40,
                                      fuel.GetFlowPoint().y + 20}).count, 5);
    EXPECT_TRUE(GreenOn(fuel.GetStub(Z15FuelDisplaySd2::kCrossfeedLeft)));
    EXPECT_TRUE(GreenOn(fuel.GetStub(Z15FuelDisplaySd2::kEngine1Stub)));
    struct Case {
        std::uint8_t kilograms;
        std::int32_t crossfeed, lpValve, flowStatus;
        const char* unit;
    } cases[] = {{0, 4, 4, 6, "LB/MIN"}, {1, 10, 0, 1, "KG/MIN"}};
    // Offset 168 is the status of the flow value at 164, so the figure 42 stays in the data
    // throughout and the status alone hides it. The unit must show in both cases. For the
    // cross-feed and the valve, 4 is the value that darkens the stub; 10 and 0 leave it green.
    for (const Case& c : cases) {
        Data<std::uint8_t>(0, c.kilograms);
        Data<std::int32_t>(12, c.crossfeed);
        Data<std::int32_t>(16, c.lpValve);
        Data<std::int32_t>(168, c.flowStatus);
        PaintClear(sdpage::kNarrowFuel);
        EXPECT_TRUE(ShowsText(fuel.GetFlowUnitPoint(), c.unit, Cyan, 160));
        EXPECT_EQ(GreenOn(fuel.GetStub(Z15FuelDisplaySd2::kCrossfeedLeft)), c.crossfeed != 4);
        EXPECT_EQ(GreenOn(fuel.GetStub(Z15FuelDisplaySd2::kEngine1Stub)), c.lpValve != 4);
        const draw::Point f = fuel.GetFlowPoint();
        EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{f.x, f.y, f.x + 35, f.y + 20}).Empty(), c.flowStatus != 1);
    }
    // Clearing the byte must undo the choice, so the page may not hold on to a layout once it has
    // been shown.
    Data<std::uint8_t>(1, 0);
    PaintClear(sdpage::kNarrowFuel);
    EXPECT_EQ(page.GetShown(), &page.GetStandard()) << "back to the standard layout at the next paint";
}

// ---- CRUISE ----
TEST_F(Z15Sd, TheCruisePageShowsTheOilByItsStatusAndTheCabinGroups) {
    // This test uses the common fixture directly and writes the cruise data itself. The two oil
    // values lie 24 bytes apart, at 20 and 44.
    Z15_Crz& page = unit.GetNarrowCruisePage();
    Value(4, 1230.0f, 1);
    Value(12, 1240.0f, 1);
    Value(148, 2000.0f, 1);
    Value(156, 1.5f, 1);
    Value(164, 40000.0f, 1);
    Data<float>(144, 300.0f);
    for (std::size_t z : {116u, 120u, 128u}) Data<float>(z, 22.0f);
    // The three quantities are close together and the colour follows the status beside them: 3.05
    // is amber through its 5, 2.9 red through its 3.
    struct Case {
        float oil;
        std::int32_t status;
        draw::Colour colour;
    } cases[] = {{3.05f, 5, Amber}, {2.9f, 3, Red}, {3.1f, 1, Green}};
    for (const Case& c : cases) {
        Value(20, c.oil, c.status);
        Value(44, 12.0f, 1);
        PaintClear(sdpage::kNarrowCruise);
        if (c.status == 5) Save("z15-sd-cruise.png");
        EXPECT_GT(OfBig(c.colour, page.GetOil(0).GetRect()).count, 5) << c.oil;
        // The other engine's oil keeps status 1 and must stay green while the first one changes
        // colour.
        EXPECT_GT(OfBig(Green, page.GetOil(1).GetRect()).count, 5);
    }
    const draw::Rect rate = page.GetRateValue().GetRect();
    EXPECT_GT(OfBig(Green, rate).count, 5);
    // Same rate as before, so its disappearance can be due to status 4 alone.
    Value(156, 1.5f, 4);
    PaintClear(sdpage::kNarrowCruise);
    EXPECT_TRUE(OfBig(Green, rate).Empty()) << "a rate not shown";
    EXPECT_GT(OfBig(White, page.GetRateTitle().GetRect()).count, 5) << "CAB V/S stays";
}
}  // namespace

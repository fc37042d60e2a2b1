// The WHEEL page and its gear and wheel items at scale 1: legs, doors, the
// narrow body's doors and indicators, wheels and unit captions; the page's
// texts from its record; both WHEEL builders on the DMCs' real block with
// the landing-gear model's areas.
#include <cmath>
#include <cstring>

#include "DisplayWheels.h"
#include "GearPosInd.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "SdWheelFields.h"
#include "UDoor.h"
#include "UcLeg.h"
#include "UndercarriageOut.h"
#include "Wheel.h"
#include "WheelUnits.h"
#include "Z15UDoor.h"

using namespace DisplayColour;
using namespace sdpage::wheel;

namespace {
// Fixture for single items drawn on the big picture with no page around them. A test places an
// item with At, draws it inside Drawn and looks for colours in rectangles. Drawn has to start from
// an empty picture, because tests expect zero ink straight after an earlier draw.
struct WheelItemTest : SdPageFixture {
    int Ink(const draw::Rect& r) {
        // Counts pixels whose value is not 0, right and bottom edges excluded. A zero count over 0
        // to 800 both ways means that the draw left no mark anywhere.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += big.GetPixel(x, y) != 0;
        return n;
    }
};

TEST_F(WheelItemTest, LegsDrawByTheirState) {
    UcLeg leg;
    // The side is held to 0 or 1: 5 comes back as 1 and -3 as 0.
    leg.SetSide(5);
    EXPECT_EQ(leg.GetSide(), 1);
    leg.SetSide(-3);
    EXPECT_EQ(leg.GetSide(), 0);
    At(leg, 320, 200, 56, 56);
    struct Case {
        int state;
        draw::Colour colour;
    } cases[] = {{0, Green}, {1, Red}, {3, Red}};
    for (const Case& c : cases) {
        Drawn([&] { leg.Draw(c.state); });
        EXPECT_GT(OfBig(c.colour, {320, 198, 378, 258}).count, 50) << c.state;
    }
    // States without a symbol must leave the picture empty instead of borrowing another state's
    // colour. 5 and -1 lie outside the states that draw, 2 lies between them.
    for (int state : {2, 5, -1}) {
        Drawn([&] { leg.Draw(state); });
        EXPECT_EQ(Ink({0, 0, 800, 800}), 0) << state;
    }
    Drawn([&] { leg.Draw(4); });
    EXPECT_TRUE(ShowsText({348, 200}, "XX", Amber, DisplayFont::Main));
    EXPECT_EQ(OfBig(Green).count + OfBig(Red).count, 0);
}

TEST_F(WheelItemTest, DoorsShowTheirPositionsAndTheNarrowFormsTheirs) {
    UDoor nose, main;
    nose.SetNoseForm();
    At(nose, 264, 160, 136, 80);
    At(main, 72, 336, 256, 96);
    Drawn([&] { nose.Draw(1); });
    const draw::Rect farFrame = nose.GetLine(UDoor::kFarFrame);
    // The strip covers the rows around the top edge at y 160. The inset of 2 pixels keeps the ends
    // of the line, where the side strokes are, out of the count.
    EXPECT_EQ(OfBig(White, {farFrame.left + 2, 158, farFrame.right - 2, 163}).count, 0) << "no far frame on the nose";
    EXPECT_EQ(OfBig(Green).count + OfBig(Amber).count, 0) << "state 1: frame and hinge only";
    EXPECT_GT(Ink(nose.GetHinge()), 0) << "the hinge";
    struct Case {
        int state;
        draw::Colour colour;
    } cases[] = {{0, Amber}, {2, Green}, {3, Amber}};
    for (const Case& c : cases) {
        Drawn([&] { main.Draw(c.state); });
        EXPECT_GT(OfBig(c.colour).count, 20) << c.state;
    }

    Z15UDoor narrow;
    At(narrow, 200, 500, 160, 8);
    // Both colours are checked for each state, so green for 0 and 2 also has to mean no amber, and
    // the other way round for 1, 3 and 4.
    for (int state : {0, 2, 1, 3, 4}) {
        Drawn([&] { narrow.Draw(state); });
        EXPECT_EQ(OfBig(Green).count > 0, state == 0 || state == 2) << state;
        EXPECT_EQ(OfBig(Amber).count > 0, !(state == 0 || state == 2)) << state;
    }
    GearPosInd indicator;
    At(indicator, 500, 500, 64, 64);
    Drawn([&] { indicator.DrawNarrowHatched(2, false); });
    EXPECT_GT(OfBig(Amber, {520, 503, 545, 515}).count, 10) << "XX: invalid even up and locked";
    EXPECT_GT(OfBig(Amber, {500, 498, 565, 502}).count, 30) << "the top edge";
    Drawn([&] { indicator.DrawNarrow(2, true); });
    EXPECT_EQ(Ink({0, 0, 800, 800}), 0);
    // White goes underneath because black on an empty picture could not be told from nothing
    // drawn. The item is then drawn directly, not through Drawn, which would clear the white away.
    big.Fill(White);
    indicator.DrawNarrowHatched(0, true);
    EXPECT_GT(OfBig(Black, {520, 510, 544, 530}).count, 0) << "the triangle is blanked before its lines";
    EXPECT_GT(OfBig(Green, {500, 498, 565, 566}).count, 0);
}

TEST_F(WheelItemTest, WheelsShowTemperaturePressureAndTheHottestArc) {
    Wheel wheel;
    At(wheel, 64, 440, 80, 120);
    struct Label {
        int n;
        const char* text;
    } labels[] = {{0, ""}, {-1, ""}, {3, "3"}, {12345, "1234"}};
    // Numbers below 1 give an empty label, and 12345 is cut to its first four characters.
    for (const Label& l : labels) {
        wheel.SetWheelNumber(l.n);
        EXPECT_STREQ(wheel.GetLabel(), l.text) << l.n;
    }
    WheelData d{};
    d.brakeTemperature = 304.9f;
    d.brakeStatus = 5;
    d.tyrePressure = 1379000.0f;  // 200.0 psi
    d.tyreStatus = 1;
    d.hottest = 1;
    // A band across the item's top edge at y 440. It ends at y 452, above the box searched for the
    // temperature, so the amber of the digits is not taken for an amber arc.
    const draw::Rect topArc{64, 430, 144, 452};
    Drawn([&] { wheel.Draw(d); });
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-wheel-item.png"));
    EXPECT_TRUE(ShowsText(wheel.GetTemperaturePoint(), "300", Amber, DisplayFont::Main, true) ||
                OfBig(Amber, {84, 452, 124, 470}).count > 0);
    EXPECT_GT(OfBig(Amber, topArc).count, 0) << "amber arc on the amber hottest brake";
    EXPECT_GT(OfBig(Green, {64, 520, 144, 545}).count, 0) << "the tyre pressure";
    d.brakeStatus = 3;
    Drawn([&] { wheel.Draw(d); });
    EXPECT_GT(OfBig(Green, topArc).count, 0) << "green arc on a red hottest brake";
    // With the hottest mark off the arc goes back to white, although the brake status is still 3.
    d.hottest = 0;
    d.tyreStatus = 6;
    Drawn([&] { wheel.Draw(d); });
    EXPECT_EQ(OfBig(Green, topArc).count + OfBig(Amber, topArc).count, 0);
    EXPECT_GT(OfBig(White, topArc).count, 0);
    EXPECT_TRUE(ShowsText(wheel.GetPressurePoint(), "XX", Amber, DisplayFont::Small, true));
    // A tyre status of 1 showed a figure above, so here the infinite pressure alone must bring up
    // XX. The value has to be caught before it is turned into digits.
    d.brakeTemperature = NAN;
    d.tyreStatus = 1;
    d.tyrePressure = INFINITY;
    Drawn([&] { wheel.Draw(d); });
    EXPECT_TRUE(ShowsText(wheel.GetPressurePoint(), "XX", Amber, DisplayFont::Small, true));
    for (int code : {0, 2, 5}) {
        Drawn([&] { wheel.DrawState(code); });
        EXPECT_EQ(Ink({0, 0, 800, 800}), 0) << code;
    }
    Drawn([&] { wheel.DrawState(3); });
    EXPECT_GT(OfBig(Amber).count, 0);
}

struct WheelPageTest : WheelItemTest {
    // Fills the record with ordinary values, so that a test changes just the bytes it is about.
    // The strides show the layout: one WheelData per wheel, one byte per spoiler, and three door
    // states of four bytes each.
    WheelPageTest() {
        Place();
        for (int k = 0; k < kWideWheels; ++k) {
            WheelData d{};
            d.brakeTemperature = 150.0f;
            d.brakeStatus = 1;
            d.tyrePressure = 1379000.0f;
            d.tyreStatus = 1;
            Area(WheelAt(k), d);
        }
        for (std::size_t i = 0; i < 12; ++i) Area<std::uint8_t>(kSpoilers + i, 2);
        Area<std::int32_t>(kAutoBrakeMode, 4);
        for (std::size_t g = 0; g < 3; ++g) Area<std::int32_t>(kDoors + 4 * g, 2);
    }
    DisplayWheels& Page() { return unit.GetWheelsPage(); }
    // Clears first, so that colours left from the case before can neither satisfy a count nor
    // spoil one.
    void Draw() {
        big.Fill(0);
        Paint(sdpage::kWheel);
    }
    // Search box around a text's anchor: 45 pixels to each side and 16 down. An anchor at (300,
    // 100) gives 255 to 345 by 100 to 116.
    draw::Rect TextRect(TextBox& t) {
        const draw::Point a = t.GetAnchor();
        return draw::Rect{a.x - 45, a.y, a.x + 45, a.y + 16};
    }
};

TEST_F(WheelPageTest, AutobrakeModesBrakeTextsAndTheDoorsGate) {
    Area<std::uint8_t>(kAutoBrake, 1);
    struct Case {
        std::int32_t mode;
        draw::Colour autoBrake;
        const char* shown;
    } cases[] = {{0, Green, "LO"}, {2, Green, "MAX"}, {3, Amber, nullptr}, {4, Green, nullptr}};
    // Mode 3 turns the autobrake text amber. Modes 3 and 4 both leave the place of the mode name
    // without green, which is what the null entry stands for.
    for (const Case& c : cases) {
        Area<std::int32_t>(kAutoBrakeMode, c.mode);
        Draw();
        const draw::Rect r = TextRect(Page().GetText(DisplayWheels::kAutoBrakeText));
        EXPECT_GT(OfBig(c.autoBrake, r).count, 0) << c.mode;
        if (c.autoBrake == Amber) {
            EXPECT_EQ(OfBig(Green, r).count, 0) << "amber over the green";
        }
        const draw::Point m = Page().GetText(DisplayWheels::kModeText).GetAnchor();
        if (c.shown)
            EXPECT_TRUE(ShowsText(m, c.shown, Green, DisplayFont::Small, true)) << c.mode;
        else
            EXPECT_EQ(OfBig(Green, {m.x - 40, m.y, m.x + 40, m.y + 16}).count, 0) << c.mode;
    }
    Area<std::uint8_t>(kNormBrake, 1);
    Area<std::uint8_t>(kNormBrakeFault, 1);
    Area<std::uint8_t>(kGearControlFault, 1);
    // The gear control fault and the three up-locks are set while the doors are hidden, and none
    // of them may show. Setting kDoorsShown afterwards, with nothing else changed, must bring them
    // out together with the door hinges.
    for (std::size_t g = 0; g < 3; ++g) Area<std::uint8_t>(kUpLock + g, 1);
    Area<std::uint8_t>(kDoorsShown, 0);
    Draw();
    const draw::Rect norm = TextRect(Page().GetText(DisplayWheels::kNormBrkText));
    EXPECT_GT(OfBig(Amber, norm).count, 0);
    EXPECT_EQ(OfBig(Green, norm).count, 0) << "the fault wins";
    EXPECT_EQ(OfBig(Amber, TextRect(Page().GetText(DisplayWheels::kLgCtlText))).count, 0);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(OfBig(Amber, TextRect(Page().GetUpLock(g))).count, 0) << g;
    EXPECT_EQ(Ink(Page().GetDoor(2).GetHinge()), 0) << "no door hinges";
    Area<std::uint8_t>(kDoorsShown, 1);
    Draw();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-wheel-faults.png"));
    EXPECT_GT(OfBig(Amber, TextRect(Page().GetText(DisplayWheels::kLgCtlText))).count, 0);
    for (int g = 0; g < 3; ++g) EXPECT_GT(OfBig(Amber, TextRect(Page().GetUpLock(g))).count, 0) << g;
    EXPECT_GT(Ink(Page().GetDoor(2).GetHinge()), 0);
    EXPECT_GT(OfBig(Green, Page().GetDoor(2).GetRect()).count, 0) << "closed doors";
}

struct WheelBuilderTest : SdRig {
    // Each wheel has 24 bytes in the block, with the brake temperature as a double at byte 8.
    // Wheel 3's is therefore written at kOffset + 80.
    void Brakes(const double (&t)[10]) {
        for (std::size_t k = 0; k < 10; ++k) Set<double>(WheelBlockArea::kOffset + 24 * k + 8, t[k]);
    }
    WheelData W(const SdPageData& r, int k) { return sdpage::Get<WheelData>(r, WheelAt(k)); }
    // Reaches the wide-body page by its key. The steps after the press have to outlast kKeyDelay,
    // or the code read back would still be the old page's. ASSERT_EQ returns from the function it
    // stands in, so this helper must stay void.
    void Wide() {
        Set<std::int32_t>(sdinputs::kAircraftFit, 9);
        Phase(1);
        Step();
        Press(DmcSd::kWheelPage);
        Step(DmcSd::kKeyDelay + 2);
        ASSERT_EQ(Code(), sdpage::kWheel);
    }
};

TEST_F(WheelBuilderTest, WideBodyStatusesAndTheHottestBrake) {
    Wide();
    const std::size_t valid = LandingGearOutputArea::kOffset + offsetof(LandingGearOutputArea, channelAvailable);
    Bytes()[valid] = 1;
    // The values sit on both sides of the limits: 300.0 is still status 1, 300.5 and 400.0 are 5,
    // and 400.1 is 3. Wheels 3 and 5 tie for the hottest, and the NaN of wheel 6 must become 0
    // without upsetting the search.
    Brakes({300.0, 300.5, 400.0, 400.1, 90.0, 400.1, NAN, 20.0, 10.0, 10.0});
    Step(2);
    SdPageData r = Sd();
    const std::int32_t statuses[8] = {1, 5, 5, 3, 1, 3, 1, 1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(W(r, k).brakeStatus, statuses[k]) << k;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(W(r, k).hottest, k == 3 ? 1 : 0) << "equal hottest: the lower index " << k;
    EXPECT_EQ(W(r, 6).brakeTemperature, 0.0f) << "no number";
    Brakes({90.0, 90.0, 90.0, 90.0, 90.0, 90.0, 90.0, 90.0, 0.0, 0.0});
    // With the channel flag cleared the temperatures still go through, but each status becomes 6
    // and no wheel is marked hottest.
    Bytes()[valid] = 0;
    Step(2);
    r = Sd();
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(W(r, k).hottest, 0) << k;
        EXPECT_EQ(W(r, k).brakeStatus, 6) << k;
    }
    EXPECT_EQ(W(r, 0).brakeTemperature, 90.0f) << "still copied";
}

TEST_F(WheelBuilderTest, NarrowBodyGearMemoryAndAutobrakeWord) {
    NarrowPage(11);  // WHEEL
    ASSERT_EQ(Code(), sdpage::kNarrowWheel);
    // Moves all three gears to one position and steps, so that the builder has seen it before the
    // next move.
    auto gear = [this](std::int32_t p) {
        for (std::size_t n = 0; n < 3; ++n) Set<std::int32_t>(GearExtensionArea::kOffset + 16 * n + 8, p);
        Step(2);
    };
    struct Case {
        std::int32_t from, to, state;
    } cases[] = {{0, 2, 1}, {1, 2, 3}};
    // Both cases end at position 2 and differ just in where they came from: 0 then 2 gives state
    // 1, 1 then 2 gives state 3. The builder must remember the earlier position, so the order of
    // the two calls is the point of the test.
    for (const Case& c : cases) {
        gear(c.from);
        gear(c.to);
        const SdPageData r = Sd();
        for (std::size_t n = 0; n < 3; ++n) {
            EXPECT_EQ(sdpage::Get<std::int32_t>(r, narrow::kDoors + 4 * n), c.state) << c.from;
            EXPECT_EQ(sdpage::Get<std::int32_t>(r, narrow::kIndicators + 4 * n), c.state) << c.from;
        }
    }
    struct Mode {
        std::int32_t word, mode;
    } modes[] = {{1, 1}, {3, 4}, {7, 4}, {0, 0}, {-5, 0}};
    // 3 and 7 both give mode 4, and a negative word counts as 0.
    for (const Mode& m : modes) {
        Set<std::int32_t>(49180, m.word);
        Step(2);
        EXPECT_EQ(sdpage::Get<std::int32_t>(Sd(), narrow::kAutoBrakeMode), m.mode) << m.word;
    }
    // Without brake data every value is 0, every status 2 and no wheel the hottest.
    Bytes()[159640] = Bytes()[159645] = 0;
    // Hot brakes are written while the data is absent, so the zeros expected below must come from
    // the missing data and not from cold inputs.
    for (std::size_t k = 0; k < 6; ++k) Set<double>(WheelBlockArea::kOffset + 24 * k + 8, 500.0);
    Step(2);
    for (int k = 0; k < 6; ++k) {
        const WheelData w = W(Sd(), k);
        EXPECT_EQ(w.brakeStatus, 2);
        EXPECT_EQ(w.tyreStatus, 2);
        EXPECT_EQ(w.brakeTemperature, 0.0f);
        EXPECT_EQ(w.hottest, 0);
    }
    // One of the two bytes cleared above is enough to bring the data back; 159645 stays 0.
    Bytes()[159640] = 1;
    Set<double>(WheelBlockArea::kOffset, 303975.0);
    Step(2);
    EXPECT_EQ(W(Sd(), 0).tyreStatus, 1);
    EXPECT_EQ(W(Sd(), 0).brakeTemperature, 495.0f);
    // The six inputs are equal at 500, yet wheel 0 is given out as 495 and wheel 2 as the hottest.
    // The amounts taken off per wheel therefore have to be applied before the hottest is chosen.
    EXPECT_EQ(W(Sd(), 2).hottest, 1) << "500 less wheel 2's 1 degree";
}
}  // namespace

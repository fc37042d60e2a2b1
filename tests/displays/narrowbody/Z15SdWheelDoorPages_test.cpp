// The narrow-body WHEEL and DOOR/OXY pages on the SD unit of a fit-13
// aircraft: the hottest-brake arc's colour at 300 degrees, the accumulator
// texts and arrows, the AUTO BRK flashing after deceleration code 3; the
// doors and over-wing exits each fit has, an open door's fill and label
// placed by the width of its own font, the hidden vertical speed; a picture
// of each.
#include "NarrowSdFixture.h"
#include "SdPageData.h"
#include "WheelData.h"
#include "Z15_Doors.h"
#include "Z15_SdWheels.h"

using namespace DisplayColour;

namespace {
struct NarrowWheelTest : NarrowSdFixture {
    using F = Z15_SdWheels::Fields;
    Z15_SdWheels& Page() { return unit.GetNarrowWheelsPage(); }
    // False also covers the dark half of a flash, when the text is not drawn at all.
    bool AutoBrkGreen() {
        TextBox& t = Page().GetText(Z15_SdWheels::kAutoBrk);
        return ShowsText(t.GetAnchor(), "AUTO BRK", Green, DisplayFont::Main, true);
    }
    // The ink along an arrow's vertical stroke (the first of "ACCU PR", the
    // second of "   ACCU ONLY"), away from the texts.
    int ArrowInk(int a, draw::Colour c) {
        const draw::Rect& l = Page().GetArrow(a, a == 0 ? 0 : 1);
        // The stroke may run up or down, so its ends are sorted; 2 pixels are cut from each to
        // keep clear of whatever joins there. The box is 3 pixels wide around the line.
        return Of(c, draw::Rect{l.left - 1, std::min(l.top, l.bottom) + 2, l.left + 2, std::max(l.top, l.bottom) - 2})
            .count;
    }
};

TEST_F(NarrowWheelTest, HottestBrakeArcGreenUpTo300AmberAbove) {
    // 300 itself is still green. A NaN is not at or below 300, so it comes out amber like a hot
    // brake.
    struct Case {
        float temperature;
        std::int32_t status;
        draw::Colour colour;
    } cases[] = {{300.0f, 1, Green}, {300.5f, 5, Amber}, {NAN, 2, Amber}};
    for (const Case& c : cases) {
        // All four entries are written again for each case, then entry 1 is replaced by the brake
        // under test, the one marked hottest.
        for (int e = 0; e < 4; ++e) {
            const WheelData normal{100.0f, 1, 1.2e6f, 1, 0, 0, 0, 0};
            Data(F::kWheels + sizeof(WheelData) * static_cast<std::size_t>(e), normal);
        }
        WheelData w{};
        w.brakeTemperature = c.temperature;
        w.brakeStatus = c.status;
        w.tyreStatus = 1;
        w.hottest = 1;
        Data(F::kWheels + sizeof(WheelData), w);  // entry 1: the wheel labelled 3
        Paint(sdpage::kNarrowWheel);
        // The records are not in drawing order: entry 1 belongs to the wheel labelled 3, which is
        // arc index 2.
        const draw::Rect arc = Page().GetArc(2).GetRect();
        const draw::Rect above{arc.left, arc.top - 2, arc.right, arc.top + 30};
        const draw::Colour other = c.colour == Green ? Amber : Green;
        EXPECT_GT(Of(c.colour, above).count, 10) << c.temperature;
        EXPECT_EQ(Of(other, above).count, 0) << c.temperature;
        // Arc 0 belongs to a wheel without the hottest mark, so it must show none of the colour
        // under test.
        const draw::Rect first = Page().GetArc(0).GetRect();
        EXPECT_EQ(Of(c.colour, draw::Rect{first.left, first.top - 2, first.right, first.top + 20}).count, 0)
            << "the other wheels' arcs are not drawn";
    }
}

TEST_F(NarrowWheelTest, AccumulatorTextsAndTheirArrows) {
    // Normal-brake supply missing: the alternate braking block shows.
    struct Case {
        // Low without pressure gives the amber warning and no arrow. Low with pressure gives ACCU
        // PR, and neither byte gives ACCU ONLY, both green and each with its own arrow.
        std::uint8_t low, pressurised;
        int text;
        draw::Colour colour;
        int arrow;
    } cases[] = {{1, 0, Z15_SdWheels::kAccuPress, Amber, -1},
                 {1, 1, Z15_SdWheels::kAccuPr, Green, 0},
                 {0, 0, Z15_SdWheels::kAccuOnly, Green, 1}};
    Data<std::uint8_t>(F::kAltnAvailable, 1);
    // For the picture: valid wheels, the hottest amber, the gears down, steering normal.
    for (int e = 0; e < 4; ++e) {
        // Entry 1 alone is hot and marked hottest; the others stay at 150 degrees with status 1.
        const WheelData w{e == 1 ? 300.5f : 150.0f, e == 1 ? 5 : 1, 1.2e6f, 1, 0, e == 1, 0, 0};
        Data(F::kWheels + sizeof(WheelData) * static_cast<std::size_t>(e), w);
    }
    for (std::size_t k : {F::kSource1, F::kSource2, F::kSteering1, F::kSteering2, F::kAntiSkid})
        Data<std::uint8_t>(k, 1);
    // Each spoiler panel has two bytes, and the second of the pair is set here.
    for (std::size_t i = 0; i < Z15_SdWheels::kSpoilerPanels; ++i) Data<std::uint8_t>(F::kSpoilers + 2 * i + 1, 1);
    Data<std::int32_t>(F::kAutoBrakeMode, 1);
    for (const Case& c : cases) {
        Data<std::uint8_t>(F::kAccuLow, c.low);
        Data<std::uint8_t>(F::kAltnPressurised, c.pressurised);
        Paint(sdpage::kNarrowWheel);
        // The text past its leading blanks, where the ACCU ONLY arrow starts.
        TextBox& t = Page().GetText(c.text);
        const draw::Point a = t.GetAnchor();
        // The text is centred on its anchor, so half of its width in the small font lies on either
        // side.
        const int w = display.GetTextWidth(DisplayFont::Small, t.GetText());
        EXPECT_TRUE(Shows(draw::Rect{a.x - w / 2 + 12, a.y, a.x + w / 2 + 2, a.y + 20}, [&] { t.Draw(c.colour); }))
            << c.text;
        // An arrow number of -1 matches neither index, so in that case both arrows must be
        // missing.
        for (int a = 0; a < 2; ++a) EXPECT_EQ(ArrowInk(a, Green) > 0, a == c.arrow) << c.text << " arrow " << a;
        if (c.text == Z15_SdWheels::kAccuPress) {
            ASSERT_TRUE(Save("z15-sd-wheel.png"));
        }
    }
}

TEST_F(NarrowWheelTest, DecelerationCodeThreeThenZeroFlashesAutoBrkFor20Paints) {
    Data<std::uint8_t>(F::kBrakeB, 1);
    Data<std::int32_t>(F::kAutoBrakeMode, 4);
    // The flasher is held on, so that darkness in a later paint means the countdown has run out.
    SetField<std::uint8_t>(block_, GenericBlock::kHalfSecondFlasher, 1);
    Data<std::int32_t>(F::kDecel, 3);
    Paint(sdpage::kNarrowWheel);
    EXPECT_TRUE(AutoBrkGreen());
    // The paint that sees code 3 loads the count but does not use any of it up.
    EXPECT_EQ(Page().GetFlashCountdown(), 20);
    const TextBox& mode = Page().GetText(Z15_SdWheels::kAutoBrkMode);
    EXPECT_EQ(Of(Green, draw::Rect{mode.GetAnchor().x - 40, mode.GetAnchor().y, mode.GetAnchor().x + 40,
                                   mode.GetAnchor().y + 24})
                  .count,
              0)
        << "mode 4: no mode text";
    Data<std::int32_t>(F::kDecel, 0);
    // Each paint with code 0 takes one from the count, so paints 1 to 20 are lit apart from the
    // fifth and paint 21 is dark. The count runs on through the dark fifth paint; if it paused
    // there, paint 21 would still be lit.
    for (int paint = 1; paint <= 21; ++paint) {
        // The flasher off for one paint: that paint is dark, the count goes on.
        SetField<std::uint8_t>(block_, GenericBlock::kHalfSecondFlasher, paint == 5 ? 0 : 1);
        Paint(sdpage::kNarrowWheel);
        EXPECT_EQ(AutoBrkGreen(), paint <= 20 && paint != 5) << paint;
    }
    EXPECT_EQ(Page().GetFlashCountdown(), 0);
}

struct NarrowDoorsTest : NarrowSdFixture {
    using F = Z15_Doors::Fields;
    Z15_Doors& Page() { return unit.GetNarrowDoorsPage(); }
    void Fit(std::int32_t fit) { Data<std::int32_t>(F::kFit, fit); }
    // Green inside the rectangle is the frame of a closed door, so this holds for doors that are
    // present and shut.
    bool Framed(int slot) { return Of(Green, Page().GetDoor(slot).rect).count > 0; }
    // Pair 0 is exits 0 and 1, pair 1 is exits 2 and 3. Both must be drawn, so a false result can
    // mean that just one is missing.
    bool Exits(int pair) {
        return Of(Green, Page().GetExit(2 * pair)).count > 0 && Of(Green, Page().GetExit(2 * pair + 1)).count > 0;
    }
};

TEST_F(NarrowDoorsTest, EachFitShowsItsDoorsAndExits) {
    // Each fit has its own combination of optional doors, and fit 9 has the two optional doors of
    // fit 11 without its second pair of exits.
    struct Case {
        std::int32_t fit;
        bool atY35, small, secondExits;
    } cases[] = {{11, true, true, true}, {12, false, false, false}, {13, false, true, true}, {9, true, true, false}};
    for (const Case& c : cases) {
        Fit(c.fit);
        Paint(sdpage::kNarrowDoors);
        // Where the fit lacks these doors, both slots must be empty; where it has them, one framed
        // slot is enough to pass.
        EXPECT_EQ(Framed(1) || Framed(5), c.atY35) << c.fit;
        EXPECT_EQ(Framed(10), c.small) << c.fit;
        EXPECT_FALSE(Framed(2)) << "id 4 never";
        const draw::Rect& id5 = Page().GetDoor(6).rect;
        // The box starts 3 pixels past the right edge of slot 10, whose own green frame would
        // otherwise be counted for fits that have that door.
        EXPECT_EQ(Of(Green, draw::Rect{Page().GetDoor(10).rect.right + 3, id5.top, id5.right + 1, id5.bottom}).count,
                  0)
            << "id 5 never";
        // These seven slots are framed whatever the fit.
        for (int slot : {0, 3, 4, 7, 8, 9, 11}) EXPECT_TRUE(Framed(slot)) << c.fit << " slot " << slot;
        EXPECT_TRUE(Exits(0)) << c.fit;
        EXPECT_EQ(Exits(1), c.secondExits) << c.fit;
    }
}

TEST_F(NarrowDoorsTest, AnOpenDoorIsFilledAmberWithItsLabelMeasuredInItsOwnFont) {
    Fit(11);
    Data<std::uint8_t>(F::kOpen + 0, 1);   // id 0, left
    Data<std::uint8_t>(F::kSlide + 0, 1);  // armed as well: the open form alone
    Data<std::uint8_t>(F::kSlide + 4, 1);  // id 1, right, armed
    Data<std::uint8_t>(F::kOpen + 8, 1);   // the forward cargo door
    Paint(sdpage::kNarrowDoors);
    ASSERT_TRUE(Save("z15-sd-doors.png"));
    const Z15_Doors::Door& left = Page().GetDoor(0);
    const draw::Rect inside{left.rect.left + 2, left.rect.top + 2, left.rect.right - 2, left.rect.bottom - 2};
    // The count equals the whole area of the inside, so a gap in the fill or text drawn over it
    // would fail.
    EXPECT_EQ(Of(Amber, inside).count, (inside.right - inside.left) * (inside.bottom - inside.top));
    // The label reads CABIN but is placed by the width of the CARGO text, so it is that text which
    // must be measured here.
    const int width = display.GetTextWidth(DisplayFont::Small, "CARGO - - - -");
    EXPECT_EQ(left.label.x, left.rect.left - width);
    // Each text against the same text alone, short of the fuselage sides.
    const auto Text = [&](const draw::Point& p, const char* text, draw::Colour colour, int left, int right) {
        return Shows(draw::Rect{left, p.y, right, p.y + display.GetFontHeight(DisplayFont::Small)},
                     [&] { display.DrawText(p, text, Black, colour, DisplayFont::Small); });
    };
    EXPECT_TRUE(Text(left.label, "CABIN - - - -", Amber, left.label.x - 2, left.rect.left - 12));
    // Amber within the first 12 pixels catches a label that starts too far to the right.
    EXPECT_GT(Of(Amber, draw::Rect{left.label.x, left.label.y, left.label.x + 12, left.label.y + 20}).count, 0)
        << "the label begins where the width of its own font puts it";
    // The slide of this door is armed too, so the empty strip shows that the open state takes
    // precedence.
    EXPECT_EQ(Of(White, draw::Rect{left.slide.x - 4, left.slide.y, left.rect.left - 12, left.slide.y + 20}).count, 0)
        << "no SLIDE beside the open door";
    const Z15_Doors::Door& right = Page().GetDoor(4);
    EXPECT_TRUE(Text(right.slide, "SLIDE", White, right.slide.x + 2, right.slide.x + 80));
    const Z15_Doors::Door& cargo = Page().GetDoor(8);
    EXPECT_TRUE(Text(cargo.label, "- - - -  CARGO", Amber, cargo.label.x + 2, cargo.label.x + 150));
}

TEST_F(NarrowDoorsTest, VerticalSpeedHiddenByTheFlagItsValueByStatusFour) {
    Data<float>(F::kVerticalSpeed, 2.54f);  // 500 ft/min
    // Status 4 removes the value and leaves the caption, while the hide byte removes both even
    // with a good status.
    struct Case {
        std::uint8_t hide;
        std::int32_t status;
        bool caption, value;
    } cases[] = {{0, 1, true, true}, {0, 4, true, false}, {1, 1, false, false}};
    for (const Case& c : cases) {
        Data<std::uint8_t>(F::kHideVerticalSpeed, c.hide);
        // The status is the 32-bit value right after the 4-byte speed.
        Data<std::int32_t>(F::kVerticalSpeed + 4, c.status);
        Paint(sdpage::kNarrowDoors);
        EXPECT_EQ(ShowsText(Page().GetVsCaption().GetAnchor(), "VS", White, DisplayFont::Small, true), c.caption);
        const draw::Point v = Page().GetVerticalSpeed().GetAnchor();
        EXPECT_EQ(Of(Green, draw::Rect{v.x, v.y, v.x + 100, v.y + 26}).count > 0, c.value) << int(c.hide) << c.status;
    }
}
}  // namespace

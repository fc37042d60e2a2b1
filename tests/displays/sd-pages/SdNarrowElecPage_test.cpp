// The narrow-body ELEC page and its second layout at scale 1: the ESS TR
// without data, the battery lines' colours and arrow heads, the IDG
// temperature's colours, the AC tie lines of line word B, the ESS TR fed from
// the emergency generator in the second layout; the pictures of both
// layouts; and the builder's states on the DMCs' block.
#include <cstring>

#include "../dmc/DmcRig.h"
#include "DmcInputs.h"
#include "Elex.h"
#include "SdInputs.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "Z15Elex.h"

using namespace DisplayColour;
using F = Elex::Fields;

namespace {
// Writes page fields straight into the display's data, without a builder. The aircraft fit is set
// before the unit is placed.
struct NarrowElecTest : SdPageFixture {
    NarrowElecTest() {
        SetField<std::int32_t>(block.data(), sdinputs::kAircraftFit, 13);
        Place();
    }
    Z15Elex& Wrapper() { return unit.GetNarrowElecPage(); }
    template <class T>
    void K(std::size_t k, T v) {
        // The field offsets count from the start of the page's data, 56 bytes in, while the
        // builder test below reads with the 56 included.
        Area(56 + k, v);
    }
    // One source takes 16 bytes: volts, their state, amps, their state. The second battery is
    // therefore at kBattery + 16 and the ESS TR, third in its row, at kTr + 32. State 1 shows the
    // value and 2 means no data.
    void Values(std::size_t k, float volts, std::int32_t vs, float amps, std::int32_t as) {
        K(k, volts);
        K(k + 4, vs);
        K(k + 8, amps);
        K(k + 12, as);
    }
    // The layout byte lies in the block itself, not among the page's fields, so it does not go
    // through K.
    void Layout(std::uint8_t b) { block[Z15Elex::kLayoutByte] = b; }
    void PaintElec() { Paint(sdpage::kNarrowElec); }
    // The colour's pixels along a line and within 12 pixels of its ends.
    probe::Box Along(int line, draw::Colour c) {
        int x0, y0, x1, y1;
        Wrapper().Shown().GetLine(line).GetPoints(x0, y0, x1, y1);
        // A line may run in either direction, so its ends are sorted first; the margin takes in
        // the arrow heads.
        return OfBig(c, {std::min(x0, x1) - 12, std::min(y0, y1) - 12, std::max(x0, x1) + 13, std::max(y0, y1) + 13});
    }
};

TEST_F(NarrowElecTest, EssTrWithoutDataShowsItsWhiteTitleOnly) {
    // The numbers are plausible on purpose: state 2 alone must keep them off the page.
    Values(F::kTr + 32, 28.0f, 2, 30.0f, 2);
    PaintElec();
    Elex& page = Wrapper().GetBase();
    EXPECT_FALSE(page.Drawn(17));
    const draw::Rect box = page.GetTr(Elex::kEssTr).GetRect();
    EXPECT_GT(OfBig(White, box).count, 0);
    EXPECT_EQ(OfBig(Green, box).count, 0) << "no values";
    EXPECT_GT(OfBig(White, page.GetEssTrTriangle().GetRect()).count, 0);
    // Valid and above 1 A: values, and line 17 with a green triangle.
    Values(F::kTr + 32, 28.0f, 1, 30.0f, 1);
    PaintElec();
    EXPECT_TRUE(page.Drawn(17));
    EXPECT_GT(OfBig(Green, box).count, 0);
}

TEST_F(NarrowElecTest, BatteryLinePointsTowardTheBatteryWhileItCharges) {
    // Negative amps charge the battery: green, with the head at the battery. At 3 A it discharges:
    // amber, with the head at DC BAT. The small 0.5 A leaves a green line without a head.
    struct Case {
        float amps;
        draw::Colour colour;
        int head;  // 0 none, 1 at the battery, -1 at DC BAT
    } cases[] = {{-3.0f, Green, 1}, {3.0f, Amber, -1}, {0.5f, Green, 0}};
    // This test looks at BAT 2's line only; the picture test, which looks at both battery lines,
    // sets 0x18.
    K<std::uint16_t>(F::kWordA, 0x10);
    for (const Case& c : cases) {
        Values(F::kBattery + 16, 28.0f, 1, c.amps, 1);
        PaintElec();
        int x0, y0, x1, y1;
        Wrapper().GetBase().GetLine(13).GetPoints(x0, y0, x1, y1);  // DC BAT right centre to BAT 2
        // The boxes below take x0 as the DC BAT end and x1 as the battery end, which holds only if
        // the line runs left to right.
        ASSERT_LT(x0, x1);
        const draw::Colour other = c.colour == Green ? Amber : Green;
        EXPECT_EQ(OfBig(other, {x0, y0 - 2, x1, y0 + 3}).count, 0) << c.amps;
        const probe::Box near0 = OfBig(c.colour, {x0, y0 - 10, x0 + 8, y0 + 11});
        const probe::Box near1 = OfBig(c.colour, {x1 - 8, y0 - 10, x1, y0 + 11});
        EXPECT_GT(OfBig(c.colour, {x0, y0 - 1, x1, y0 + 2}).count, 0) << c.amps;
        // The plain line is thin, so colour spread over more than 4 pixels in height means an
        // arrow head.
        EXPECT_EQ(near1.Height() > 4, c.head == 1) << c.amps;
        EXPECT_EQ(near0.Height() > 4, c.head == -1) << c.amps;
    }
}

TEST_F(NarrowElecTest, IdgTemperatureDimsBelow185AndTurnsAmberAtIt) {
    // 185 itself is already amber, so the limit is inclusive.
    struct Case {
        float temperature;
        bool amber;
    } cases[] = {{160.0f, false}, {185.0f, true}};
    for (const Case& c : cases) {
        K(F::kIdg, c.temperature);
        K<std::uint8_t>(F::kIdg + 13, 1);
        PaintElec();
        Elex& page = Wrapper().GetBase();
        const draw::Point t = page.GetIdgPoint(0, 2);
        const draw::Rect value{t.x - 30, t.y, t.x + 30, t.y + 20};
        EXPECT_EQ(OfBig(Amber, value).count > 0, c.amber) << c.temperature;
        EXPECT_EQ(OfBig(Green, value).count, 0) << "dim green below 185, amber at it";
        // Either of the two dimmed greens is accepted, while full green is ruled out in both cases
        // by the check above.
        EXPECT_EQ(OfBig(BaseDisplay::DimColour(Green), value).count + OfBig(BaseDisplay::DimColourEcam(Green), value).count > 0,
                  !c.amber)
            << c.temperature;
        const draw::Point l = page.GetIdgPoint(0, 0);
        EXPECT_EQ(OfBig(Amber, {l.x - 20, l.y, l.x + 20, l.y + 20}).count > 0, c.amber) << "the IDG label";
    }
}

TEST_F(NarrowElecTest, TieLinesOfWordBAndTheSecondLayoutsEssTrFeed) {
    K<std::uint16_t>(F::kWordB, 0x3000);
    PaintElec();
    for (int line : {21, 24, 42, 25, 41}) EXPECT_TRUE(Wrapper().GetBase().Drawn(line)) << line;
    // ESS TR supplying with AC ESS and AC 1 powered: line 29, or in the second
    // layout line 43 while the emergency generator feeds it.
    K<std::uint16_t>(F::kWordB, 0);
    Values(F::kTr + 32, 28.0f, 1, 30.0f, 1);
    K<std::uint8_t>(F::kAcEss, 1);
    K<std::uint8_t>(F::kAc1, 1);
    struct Case {
        std::uint8_t layout, fromEmerGen;
        bool line29, line43;
    } cases[] = {{0, 1, true, false}, {2, 0, true, false}, {2, 1, false, true}};
    for (const Case& c : cases) {
        Layout(c.layout);
        K<std::uint8_t>(F::kEmer2, c.fromEmerGen);
        PaintElec();
        // Shown() gives the layout now on the display, so the same check serves both, whereas
        // GetBase() stays with the first.
        EXPECT_EQ(Wrapper().Shown().Drawn(29), c.line29) << int(c.layout) << int(c.fromEmerGen);
        EXPECT_EQ(Wrapper().Shown().Drawn(43), c.line43) << int(c.layout) << int(c.fromEmerGen);
    }
}

TEST_F(NarrowElecTest, PicturesOfBothLayoutsOnExternalPowerWithTheApuGenerator) {
    // The batteries get opposite currents, so one picture shows both the amber and the green line.
    Values(F::kBattery, 28.0f, 1, 3.0f, 1);
    Values(F::kBattery + 16, 28.0f, 1, -3.0f, 1);
    K<std::uint16_t>(F::kWordA, 0x18);
    K<std::uint8_t>(F::kExt1, 1);
    K<std::uint8_t>(F::kApuGenShown, 1);
    for (std::uint8_t layout : {0, 2}) {
        Layout(layout);
        PaintElec();
        ASSERT_TRUE(big.SavePng(probe::PictureFolder() + (layout ? "/sd-elec-narrow-b.png" : "/sd-elec-narrow.png")));
        EXPECT_GT(Along(12, Amber).count, 0) << "BAT 1 discharging";
        EXPECT_GT(Along(13, Green).count, 0) << "BAT 2 charging";
        // The second layout moves the external power box 56 pixels to the left.
        EXPECT_EQ(Wrapper().Shown().GetExtBox().GetRect().left, layout ? 448 : 504);
        if (layout) {
            EXPECT_EQ(Wrapper().Shown().GetGenerator(Elex::kApuGen).GetRect().left, 216);
        }
    }
}

// The builder on the DMCs' block, narrow body.
struct NarrowElecBuilderTest : SdRig {};

TEST_F(NarrowElecBuilderTest, StatesFollowTheBatteryAndTrRanges) {
    model_->SetAircraftFit(13);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                            dmcinputs::kNarrowDcEss})
        Bytes()[bus] = 1;
    Bytes()[sdinputs::kBattery1] = Bytes()[sdinputs::kBattery2] = 0;
    Phase(1);
    Step(3);
    // No key is pressed: in this phase the ELEC page comes up by itself.
    ASSERT_EQ(Code(), sdpage::kNarrowElec);
    // Each range is tried from both sides. Battery: 25 V and 31 V give 5, 28 V gives 1. TR volts:
    // 24 and 31 give 1, 31.5 gives 5. TR amps: 2.0 gives 5, 2.5 and 50 give 1.
    struct Case {
        double volts, trVolts, trAmps;
        std::int32_t state, trVoltsState, trAmpsState;
    } cases[] = {{25.0, 24.0, 2.0, 5, 1, 5}, {28.0, 31.0, 2.5, 1, 1, 1}, {31.0, 31.5, 50.0, 5, 5, 1}};
    for (const Case& c : cases) {
        Set<double>(158360, c.volts);
        Set<double>(158408, c.trVolts);
        Set<double>(158416, c.trAmps);
        Step(2);
        const SdPageData r = Sd();
        // The state still follows the measured voltage although the value beside it reads -1 with
        // the battery switched off.
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, 236), c.state) << c.volts;
        EXPECT_FLOAT_EQ(sdpage::Get<float>(r, 232), -1.0f) << "the battery switched off";
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, 268), c.trVoltsState) << c.trVolts;
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, 276), c.trAmpsState) << c.trAmps;
        // The first TR's volts state is at 268 and the ESS TR lies two 16-byte sources further, so
        // its state is at 268 + 32 = 300.
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, 300), 2) << "no ESS TR data";
    }
}
}  // namespace

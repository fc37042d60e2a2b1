// The APU page and its items drawn at scale 1: the EGT dial's rounding,
// needle and limit, the maximum-EGT memo, the invalid speed and bleed, the
// battery, generator and bleed boxes' numbers, the page's texts and its
// generator forms; the picture of the APU model at full speed; and both
// builders on the DMCs' real block.
#include <cmath>
#include <cstring>
#include <vector>

#include "../../systems/electrical/UtilityRig.h"
#include "AirDataArea.h"
#include "ApuBleed.h"
#include "ApuN1.h"
#include "DisplayApu.h"
#include "Generator.h"
#include "PhaseOfFlightOut.h"
#include "SdBattery.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "UndercarriageOut.h"
#include "Z15ApuEgt.h"
#include "Z26ApuEgt.h"
#include "Z26_Apu.h"
#include "Z26_ApuOut.h"

using namespace DisplayColour;
namespace apu = sdpage::apu;

namespace {
// Tests the APU page at four depths, from single items to the data that feeds them. ApuItemsTest
// draws one dial or box at a time and often compares whole pictures, for which Pixels turns a
// picture into a vector that can be tested for equality. ApuPageTest writes fields of the page
// record and paints the page from it. ApuModelPicture runs the APU model to full speed and copies
// its output into such a record, and ApuBuilderTest presses the page key and reads the record that
// the builders leave.
std::vector<draw::Colour> Pixels(const draw::Picture& p) {
    std::vector<draw::Colour> v;
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) v.push_back(p.GetPixel(x, y));
    return v;
}

struct ApuItemsTest : SdPageFixture {
    template <class Item>
    void PlaceItem(Item& item, double x, double y, double w, double h) {
        DisplayItemPlacement p;
        p.x = x;
        p.y = y;
        p.width = w;
        p.height = h;
        p.scale = 1.0;
        p.display = &display;
        item.Initialise(p);
    }
    template <class F>
    std::vector<draw::Colour> Drawn(F f) {
        // Every picture starts from the same ground, so two results differ only through what f
        // drew.
        big.Fill(0);
        f();
        return Pixels(big);
    }
    // A point a little inside the dial's radius at a dial value.
    static draw::Point Along(const Dial& dial, double value, int radius) {
        draw::Point p;
        dial.ValueToPointAtRadius(value, p, radius);
        return p;
    }
};

TEST_F(ApuItemsTest, WideEgtDialRoundsDownHoldsTheNeedleAndTheLimit) {
    Z26ApuEgt dial;
    PlaceItem(dial, 20, 20, 40, 40);
    // 1234 rounded down to a multiple of 5 is 1230. This is beyond the end of the scale, so the
    // needle has to stop at 70 dial units.
    dial.Update({1234.0f, 1, 700.0f, 0}, false);
    EXPECT_EQ(dial.GetRecord().egt, 1230.0f) << "rounded down to 5";
    const int r = dial.GetRadius();
    const draw::Point tip = Along(dial.GetDial(), 70.0, r * 7 / 10);
    EXPECT_GT(OfBig(Green, {tip.x - 2, tip.y - 2, tip.x + 3, tip.y + 3}).count, 0) << "needle held at 70 units";
    EXPECT_GT(OfBig(Green, {dial.GetValuePoint().x - 60, dial.GetValuePoint().y, dial.GetValuePoint().x + 60,
                            dial.GetValuePoint().y + 30})
                  .count,
              0);
    // Limits are held to 500..1100 degrees.
    auto withLimit = [&](float limit) { return Drawn([&] { dial.Update({450.0f, 1, limit, 0}, false); }); };
    // 400 must look like 500 and 1200 like 1100. The last check, 600 against 500, shows that the
    // limit does change the picture; without it the two equalities would also pass if no limit
    // were drawn.
    EXPECT_EQ(withLimit(400.0f), withLimit(500.0f));
    EXPECT_EQ(withLimit(1200.0f), withLimit(1100.0f));
    EXPECT_NE(withLimit(600.0f), withLimit(500.0f));
}

// With the APU off its control box reports the reset limit (1250 degrees):
// held to 1100, the red band has no width on the narrow dial and 10 degrees
// on the wide one; neither may paint a red ring round the whole dial. The
// needle rests at the scale's first mark (300 degrees) while the value reads 0.
TEST_F(ApuItemsTest, AnApuAtRestShowsNoRedRingAndItsNeedleAtTheScaleStart) {
    Z15ApuEgt narrow;
    Z26ApuEgt wide;
    // Both dials go through the same checks as Z15ApuEgt, the type that Z26ApuEgt derives from.
    Z15ApuEgt* dials[] = {&narrow, &wide};
    for (Z15ApuEgt* dial : dials) {
        PlaceItem(*dial, 20, 20, 40, 40);
        big.Fill(0);
        dial->Update({0.0f, 1, 1250.0f, 0}, false);
        const int r = dial->GetRadius();
        // A ring would be some 2 x 2 pi r pixels; the wide band's 10 degrees are about r.
        EXPECT_LT(OfBig(Red).count, 2 * r) << (dial == &narrow ? "narrow" : "wide");
        // EgtToUnits turns degrees into the dial's own units, so the one figure of 300 finds the
        // first mark on both scales.
        const draw::Point tip = Along(dial->GetDial(), dial->EgtToUnits(300.0), r * 8 / 10);
        EXPECT_GT(OfBig(Green, {tip.x - 2, tip.y - 2, tip.x + 3, tip.y + 3}).count, 0) << "needle at the first mark";
    }
    ApuN1 speed;
    PlaceItem(speed, 20, 20, 40, 40);
    big.Fill(0);
    // SetValue paints at once; no separate draw call follows before the ink is read.
    speed.SetValue({0.0f, 1});
    const draw::Point zero = Along(speed.GetDial(), 0.0, speed.GetRadius() * 8 / 10);
    EXPECT_GT(OfBig(Green, {zero.x - 2, zero.y - 2, zero.x + 3, zero.y + 3}).count, 0) << "needle at 0 per cent";
}

TEST_F(ApuItemsTest, TheMaximumMemoMarksOnlyAnEgtThatReachedTheLimit) {
    Z26ApuEgt dial;
    PlaceItem(dial, 20, 20, 40, 40);
    // The rows run in order on one dial. 650 is below the limit of 700 and leaves no memo, 712 is
    // stored as its rounded 710, 600 does not lower it, and 735 raises it.
    struct Case {
        float egt;
        double memo;
    } cases[] = {{650.0f, 0.0}, {712.0f, 710.0}, {600.0f, 710.0}, {735.0f, 735.0}};
    for (const Case& c : cases) {
        big.Fill(0);
        dial.Update({c.egt, 1, 700.0f, 0}, false);
        EXPECT_EQ(dial.GetMaximum(), c.memo) << c.egt;
    }
    const int r = dial.GetRadius();
    // The mark is looked for a twentieth of the radius outside the dial, at the place of the last
    // maximum.
    const draw::Point mark = Along(dial.GetDial(), dial.EgtToUnits(735.0), r + r / 20);
    EXPECT_GT(OfBig(Red, {mark.x - 2, mark.y - 2, mark.x + 3, mark.y + 3}).count, 0);
    dial.ResetMaximum();
    EXPECT_EQ(dial.GetMaximum(), 0.0);
}

TEST_F(ApuItemsTest, InvalidSpeedAndEgtShowAmberXxAndNoNeedle) {
    ApuN1 speed;
    PlaceItem(speed, 20, 20, 40, 40);
    speed.SetValue({100.0f, 2});
    EXPECT_TRUE(ShowsText(speed.GetValuePoint(), "XX", Amber, DisplayFont::Main, true));
    EXPECT_EQ(OfBig(Green).count, 0);
    // The same speed with status 1 does give green ink, so its absence above came from the status
    // and not from the value.
    big.Fill(0);
    speed.SetValue({100.0f, 1});
    EXPECT_GT(OfBig(Green).count, 0);

    Z26ApuEgt egt;
    PlaceItem(egt, 20, 20, 40, 40);
    big.Fill(0);
    // The status says valid, but a value that is not a number must still be shown as XX.
    egt.Update({std::nanf(""), 1, 700.0f, 0}, false);
    EXPECT_TRUE(ShowsText(egt.GetValuePoint(), "XX", Amber, DisplayFont::Main, true)) << "no number is invalid";
    EXPECT_EQ(OfBig(Green).count, 0);
}

TEST_F(ApuItemsTest, TheNarrowEgtOfAValueBeyondTheIntRangeShowsTheLargestWholeNumber) {
    Z15ApuEgt egt;
    PlaceItem(egt, 20, 20, 40, 40);
    // An int ends at 2147483647, and converting a larger float to int is undefined in C++, so the
    // value has to be held before it becomes digits.
    big.Fill(0);
    egt.Update({3.0e9f, 1, 700.0f, 0}, false);  // rounded down it no longer fits an int as a float
    EXPECT_GT(OfBig(Green).count, 0);
}

TEST_F(ApuItemsTest, BoxesCutAndTruncateTheirNumbers) {
    SdBattery battery;
    // Nine characters are kept, spaces included.
    battery.SetTitle("BAT 1 TOO LONG");
    EXPECT_STREQ(battery.GetTitle(), "BAT 1 TOO");
    PlaceItem(battery, 20, 20, 15, 15);
    auto record = [&](float volts, float amps) {
        return Drawn([&] { battery.Draw(SdBatteryData{volts, 'G', {}, amps, 'G', {}, 'W', 0, 0, 1}); });
    };
    // The sign is dropped and 12.6 shows as 13, so the current is rounded to the nearest whole
    // number and not truncated.
    EXPECT_EQ(record(28.0f, -12.6f), record(28.0f, 13.0f)) << "absolute current, no decimals";
    // 1234 loses its last digit and reads 123, so an overlong voltage is cut as text.
    EXPECT_EQ(record(1234.0f, 1.0f), record(123.0f, 1.0f)) << "three characters at most";
    EXPECT_EQ(record(std::nanf(""), 1.0f), record(INFINITY, 1.0f)) << "no number shows the same XX";
    // 0.1 V is a switched-off battery; 0.11 V shows its values.
    Drawn([&] { battery.DrawValuesOrOff(0.1f, 5, 0.0f, 1); });
    // The limit itself counts as off. The float 0.1f is slightly larger than the double 0.1, so a
    // change to the types in that comparison could move this edge.
    EXPECT_TRUE(ShowsText(battery.GetOffPoint(), "OFF", White, DisplayFont::Main, true));
    Drawn([&] { battery.DrawValuesOrOff(0.11f, 1, 0.0f, 1); });
    EXPECT_FALSE(ShowsText(battery.GetOffPoint(), "OFF", White, DisplayFont::Main, true));
    EXPECT_GT(OfBig(Cyan).count, 0) << "the units";

    Generator generator;
    PlaceItem(generator, 20, 20, 16, 20);
    generator.SetUp("GEN 1");
    auto gen = [&](double load) {
        GeneratorValues v;
        v.entry[0] = {load, Green};
        v.frame = v.title = White;
        return Drawn([&] { generator.Update(v); });
    };
    // 99.9 looks like 99 and -0.5 like 0. That 98 differs from 99 shows that the load really is
    // drawn.
    EXPECT_EQ(gen(99.9), gen(99.0));
    EXPECT_EQ(gen(-0.5), gen(0.0));
    EXPECT_NE(gen(98.0), gen(99.0));

    ApuBleed bleed;
    PlaceItem(bleed, 20, 20, 20, 25);
    auto pressure = [&](float pa, std::int32_t status) { return Drawn([&] { bleed.Draw(true, pa, status); }); };
    // Pressures come in pascals. 275790 is 40 psi and 280000 about 40.6, which must look the same,
    // while 290000 is about 42.1 and must not.
    EXPECT_EQ(pressure(275790.0f, 1), pressure(280000.0f, 1)) << "40 psi";
    EXPECT_NE(pressure(275790.0f, 1), pressure(290000.0f, 1));
    EXPECT_EQ(pressure(275790.0f, 6), pressure(275790.0f, 1)) << "any status but 2 shows the value";
    // Called for its painting only; the checks below read the picture and not the returned pixels.
    pressure(275790.0f, 2);
    const draw::Rect box = bleed.GetBox().GetRect();
    EXPECT_GT(OfBig(Amber, box).count, 0);
    EXPECT_EQ(OfBig(White, box).count, 0) << "no title";
    // The strip is a single row on the box's upper edge. The box's right edge is itself inked,
    // hence the 1 added to the strip and to the expected width.
    EXPECT_EQ(OfBig(Green, {box.left, box.top, box.right + 1, box.top + 1}).Width(), box.right - box.left + 1);
}

// The page from the record a builder leaves.
struct ApuPageTest : SdPageFixture {
    ApuPageTest() {
        // Written before Place, so that the fit is already in the block when the page is set up.
        SetField<std::int32_t>(block.data(), sdinputs::kAircraftFit, 8);
        Place();
    }
    DisplayApu& Page() { return unit.GetApuPage(); }
    template <class T>
    void D(std::size_t at, T v) {
        Area(at, v);
    }
    bool Shown(int text, draw::Colour colour) {
        TextBox& t = Page().GetText(text);
        // Two pixels are added all round for glyphs that reach past the text's box.
        const draw::Rect r = t.GetBox();
        return OfBig(colour, {r.left - 2, r.top - 2, r.right + 3, r.bottom + 3}).count > 0;
    }
};

TEST_F(ApuPageTest, StatusTextsNeedValidDataAndAvailNeedsMoreThan95) {
    // The first row has speed enough but no valid data. The other two are valid and lie on either
    // side of the limit, where exactly 95 does not count.
    struct Case {
        std::uint8_t valid;
        float n;
        bool avail;
    } cases[] = {{0, 99.0f, false}, {1, 95.0f, false}, {1, 95.1f, true}};
    for (const Case& c : cases) {
        D<float>(apu::kN, c.n);
        D<std::int32_t>(apu::kNStatus, 1);
        D<std::uint8_t>(apu::kValid, c.valid);
        // Both flags are set in every row, so that the valid flag alone decides whether their
        // texts appear.
        D<std::uint8_t>(apu::kLowOil, 1);
        D<std::uint8_t>(apu::kFlapOpen, 1);
        Paint(sdpage::kApu);
        EXPECT_EQ(Shown(DisplayApu::kAvailText, Green), c.avail) << c.n;
        EXPECT_EQ(Shown(DisplayApu::kLowOilText, Amber), c.valid != 0);
        EXPECT_EQ(Shown(DisplayApu::kFlapOpenText, Green), c.valid != 0);
    }
}

TEST_F(ApuPageTest, InvalidDataClearsTheMemoAndANarrowGeneratorOffLineShowsAmberOff) {
    // 800 is over the limit of 700, so the first paint leaves a memo of 800.
    D<float>(apu::kEgt, 800.0f);
    D<float>(apu::kEgtLimit, 700.0f);
    D<std::int32_t>(apu::kEgtStatus, 3);
    D<std::uint8_t>(apu::kValid, 1);
    Paint(sdpage::kApu);
    EXPECT_EQ(Page().GetEgtDial().GetMaximum(), 800.0);
    // The EGT and its limit stay as they were. One paint with the valid flag off is enough to
    // clear the memo.
    D<std::uint8_t>(apu::kValid, 0);
    Paint(sdpage::kApu);
    EXPECT_EQ(Page().GetEgtDial().GetMaximum(), 0.0);

    // A source form of 0 is the narrow-body one, as the builder tests below show. The generator is
    // active but not on line, and that pair gives the amber OFF.
    D<std::uint8_t>(apu::kSourceForm, 0);
    D<std::uint8_t>(apu::kGenActive, 1);
    D<std::uint8_t>(apu::kGenOnLine, 0);
    Paint(sdpage::kApu);
    Generator& box = Page().GetGenerator();
    EXPECT_TRUE(ShowsText({box.GetCentreX(), box.GetCentreY()}, "OFF", Amber, DisplayFont::Main, true));
}

// The APU model at full speed, drawn from its own SD area.
struct ApuModelPicture : UtilityRig {
    ApuModelPicture() : UtilityRig("sdapu") {}
    // The test already stands on UtilityRig, so the page fixture is used as a local object.
    // GoogleTest leaves TestBody pure virtual, and the empty override makes the type one that can
    // be created.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
    // The model is used without a null check, so the test must create it before the first Step or
    // Run.
    void StepModel() override { apu_->Iterate(kGroupStep); }
    std::unique_ptr<Z26_Apu> apu_;
};

TEST_F(ApuModelPicture, AboveNinetyFivePerCentTheApuShowsAvailWithNeedlesAndValues) {
    // The surroundings, power, fuel and ground contact are all written before the model is
    // created, so it initialises on a complete state.
    Set<double>(42368, 288.15);
    Set<double>(AirDataArea::kDensity, 1.2);
    Set<double>(42432, 15.0);
    Power(kBusDcEss, true);
    Consumer(ElecConsumerPower::kApuBatteryBus, true);
    Bytes()[48378] = 1;  // fuel at the APU
    Set<double>(42424, 0.0);  // pressure altitude
    Set<std::int32_t>(phase_of_flight::kEcamPhase, 1);
    Set<float>(57456, 28.84f);  // the APU battery
    Bytes()[undercarriage_fields::kOnGround] = 1;
    Annunciators(true);
    apu_ = std::make_unique<Z26_Apu>(block_);
    ASSERT_TRUE(apu_->Initialise());
    // MASTER SW on, a short press of START, then running at full speed.
    Bytes()[apu_out::kPanel + apu_out::kPanelMasterSwitch] = 1;
    // One step passes with the master switch on and START not yet pressed, so the two do not
    // arrive together.
    Step();
    Bytes()[apu_out::kPanel + apu_out::kPanelStart] = 1;
    Run(0.5);
    // START is let go after half a second, and the run-up has to go on without it.
    Bytes()[apu_out::kPanel + apu_out::kPanelStart] = 0;
    // The result must be above zero, so the start has to reach 95 per cent within the 120 seconds
    // allowed. The assertion ends the test otherwise, since no later check would make sense.
    ASSERT_GT(RunUntil([this] { return Bytes()[apu_out::kPageAbove95] != 0; }, 120.0), 0.0);
    Run(40.0);
    ASSERT_GT(GetField<float>(block_, apu_out::kPageEgt), 300.0f);
    ASSERT_GT(GetField<float>(block_, apu_out::kPageN), 95.0f);
    Unit f;
    SetField<std::int32_t>(f.block.data(), sdinputs::kAircraftFit, 8);
    f.Place();
    // Copies one unbroken run of bytes from the model's area into the page record, without a
    // builder. This works only while both sides keep the same fields in the same order and sizes;
    // moving one field on either side would shift all that follow it.
    std::memcpy(reinterpret_cast<unsigned char*>(&f.record) + apu::kD, Bytes() + apu_out::kPageEgtLimit, apu::kCopied);
    f.Paint(sdpage::kApu);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-apu.png"));
    DisplayApu& page = f.unit.GetApuPage();
    const draw::Rect avail = page.GetText(DisplayApu::kAvailText).GetBox();
    EXPECT_GT(f.OfBig(Green, {avail.left - 2, avail.top - 2, avail.right + 3, avail.bottom + 3}).count, 0);
    const draw::Rect speed = page.GetSpeedDial().GetRect();
    EXPECT_GT(f.OfBig(Green, speed).count, 0) << "needle and value";
    const draw::Rect egt = page.GetEgtDial().GetRect();
    EXPECT_GT(f.OfBig(Green, egt).count, 0);
}

// Both builders on the DMCs' block.
struct ApuBuilderTest : SdRig {
    SdPageData ApuPage() {
        // The key acts only after its delay, so the rig steps past it before the page code is
        // checked and the record handed back.
        Press(DmcSd::kApuPage);
        Step(DmcSd::kKeyDelay + 2);
        EXPECT_EQ(Code(), sdpage::kApu);
        return Sd();
    }
};

TEST_F(ApuBuilderTest, WideBodyCopiesTheApuAreaAndMarksInvalidDataAndBleed) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 9);
    // Code 2 marks both speed and EGT as invalid. The builder must pass it on as the status and
    // clear the valid flag.
    Set<std::int32_t>(apu_out::kPageNCode, 2);
    Set<std::int32_t>(apu_out::kPageEgtCode, 2);
    Bytes()[apu_out::kPageLowOil] = 1;  // no data: not shown
    Phase(1);
    Step();
    const SdPageData r = ApuPage();
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, apu::kSourceForm), 1);
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, apu::kValid), 0);
    EXPECT_EQ(sdpage::Get<std::uint8_t>(r, apu::kLowOil), 0);
    EXPECT_EQ(sdpage::Get<std::int32_t>(r, apu::kNStatus), 2);
    // No bleed data is set in this test, and the status still has to come out as 2, the one the
    // bleed box draws as XX.
    EXPECT_EQ(sdpage::Get<std::int32_t>(r, apu::kBleedStatus), 2);
}

TEST_F(ApuBuilderTest, NarrowBodyStatesFollowSpeedAndEgtAgainstTheLimit) {
    Set<std::int32_t>(sdinputs::kAircraftFit, 13);
    Phase(1);
    Step();
    // The speed gives status 1 at 100, 5 at 105 and 107, and 3 at 108. Against a limit of 700 an
    // EGT of 400 gives 1 and 710 gives 3, while 680 is close enough to alternate between 5 and 4
    // with the flasher.
    struct Case {
        double n, egt;
        std::uint8_t flasher;
        std::int32_t nStatus, egtStatus;
    } cases[] = {{105.0, 400.0, 1, 5, 1}, {107.0, 400.0, 1, 5, 1}, {108.0, 400.0, 1, 3, 1},
                 {100.0, 680.0, 1, 1, 5}, {100.0, 680.0, 0, 1, 4},  {100.0, 710.0, 0, 1, 3}};
    // The page is selected once and must stay up through all rows, which the code check in the
    // loop confirms.
    ApuPage();
    for (const Case& c : cases) {
        Set<double>(apu_out::kSpeed, c.n);
        Set<double>(apu_out::kIndicatedEgt, c.egt);
        Set<double>(apu_out::kEgtLimit, 700.0);
        // The flasher is written by hand before the steps, so the result does not hang on how much
        // time has passed.
        Bytes()[GenericBlock::kHalfSecondFlasher] = c.flasher;
        Step(2);
        const SdPageData r = Sd();
        ASSERT_EQ(Code(), sdpage::kApu);
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, apu::kNStatus), c.nStatus) << c.n;
        EXPECT_EQ(sdpage::Get<std::int32_t>(r, apu::kEgtStatus), c.egtStatus) << c.egt << " " << int(c.flasher);
        EXPECT_EQ(sdpage::Get<std::uint8_t>(r, apu::kSourceForm), 0);
        EXPECT_EQ(sdpage::Get<std::uint8_t>(r, apu::kValid), 1);
    }
}
}  // namespace

// The narrow-body E/WD at fit 13: an N1-rated engine pair at idle with the
// flaps at 1+F, and an EPR-rated pair with its fuel-flow block, a degraded
// fuel on board, no FADEC source for the thrust limit and a flap relief.
// The record goes through the block as the display computers leave it; the
// picture is 800 x 800 at scale 1, saved under pictures/.
#include <cmath>
#include <cstring>
#include <string>

#include "../system/DisplayFixture.h"
#include "DuRecord.h"
#include "Ewd.h"
#include "EwdLineArea.h"

using namespace DisplayColour;

namespace {
// Works on its own 800 x 800 picture in place of the base fixture's. Tests patch the record by
// byte offset, Draw sends it through the block and paints it, and In, Around and Pixels examine
// the result. The record persists between draws, so a test changes just the fields that matter to
// its next step.
struct Z15Ewd : DisplayFixture {
    draw::Picture big{800, 800};
    // Declared after the picture it points to: members are built in this order and destroyed in
    // reverse, so the picture outlives the canvas.
    draw::Canvas bigCanvas{&big};
    Ewd ewd;
    EwdDuRecord record{};
    // Left zeroed and handed to the E/WD as both line areas, so no warning or memo text gets into
    // the pixel counts.
    EwdLineArea lines{};

    Z15Ewd() {
        display.SetDCAndBlock(&bigCanvas, block.data());
        // The fit is written to the block before the E/WD is initialised with it, then read back
        // from the same offset for SetAircraftFit, so both see 13.
        SetField<std::int32_t>(block.data(), 98808, 13);
        DisplayHeadPlacement p;
        p.scale = 1.0;
        p.right = p.bottom = 800;
        p.display = &display;
        p.block = block.data();
        ewd.Initialise(p);
        ewd.SetAircraftFit(GetField<std::int32_t>(block.data(), 98808));
        IdleRecord();
    }
    template <class T>
    void Set(std::size_t offset, T value) {
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
    }
    // Value and status pairs lie eight bytes apart per engine. For offset 108 the values go to 108
    // and 116, the statuses to 112 and 120.
    void SetBoth(std::size_t offset, float value, std::int32_t status) {
        for (int e = 0; e < 2; ++e) {
            Set<float>(offset + 8 * e, value);
            Set<std::int32_t>(offset + 4 + 8 * e, status);
        }
    }
    // N1-rated pair at idle, flaps 1+F.
    void IdleRecord() {
        record = EwdDuRecord{};
        Set<std::int32_t>(16, 5);
        SetBoth(108, 23.9f, 1);
        SetBoth(92, 11.0f, 1);
        SetBoth(44, 58.0f, 1);
        SetBoth(76, 420.0f, 1);
        for (int e = 0; e < 2; ++e) {
            // These two pairs carry no status word, so the engines are four bytes apart here
            // instead of eight.
            Set<float>(272 + 4 * e, 850.0f);
            Set<float>(280 + 4 * e, 900.0f);
        }
        Set<float>(36, 12340.0f);
        Set<std::int32_t>(40, 1);
        std::memcpy(reinterpret_cast<unsigned char*>(&record) + 140, "CLB", 4);
        Set<std::int32_t>(152, 1);
        Set<float>(244, 89.4f);
        Set<std::uint8_t>(312, 16);
        Set<float>(264, 10.0f);
        Set<float>(268, 18.0f);
        Set<float>(256, 10.0f);
        Set<float>(260, 18.0f);
    }
    // Counter and flasher go into the block before drawing, as the idle flash depends on both. The
    // record is written and read back, so what is painted has passed through the block's own
    // format. Clearing the picture keeps ink of an earlier frame out of the counts.
    void Draw(std::uint32_t frame = 1000, std::uint8_t slowFlasher = 0) {
        SetField<std::uint32_t>(block.data(), GenericBlock::kModelStepCounter, frame);
        SetField<std::uint8_t>(block.data(), GenericBlock::kOneSecondFlasher, slowFlasher);
        DuRecord::WriteRecord(block.data(), DuRecord::kEwd, record);
        const EwdDuRecord shown = DuRecord::ReadRecord<EwdDuRecord>(block.data(), DuRecord::kEwd);
        big.Fill(0);
        ewd.Draw(shown, &lines, &lines, &bigCanvas);
    }
    probe::Box In(draw::Colour c, const draw::Rect& r) const { return probe::Of(big, c, r); }
    // The box starts 2 pixels above the point and reaches height below it, so it suits text
    // anchored at its top centre.
    draw::Rect Around(const draw::Point& p, int halfWidth, int height) const {
        return draw::Rect{p.x - halfWidth, p.y - 2, p.x + halfWidth, p.y + height};
    }
    draw::Rect IdleBox() { return Around(ewd.GetNarrowEngine().GetIdlePoint(), 45, 30); }
    draw::Rect Item(BaseDisplayItem& item) { return item.GetRect(); }
    void Save(const std::string& name) const { big.SavePng(probe::PictureFolder() + "/" + name); }
    // The pixels of r, to compare two drawings.
    std::string Pixels(const draw::Rect& r) const {
        std::string s;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) s += std::to_string(big.GetPixel(x, y)) + ",";
        return s;
    }
};

TEST_F(Z15Ewd, AnN1RatedPairAtIdleWithTheFlapsOneF) {
    // 30 % is above the idle threshold of 24, so this frame is not idle and sets the flash
    // deadline to 100 + 600 = 700.
    SetBoth(108, 30.0f, 1);
    Draw(100);  // not yet idle at frame 100: the flash runs to 700
    SetBoth(108, 23.9f, 1);
    Draw(200, 1);
    EXPECT_GT(In(DimGreen, IdleBox()).count, 20) << "dim while the slow flasher is on";
    EXPECT_EQ(In(Green, IdleBox()).count, 0);
    Draw(200, 0);
    EXPECT_GT(In(Green, IdleBox()).count, 20);
    // The slow flasher is on again, as in the dim frame at 200, but 800 is past the deadline of
    // 700, so the text must be bright.
    Draw(800, 1);
    EXPECT_GT(In(Green, IdleBox()).count, 20) << "steady after 600 counts";
    Save("z15-ewd-n1.png");

    Z15Flap& flap = ewd.GetNarrowFlap();
    EXPECT_GT(In(Green, Around(flap.GetTextPoint(), 30, 30)).count, 20) << "1+F";
    EXPECT_GT(In(Grey, Item(flap)).count, 30) << "the wing-section symbol";
    EXPECT_GT(In(White, Item(flap)).count, 30) << "the detent dots";
    Z15Fob& fob = ewd.GetNarrowFob();
    // The box ends at the value's x, which keeps the search to the label on its left.
    EXPECT_GT(In(White, draw::Rect{fob.GetRect().left, fob.GetRect().top, fob.GetValuePoint().x, fob.GetRect().bottom + 10}).count, 20);
    EXPECT_GT(In(Cyan, Around(fob.GetUnitPoint(), 30, 20)).count, 10) << "KG";
    EXPECT_GT(In(Green, Around(fob.GetValuePoint(), 60, 30)).count, 20);
    EXPECT_TRUE(In(Amber, Item(fob)).Empty());
    EXPECT_TRUE(In(White, Around(ewd.GetNarrowFuelFlow().GetLabelPoint(), 30, 20)).Empty()) << "no F.F. for an N1-rated engine";
}

// The cases change engine two alone (N1 at 116, fuel flow at 100) while engine one stays at idle,
// so every false case shows that one engine is enough to remove the text. Both limits are strict:
// exactly 24.0 and exactly 10.0 do not count as idle, and neither does NaN.
TEST_F(Z15Ewd, IdleNeedsBothEnginesBelowTheThresholdAndAlphaFloorReplacesIt) {
    struct Case {
        float n1, fuelFlow;
        std::uint8_t alphaFloor;
        bool idle;
    } cases[] = {{23.9f, 11.0f, 0, true}, {24.0f, 11.0f, 0, false}, {23.9f, 10.0f, 0, false},
                 {NAN, 11.0f, 0, false},  {23.9f, 11.0f, 1, false}};
    for (const Case& c : cases) {
        IdleRecord();
        Set<float>(116, c.n1);
        Set<float>(100, c.fuelFlow);
        Set<std::uint8_t>(317, c.alphaFloor);
        // Drawn with the flasher at 0, where IDLE is bright green whether it is still flashing or
        // already steady, so the flash deadline does not affect these cases.
        Draw();
        EXPECT_EQ(In(Green, IdleBox()).count > 0, c.idle) << c.n1 << " " << c.fuelFlow;
        const draw::Rect alpha = Around(ewd.GetNarrowEngine().GetAlphaFloorPoint(), 70, 20);
        EXPECT_EQ(In(Amber, alpha).count > 0, c.alphaFloor != 0) << c.n1;
    }
}

TEST_F(Z15Ewd, AlphaFloorKeepsTheIdleDeadline) {
    IdleRecord();
    SetBoth(108, 40.0f, 1);
    Draw(1000);
    const std::uint32_t deadline = ewd.GetNarrowEngine().GetIdleDeadline();
    EXPECT_EQ(deadline, 1600u);
    Set<std::uint8_t>(317, 1);
    // N1 is still 40 %, so without alpha floor this frame would move the deadline to 1900.
    Draw(1300);
    EXPECT_EQ(ewd.GetNarrowEngine().GetIdleDeadline(), deadline);
    // The counter wraps: a deadline past the wrap still flashes.
    Set<std::uint8_t>(317, 0);
    // 0xFFFFFF00 + 600 wraps to 344. The next frame, at count 16, is 272 counts later and still
    // inside the flash.
    Draw(0xFFFFFF00u);
    SetBoth(108, 23.9f, 1);
    Draw(0x00000010u, 1);
    EXPECT_GT(In(DimGreen, IdleBox()).count, 20);
}

TEST_F(Z15Ewd, AnEprRatedPairWithItsFuelFlowBlockAndDegradedData) {
    IdleRecord();
    Set<std::int32_t>(16, 4);
    SetBoth(20, 1.02f, 1);
    SetBoth(92, 1239.0f, 1);
    Set<std::int32_t>(40, 2);
    Set<std::int32_t>(152, 5);
    // Two bits are set at once so that the last checks can show which flap message takes
    // precedence.
    Set<std::uint8_t>(315, 4 | 32);
    Set<float>(264, 15.0f);
    Draw();
    Save("z15-ewd-epr.png");
    Z15FuelFlow& ff = ewd.GetNarrowFuelFlow();
    EXPECT_GT(In(White, Around(ff.GetLabelPoint(), 30, 20)).count, 10) << "F.F.";
    // Kept as the reference for the two draws below. The green count that follows makes sure it
    // holds digits; otherwise two blank boxes would compare equal.
    const std::string shown[2] = {Pixels(Around(ff.GetValuePoint(0), 40, 28)), Pixels(Around(ff.GetValuePoint(1), 40, 28))};
    EXPECT_GT(In(Green, Around(ff.GetValuePoint(0), 40, 28)).count, 20);
    SetBoth(92, 1230.0f, 1);
    Draw();
    EXPECT_EQ(Pixels(Around(ff.GetValuePoint(0), 40, 28)), shown[0]) << "1239 shows 1230";
    EXPECT_EQ(Pixels(Around(ff.GetValuePoint(1), 40, 28)), shown[1]);
    // The readout drops the units, so 1230 to 1239 look alike and 1240 is the first value to
    // change the picture.
    SetBoth(92, 1240.0f, 1);
    Draw();
    EXPECT_NE(Pixels(Around(ff.GetValuePoint(0), 40, 28)), shown[0]);

    // The open amber frame of a degraded fuel on board: left side and bottom.
    const draw::Point v = ewd.GetNarrowFob().GetValuePoint();
    EXPECT_EQ(big.GetPixel(v.x - 5, v.y + 10), Amber);
    EXPECT_EQ(big.GetPixel(v.x + 40, v.y - 2 + 35), Amber);
    // No FADEC source: only " XX     XX " in amber.
    Z15EngLim& limit = ewd.GetNarrowLimit();
    // Amber present with neither cyan nor green rules out a mode text or a limit value drawn
    // beside the crosses.
    EXPECT_GT(In(Amber, Item(limit)).count, 20);
    EXPECT_TRUE(In(Cyan, Item(limit)).Empty());
    EXPECT_TRUE(In(Green, Item(limit)).Empty());
    // Relief wins over the alpha lock.
    EXPECT_GT(In(Amber, Around(ewd.GetNarrowFlap().GetTextPoint(), 60, 30)).count, 30) << "F RELIEF";
    EXPECT_TRUE(In(Cyan, Around(ewd.GetNarrowFlap().GetTextPoint(), 60, 30)).Empty());
}

TEST_F(Z15Ewd, TheThrustLimitModeTextIsReadWithinItsField) {
    IdleRecord();
    Set<std::int32_t>(16, 4);
    // Twelve characters with no terminator, then the status word.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 140, "MCTMCTMCTMCT", 12);
    Set<std::int32_t>(152, 1);
    char text[Z15EngLim::kModeField];
    Z15EngLim::ModeText(record, text);
    EXPECT_STREQ(text, "MCTMCTMCTMC");
    Draw();
    EXPECT_GT(In(Cyan, Item(ewd.GetNarrowLimit())).count, 20);
    // An odd engine code is rated in N1 by the limit, in EPR by the gauges.
    Set<std::int32_t>(16, 7);
    Draw();
    // The limit and the gauges classify the engine code separately. They agree on the codes 4 and
    // 5 used elsewhere but not on 7, so a change to one rule does not carry over to the other.
    EXPECT_FALSE(ewd.GetNarrowLimit().IsEprRating());
    EXPECT_TRUE(ewd.GetNarrowEngine().IsEprLayout());
}

// A text colour of 0, the background, marks a case that expects no text. The slat target always
// equals the slat position, so a pending selection comes from the flaps alone.
TEST_F(Z15Ewd, FlapsRetractedShowOnlyThePointersAndASelectionOffShowsBlue) {
    struct Case {
        float flap, slat, flapTarget;
        std::uint8_t code, bits;
        bool dots;
        draw::Colour text;
    } cases[] = {
        {0.05f, 0.08f, 0.05f, 10, 8, false, 0},  // retracted: no dots, no text even with a lock
        {15.0f, 22.0f, 15.0f, 10, 0, true, Cyan},  // " 0" cyan
        {15.0f, 22.0f, 25.0f, 13, 0, true, Cyan},
    };
    Z15Flap& flap = ewd.GetNarrowFlap();
    for (const Case& c : cases) {
        IdleRecord();
        Set<float>(264, c.flap);
        Set<float>(268, c.slat);
        Set<float>(256, c.flapTarget);
        Set<float>(260, c.slat);
        Set<std::uint8_t>(312, c.code);
        Set<std::uint8_t>(315, c.bits);
        Draw();
        if (c.flapTarget == 25.0f) Save("z15-ewd-flap-target.png");
        EXPECT_GT(In(Grey, Item(flap)).count, 30);
        EXPECT_EQ(In(White, Item(flap)).count > 0, c.dots) << c.flap;
        const draw::Rect text = Around(flap.GetTextPoint(), 40, 30);
        if (c.text)
            EXPECT_GT(In(c.text, text).count, 10) << int(c.code);
        else
            EXPECT_TRUE(probe::NotOf(big, 0, text).Empty()) << "no configuration text";
    }
    // A selection 1 deg off draws its pointer (blue, in the cyan pen of the
    // drawing base); within 1 deg nothing changes.
    Set<float>(256, 15.9f);
    Set<float>(264, 15.0f);
    Draw();
    const std::string within = Pixels(Item(flap));
    Set<float>(256, 15.0f);
    Draw();
    EXPECT_EQ(Pixels(Item(flap)), within);
    // Exactly 1 degree off already draws the pointer, so the quiet band ends just below 1.
    Set<float>(256, 16.0f);
    Draw();
    EXPECT_NE(Pixels(Item(flap)), within);
    // The box starts 60 pixels right of the text point, so the cyan configuration text is not
    // mistaken for the pointer.
    EXPECT_GT(In(Cyan, draw::Rect{flap.GetTextPoint().x + 60, flap.GetTextPoint().y, flap.GetRect().right,
                                  flap.GetRect().bottom}).count, 10);
}
}  // namespace

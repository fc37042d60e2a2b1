// The BLEED page: its builders on the DMCs' real block (the pneumatic area's
// valve bytes, bleed sides and packs; the narrow-body bleed area) and its
// drawing at scale 1 from the record: valve symbols and colours, the engine
// ducts of a stopped engine, the pressure thresholds of the centre ducts,
// and the picture of the pneumatic model with both engines running.
#include <cmath>
#include <cstring>

#include "../../systems/fuelair/PneumaticRig.h"
#include "DisplayBleed.h"
#include "DisplaySystemData.h"
#include "DmcInputs.h"
#include "GenericBlockMap.h"
#include "PneumaticSystemOut.h"
#include "SdBleedFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"
#include "Z26_EnginesOut.h"

using namespace DisplayColour;
namespace bl = sdpage::bleed;

namespace {
// Start of the valve byte pairs in the block. Valve v has two bytes at kValveBytes + 2 * v, the
// commanded one first and the open one after it.
constexpr std::size_t kValveBytes = PneumaticArea::kOffset + offsetof(PneumaticArea, engineBleedValve);
// Start of the bleed side records. The tests reach the second side by adding 12 bytes, both here
// and at the matching fields of the page record.
constexpr std::size_t kBleedSides = PneumaticArea::kOffset + offsetof(PneumaticArea, bleed);

struct BleedBuilderTest : SdRig {
    void SetUp() override {
        // The base set-up has to come first, because the steps and the key press below work on the
        // rig it prepares. Each test then starts with the page already called up.
        SdRig::SetUp();
        Phase(1);
        Step();
        Press(DmcSd::kBleedPage);
        // The key takes effect after a delay, so the rig steps two past kKeyDelay before a test
        // reads the record.
        Step(DmcSd::kKeyDelay + 2);
    }
    // The narrow-body formatter on its powered buses, showing the page of a panel key.
    void NarrowPage(std::int32_t key) {
        // Fit 13 selects the narrow-body formatter. Its four buses are then powered and given
        // three steps before the panel key is touched.
        model_->SetAircraftFit(13);
        for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                                dmcinputs::kNarrowDcEss})
            Bytes()[bus] = 1;
        Step(3);
        // The key code stands for a single step and -1 then replaces it, so the page is called by
        // a short press and not by a key that stays down.
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, key);
        Step();
        Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
        Step();
    }
};

TEST_F(BleedBuilderTest, ValveStatesFollowBothPositionBytesAndTheDuctDirection) {
    ASSERT_EQ(Code(), sdpage::kBleed);
    // Two equal bytes give a settled state and two different ones give 10, whichever of them is
    // set. Valves whose duct runs the other way use 3 and 4 for open and closed in place of 1 and
    // 2. The pair 7 and 7 on the cross-bleed valve gives 3, so open need not be the value 1.
    struct Case {
        int valve;
        std::uint8_t commanded, open;
        std::int32_t state;
    } cases[] = {{bl::kEngine1Bleed, 1, 1, 1}, {bl::kEngine2Bleed, 0, 0, 2}, {bl::kEngine1Hp, 1, 1, 3},
                 {bl::kEngine2Hp, 0, 0, 4},    {bl::kCrossBleed, 1, 0, 10},  {bl::kCrossBleed, 7, 7, 3},
                 {bl::kPack1, 0, 1, 10},       {bl::kRamAir, 1, 1, 1},       {bl::kApu, 0, 0, 2}};
    for (const Case& c : cases) {
        Bytes()[kValveBytes + 2 * c.valve] = c.commanded;
        Bytes()[kValveBytes + 2 * c.valve + 1] = c.open;
        Step(2);
        // The record keeps one 32-bit state for each valve, hence a stride of 4 here against 2 in
        // the block.
        EXPECT_EQ(sdpage::Get<std::int32_t>(Sd(), bl::kValve + 4 * c.valve), c.state) << c.valve;
    }
}

TEST_F(BleedBuilderTest, BleedFlagsAtTheirThresholdsAndTheRunningBytes) {
    // Pressure has to be above its limit and temperature below 275 to count as normal: 275.0
    // clears the flag while 274.9 sets it. NAN fails every ordered comparison, so both flags come
    // out 0, whereas the infinities fall on the normal side of their limits.
    struct Case {
        float pressure, temperature;
        std::uint8_t pressureNormal, temperatureNormal;
    } cases[] = {{27578.6f, 275.0f, 0, 0},
                 {27600.0f, 274.9f, 1, 1},
                 {NAN, NAN, 0, 0},
                 {INFINITY, -INFINITY, 1, 1}};
    for (const Case& c : cases) {
        Set<float>(kBleedSides + 12 + offsetof(BleedSideRecord, pressure), c.pressure);
        Set<float>(kBleedSides + 12 + offsetof(BleedSideRecord, temperature), c.temperature);
        Step(2);
        const SdPageData r = Sd();
        EXPECT_EQ(sdpage::Bytes(r)[bl::kPressureNormal + 12], c.pressureNormal) << c.pressure;
        EXPECT_EQ(sdpage::Bytes(r)[bl::kTemperatureNormal + 12], c.temperatureNormal) << c.temperature;
        const float copied = sdpage::Get<float>(r, bl::kBleedPressure + 12);
        // Comparing the bytes is what lets the NAN row pass, since NAN is not equal to itself and
        // a float comparison would fail there.
        EXPECT_EQ(std::memcmp(&copied, &c.pressure, 4), 0) << "copied bit for bit";
    }
    // One stride past the first engine's byte is the second engine's. Setting that one alone shows
    // that the two flags are not swapped or shared.
    Bytes()[engines_out::kEngine1Running + EngineOutputArea::kStride] = 1;
    // The block holds flows and node pressures as doubles and the record holds floats, so the
    // builder converts them, unlike the bleed pressures above that keep their bits.
    Set<double>(PneumaticArea::kOffset + offsetof(PneumaticArea, pack) + offsetof(PackRecord, flow), 150.0);
    // Node entries are 24 bytes long, so this is the double 8 bytes into entry 8, which feeds the
    // outlet duct pressure. NAN there must reach the page as 0.
    Set<double>(PneumaticArea::kOffset + offsetof(PneumaticArea, node) + 8 * 24 + 8, NAN);
    Step(2);
    const SdPageData r = Sd();
    EXPECT_EQ(sdpage::Bytes(r)[bl::kEngineRunning], 0);
    EXPECT_EQ(sdpage::Bytes(r)[bl::kEngineRunning + 1], 1);
    EXPECT_FLOAT_EQ(sdpage::Get<float>(r, bl::kPackFlow), 150.0f);
    EXPECT_FLOAT_EQ(sdpage::Get<float>(r, bl::kOutletDuctPressure), 0.0f) << "no number is 0";
}

TEST_F(BleedBuilderTest, NarrowBodyCopiesItsAreaAndTurnsTheHorizontalValves) {
    // Codes 1 and 2 become 3 and 4 for a horizontal valve, and 7 passes through unchanged.
    const std::int32_t valves[3] = {1, 2, 7};
    // The area that starts at 159264 in the block lands at offset 56 of the record. A record
    // offset therefore maps back by subtracting 56 and adding 159264: record 240 comes from 159264
    // + 184 = 159448.
    for (int k = 0; k < 3; ++k) Set<std::int32_t>(159264 + (bl::narrow::kHorizontalValves[k] - 56), valves[k]);
    // This pressure goes to the second side, so its normal flag must be 1 while the first side,
    // left unset, stays 0.
    Set<float>(159264 + (bl::narrow::kSidePressure + 12 - 56), 30000.0f);
    Set<std::int32_t>(160252, 3);
    // The inputs are written before this call because its last step builds the record that is read
    // straight afterwards.
    NarrowPage(3);  // BLEED key
    const SdPageData record = Sd();
    EXPECT_EQ(record.header.page, sdpage::kNarrowBleed);
    // The plain numbers 240, 264 and 292 pin the record layout itself; the named offsets used for
    // writing would move along with a changed layout.
    EXPECT_EQ(sdpage::Get<std::int32_t>(record, 240), 3);
    EXPECT_EQ(sdpage::Get<std::int32_t>(record, 264), 4);
    EXPECT_EQ(sdpage::Get<std::int32_t>(record, 292), 7) << "other codes stay";
    EXPECT_EQ(sdpage::Bytes(record)[bl::narrow::kPressureNormal + 12], 1);
    EXPECT_EQ(sdpage::Bytes(record)[bl::narrow::kPressureNormal], 0);
    EXPECT_EQ(sdpage::Get<std::int32_t>(record, bl::narrow::kModeInt), 3);
}

// The page from a record written as the builder writes it: engines running,
// valves open, packs flowing, ducts pressurised.
struct BleedPageTest : SdPageFixture {
    DisplayBleed* page = nullptr;
    // The constructor fills the record and paints nothing. A test overwrites the few fields it is
    // about and then calls Paint, so whatever it leaves alone keeps these values.
    BleedPageTest() {
        Place();
        page = &unit.GetBleedPage();
        const std::int32_t open[bl::kValves] = {1, 1, 4, 4, 2, 4, 1, 1, 2};
        for (int v = 0; v < bl::kValves; ++v) Valve(v, open[v]);
        // Ducts are 12 bytes apart with the pressure 4 bytes in. 200000 is well above the 121590
        // at which the centre ducts change.
        for (int d = 0; d < bl::kDucts; ++d) Area<float>(bl::kDuct + 12 * d + 4, 200000.0f);
        for (int e = 0; e < 2; ++e) {
            Area<std::uint8_t>(bl::kEngineRunning + e, 1);
            Area<float>(bl::kBleedTemperature + 12 * e, 160.0f);
            Area<float>(bl::kBleedPressure + 12 * e, 280000.0f);
            Area<std::uint8_t>(bl::kTemperatureNormal + 12 * e, 1);
            Area<std::uint8_t>(bl::kPressureNormal + 12 * e, 1);
            // Packs are 16 bytes apart. The second member, 150, is the flow, which a test below
            // overwrites through kPack + 4.
            Area<PackIndication>(bl::kPack + 16 * e, PackIndication{0.5f, 150.0f, 120.0f, 15.0f});
        }
    }
    void Valve(int v, std::int32_t state) { Area<std::int32_t>(bl::kValve + 4 * v, state); }
    // The valve drawn as that position alone on black.
    bool ValveShows(DisplayValve& valve, int position) {
        const draw::Rect r = valve.GetRect();
        // Inside the frame: the ducts end at its edges.
        return Shows(draw::Rect{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3},
                     [&] {
                         // The frame fills with the unit's black brush, as after the page's blanking.
                         display.FillRect(draw::Rect{0, 0, 1, 1}, Black);
                         // The positions are the valve symbol's own numbers and not the record's
                         // state codes. In these tests 0 is the open green bar, 2 the green
                         // diagonal, 3 and 4 the closed amber bars and 5 the amber diagonal.
                         valve.DrawPositionDefault(position);
                     });
    }
    // A single pixel of the colour in a strip three pixels wide is enough for true. A test that
    // needs a line to be amber throughout therefore also asks that it is not green.
    bool LineIs(SystemLine& line, draw::Colour c) {
        int x0, y0, x1, y1;
        line.GetPoints(x0, y0, x1, y1);
        // Along the line, short of its ends where other lines join it.
        const draw::Rect r = x0 == x1 ? draw::Rect{x0 - 1, std::min(y0, y1) + 3, x0 + 2, std::max(y0, y1) - 3}
                                      : draw::Rect{std::min(x0, x1) + 3, y0 - 1, std::max(x0, x1) - 3, y0 + 2};
        return OfBig(c, r).count > 0;
    }
};

TEST_F(BleedPageTest, DisagreeingValveBytesShowTheDiagonal) {
    // State 10 is what the builder writes when the two valve bytes differ. The engine and ram air
    // valves draw it in green, the cross-bleed and pack valves in amber.
    for (int v : {bl::kEngine1Bleed, bl::kEngine2Hp, bl::kCrossBleed, bl::kPack1, bl::kRamAir}) Valve(v, 10);
    Paint(sdpage::kBleed);
    big.SavePng(testsupport::PictureDir() + "/sd-bleed-transit.png");
    EXPECT_TRUE(ValveShows(page->GetEngineValve(0, false), 2)) << "green diagonal";
    EXPECT_TRUE(ValveShows(page->GetEngineValve(1, true), 2));
    EXPECT_TRUE(ValveShows(page->GetRamAirValve(), 2));
    EXPECT_TRUE(ValveShows(page->GetCrossBleedValve(), 5)) << "amber diagonal";
    EXPECT_TRUE(ValveShows(page->GetPackValve(0), 5));
    // The second pack valve keeps the fixture's state 1, so it shows that the diagonals come from
    // state 10 alone.
    EXPECT_TRUE(ValveShows(page->GetPackValve(1), 0)) << "open pack valve: green bar along its duct";
}

TEST_F(BleedPageTest, AStoppedEngineShowsClosedAmberValvesAndAmberDucts) {
    Area<std::uint8_t>(bl::kEngineRunning, 0);
    // The record says open, yet the valve must be drawn closed and amber: the cleared running byte
    // outranks the valve state.
    Valve(bl::kEngine1Hp, 3);  // HP valve open
    Paint(sdpage::kBleed);
    EXPECT_TRUE(ValveShows(page->GetEngineValve(0, false), 4)) << "bleed valve closed, amber";
    EXPECT_TRUE(ValveShows(page->GetEngineValve(0, true), 3)) << "HP valve closed, amber";
    for (int line : {DisplayBleed::kA, DisplayBleed::kD, DisplayBleed::kE}) {
        EXPECT_TRUE(LineIs(page->GetEngineLine(0, line), Amber)) << line;
        EXPECT_FALSE(LineIs(page->GetEngineLine(0, line), Green)) << line;
        // The second engine still runs on the same record, so its green lines show that the amber
        // belongs to the stopped engine.
        EXPECT_TRUE(LineIs(page->GetEngineLine(1, line), Green)) << line;
    }
    int x0, y0, x1, y1;
    // The line keeps its end points even when it is not painted, which tells the test where to
    // look for pixels other than black.
    page->GetEngineLine(0, DisplayBleed::kF).GetPoints(x0, y0, x1, y1);
    EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{std::min(x0, x1) + 3, y0 - 1, std::max(x0, x1) - 3, y0 + 2}).count, 0)
        << "no line F";
    EXPECT_GT(OfBig(Amber, draw::Rect{page->GetEngineNumberPoint(0).x - 10, page->GetEngineNumberPoint(0).y,
                                       page->GetEngineNumberPoint(0).x + 10, page->GetEngineNumberPoint(0).y + 30})
                  .count,
              0)
        << "amber 1";
}

TEST_F(BleedPageTest, BleedValuesAndCentreDuctsAtTheirThresholds) {
    // Only the flags change, while the values stay at 160 and 280000. The amber thus comes from
    // the flags and not from a comparison made by the page.
    Area<std::uint8_t>(bl::kPressureNormal, 0);
    Area<std::uint8_t>(bl::kTemperatureNormal, 0);
    // The same pressure is put in two ducts whose limits differ in kind. The left duct must be
    // above 121590 to fill its long line, while the outlet duct turns green at 121590 itself.
    Area<float>(bl::kLeftDuctPressure, 121590.0f);
    Area<float>(bl::kOutletDuctPressure, 121590.0f);
    Valve(bl::kCrossBleed, 3);
    // This is the flow of the first pack. The second keeps 150, so one riser must be amber and the
    // other green.
    Area<float>(bl::kPack + 4, 0.49f);
    Paint(sdpage::kBleed);
    const draw::Rect box = page->GetBleedBox(0).GetRect();
    EXPECT_GT(OfBig(Amber, box).count, 0) << "both values amber";
    EXPECT_EQ(OfBig(Green, draw::Rect{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2}).count, 0);
    // GetCrossLine hands back the two ends of a line in a Rect, and they need not be in order. The
    // stub's right is smaller than its left, so its search area below swaps them.
    const draw::Rect stub = page->GetCrossLine(DisplayBleed::kLeftStub);
    const draw::Rect far = page->GetCrossLine(DisplayBleed::kLeftLong);
    EXPECT_EQ(OfBig(Green, draw::Rect{far.right + 2, far.top - 1, stub.right - 2, far.top + 2}).count, 0)
        << "duct 4 at exactly 121590 Pa: the stub only";
    EXPECT_GT(OfBig(Green, draw::Rect{stub.right, stub.top - 1, stub.left, stub.top + 2}).count, 0) << "the stub";
    // The search covers the last 20 pixels before the line's right end. That duct still has the
    // fixture's 200000.
    EXPECT_GT(OfBig(Green, page->GetCrossLine(DisplayBleed::kRightLong).right - 20 > 0
                               ? draw::Rect{page->GetCrossLine(DisplayBleed::kRightLong).right - 20,
                                            page->GetCrossLine(DisplayBleed::kRightLong).top - 1,
                                            page->GetCrossLine(DisplayBleed::kRightLong).right,
                                            page->GetCrossLine(DisplayBleed::kRightLong).top + 2}
                               : draw::Rect{})
                  .count,
              0)
        << "duct 5 above: the long line";
    // Green on this line is accepted when line B is green too. The check fails only if the line is
    // green while line B is not.
    EXPECT_FALSE(LineIs(page->GetPressurisedLine(0), Green) && !LineIs(page->GetEngineLine(0, DisplayBleed::kB), Green))
        << "no green C' of its own";
    EXPECT_TRUE(LineIs(page->GetOutletLine(2), Green)) << "at least 121590 Pa: green cross line";
    EXPECT_TRUE(LineIs(page->GetOutletLine(0), Amber)) << "pack 1 flow 0.49: amber riser";
    EXPECT_TRUE(LineIs(page->GetOutletLine(1), Green));
    for (int k = 0; k < 4; ++k) EXPECT_GT(OfBig(Green, page->GetOutletTriangle(k).GetRect()).count, 0) << k;
}

TEST_F(BleedPageTest, ApuGndAndWingAntiIceShowOnlyWithTheirBytes) {
    // The valve is open but kApuShown is still clear, so the symbol must be missing while the duct
    // logic goes on using the state.
    Valve(bl::kApu, 1);
    Area<float>(bl::kLeftDuctPressure, 130000.0f);
    Valve(bl::kCrossBleed, 4);
    Paint(sdpage::kBleed);
    EXPECT_EQ(probe::NotOf(big, 0, page->GetApuValve().GetRect()).count, 0) << "no APU valve";
    const draw::Rect far = page->GetCrossLine(DisplayBleed::kLeftLong);
    EXPECT_GT(OfBig(Green, draw::Rect{far.right, far.top - 1, far.right + 20, far.top + 2}).count, 0)
        << "an open APU valve still opens the long line";
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(probe::NotOf(big, 0, page->GetAntiIceTriangle(s, 0).GetRect()).count, 0) << "no anti-ice " << s;
    // The second painting differs from the first in three bytes: the APU is shown, and the second
    // side has anti-ice on with its pressure flag clear, which gives an amber triangle.
    Area<std::uint8_t>(bl::kApuShown, 1);
    Area<std::uint8_t>(bl::kWingAntiIce + 1, 1);
    Area<std::uint8_t>(bl::kPressureNormal + 12, 0);
    Paint(sdpage::kBleed);
    EXPECT_TRUE(ValveShows(page->GetApuValve(), 0));
    EXPECT_TRUE(ShowsText(page->GetApuPoint(), "APU", White, DisplayFont::Small, true));
    EXPECT_GT(OfBig(Amber, page->GetAntiIceTriangle(1, 1).GetRect()).count, 0);
    EXPECT_TRUE(ShowsText(page->GetAntiPoint(1), "ANTI", White, DisplayFont::Small));
}

// The picture of the pneumatic model's own state: both engines running, the
// packs and bleeds on, through the real builder.
struct BleedModelPicture : PneumaticRig {
    // A GoogleTest fixture has a pure virtual TestBody. The empty one lets the page fixture be
    // created as a plain object inside a test that already runs on the pneumatic rig.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
};

TEST_F(BleedModelPicture, RunningEnginesOpenTheirValvesAndPacks) {
    Engines(60.0, true);
    Run(30.0);
    // The picture makes sense only once the model has opened its valves, so the test stops here if
    // 30 seconds of running did not do it.
    ASSERT_EQ(Out().engineBleedValve[1], 1);
    SdPageData record;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kBleedPage, sdpage::kBleed, record));
    Unit f;
    f.Place();
    // The whole record is replaced, so the page shows the model's state with none of the values
    // BleedPageTest would have set.
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kBleed);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-bleed.png"));
    DisplayBleed& page = f.unit.GetBleedPage();
    for (int e = 0; e < 2; ++e) {
        EXPECT_GT(f.OfBig(Green, page.GetEngineValve(e, false).GetRect()).count, 0) << "bleed valve " << e;
        int x0, y0, x1, y1;
        page.GetEngineLine(e, DisplayBleed::kA).GetPoints(x0, y0, x1, y1);
        // Line A is taken as a vertical that runs down from its first point, so the strip is three
        // pixels wide and begins one pixel below that point.
        EXPECT_GT(f.OfBig(Green, draw::Rect{x0 - 1, y0 + 1, x0 + 2, y1}).count, 0) << "line A " << e;
        EXPECT_GT(f.OfBig(White, page.GetPack(e).GetRect()).count, 0) << "white pack " << e;
        EXPECT_GT(f.OfBig(Green, page.GetPackValve(e).GetRect()).count, 0) << "pack valve open " << e;
    }
}
}  // namespace

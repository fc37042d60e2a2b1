// The COND page: its builders on the DMCs' real block (the zone temperature
// control's area with its valid byte, the hot-air valves, the ventilation
// selector; the narrow-body area) and its drawing at scale 1 from the
// record: the invalid form, the valve symbols, the manifold valve lines,
// and the pictures of the pneumatic model's zone temperatures.
#include <cmath>
#include <cstring>

#include "../../systems/fuelair/PneumaticRig.h"
#include "DisplayCond.h"
#include "DmcInputs.h"
#include "FuelAirInputs.h"
#include "PneumaticSystemOut.h"
#include "SdCondFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"

using namespace DisplayColour;
namespace cd = sdpage::cond;

namespace {
// Proves the page in two halves: inputs written into the block must come out as the right record,
// and a given record as the right pixels. CondBuilderTest calls the page up by its key, changes
// the block, steps, and reads the record through Sd(). CondPageTest leaves the builder out, fills
// record fields with Area and then calls Paint. CondModelPicture joins the halves by building a
// record from the running model and painting it.
constexpr std::size_t kEcs = PneumaticArea::kOffset + offsetof(PneumaticArea, ecs);

struct CondBuilderTest : SdRig {
    void SetUp() override {
        SdRig::SetUp();
        Phase(1);
        Step();
        Press(DmcSd::kCondPage);
        // Steps past the key's delay with two steps to spare, so a test starts with the called-up
        // page's record; the first test asserts the page code before it reads a field.
        Step(DmcSd::kKeyDelay + 2);
    }
    float F(std::size_t at) { return sdpage::Get<float>(Sd(), at); }
};

// A zone is a double in the block and a float in the record, so the strides differ: zone 5 is
// written as 25.0 at kEcs + 40 and read at kZone + 20. The NaN is 0 while the area is valid, but
// gives way to -1 like other values when it is not.
TEST_F(CondBuilderTest, TheValidByteDecidesBetweenTheValuesAndMinusOne) {
    ASSERT_EQ(Code(), sdpage::kCond);
    for (int z = 0; z < 6; ++z) Set<double>(kEcs + 8 * z, 20.0 + z);
    Set<double>(kEcs + offsetof(EcsOutputArea, circuitTemperature) + 8 * 8, 31.5);
    Set<double>(kEcs + offsetof(EcsOutputArea, trimValve) + 8 * 3, NAN);
    Set<double>(kEcs + offsetof(EcsOutputArea, trimValve) + 8 * 4, 55.0);
    Set<std::uint32_t>(kEcs + offsetof(EcsOutputArea, hotAirValve) + 4, 7);
    // The inputs are not written again between the passes, so the change from 25.0 to -1 can come
    // from the valid byte alone.
    for (std::uint8_t valid : {1, 0}) {
        Bytes()[kEcs + offsetof(EcsOutputArea, valid)] = valid;
        Step(2);
        EXPECT_EQ(sdpage::Bytes(Sd())[cd::kValid], valid);
        EXPECT_FLOAT_EQ(F(cd::kZone + 4 * 5), valid ? 25.0f : -1.0f);
        EXPECT_FLOAT_EQ(F(cd::kDuct + 8 * 8), valid ? 31.5f : -1.0f);
        EXPECT_FLOAT_EQ(F(cd::kPosition + 8 * 4), valid ? 55.0f : -1.0f);
        EXPECT_FLOAT_EQ(F(cd::kPosition + 8 * 3), valid ? 0.0f : -1.0f) << "no number is 0";
        EXPECT_EQ(sdpage::Get<std::int32_t>(Sd(), cd::kHotAirValve + 4), 7) << "states whatever the valid byte";
    }
}

TEST_F(CondBuilderTest, VentilationSelectorBleedFlagsAndTheNarrowArea) {
    // The three record bytes answer to selector values 7, 0 and 1 in that order; 3 matches none of
    // them and leaves all three at 0.
    struct Case {
        std::uint32_t selector;
        std::uint8_t seven, zero, one;
    } cases[] = {{7, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 1}, {3, 0, 0, 0}};
    for (const Case& c : cases) {
        Set<std::uint32_t>(fuelair_inputs::kVentilationOffNormMax, c.selector);
        Step(2);
        const SdPageData r = Sd();
        EXPECT_EQ(sdpage::Bytes(r)[cd::kVentilation], c.seven) << c.selector;
        EXPECT_EQ(sdpage::Bytes(r)[cd::kVentilation + 1], c.zero) << c.selector;
        EXPECT_EQ(sdpage::Bytes(r)[cd::kVentilation + 2], c.one) << c.selector;
    }
    // The second side starts 12 bytes into bleed. Its first float must be strictly below 300 to
    // set the byte at kPressureNormal + 11, so exactly 300 leaves it 0; 27600 in the next float is
    // enough to set the byte at + 12.
    const std::size_t side2 = PneumaticArea::kOffset + offsetof(PneumaticArea, bleed) + 12;
    Set<float>(side2, 300.0f);
    Set<float>(side2 + 4, 27600.0f);
    Step(2);
    EXPECT_EQ(sdpage::Bytes(Sd())[cd::kPressureNormal + 12], 1);
    EXPECT_EQ(sdpage::Bytes(Sd())[cd::kPressureNormal + 11], 0) << "300 degrees is not below 300";

    model_->SetAircraftFit(13);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                            dmcinputs::kNarrowDcEss})
        Bytes()[bus] = 1;
    // The values 1 to 132 are distinct and non-zero, so a shifted or short copy would show. They
    // are expected in the same order from record byte 56: k = 131 gives 132 at 56 + 131 = 187.
    for (int k = 0; k < 132; ++k) Bytes()[160268 + k] = static_cast<unsigned char>(k + 1);
    Step(3);
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, 9);  // COND
    Step();
    // The key code stands for one step and is then replaced by -1, which makes it a single press;
    // the page has to stay up afterwards.
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
    Step();
    ASSERT_EQ(Code(), sdpage::kNarrowCond);
    const SdPageData r = Sd();
    EXPECT_EQ(sdpage::Bytes(r)[56], 1);
    EXPECT_EQ(sdpage::Bytes(r)[187], 132);
}

// Each test starts from a record with everything normal, such as zones of 22 to 27 and positions
// of 50, and changes just the fields it is about. The page pointer is borrowed from unit and is
// good only as long as the fixture.
struct CondPageTest : SdPageFixture {
    DisplayCond* page = nullptr;
    CondPageTest() {
        Place();
        page = &unit.GetCondPage();
        Area<std::uint8_t>(cd::kValid, 1);
        for (int z = 0; z < 6; ++z) Area<float>(cd::kZone + 4 * z, 22.0f + z);
        for (int c = 0; c < 9; ++c) {
            Area<float>(cd::kDuct + 8 * c, 30.0f);
            Area<float>(cd::kPosition + 8 * c, 50.0f);
        }
        for (int k = 0; k < 3; ++k) Area<std::int32_t>(cd::kHotAirValve + 4 * k, 1);
        Area<std::uint8_t>(cd::kManifold, 1);
        Area<std::uint8_t>(cd::kManifold + 1, 1);
        Area<std::uint8_t>(cd::kPressureNormal, 1);
        Area<std::uint8_t>(cd::kPressureNormal + 12, 1);
        Area<std::uint8_t>(cd::kColdAir, 1);
    }
    draw::Rect ValueBox(DisplaySdValue& v) {
        const draw::Point a = v.GetAnchor();
        return draw::Rect{a.x - 30, a.y, a.x + 30, a.y + 22};
    }
    // Compares the painted valve with a fresh drawing of the wanted position, so no pixel has to
    // be named here. The inset of 3 keeps the outer rim out of the comparison.
    bool ValveShows(DisplayValve& valve, int position) {
        const draw::Rect r = valve.GetRect();
        return Shows(draw::Rect{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3}, [&] {
            display.FillRect(draw::Rect{0, 0, 1, 1}, Black);
            valve.DrawPositionDefault(position);
        });
    }
};

TEST_F(CondPageTest, TheInvalidRecordShowsAmberXxAndNeedlesAtZero) {
    Paint(sdpage::kCond);
    big.SavePng(testsupport::PictureDir() + "/sd-cond-record.png");
    AirframeCond::ZoneSet& wide = page->GetOutline().GetWide();
    for (int z = 0; z < 4; ++z) EXPECT_GT(OfBig(Green, ValueBox(wide.value[z])).count, 0) << z;
    // The needle stands at -180 for 50 % and at -120 for the invalid -1 below, 60 degrees apart;
    // -120 is the zero end, so -1 does not push the needle past it.
    const double angle = page->GetControl(2).GetDial().GetNeedleAngle();
    EXPECT_NEAR(angle, -180.0, 1e-9) << "50 % half way";

    Area<std::uint8_t>(cd::kValid, 0);
    for (int z = 0; z < 6; ++z) Area<float>(cd::kZone + 4 * z, -1.0f);
    for (int c = 0; c < 9; ++c) {
        Area<float>(cd::kDuct + 8 * c, -1.0f);
        Area<float>(cd::kPosition + 8 * c, -1.0f);
    }
    Paint(sdpage::kCond);
    big.SavePng(testsupport::PictureDir() + "/sd-cond-invalid-record.png");
    // Both counts are needed: amber alone would also pass if a green -1 were drawn beside the XX.
    for (int z = 0; z < 4; ++z) {
        EXPECT_GT(OfBig(Amber, ValueBox(wide.value[z])).count, 0) << z;
        EXPECT_EQ(OfBig(Green, ValueBox(wide.value[z])).count, 0) << "no green -1 " << z;
    }
    for (int c = 0; c < DisplayCond::kZoneControls; ++c) {
        EXPECT_DOUBLE_EQ(page->GetControl(c).GetDial().GetNeedleAngle(), -120.0) << c;
        EXPECT_GT(OfBig(Amber, ValueBox(page->GetControl(c).GetValue())).count, 0) << c;
    }
    EXPECT_GT(OfBig(Amber, draw::Rect{page->GetCargoPoint(0).x - 30, page->GetCargoPoint(0).y,
                                       page->GetCargoPoint(0).x + 30, page->GetCargoPoint(0).y + 22})
                  .count,
              0)
        << "forward cargo";
}

TEST_F(CondPageTest, ValveStatesAndTheManifoldValveLines) {
    // The two kinds of valve read state 2 differently: position 4 on the hot-air valve, position 1
    // on the manifold valve. State 1 is position 0 and state 4 is position 1 on both, while -3 and
    // 9 end in position 5. The manifold's lines are green in state 1 alone.
    struct Case {
        std::int32_t hot1, manifold;
        int hotPosition, manifoldPosition;
        bool lines;
    } cases[] = {{2, 2, 4, 1, false}, {1, 1, 0, 0, true}, {4, 9, 1, 5, false}, {-3, 4, 5, 1, false}};
    for (const Case& c : cases) {
        Area<std::int32_t>(cd::kHotAirValve, c.hot1);
        Area<std::int32_t>(cd::kHotAirValve + 8, c.manifold);
        Paint(sdpage::kCond);
        EXPECT_TRUE(ValveShows(page->GetHotAirValve(0), c.hotPosition)) << c.hot1;
        EXPECT_TRUE(ValveShows(page->GetManifoldValve(), c.manifoldPosition)) << c.manifold;
        const draw::Rect l = page->GetManifoldValveLine(0);
        // The line's rectangle has its smaller y in bottom, so the two are swapped to get a proper
        // box, and 2 pixels are left out at each end.
        EXPECT_EQ(OfBig(Green, draw::Rect{l.left - 1, l.bottom + 2, l.left + 2, l.top - 2}).count > 0, c.lines)
            << c.manifold;
    }
    Area<std::uint8_t>(cd::kVentilation, 1);
    Area<std::uint8_t>(cd::kVentilation + 1, 1);
    Paint(sdpage::kCond);
    EXPECT_TRUE(ValveShows(page->GetColdAirValve(), 0)) << "the first selector byte wins";
    Area<std::uint8_t>(cd::kPressureNormal + 12, 0);
    Paint(sdpage::kCond);
    EXPECT_GT(OfBig(Amber, page->GetHotAirLabel(1, 0).GetRect()).count, 0) << "no bleed pressure: amber HOT";
}

// The pneumatic model's zone temperatures through the real builder.
struct CondModelPicture : PneumaticRig {
    // GoogleTest leaves TestBody pure virtual; the empty override lets a page fixture be made as a
    // plain object inside a test that already runs on PneumaticRig.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
};

TEST_F(CondModelPicture, ZoneTemperaturesAndTheirInvalidForm) {
    Engines(60.0, true);
    Run(30.0);
    SdPageData record;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kCondPage, sdpage::kCond, record));
    ASSERT_EQ(sdpage::Bytes(record)[cd::kValid], 1);
    Unit f;
    f.Place();
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kCond);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-cond.png"));
    AirframeCond::ZoneSet& wide = f.unit.GetCondPage().GetOutline().GetWide();
    for (int z = 0; z < 4; ++z) {
        const draw::Point a = wide.value[z].GetAnchor();
        EXPECT_GT(f.OfBig(Green, draw::Rect{a.x - 30, a.y, a.x + 30, a.y + 22}).count, 0) << z;
    }
    // The byte is cleared by hand and the record built again without another Run, so the model
    // cannot write the area in between and nothing else in the block changes.
    Bytes()[kEcs + offsetof(EcsOutputArea, valid)] = 0;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kCondPage, sdpage::kCond, record));
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kCond);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-cond-invalid.png"));
    for (int z = 0; z < 4; ++z) {
        const draw::Point a = wide.value[z].GetAnchor();
        EXPECT_EQ(f.OfBig(Green, draw::Rect{a.x - 30, a.y, a.x + 30, a.y + 22}).count, 0) << z;
        EXPECT_GT(f.OfBig(Amber, draw::Rect{a.x - 30, a.y, a.x + 30, a.y + 22}).count, 0) << z;
    }
}
}  // namespace

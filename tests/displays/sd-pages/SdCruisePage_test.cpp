// The CRUISE page: its builders on the DMCs' real block (bus-3 fuel used,
// oil and vibrations, the engine type word, the cabin values with their
// flashing states, the zone data flag) and its drawing at scale 1 from the
// record: the N3 row, the total fuel used's state, the compact dial in
// manual pressurisation, the invalid zones, and the picture of a cruise.
#include <cmath>
#include <cstring>

#include "../../systems/fuelair/PneumaticRig.h"
#include "DisplayCruise.h"
#include "DmcInputs.h"
#include "EngineTypeWord.h"
#include "GenericBlockMap.h"
#include "KTP0001_02_ArincBus.h"
#include "PneumaticSystemOut.h"
#include "SdCruiseFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"

using namespace DisplayColour;
namespace cr = sdpage::cruise;

namespace {
// Follows the page from bus signals and block fields to the record, and from the record to pixels.
// CruiseBuilderTest waits for the flight phase's default page, sends engine signals over bus 3,
// writes cabin values straight into the block, then steps and reads the record, where most values
// have a state beside them. CruisePageTest writes such values and states itself and judges the
// painted colours, so state numbers expected in the first half are inputs in the second.
// CruiseModelPicture takes a record from the running model through to the picture.
struct CruiseBuilderTest : SdRig {
    void SetUp() override {
        SdRig::SetUp();
        Phase(6);  // cruise: the default page
        Step(DmcSd::kKeyDelay + 2);
    }
    // Sends a signal from the engine's own LRI, 54 for engine 0 and 55 for engine 1, which is made
    // the source and powered before the write. With valid false the value is still written, but
    // marked invalid.
    void Signal(int engine, int signal, double value, bool valid = true) {
        const int lri = 54 + engine;
        bus3_->SetSource(signal, engine, lri);
        bus3_->SetLriPowered(true, lri);
        bus3_->WriteSignalWithSsm(signal, value, 1, lri, engine, valid, 0x11);
    }
    template <class T>
    T Field(std::size_t at) {
        return sdpage::Get<T>(Sd(), at);
    }
};

TEST_F(CruiseBuilderTest, FuelUsedOilVibrationsAndTheEngineType) {
    ASSERT_EQ(Code(), sdpage::kCruise);
    // The cases build on each other and must keep their order: 123 is shown as 120 in state 1, and
    // the invalid 500 and the NaN after it keep that 120 but turn the state to 2. The 8 is cut to
    // 0, not rounded up to 10, and has state 2 although its signal is valid.
    struct Case {
        double fuel;
        bool valid;
        float shown;
        std::int32_t state;
    } cases[] = {{8.0, true, 0.0f, 2}, {123.0, true, 120.0f, 1}, {500.0, false, 120.0f, 2}, {NAN, true, 120.0f, 2}};
    for (const Case& c : cases) {
        Signal(1, 64, c.fuel, c.valid);
        Step(2);
        EXPECT_FLOAT_EQ(Field<float>(cr::kFuelUsed + 8), c.shown) << c.fuel;
        EXPECT_EQ(Field<std::int32_t>(cr::kFuelUsed + 12), c.state) << c.fuel;
    }
    // A value on a limit belongs to the band below it: 0.95 gives state 3, but 0.9 itself still
    // gives 5; 0.71 gives 5, but 0.7 itself gives 1.
    struct Vib {
        double v;
        std::int32_t state;
    } vibs[] = {{0.95, 3}, {0.9, 5}, {0.71, 5}, {0.7, 1}};
    for (const Vib& v : vibs) {
        Signal(0, 74, v.v);
        Step(2);
        EXPECT_EQ(Field<std::int32_t>(cr::kVibN3 + 4), v.state) << v.v;
    }
    Signal(0, 69, 3.05);
    Step(2);
    EXPECT_EQ(Field<std::int32_t>(cr::kOilQuantity + 4), 5);
    // Of these words just 0 sets the three-spool flag; the negative one clears it like 1 and 2.
    for (std::int32_t word : {0, 1, 2, -4}) {
        Set<std::int32_t>(EngineTypeWord::kOffset, word);
        Step(2);
        EXPECT_EQ(Field<std::uint8_t>(cr::kThreeSpool), word == 0 ? 1 : 0) << word;
    }
}

TEST_F(CruiseBuilderTest, CabinStatesFlashAboveTheirLimitsAndZonesNeedTheirFlag) {
    const std::size_t area = PneumaticArea::kOffset;
    Set<double>(area + offsetof(PneumaticArea, cabinAltitude), 3000.0);
    Set<double>(area + offsetof(PneumaticArea, cabinVerticalSpeed), -9.2);
    Set<double>(area + offsetof(PneumaticArea, differentialPressure), 55000.0);
    // The flasher swaps a value beyond its limit between states 4 and 5. The page draws the cabin
    // altitude amber in 5 and not in 4, so it blinks. The negative rate of -9.2 flashes too, while
    // 55000 keeps state 1 in both halves.
    for (std::uint8_t flash : {1, 0}) {
        Bytes()[GenericBlock::kHalfSecondFlasher] = flash;
        Step(2);
        EXPECT_EQ(Field<std::int32_t>(cr::kCabinAltitude + 4), flash ? 4 : 5);
        EXPECT_EQ(Field<std::int32_t>(cr::kVerticalSpeed + 4), flash ? 4 : 5);
        EXPECT_EQ(Field<std::int32_t>(cr::kDifferential + 4), 1);
    }
    const std::size_t ecs = area + offsetof(PneumaticArea, ecs);
    Set<double>(ecs, 24.0);
    for (std::uint8_t valid : {1, 0}) {
        Bytes()[ecs + offsetof(EcsOutputArea, valid)] = valid;
        Step(2);
        EXPECT_EQ(Field<std::uint8_t>(cr::kZoneValid), valid);
        EXPECT_FLOAT_EQ(Field<float>(cr::kZone), valid ? 24.0f : -1.0f);
    }
    Set<std::uint32_t>(area + offsetof(PneumaticArea, controllerState), 0);
    Step(2);
    EXPECT_EQ(Field<std::int32_t>(cr::kMode), 0);
}

struct CruisePageTest : SdPageFixture {
    DisplayCruise* page = nullptr;
    CruisePageTest() {
        Place();
        page = &unit.GetCruisePage();
        Area<std::uint8_t>(cr::kThreeSpool, 1);
        // Fuel used has its engines 8 bytes apart, the oil and vibration fields 24, and a state
        // lies 4 bytes after its value: engine 1's N3 state is at kVibN3 + 24 + 4.
        for (int e = 0; e < 2; ++e) {
            Area<float>(cr::kFuelUsed + 8 * e, 1200.0f);
            Area<std::int32_t>(cr::kFuelUsed + 8 * e + 4, 1);
            for (std::size_t v : {cr::kOilQuantity, cr::kVibN1, cr::kVibN2, cr::kVibN3}) {
                Area<float>(v + 24 * e, 1.0f);
                Area<std::int32_t>(v + 24 * e + 4, 1);
            }
        }
        Area<std::uint8_t>(cr::kZoneValid, 1);
        for (int z = 0; z < 6; ++z) Area<float>(cr::kZone + 4 * z, 24.0f);
        for (std::size_t s : {cr::kCabinAltitude, cr::kVerticalSpeed, cr::kDifferential}) Area<std::int32_t>(s + 4, 1);
        Area<std::int32_t>(cr::kMode, 1);
    }
    // Takes the anchor as the middle of the text's top edge: an anchor at (100, 200) gives a box
    // from 60 to 140 across and 200 to 224 down.
    draw::Rect Around(DisplaySdValue& v) {
        const draw::Point a = v.GetAnchor();
        return draw::Rect{a.x - 40, a.y, a.x + 40, a.y + 24};
    }
    bool ArrowShown() { return probe::NotOf(big, 0, page->GetArrow().GetRect()).count > 0; }
};

TEST_F(CruisePageTest, TheTwoSpoolEngineHasNoN3RowAndTheTotalTakesBothStates) {
    Paint(sdpage::kCruise);
    EXPECT_GT(OfBig(White, page->GetCaption(DisplayCruise::kN3Caption).GetRect()).count, 0);
    EXPECT_GT(OfBig(Green, Around(page->GetVibration(DisplayCruise::kVibN3, 1))).count, 0);
    Area<std::uint8_t>(cr::kThreeSpool, 0);
    Paint(sdpage::kCruise);
    const draw::Rect n3 = page->GetCaption(DisplayCruise::kN3Caption).GetRect();
    EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{n3.left, n3.top + 25, n3.right, n3.bottom}).count, 0) << "no N3";
    EXPECT_EQ(probe::NotOf(big, 0, Around(page->GetVibration(DisplayCruise::kVibN3, 1))).count, 0);
    // The total has state 1 only when both engines have it. Two engines in state 5 give 2, so the
    // total does not take over a state they share.
    struct Case {
        std::int32_t s1, s2, total;
    } cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {5, 5, 2}};
    for (const Case& c : cases) {
        Area<std::int32_t>(cr::kFuelUsed + 4, c.s1);
        Area<std::int32_t>(cr::kFuelUsed + 12, c.s2);
        Paint(sdpage::kCruise);
        EXPECT_EQ(page->GetLastTotalState(), c.total) << c.s1 << c.s2;
        EXPECT_EQ(OfBig(Green, Around(page->GetTotalFuelUsed())).count > 0, c.total == 1) << c.s1 << c.s2;
    }
}

TEST_F(CruisePageTest, ManualPressurisationShowsTheCompactDialAndNoArrow) {
    // The arrow needs mode 1 and a large enough rate in either direction: 2.0 and -2.0 draw it,
    // 0.1 does not. Mode 0 brings the dial instead, and the last case leaves that mode set for the
    // cabin altitude paints further down.
    struct Case {
        std::int32_t mode;
        float rate;
        bool arrow, dial;
    } cases[] = {{1, 2.0f, true, false}, {1, -2.0f, true, false}, {1, 0.1f, false, false}, {0, 2.0f, false, true}};
    for (const Case& c : cases) {
        Area<std::int32_t>(cr::kMode, c.mode);
        Area<float>(cr::kVerticalSpeed, c.rate);
        Paint(sdpage::kCruise);
        EXPECT_EQ(ArrowShown() && c.mode != 0, c.arrow) << c.mode << " " << c.rate;
        EXPECT_EQ(OfBig(Green, page->GetCompactDial().GetDial().GetRect()).count > 0, c.dial) << c.mode;
    }
    EXPECT_TRUE(page->GetCompactDial().IsCompact());
    Area<float>(cr::kCabinAltitude, 3000.0f);
    for (std::int32_t state : {5, 4}) {
        Area<std::int32_t>(cr::kCabinAltitude + 4, state);
        Paint(sdpage::kCruise);
        EXPECT_EQ(OfBig(Amber, Around(page->GetCabinAltitude())).count > 0, state == 5) << state;
    }
}

TEST_F(CruisePageTest, ZonesWithoutTheirFlagShowAmberXx) {
    // The valid paint comes first to prove that the boxes really hold the readouts; without it,
    // finding no green later would mean little.
    Paint(sdpage::kCruise);
    for (int r : {SdFusalage::kZone1, SdFusalage::kZone4, SdFusalage::kAftLower})
        EXPECT_GT(OfBig(Green, Around(page->GetFuselage().GetReadout(r))).count, 0) << r;
    Area<std::uint8_t>(cr::kZoneValid, 0);
    for (int z = 0; z < 6; ++z) Area<float>(cr::kZone + 4 * z, -1.0f);
    Paint(sdpage::kCruise);
    big.SavePng(testsupport::PictureDir() + "/sd-cruise-invalid-zones.png");
    for (int r : {SdFusalage::kZone1, SdFusalage::kZone4, SdFusalage::kAftLower}) {
        EXPECT_EQ(OfBig(Green, Around(page->GetFuselage().GetReadout(r))).count, 0) << "no green -1 " << r;
        EXPECT_GT(OfBig(Amber, Around(page->GetFuselage().GetReadout(r))).count, 0) << r;
    }
}

// A cruise at FL350 on the pneumatic model, through the real builder.
struct CruiseModelPicture : PneumaticRig {
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
};

TEST_F(CruiseModelPicture, AtFlightLevel350TheCabinHoldsItsAltitude) {
    OnGround(false);
    Engines(90.0, true);
    Run(5.0);
    // 10668 m is 35000 ft, 35000 * 0.3048. The altitude is set in one jump, so the long run after
    // it gives the cabin time to settle before the record is built.
    Altitude(10668.0);
    Run(900.0);
    SdPageData record;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kCruisePage, sdpage::kCruise, record));
    Unit f;
    f.Place();
    // The built record is laid over the start of the unit's own record, so SdPageData has to match
    // those leading bytes in layout.
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kCruise);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-cruise.png"));
    // The numbers are printed for reading only; the checks below rest on the colour of the
    // readouts.
    std::printf("cabin %.1f m, dp %.0f Pa, zone %.1f\n", sdpage::Get<float>(record, cr::kCabinAltitude),
                sdpage::Get<float>(record, cr::kDifferential), sdpage::Get<float>(record, cr::kZone));
    DisplayCruise& page = f.unit.GetCruisePage();
    const draw::Point a = page.GetCabinAltitude().GetAnchor();
    EXPECT_GT(f.OfBig(Green, draw::Rect{a.x - 40, a.y, a.x + 40, a.y + 24}).count, 0) << "cabin altitude";
    const draw::Point z = page.GetFuselage().GetReadout(SdFusalage::kZone2).GetAnchor();
    EXPECT_GT(f.OfBig(Green, draw::Rect{z.x - 40, z.y, z.x + 40, z.y + 24}).count, 0) << "zone temperature";
}
}  // namespace

// The CAB PRESS page: the cabin dials' conversions, needles and readouts,
// the hull outline's valve and system texts, the builder on the DMCs' real
// block (wide and narrow codes, the pneumatic area's bytes), the page's MAN
// indications, and the picture of the pneumatic model on the ground.
#include <cmath>
#include <cstring>

#include "../../systems/fuelair/PneumaticRig.h"
#include "DisplayCabPressure.h"
#include "DmcInputs.h"
#include "PneumaticSystemOut.h"
#include "SdCabPressFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"

using namespace DisplayColour;
namespace cp = sdpage::cabpress;

namespace {
// The constructor writes a quiet record: mode 1, so no MAN, status 1 for the three dials, and
// normal vent and outlet flags. Tests change single fields and then paint.
struct CabPressPageTest : SdPageFixture {
    DisplayCabPressure* page = nullptr;
    CabPressPageTest() {
        Place();
        page = &unit.GetCabPressurePage();
        Area<std::int32_t>(cp::kMode, 1);
        // Each of the three indications is a float followed by its 32-bit status, hence the 4
        // added here and in the tests.
        for (std::size_t s : {cp::kCabinAltitude, cp::kVerticalSpeed, cp::kDifferential})
            Area<std::int32_t>(s + 4, 1);
        Area<std::uint8_t>(cp::kVentNormal, 1);
        Area<std::uint8_t>(cp::kOutletNormal, 1);
    }
    draw::Rect Readout(CabinDial& dial) {
        // The anchor is the top centre of the text, so the box reaches 60 pixels to either side
        // and 24 down.
        const draw::Point a = dial.GetReadout().GetAnchor();
        return draw::Rect{a.x - 60, a.y, a.x + 60, a.y + 24};
    }
    // Every pixel of the readout drawn alone is on the page (the needle may
    // cross the readout, so only the text's own pixels are compared).
    bool ReadoutShows(CabinDial& dial, float value, int state) {
        alone.Fill(0);
        // The display draws on the spare canvas for one readout and must be pointed back at the
        // big one straight after, or later drawing would miss the page.
        display.SetDC(&aloneCanvas);
        // State 4 shows no readout. The text is drawn here as state 1 to learn which pixels ought
        // to be missing from the page.
        dial.GetReadout().DrawValueStatus(value, state == 4 ? 1 : state);
        display.SetDC(&bigCanvas);
        const draw::Rect r = Readout(dial);
        int ink = 0, same = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (alone.GetPixel(x, y) != 0) {
                    ++ink;
                    if (big.GetPixel(x, y) == alone.GetPixel(x, y)) ++same;
                }
        // Without ink there is nothing to compare, so that counts as a failure. With 100 text
        // pixels all 100 must match, but in state 4 at most 49 may, which leaves room for a needle
        // that crosses the text.
        return ink > 0 && (state == 4 ? same < ink / 2 : same == ink);
    }
};

// Altitudes read as metres turned into feet in tens: 4000 gives 13120 and 3657.7 gives 12000, both
// with the needle held at -200. A negative altitude reads 0 with the needle at -20. The vertical
// speed -12 reads -2360, and the differential 55158 * 0.00014503996 is about 8.0, which puts the
// needle near -20 - 144 = -164.
TEST_F(CabPressPageTest, CabinDialsConvertHoldTheirNeedlesAndShowTheirReadouts) {
    struct Case {
        std::size_t field;
        float value;
        std::int32_t state;
        int dial;  // 0 altitude, 1 V/S, 2 delta P
        double angle;
        float readout;
    } cases[] = {{cp::kCabinAltitude, 4000.0f, 1, 0, -200.0, 13120.0f},
                 {cp::kCabinAltitude, 3657.7f, 1, 0, -200.0, 12000.0f},
                 {cp::kCabinAltitude, -3.0f, 1, 0, -20.0, 0.0f},
                 {cp::kVerticalSpeed, -12.0f, 1, 1, -0.1, -2360.0f},
                 {cp::kVerticalSpeed, 0.0f, 4, 1, -90.1, 0.0f},
                 {cp::kDifferential, 55158.0f, 5, 2, -20.0 - 55158.0 * 0.00014503996 / 10.0 * 180.0,
                  static_cast<float>(55158.0 * 0.00014503996)}};
    for (const Case& c : cases) {
        Area<float>(c.field, c.value);
        Area<std::int32_t>(c.field + 4, c.state);
        Paint(sdpage::kCabPress);
        CabinDial* dials[3] = {&page->GetCabinAltitude(), &page->GetCabinVs(), &page->GetDeltaP()};
        EXPECT_NEAR(dials[c.dial]->GetDial().GetNeedleAngle(), c.angle, 1e-3) << c.value;
        EXPECT_TRUE(ReadoutShows(*dials[c.dial], c.readout, c.state)) << c.value;
        if (c.state == 5) {
            EXPECT_GT(OfBig(Amber, dials[c.dial]->GetDial().GetRect()).count, 0) << "amber needle";
        }
        // Value and status go back to the quiet state, so the next case does not inherit an amber
        // or hidden dial.
        Area<float>(c.field, 0.0f);
        Area<std::int32_t>(c.field + 4, 1);
    }
    // Status 3 must leave no green anywhere in the dial, so both the absence of green and the
    // presence of red are checked.
    Area<std::int32_t>(cp::kCabinAltitude + 4, 3);
    Paint(sdpage::kCabPress);
    EXPECT_EQ(OfBig(Green, page->GetCabinAltitude().GetDial().GetRect()).count, 0) << "red arc and needle";
    EXPECT_GT(OfBig(Red, page->GetCabinAltitude().GetDial().GetRect()).count, 0);
}

TEST_F(CabPressPageTest, TheOutlineWithEveryByteClearAndTheControllerSystems) {
    SdPressOutline& o = page->GetOutline();
    // Clears record bytes 100 to 115 in one go, among them the vent and outlet flags that the
    // constructor set to 1. That is why VENT and OUTLET turn amber below.
    std::memset(reinterpret_cast<unsigned char*>(&record) + 100, 0, 16);
    Paint(sdpage::kCabPress);
    big.SavePng(testsupport::PictureDir() + "/sd-cab-press-zero.png");
    EXPECT_GT(OfBig(Amber, o.GetVent().GetRect()).count, 0) << "VENT";
    EXPECT_GT(OfBig(Amber, o.GetValve(SdPressOutline::kOutlet).label.GetRect()).count, 0) << "OUTLET";
    EXPECT_GT(OfBig(White, o.GetValve(SdPressOutline::kSafety).label.GetRect()).count, 0) << "SAFETY";
    EXPECT_GT(OfBig(White, o.GetValve(SdPressOutline::kGndCool).label.GetRect()).count, 0) << "GND COOL";
    for (int i = 0; i < 2; ++i) EXPECT_EQ(probe::NotOf(big, 0, o.GetSystem(i).GetRect()).count, 0) << "no SYS";
    // The active byte decides whether a system is shown and the fault byte turns it amber. With
    // both active, as in the first row, SYS 1 alone appears. A colour of 0 stands for a system
    // that must not be drawn.
    struct Case {
        std::uint8_t bytes[4];  // SYS 1 active, fault, SYS 2 active, fault
        draw::Colour sys1, sys2;
    } cases[] = {{{1, 0, 1, 0}, Green, 0}, {{1, 1, 0, 0}, Amber, 0}, {{0, 0, 1, 1}, 0, Amber}, {{0, 0, 1, 0}, 0, Green}};
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) Area<std::uint8_t>(cp::kSystems + k, c.bytes[k]);
        Paint(sdpage::kCabPress);
        const draw::Colour shown[2] = {c.sys1, c.sys2};
        for (int i = 0; i < 2; ++i) {
            const draw::Rect r = o.GetSystem(i).GetRect();
            // The area is wider than the text's own rectangle, so the empty case also catches
            // anything drawn beside or below it.
            const draw::Rect around{r.left - 40, r.top - 5, r.right + 60, r.bottom + 25};
            if (shown[i])
                EXPECT_GT(OfBig(shown[i], around).count, 0) << i;
            else
                EXPECT_EQ(probe::NotOf(big, 0, around).count, 0) << i;
        }
    }
}

TEST_F(CabPressPageTest, ModeZeroShowsManOverBothOutflowValves) {
    // The expected side of the comparison is mode == 0, so one check asks for green MAN in mode 0
    // and for none in modes 1 and 3, over both valves.
    for (std::int32_t mode : {0, 1, 3}) {
        Area<std::int32_t>(cp::kMode, mode);
        Paint(sdpage::kCabPress);
        for (int aft = 0; aft < 2; ++aft) {
            const draw::Rect r = page->GetOutflow(aft).GetMan().GetRect();
            EXPECT_EQ(OfBig(Green, draw::Rect{r.left - 30, r.top - 4, r.right + 30, r.bottom + 22}).count > 0, mode == 0)
                << mode << " " << aft;
        }
    }
    EXPECT_STREQ(page->GetOutflow(1).GetLabelText(), "AFT");
    // An opening beyond the scale stops at the end of the dial, -170, and NAN falls back to the
    // closed position, -90, so the needle angle never becomes NAN.
    Area<float>(cp::kForwardOpening, 1.3f);
    Area<float>(cp::kAftOpening, NAN);
    Paint(sdpage::kCabPress);
    EXPECT_DOUBLE_EQ(page->GetOutflow(0).GetDial().GetNeedleAngle(), -170.0) << "held at full scale";
    EXPECT_DOUBLE_EQ(page->GetOutflow(1).GetDial().GetNeedleAngle(), -90.0) << "no number is closed";
}

struct CabPressBuilderTest : SdRig {
    void SetUp() override {
        // The base rig has to be ready before the steps. The page key is then pressed and given
        // its delay plus two steps, so the tests find the page already up.
        SdRig::SetUp();
        Phase(1);
        Step();
        Press(DmcSd::kCabPressPage);
        Step(DmcSd::kKeyDelay + 2);
    }
};

TEST_F(CabPressBuilderTest, TheRecordCarriesThePneumaticAreaAndTheNarrowCode) {
    ASSERT_EQ(Code(), sdpage::kCabPress);
    const std::size_t area = PneumaticArea::kOffset;
    // The elevation is a double in the block and a float in the record, and the controller state
    // lands in the mode field as it is.
    Set<double>(area + offsetof(PneumaticArea, landingElevation), 120.0);
    Set<std::uint32_t>(area + offsetof(PneumaticArea, controllerState), 2);
    // The vertical speed and its status are copied unchanged. The conversion for the readout
    // happens later, in the page's dial.
    Set<float>(area + offsetof(PneumaticArea, display) + offsetof(CabPressDisplay, verticalSpeed), -2.5f);
    Set<std::int32_t>(area + offsetof(PneumaticArea, display) + offsetof(CabPressDisplay, verticalSpeedStatus), 5);
    // This byte must arrive at kSystems + 3, the last of the four bytes in the order SYS 1 active,
    // fault, SYS 2 active, fault.
    Bytes()[area + offsetof(PneumaticArea, controller2Failed)] = 1;
    Bytes()[area + offsetof(PneumaticArea, groundNotDitching)] = 1;
    // Set now but expected to stay out of the wide-body record. The same byte shows up further
    // down, once the fit is narrow.
    Bytes()[area + offsetof(PneumaticArea, fixedValues) + 1] = 1;  // a narrow-body inlet byte
    Set<double>(area + offsetof(PneumaticArea, outflowValve1), NAN);
    Step(2);
    const SdPageData r = Sd();
    EXPECT_FLOAT_EQ(sdpage::Get<float>(r, cp::kLandingElevation), 120.0f);
    EXPECT_EQ(sdpage::Get<std::int32_t>(r, cp::kMode), 2);
    EXPECT_FLOAT_EQ(sdpage::Get<float>(r, cp::kVerticalSpeed), -2.5f);
    EXPECT_EQ(sdpage::Get<std::int32_t>(r, cp::kVerticalSpeed + 4), 5);
    EXPECT_EQ(sdpage::Bytes(r)[cp::kSystems + 3], 1);
    EXPECT_EQ(sdpage::Bytes(r)[cp::kOutletOpen], 1);
    // The automatic byte is never set in this test, and the record field is its inverse, so it
    // reads 1.
    EXPECT_EQ(sdpage::Bytes(r)[cp::kElevationManual], 1) << "automatic byte clear";
    EXPECT_EQ(sdpage::Bytes(r)[cp::kInletOpen], 0) << "the wide body leaves the inlet bytes";
    EXPECT_FLOAT_EQ(sdpage::Get<float>(r, cp::kForwardOpening), 0.0f);

    // The same block goes on under the narrow-body fit, with the inlet byte still set. The change
    // of kInletOpen from 0 to 1 therefore comes from the formatter.
    model_->SetAircraftFit(13);
    for (std::size_t bus : {dmcinputs::kNarrowAc1, dmcinputs::kNarrowAc2, dmcinputs::kNarrowAcEss,
                            dmcinputs::kNarrowDcEss})
        Bytes()[bus] = 1;
    Step(3);
    // The key is held for one step and then released with -1.
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, 4);  // PRESS
    Step();
    Set<std::int32_t>(dmcinputs::kNarrowEcamPanel + 4, -1);
    Step();
    EXPECT_EQ(Code(), sdpage::kNarrowCabPress);
    EXPECT_EQ(sdpage::Bytes(Sd())[cp::kInletOpen], 1);
}

// The pneumatic model on the ground, packs on, through the real builder.
struct CabPressModelPicture : PneumaticRig {
    // The empty TestBody makes the page fixture a concrete class, so it can be used as a local
    // object next to the pneumatic rig.
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
};

TEST_F(CabPressModelPicture, OnTheGroundTheHullIsWhiteAndTheSystemIsInControl) {
    Engines(60.0, true);
    Run(20.0);
    SdPageData record;
    ASSERT_TRUE(BuildCalledUpPage(Bytes(), DmcSd::kCabPressPage, sdpage::kCabPress, record));
    Unit f;
    f.Place();
    // Copying the whole record leaves the page with the model's values alone, without the quiet
    // defaults of CabPressPageTest.
    std::memcpy(&f.record, &record, sizeof record);
    f.Paint(sdpage::kCabPress);
    ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-cab-press.png"));
    DisplayCabPressure& page = f.unit.GetCabPressurePage();
    // A braced list in a range loop needs one element type, so each dial's pointer is cast to
    // CabinDial* explicitly.
    for (CabinDial* d : {static_cast<CabinDial*>(&page.GetDeltaP()), static_cast<CabinDial*>(&page.GetCabinVs()),
                         static_cast<CabinDial*>(&page.GetCabinAltitude())}) {
        EXPECT_GT(f.OfBig(White, d->GetDial().GetRect()).count, 0) << "white arc";
        EXPECT_GT(f.OfBig(Green, d->GetDial().GetRect()).count, 0) << "green needle";
    }
    const draw::Point sel = page.GetSelection().GetAnchor();
    EXPECT_TRUE(f.ShowsText(sel, "AUTO", Green, DisplayFont::Main));
    const draw::Rect s1 = page.GetOutline().GetSystem(0).GetRect();
    // The area reaches 60 pixels past the right edge so that it takes in what is drawn after the
    // label.
    EXPECT_GT(f.OfBig(Green, draw::Rect{s1.left - 10, s1.top - 4, s1.right + 60, s1.bottom + 24}).count, 0) << "SYS 1";
}
}  // namespace

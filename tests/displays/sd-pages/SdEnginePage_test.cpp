// The ENGINE page: its builder on the DMCs' real block (bus 3 from LRI 54
// and 55, the FADEC areas, the engine type word) and its drawing at scale 1
// from the record: fuel used, the oil dials' pointer and arc colours, the
// invalid engine, the two-spool rows, the start indications and the
// nacelle dials.
#include <cmath>
#include <cstring>

#include "DisplayEng.h"
#include "EngineTypeWord.h"
#include "KTP0001_02_ArincBus.h"
#include "SdEngineFields.h"
#include "SdPageFixture.h"
#include "SdRig.h"
#include "TestSupport.h"
#include "Z26_FadecOut.h"

using namespace DisplayColour;
namespace eng = sdpage::engine;

namespace {
// Runs the page builder inside the DMCs. SetUp calls up the ENGINE page; a test then feeds bus 3
// through Signal or writes the FADEC areas in the block, steps, and reads the built record through
// Field.
struct EngineBuilderTest : SdRig {
    void SetUp() override {
        SdRig::SetUp();
        Phase(1);
        Step();
        Press(DmcSd::kEnginePage);
        Step(DmcSd::kKeyDelay + 2);
    }
    // Feeds one signal for one engine: engine 0 comes from LRI 54 and engine 1 from LRI 55. Each
    // call also powers the LRI, so a test that wants it unpowered must switch it off after its
    // last Signal for that engine.
    void Signal(int engine, int signal, double value, std::uint8_t ssm, bool valid = true) {
        const int lri = 54 + engine;
        bus3_->SetSource(signal, engine, lri);
        bus3_->SetLriPowered(true, lri);
        bus3_->WriteSignalWithSsm(signal, value, 1, lri, engine, valid, ssm);
    }
    // Start of an engine's FADEC output in the block; engine 1 lies one stride after engine 0.
    std::size_t Area(int engine) const { return FadecOutputArea::kOffset + FadecOutputArea::kStride * engine; }
    template <class T>
    T Field(std::size_t at) {
        // Reads the record as it stands now, so a changed input is visible only after a Step.
        return sdpage::Get<T>(Sd(), at);
    }
};

TEST_F(EngineBuilderTest, FuelUsedOilAndNacelleFollowTheirSignals) {
    ASSERT_EQ(Code(), sdpage::kEngine);
    // Fuel used is cut down to tens: 19.0 shows 10 where rounding to the nearest ten would give
    // 20, and 1234.5 shows 1230. 9.0 gets status 4, which the page leaves blank, and NAN gets
    // status 0. A shown value of -1 means the number is not checked.
    struct Case {
        double fuel;
        std::uint8_t ssm;
        float shown;
        std::int32_t status;
    } cases[] = {{9.0, 0x11, -1.0f, 4}, {19.0, 0x11, 10.0f, 1}, {1234.5, 1, 1230.0f, 5}, {NAN, 0x11, -1.0f, 0}};
    for (const Case& c : cases) {
        Signal(1, 64, c.fuel, c.ssm);
        Step(2);
        // Fuel used and its status step 8 bytes per engine, so + 8 is the second engine.
        EXPECT_EQ(Field<std::int32_t>(eng::kFuelUsedStatus + 8), c.status) << c.fuel;
        if (c.shown >= 0.0f) {
            EXPECT_FLOAT_EQ(Field<float>(eng::kFuelUsed + 8), c.shown) << c.fuel;
        }
    }
    Signal(1, 64, 500.0, 0x11, false);
    Step(2);
    EXPECT_EQ(Field<std::int32_t>(eng::kFuelUsedStatus + 8), 0) << "no valid source";
    // 1230 dates from the third row: neither the NAN after it nor the invalid 500 has overwritten
    // it. Readers must therefore look at the status before they use the number.
    EXPECT_FLOAT_EQ(Field<float>(eng::kFuelUsed + 8), 1230.0f) << "the value keeps its last content";

    // The SSM decides the state: 0x00 gives 3, 0x11 gives 1, 0x10 gives 8 and 0x01 gives 5. The
    // four are spread over oil pressure, oil quantity, N3 vibration and N2.
    Signal(0, 68, 3.5, 0x00);
    Signal(1, 68, 3.5, 0x11);
    Signal(0, 69, 18.0, 0x10);
    Signal(0, 74, 1.5, 0x11);
    Signal(0, 61, 60.5, 0x01);
    Step(2);
    EXPECT_EQ(Field<std::int32_t>(eng::kOilPressure + 4), 3) << "SSM 0: red";
    // Oil and vibration entries are 24 bytes apart per engine, with the value first and its state
    // 4 bytes later, so + 24 + 4 is the second engine's state.
    EXPECT_EQ(Field<std::int32_t>(eng::kOilPressure + 24 + 4), 1);
    EXPECT_EQ(Field<std::int32_t>(eng::kOilQuantity + 4), 8);
    EXPECT_FLOAT_EQ(Field<float>(eng::kVibN3), 1.5f);
    EXPECT_EQ(Field<std::int32_t>(eng::kVibN3 + 4), 1);
    EXPECT_EQ(Field<std::int32_t>(eng::kN2Status), 5);

    // The limit itself is still normal: 260.0 gives state 1 and 260.1 gives state 8. NAN counts as
    // normal and is stored as 0, which the check after the loop reads, so NAN has to stay the last
    // row.
    struct Nacelle {
        double t;
        std::int32_t state;
    } nacelles[] = {{260.0, 1}, {260.1, 8}, {NAN, 1}};
    for (const Nacelle& n : nacelles) {
        Set<double>(Area(0) + offsetof(FadecOutputArea, nacelleTemperature), n.t);
        Step(2);
        EXPECT_EQ(Field<std::int32_t>(eng::kNacelle + 4), n.state) << n.t;
    }
    EXPECT_FLOAT_EQ(Field<float>(eng::kNacelle), 0.0f) << "no number is 0";
    // The nacelle temperature is read from the FADEC area and not from the bus, yet it also
    // depends on the LRI's power: its state becomes 4 though the number in the block has not
    // changed. The oil pressure loses its source and goes to 0.
    bus3_->SetLriPowered(false, 54);
    Step(2);
    EXPECT_EQ(Field<std::int32_t>(eng::kNacelle + 4), 4);
    EXPECT_EQ(Field<std::int32_t>(eng::kOilPressure + 4), 0) << "an unpowered LRI is no source";
}

TEST_F(EngineBuilderTest, StartBytesIgnitersAndTheEngineType) {
    // Igniters are coded 4 for both, 1 for A, 2 for B and 0 for none. The pressure status follows
    // the air source, 5 for 'A' and 1 for 'G' or 'B', but without FADEC power it is 6 whatever the
    // source. The third row shows both rules: status 6 in spite of 'G', while igniter B is still
    // reported.
    struct Case {
        std::uint8_t a, b, available;
        char source;
        std::uint8_t igniters;
        std::int32_t pressureStatus;
    } cases[] = {{1, 1, 1, 'G', 4, 1}, {1, 0, 1, 'A', 1, 5}, {0, 1, 0, 'G', 2, 6}, {0, 0, 1, 'B', 0, 1}};
    for (const Case& c : cases) {
        Bytes()[Area(1) + offsetof(FadecOutputArea, ignitorAAvailable)] = c.a;
        Bytes()[Area(1) + offsetof(FadecOutputArea, ignitorBAvailable)] = c.b;
        Bytes()[Area(1) + offsetof(FadecOutputArea, powered)] = c.available;
        Bytes()[Area(1) + offsetof(FadecOutputArea, startAirSource)] = static_cast<unsigned char>(c.source);
        // This FADEC byte is what makes the page want the start indications for the engine.
        Bytes()[Area(1) + offsetof(FadecOutputArea, notBothRunning)] = 1;
        Set<float>(Area(1) + offsetof(FadecOutputArea, startPressure), 280000.0f);
        Step(2);
        EXPECT_EQ(Field<std::uint8_t>(eng::kIgniters + 1), c.igniters);
        EXPECT_EQ(Field<std::int32_t>(eng::kStartPressureStatus + 8), c.pressureStatus) << c.source;
        EXPECT_EQ(Field<std::uint8_t>(eng::kDataAvailable + 1), c.available);
        EXPECT_EQ(Field<std::uint8_t>(eng::kStartWanted + 1), 1);
        EXPECT_FLOAT_EQ(Field<float>(eng::kStartPressure + 8), 280000.0f);
    }
    // Zero is the three-spool engine; 1, 2 and the negative word all give two spools, so the
    // builder tests for zero and not for a range.
    for (std::int32_t word : {0, 1, 2, -7}) {
        Set<std::int32_t>(EngineTypeWord::kOffset, word);
        Step(2);
        EXPECT_EQ(Field<std::uint8_t>(eng::kThreeSpool), word == 0 ? 1 : 0) << word;
    }
}

// Both engines running, every signal from its FADEC on bus 3: the page the
// builder writes, drawn at scale 1 (build/pictures/sd-engine.png).
TEST_F(EngineBuilderTest, RunningEnginesBuildThePageThatIsDrawn) {
    // Every signal is sent with SSM 0x11, which gives the normal state, so the page drawn from it
    // should be green and free of amber.
    const struct {
        int signal;
        double value;
    } signals[] = {{61, 60.5}, {64, 1234.5}, {65, 0.8}, {66, 0.9}, {67, 70.0}, {68, 3.5}, {69, 18.0}, {74, 1.1}};
    for (int engine = 0; engine < 2; ++engine) {
        for (const auto& s : signals) Signal(engine, s.signal, s.value, 0x11);
        Bytes()[Area(engine) + offsetof(FadecOutputArea, powered)] = 1;
        Set<double>(Area(engine) + offsetof(FadecOutputArea, nacelleTemperature), 120.0);
    }
    Set<std::int32_t>(EngineTypeWord::kOffset, 0);  // three spools
    Step(2);
    ASSERT_EQ(Code(), sdpage::kEngine);
    // From here on the built record is drawn, which ties the builder's offsets and states to what
    // the page reads. The tests further down write the record by hand and cannot show a mismatch
    // between the two.
    SdModelUnit u(Sd());
    ASSERT_TRUE(u.big.SavePng(probe::PictureFolder() + "/sd-engine.png"));
    DisplayEng& page = u.unit.GetEnginePage();
    for (int i = 0; i < 2; ++i) {
        const draw::Point n2 = page.GetN2(i).GetValueAnchor(), fuel = page.GetFuelUsed(i).GetValuePoint();
        EXPECT_GT(u.OfBig(Green, draw::Rect{n2.x - 40, n2.y - 4, n2.x + 40, n2.y + 30}).count, 0) << "N2 " << i;
        EXPECT_GT(u.OfBig(Green, draw::Rect{fuel.x - 40, fuel.y - 4, fuel.x + 40, fuel.y + 30}).count, 0)
            << "F.USED " << i;
        for (int row : {DisplayEng::kVibN1, DisplayEng::kVibN2, DisplayEng::kVibN3, DisplayEng::kOilTemperature}) {
            EXPECT_GT(u.OfBig(Green, page.GetValue(row, i).GetRect()).count, 0) << row << " of " << i;
            // The page writes a missing value as an amber XX, so the absence of amber shows that
            // the value arrived.
            EXPECT_EQ(u.OfBig(Amber, page.GetValue(row, i).GetRect()).count, 0) << "no XX: " << row << " of " << i;
        }
    }
}

// The page from a record written as the builder writes it.
struct EnginePageTest : SdPageFixture {
    DisplayEng* page = nullptr;
    // Fills the record with two healthy engines on three spools, every state 1. Each test then
    // changes the one or two entries it is about, so whatever differs in the picture comes from
    // them.
    EnginePageTest() {
        Place();
        page = &unit.GetEnginePage();
        for (int i = 0; i < 2; ++i) {
            // The two strides of the record: 24 bytes per engine for oil and vibration, 8 for N2,
            // fuel used and nacelle. For the second engine e is 24 and p is 8.
            const std::size_t e = 24 * i, p = 8 * i;
            Area<std::uint8_t>(eng::kDataAvailable + i, 1);
            Area<float>(eng::kN2 + p, 60.0f);
            Area<std::int32_t>(eng::kN2Status + p, 1);
            Area<float>(eng::kFuelUsed + p, 1230.0f);
            Area<std::int32_t>(eng::kFuelUsedStatus + p, 1);
            Area<float>(eng::kOilQuantity + e, 18.0f);
            Area<std::int32_t>(eng::kOilQuantity + e + 4, 1);
            Area<float>(eng::kOilPressure + e, 4.0f);
            Area<std::int32_t>(eng::kOilPressure + e + 4, 1);
            Area<float>(eng::kOilTemperature + e, 70.0f);
            Area<std::int32_t>(eng::kOilTemperature + e + 4, 1);
            for (std::size_t v : {eng::kVibN1, eng::kVibN2, eng::kVibN3}) {
                Area<float>(v + e, 0.8f);
                Area<std::int32_t>(v + e + 4, 1);
            }
            Area<float>(eng::kNacelle + p, 120.0f);
            Area<std::int32_t>(eng::kNacelle + p + 4, 1);
        }
        Area<std::uint8_t>(eng::kThreeSpool, 1);
    }
    // The box is centred on the point and reaches w to each side, 4 pixels above it and h below.
    draw::Rect Around(const draw::Point& p, int w, int h) const {
        return draw::Rect{p.x - w, p.y - 4, p.x + w, p.y + h};
    }
    // Covers the dial from 20 pixels outside its edges down to 30 below its middle, not to its
    // bottom edge: a dial from 0 to 100 in height is searched from -20 to 80.
    draw::Rect Dial(TwinDial& t, int i) {
        const draw::Rect r = t.GetDial(i).GetRect();
        return draw::Rect{r.left - 20, r.top - 20, r.right + 20, (r.top + r.bottom) / 2 + 30};
    }
};

TEST_F(EnginePageTest, RunningEnginesShowValuesAndTheNacelleDials) {
    Paint(sdpage::kEngine);
    big.SavePng(testsupport::PictureDir() + "/sd-engine-record.png");
    for (int i = 0; i < 2; ++i) {
        EXPECT_GT(OfBig(Green, Around(page->GetN2(i).GetValueAnchor(), 40, 30)).count, 0) << "N2 " << i;
        EXPECT_GT(OfBig(Green, Around(page->GetFuelUsed(i).GetValuePoint(), 40, 30)).count, 0) << "F.USED " << i;
        EXPECT_GT(OfBig(Green, Dial(page->GetOilPressure(), i)).count, 0) << "green pointer";
        // The box is kept so that a failure prints where the stray amber lies.
        const probe::Box amber = OfBig(Amber, Dial(page->GetOilQuantity(), i));
        EXPECT_EQ(amber.count, 0) << amber.left << "," << amber.top << " " << amber.right << "," << amber.bottom;
        EXPECT_GT(OfBig(Green, Dial(page->GetNacelle(), i)).count, 0) << "nacelle pointer";
    }
    EXPECT_TRUE(Shows(Around(page->GetFuelUsed(0).GetValuePoint(), 40, 30), [&] { page->GetFuelUsed(0).DrawValue(1230.0f, 1); }));
    const draw::Rect nac = page->GetNacelle().GetRect();
    // The end figures of the nacelle scale are looked for around the bottom edge of the twin dial,
    // "0" towards the left and "350" towards the right.
    EXPECT_GT(OfBig(White, draw::Rect{nac.left + 60, nac.bottom - 30, nac.left + 140, nac.bottom + 20}).count, 0)
        << "\"0\"";
    EXPECT_GT(OfBig(White, draw::Rect{nac.right - 180, nac.bottom - 30, nac.right - 60, nac.bottom + 20}).count, 0)
        << "\"350\"";
    // The constructor asks for no start, so the unit of the start pressure must be absent.
    EXPECT_EQ(OfBig(Cyan, Around(page->GetPressurePoint(1), 60, 40)).count, 0) << "no PSI without a start";
}

TEST_F(EnginePageTest, FuelUsedStatusesAndTheOilPressureStates) {
    // Each row drives two unrelated readouts of the second engine at once. Fuel used is blank for
    // 4, amber for 5 and green for 1; oil pressure is red for 3, amber for 5 and green for 1.
    struct Case {
        std::int32_t fuelStatus;
        draw::Colour fuel;  // 0 nothing
        std::int32_t pressureState;
        draw::Colour pointer;
    } cases[] = {{4, 0, 3, Red}, {5, Amber, 5, Amber}, {1, Green, 1, Green}};
    for (const Case& c : cases) {
        Area<std::int32_t>(eng::kFuelUsedStatus + 8, c.fuelStatus);
        Area<std::int32_t>(eng::kOilPressure + 24 + 4, c.pressureState);
        Paint(sdpage::kEngine);
        // Counts every drawn pixel whatever its colour, because status 4 must leave the field
        // empty and not merely without green.
        const probe::Box fuel = probe::NotOf(big, 0, Around(page->GetFuelUsed(1).GetValuePoint(), 40, 30));
        if (c.fuel) {
            EXPECT_GT(OfBig(c.fuel, Around(page->GetFuelUsed(1).GetValuePoint(), 40, 30)).count, 0);
        } else {
            EXPECT_EQ(fuel.count, 0) << "status 4 is blank";
        }
        // The red sector is always there: the value shows the state's colour.
        EXPECT_GT(OfBig(c.pointer, page->GetOilPressure().GetDial(1).GetValueBox()).count, 0) << c.pressureState;
        EXPECT_EQ(OfBig(Amber, Dial(page->GetOilPressure(), 1)).count > 0, c.pointer == Amber)
            << "the oil pressure arc stays white";
    }
}

TEST_F(EnginePageTest, AnEngineWithoutDataShowsXxAndLeavesTheRecord) {
    // Only the availability byte is cleared. The second engine's values and states stay healthy in
    // the record, so every XX and blank below must come from this byte overriding them.
    Area<std::uint8_t>(eng::kDataAvailable + 1, 0);
    Paint(sdpage::kEngine);
    big.SavePng(testsupport::PictureDir() + "/sd-engine-invalid.png");
    EXPECT_GT(OfBig(Amber, Dial(page->GetOilQuantity(), 1)).count, 0) << "\" XX \"";
    EXPECT_EQ(OfBig(Green, Dial(page->GetOilQuantity(), 1)).count, 0);
    EXPECT_GT(OfBig(Green, Dial(page->GetOilQuantity(), 0)).count, 0) << "engine 1 as it is";
    EXPECT_GT(OfBig(Amber, Around(page->GetN2(1).GetValueAnchor(), 40, 30)).count, 0) << "amber XX";
    // Fuel used goes blank where N2 shows an amber XX.
    EXPECT_EQ(probe::NotOf(big, 0, Around(page->GetFuelUsed(1).GetValuePoint(), 40, 30)).count, 0);
    for (int row : {DisplayEng::kVibN1, DisplayEng::kVibN2, DisplayEng::kVibN3})
        EXPECT_GT(OfBig(Amber, page->GetValue(row, 1).GetRect()).count, 0) << row;
    EXPECT_EQ(OfBig(Green, page->GetValue(DisplayEng::kOilTemperature, 1).GetRect()).count, 0);
    // Reads the record back from the block after the paint. The vibration state is still the 1
    // that the constructor stored, so the override for missing data happens while drawing and is
    // not written back.
    const SdPageData shown = DuRecord::ReadRecord<SdPageData>(block.data(), DuRecord::kSd);
    EXPECT_EQ(sdpage::Get<std::int32_t>(shown, eng::kVibN1 + 24 + 4), 1) << "the paint changes no record";
}

TEST_F(EnginePageTest, TheTwoSpoolEngineHasNoN2AndNoN3Row) {
    // The record still holds healthy N2 and N3 vibration values; the page must drop them because
    // of this byte.
    Area<std::uint8_t>(eng::kThreeSpool, 0);
    Paint(sdpage::kEngine);
    EXPECT_EQ(OfBig(Green, Around(page->GetN2(0).GetValueAnchor(), 40, 30)).count, 0);
    // The N3 row: its unit, its dashes (at the caption's middle) and its values.
    const draw::Rect n3 = page->GetCaption(DisplayEng::kVibN3Caption).GetRect();
    // The strip starts 4 pixels above the caption's middle, just high enough to take in the
    // dashes.
    const int y = page->GetCaption(DisplayEng::kVibN3Caption).GetCentreY();
    EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{n3.left, y - 4, n3.right, n3.bottom}).count, 0);
    const draw::Rect value = page->GetValue(DisplayEng::kVibN3, 0).GetRect();
    EXPECT_EQ(probe::NotOf(big, 0, draw::Rect{value.left, value.top, value.right, value.top + 40}).count, 0);
    // The row for N2 vibration must still be there; without this check an empty page would pass
    // the two blank checks above.
    EXPECT_GT(probe::NotOf(big, 0, page->GetCaption(DisplayEng::kVibN2Caption).GetRect()).count, 0);
}

TEST_F(EnginePageTest, StartIndicationsReplaceTheNacelleDials) {
    Area<std::uint8_t>(eng::kStartWanted + 1, 1);
    Area<std::uint8_t>(eng::kStartValve + 1, 1);
    // 4 is the code for both igniters, the same one the builder writes, so A and B are both
    // expected.
    Area<std::uint8_t>(eng::kIgniters + 1, 4);
    // 280000 Pa is 40.6 psi and shows as "40", where rounding to the nearest whole number would
    // give 41; 1034214 Pa is just over 150. Status 6 blanks a good pressure, and NAN is blanked in
    // spite of status 1. A blank is a single space, not an empty string.
    struct Case {
        float pascals;
        std::int32_t status;
        const char* text;
        draw::Colour colour;
    } cases[] = {{280000.0f, 1, "40", Green},
                 {1034214.0f, 5, "150", Amber},
                 {280000.0f, 6, " ", 0},
                 {NAN, 1, " ", 0}};
    for (const Case& c : cases) {
        Area<float>(eng::kStartPressure + 8, c.pascals);
        Area<std::int32_t>(eng::kStartPressureStatus + 8, c.status);
        Paint(sdpage::kEngine);
        EXPECT_STREQ(page->GetPressureText(1), c.text);
        // A row with colour 0 has no text to find in the picture, so the string check above is all
        // it gets.
        if (c.colour) {
            EXPECT_TRUE(ShowsText(draw::Point{page->GetPressurePoint(1).x, page->GetPressurePoint(1).y}, c.text,
                                  c.colour, DisplayFont::Small, true))
                << c.text;
        }
    }
    big.SavePng(testsupport::PictureDir() + "/sd-engine-start.png");
    // These checks look at the last paint, the NAN row: valve and igniters are shown even when the
    // pressure is blank. The box reaches just 4 pixels to each side, so that one letter is not
    // counted for the other.
    EXPECT_GT(OfBig(Green, Around(page->GetIgniterPoint(1, 0), 4, 30)).count, 0) << "A";
    EXPECT_GT(OfBig(Green, Around(page->GetIgniterPoint(1, 1), 4, 30)).count, 0) << "B";
    EXPECT_GT(OfBig(Green, page->GetStartValve(1).GetRect()).count, 0);
    const draw::Rect nacelle = page->GetNacelle().GetDial(1).GetRect();
    // The second engine's dial would put white in this area, so none may be left once the start
    // indications have taken its place.
    EXPECT_EQ(OfBig(White, draw::Rect{nacelle.left - 10, nacelle.top - 10, nacelle.right + 10, nacelle.top + 80}).count, 0)
        << "no nacelle dial";
}
}  // namespace

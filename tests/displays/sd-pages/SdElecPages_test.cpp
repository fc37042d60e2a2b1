// The ELEC DC and ELEC AC pages drawn by the SD unit at scale 1 from the
// records the formatter copies: the battery feed lines and their arrows,
// the no-data picture, the OFF boxes, the external power hidden in flight,
// the galley and IDG texts; the pictures of the electrical model's records
// on external power; and the builders that copy the records.
#include <cstring>

#include "../../systems/electrical/ElexRig.h"
#include "ElexAc.h"
#include "ElexDc.h"
#include "SdPageFixture.h"
#include "SdRig.h"

using namespace DisplayColour;

namespace {
// The DC and AC records share this one place in the SD record, so writing one replaces the other.
// The record must therefore be stored just before its own page is painted.
constexpr std::size_t kArea = sdpage::kElecArea;

// Holds one zeroed record for each page. A test sets the few fields it is about and calls PaintDc
// or PaintAc, which stores the record and draws it; fields left alone read as zero, which is the
// no-data picture.
struct ElecPagesTest : SdPageFixture {
    ElecPagesTest() { Place(); }
    ElecDcPageRecord dc{};
    ElecAcPageRecord ac{};
    void PaintDc() {
        Area(kArea, dc);
        Paint(sdpage::kElecDc);
    }
    void PaintAc() {
        Area(kArea, ac);
        Paint(sdpage::kElecAc);
    }
    ElexDc& Dc() { return unit.GetElecDcPage(); }
    ElexAc& Ac() { return unit.GetElecAcPage(); }
    static draw::Rect Around(const draw::Point& p, int half, int height) {
        return draw::Rect{p.x - half, p.y, p.x + half + 1, p.y + height};
    }
};

TEST_F(ElecPagesTest, BatteryLineArrowPointsUpInAmberWhileTheBatteryDischarges) {
    // The arrow follows the current: a discharging battery feeds DC BAT, so the head is at the
    // upper end and the line is amber; otherwise the head is at the battery and the line is green.
    struct Case {
        std::uint8_t discharging;
        draw::Colour colour;
        bool headAtDcBat;
    } cases[] = {{1, Amber, true}, {0, Green, false}};
    for (const Case& c : cases) {
        dc.synopticBits = 0x80;
        dc.battery[ElexDc::kBat1].discharging = c.discharging;
        PaintDc();
        int x0, y0, x1, y1;
        Dc().GetLine(7).GetPoints(x0, y0, x1, y1);
        ASSERT_LT(y0, y1) << "from DC BAT down to BAT 1";
        // The column is 25 pixels wide, enough for the line and the arrow head. Right and bottom
        // edges lie one past the last pixel counted, hence the added 1.
        const draw::Rect column{x0 - 12, y0, x0 + 13, y1 + 1};
        const probe::Box line = OfBig(c.colour, column);
        EXPECT_EQ(line.top, y0) << int(c.discharging);
        EXPECT_GE(line.bottom, y1 - 3) << "down to BAT 1's frame";
        EXPECT_EQ(OfBig(c.colour == Amber ? Green : Amber, column).count, 0);
        // The chevron is wider than the line, at one end only.
        const probe::Box upper = OfBig(c.colour, {x0 - 12, y0, x0 + 13, y0 + 6});
        const probe::Box lower = OfBig(c.colour, {x0 - 12, y1 - 5, x0 + 13, y1 + 1});
        // The first and last six rows of the line are measured separately. A width above 4 means
        // the head is there, and the two checks together require it at exactly one end.
        EXPECT_EQ(upper.Width() > 4, c.headAtDcBat) << int(c.discharging);
        EXPECT_EQ(lower.Width() > 4, !c.headAtDcBat) << int(c.discharging);
    }
}

TEST_F(ElecPagesTest, NoDataShowsRedZeroBoxesAmberPlatesAndNoLine) {
    // The record is painted as the fixture made it, all zeros.
    PaintDc();
    ASSERT_TRUE(big.SavePng(probe::PictureFolder() + "/sd-elec-dc-no-data.png"));
    // One loop covers both kinds of box: indices below kBatteries are batteries and the rest are
    // TRs counted from 0, so with three batteries index 3 would be TR 0.
    for (int i = 0; i < static_cast<int>(ElexDc::kBatteries) + ElexDc::kTrs; ++i) {
        SdBattery& box = i < ElexDc::kBatteries ? Dc().GetBattery(i) : Dc().GetTr(i - ElexDc::kBatteries);
        EXPECT_TRUE(ShowsText(box.GetVoltsPoint(), " 0", Red, DisplayFont::Main, true)) << box.GetTitle();
        EXPECT_TRUE(ShowsText(box.GetAmpsPoint(), " 0", Red, DisplayFont::Main, true)) << box.GetTitle();
        const draw::Rect frame = box.GetRect();
        // The top row of the frame must be red from corner to corner. Measuring the width instead
        // of counting pixels also catches a frame that stops short.
        EXPECT_EQ(OfBig(Red, {frame.left, frame.top, frame.right + 1, frame.top + 1}).Width(), frame.right - frame.left + 1);
    }
    for (int i = 0; i < ElexDc::kBuses; ++i) {
        const draw::Rect plate = Dc().GetBus(i).GetPlate();
        EXPECT_GT(OfBig(Amber, plate).count, 20) << Dc().GetBus(i).GetName();
        EXPECT_GT(OfBig(Grey, plate).count, 100);
    }
    EXPECT_EQ(OfBig(Green, {0, 0, 800, 700}).count, 0) << "no feed line, no green";
}

TEST_F(ElecPagesTest, AnOffRecordDrawsAWhiteOffBoxWhateverItsValues) {
    // Values and colour letters are those of a healthy TR, so the OFF box can only come from the
    // flags at the end. The initialiser goes by position: a change in the order of the record's
    // fields changes what this line means.
    dc.tr[ElexDc::kEssTr] = {27.0f, 'G', {}, 50.0f, 'G', {}, 'G', 0, 1, 1};
    PaintDc();
    SdBattery& box = Dc().GetTr(ElexDc::kEssTr);
    EXPECT_TRUE(ShowsText(box.GetOffPoint(), "OFF", White, DisplayFont::Main, true));
    const draw::Rect frame = box.GetRect();
    // Here the bottom row is measured, and it must be white over the full width.
    EXPECT_EQ(OfBig(White, {frame.left, frame.bottom, frame.right + 1, frame.bottom + 1}).Width(),
              frame.right - frame.left + 1)
        << "a white frame";
    EXPECT_GT(OfBig(Green, frame).count, 0) << "the title in its own letter's colour";
    EXPECT_EQ(OfBig(Cyan, {frame.left, frame.top, frame.right, frame.bottom}).count, 0) << "no units";
}

TEST_F(ElecPagesTest, InFlightTheExternalPowerHidesAndUnpoweredTrsTurnAmber) {
    struct Case {
        std::uint8_t inAir;
        draw::Colour tr;
    } cases[] = {{0, White}, {1, Amber}};
    for (const Case& c : cases) {
        ac = {};
        ac.inAir = c.inAir;
        // Both external supplies are available in both passes, so the air flag is the only thing
        // that can hide their boxes.
        ac.extAAvailable = ac.extBAvailable = 1;
        PaintAc();
        for (int i = 0; i < ElexAc::kExternals; ++i) {
            const draw::Rect box = Ac().GetExternalBox(i).GetRect();
            // The search reaches 40 pixels above the box, so anything drawn over it must vanish in
            // flight too. Comparing two conditions makes the ground pass demand that something is
            // drawn.
            EXPECT_EQ(probe::NotOf(big, Black, {box.left - 2, box.top - 40, box.right + 3, box.bottom + 3}).count == 0,
                      c.inAir != 0)
                << "EXT box " << i << " in air " << int(c.inAir);
        }
        for (int i = 0; i < ElexAc::kTrs; ++i) {
            const draw::Rect r = Ac().GetTr(i).GetRect();
            EXPECT_GT(OfBig(c.tr, {r.left, r.top, r.right + 1, r.bottom + 1}).count, 0) << i;
        }
    }
}

TEST_F(ElecPagesTest, OnlyTheFirstGalleyTextAndTheFirstIdgFaultShow) {
    // 0x06 sets two galley bits at once and each IDG gets two faults, so every text has a rival.
    // The results give the order: disconnect before low pressure, and low pressure before
    // over-temperature.
    ac.galleyBits = 0x06;
    ac.idg[0].disconnectRequested = 1;
    ac.idg[0].lowOilPressure = 1;
    ac.idg[1].lowOilPressure = 1;
    ac.idg[1].overTemperature = 1;
    PaintAc();
    const draw::Point galley = Ac().GetGalleyPoint();
    EXPECT_TRUE(ShowsText(galley, "GALLEY OFF", White, DisplayFont::Small, true));
    // Half the width of the longer galley text plus a margin, so that text would be seen if it
    // were drawn as well. The white found there may be no wider than GALLEY OFF plus 2 pixels.
    const int wide = display.GetTextWidth(DisplayFont::Small, "GALLEY PARTIAL SHED") / 2 + 4;
    EXPECT_LE(OfBig(White, {galley.x - wide, galley.y, galley.x + wide, galley.y + 30}).Width(),
              display.GetTextWidth(DisplayFont::Small, "GALLEY OFF") + 2);
    EXPECT_TRUE(ShowsText(Ac().GetIdgStatusPoint(0), "DISC", Amber, DisplayFont::Main, true));
    EXPECT_TRUE(ShowsText(Ac().GetIdgStatusPoint(1), "LO PR", Amber, DisplayFont::Main, true));
}

// The pictures of the electrical model's own records: EXT A with both
// batteries on, as the builders copy them.
struct ElecModelPictures : ElexRig {
    struct Unit : SdPageFixture {
        void TestBody() override {}
    };
    // Draws both pages with one unit: the DC record is copied from the model's block and painted,
    // then the AC record takes its place. The valid byte is set once and serves both. An ASSERT
    // that fails in here leaves this function but not the test that called it.
    void PaintBoth() {
        Unit f;
        f.Place();
        unsigned char* r = reinterpret_cast<unsigned char*>(&f.record);
        std::memcpy(r + kArea, Bytes() + ElecDcPageRecord::kOffset, sizeof(ElecDcPageRecord));
        r[sdpage::kElecValid] = 1;
        f.Paint(sdpage::kElecDc);
        ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-elec-dc.png"));
        for (int bus : {ElexDc::kDc1, ElexDc::kDc2, ElexDc::kDcEss}) {
            const draw::Rect plate = f.unit.GetElecDcPage().GetBus(bus).GetPlate();
            EXPECT_GT(f.OfBig(Green, plate).count, 20) << f.unit.GetElecDcPage().GetBus(bus).GetName();
            EXPECT_EQ(f.OfBig(Amber, plate).count, 0);
        }
        // The length is the page's AC area size, the same one the builder test below uses for its
        // copy, and not the size of the record type.
        std::memcpy(r + kArea, Bytes() + ElecAcPageRecord::kOffset, sdpage::kElecAcAreaSize);
        f.Paint(sdpage::kElecAc);
        ASSERT_TRUE(f.big.SavePng(probe::PictureFolder() + "/sd-elec-ac.png"));
        for (int bus : {ElexAc::kAc1, ElexAc::kAc2, ElexAc::kAcEss}) {
            draw::Point a, b;
            f.unit.GetElecAcPage().GetBus(bus).GetLeftCentre(a);
            f.unit.GetElecAcPage().GetBus(bus).GetRightCentre(b);
            // The AC bus gives the middle of its left and right edges instead of a plate
            // rectangle, so the plate is taken as 8 pixels above and below that line.
            const draw::Rect plate{a.x, a.y - 8, b.x, a.y + 8};
            EXPECT_GT(f.OfBig(Green, plate).count, 20) << f.unit.GetElecAcPage().GetBus(bus).GetName();
            EXPECT_GT(f.OfBig(Grey, plate).count, 20);
            EXPECT_EQ(f.OfBig(Amber, plate).count, 0);
        }
    }
};

TEST_F(ElecModelPictures, ExternalPowerAWithBothBatteriesPowersEveryMainBus) {
    ExternalPowerA();
    // Stops here if the model did not put AC 1 on external power A, since the green buses expected
    // below depend on it.
    ASSERT_EQ(Source(kBusAc1), kSourceExtA);
    PaintBoth();
}

// The builders: the model's records copied whole while their valid byte is
// set, zeros while it is not.
struct ElecBuilderTest : SdRig {};

TEST_F(ElecBuilderTest, TheRecordsAreCopiedWholeOnlyWhileValid) {
    struct Case {
        std::int32_t key, code;
        std::size_t from, size;
    } cases[] = {{DmcSd::kElecDcPage, sdpage::kElecDc, ElecDcPageRecord::kOffset, sizeof(ElecDcPageRecord)},
                 {DmcSd::kElecAcPage, sdpage::kElecAc, ElecAcPageRecord::kOffset, sdpage::kElecAcAreaSize}};
    Phase(1);
    Step();
    for (const Case& c : cases) {
        // The pattern runs 1, 8, 15 and on, wrapping at 256. Any 256 bytes in a row are all
        // different, so a copy that is shifted or cut short shows up. The first byte is the
        // record's valid byte and comes out as 1.
        for (std::size_t i = 0; i < c.size; ++i) Bytes()[c.from + i] = static_cast<unsigned char>(i * 7 + 1);
        Press(c.key);
        Step(DmcSd::kKeyDelay + 2);
        ASSERT_EQ(Code(), c.code);
        // A snapshot of the record; it has to be taken again after each Step to see what the
        // builder wrote.
        SdPageData sd = Sd();
        EXPECT_EQ(sdpage::Bytes(sd)[sdpage::kElecValid], 1);
        EXPECT_EQ(std::memcmp(sdpage::Bytes(sd) + kArea, Bytes() + c.from, c.size), 0) << c.code;
        // Clears the valid byte alone. The rest of the pattern stays in the block, so zeros in the
        // page area show that the builder wiped it instead of copying.
        Bytes()[c.from] = 0;
        Step(2);
        sd = Sd();
        EXPECT_EQ(sdpage::Bytes(sd)[sdpage::kElecValid], 0);
        for (std::size_t i = 0; i < c.size; ++i) ASSERT_EQ(sdpage::Bytes(sd)[kArea + i], 0) << c.code << " " << i;
    }
}
}  // namespace

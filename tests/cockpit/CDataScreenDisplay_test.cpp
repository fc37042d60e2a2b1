// The data screen on a block of its own: its start on the take-off card with
// the phase lines, the page and sub-page keys with their wrap-arounds, the
// one-refresh message line, the take-off card's V-speeds, runway and wind,
// the checklist values, the narrow-body card and the lines' bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BaseDisplay.h"
#include "BlockField.h"
#include "CDataScreenDisplay.h"
#include "Canvas.h"
#include "DataScreenPanelArea.h"
#include "DisplayColours.h"
#include "FlightControlSurfaceArea.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"
#include "Picture.h"
#include "TestSupport.h"

namespace {
// Runs the data screen against a zeroed block and a small in-memory picture. A test writes inputs
// and keys into the block, calls Update and reads back the text lines, the page numbers or the
// pixel colours. The display, the screen and the tests share the same storage, so the vector must
// not be resized after construction.
struct DataScreenFixture : ::testing::Test {
    std::vector<unsigned char> block = std::vector<unsigned char>(GenericBlock::kSize);
    draw::Picture picture{220, 260};
    // Declared after the picture it points to, so it is built later and destroyed earlier.
    draw::Canvas canvas{&picture};
    BaseDisplay display;
    CDataScreenDisplay screen;

    DataScreenFixture() {
        display.SetDCAndBlock(&canvas, block.data());
        display.CreateFonts(90, 70, 100, 90, 120, 80, 60, 0);
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor. Fit 9 is the one the tests run with unless they change it.
        EXPECT_TRUE(screen.Initialise(Placement(), 9));
    }
    DisplayHeadPlacement Placement() {
        DisplayHeadPlacement p;
        // The rectangle is 210 by 250 pixels, set 4 pixels in from the left and top of the 220 by
        // 260 picture.
        p.scale = 0.4625;
        p.left = 4;
        p.top = 4;
        p.right = 214;
        p.bottom = 254;
        p.display = &display;
        p.block = block.data();
        return p;
    }
    std::string Line(int n) const {
        char text[32];
        return GetTextField(block.data(), GenericBlock::DebugLineOffset(n), GenericBlock::kDebugLineSize, text);
    }
    std::int16_t Page() const { return GetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedPage); }
    std::int16_t SubPage() const { return GetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedSubPage); }
    // A live view of the key bytes at the offset used with fit 9. After a change to fit 12 the
    // keys are read elsewhere, and writes through this view no longer reach them.
    DataScreenPanelArea& Keys() { return *reinterpret_cast<DataScreenPanelArea*>(block.data() + DataScreenPanelArea::kOffset); }
    // A key held for one refresh and released in the next.
    void Press(std::uint8_t DataScreenPanelArea::*key, std::uint8_t value = 1) {
        Keys().*key = value;
        screen.Update();
        Keys().*key = 0;
        screen.Update();
    }
    // Counts exact colour matches only, so a blended pixel at the edge of a letter is left out.
    // That is why the tests compare with loose lower bounds.
    int Count(draw::Colour c) const {
        int n = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) n += picture.GetPixel(x, y) == c;
        return n;
    }
};
}  // namespace

TEST_F(DataScreenFixture, ItStartsOnTheTakeOffCardWithThePhaseLines) {
    // Checked before the first refresh: the block began as zeros, so the sub-page of 1 comes from
    // the set-up alone.
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(SubPage(), 1);
    SetField<std::int32_t>(block.data(), phase_of_flight::kEcamPhase, 1);
    SetField<std::int32_t>(block.data(), phase_of_flight::kFmgsPhase, 3);
    screen.Update();
    EXPECT_EQ(Line(0), "   T/O data : ");
    EXPECT_EQ(Line(2), "RNWY ... xxxx");  // no flight-management object
    EXPECT_EQ(Line(3), "LENGTH ... 0m");
    // The trailing blanks count in the comparison; both phase lines are padded to 23 characters.
    EXPECT_EQ(Line(17), "POF:ECAM [1]...PARKED  ");
    EXPECT_EQ(Line(18), "POF:FMGS... CLIMB      ");
    screen.Update();
    EXPECT_GT(Count(DisplayColour::Green), 200);
    picture.SavePng(testsupport::PictureDir() + "/data-screen.png");
}

TEST_F(DataScreenFixture, PageAndSubPageKeysWrapAround) {
    // Pages run from 0 to 50, so the 50th press reaches the last one and the 51st returns to 0.
    for (int i = 0; i < 50; ++i) Press(&DataScreenPanelArea::pageUp);
    EXPECT_EQ(Page(), 50);
    EXPECT_EQ(Line(0), "50");
    Press(&DataScreenPanelArea::pageUp);
    EXPECT_EQ(Page(), 0);
    Press(&DataScreenPanelArea::pageDown);
    EXPECT_EQ(Page(), 50);
    Press(&DataScreenPanelArea::pageUp);
    EXPECT_EQ(Page(), 0);
    // On page 0 the sub-page wraps: RIGHT from 12 gives 0, LEFT from 0 gives 12.
    SetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedSubPage, 12);
    Press(&DataScreenPanelArea::subPage, DataScreenPanelArea::kStepRight);
    EXPECT_EQ(SubPage(), 0);
    EXPECT_EQ(Line(0), "               ");
    Press(&DataScreenPanelArea::subPage, DataScreenPanelArea::kStepLeft);
    EXPECT_EQ(SubPage(), 12);
    EXPECT_EQ(Line(0), "  BASIC  DATA : WIND ");
}

TEST_F(DataScreenFixture, AMessageInTheLastLineShowsRedForOneRefresh) {
    screen.Update();
    std::memcpy(block.data() + GenericBlock::DebugLineOffset(19), "MESSAGE", 8);
    screen.Update();
    EXPECT_GT(Count(DisplayColour::Red), 20);
    // The refresh that draws the message also empties its field, so the following one has nothing
    // red to draw.
    EXPECT_EQ(Line(19), "");
    screen.Update();
    EXPECT_EQ(Count(DisplayColour::Red), 0);
    // A full line field without its terminator is drawn from its first 23 characters.
    std::memset(block.data() + GenericBlock::DebugLineOffset(5), 'W', GenericBlock::kDebugLineSize);
    screen.Update();
}

TEST_F(DataScreenFixture, TheTakeOffCardFollowsWeightAndWind) {
    struct Case {
        float kg;
        int speeds[6];
    };
    // The first two weights lie on either side of a step at 140000 kg: one kilogram more takes the
    // second speed from 133 to 131 and the fourth from 111 to 114.
    for (const Case& c : {Case{139999.0f, {114, 133, 139, 111, 120, 127}}, Case{140000.0f, {114, 131, 141, 114, 121, 130}},
                          Case{250000.0f, {158, 167, 175, 159, 165, 172}}}) {
        SetField<float>(block.data(), 91060, c.kg);
        screen.Update();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(screen.GetVSpeed(i), c.speeds[i]) << c.kg << " " << i;
    }
    // Still the weight of the last case, 250000 kg, shown in tonnes; V1 is the first of its six
    // speeds.
    EXPECT_EQ(Line(6), "GROSS WGHT ... 250.0");
    EXPECT_EQ(Line(8), "  V1 ... 158");
    // The card shows the opposite direction: 270 + 180 - 360 = 90, and 90 + 180 = 270 below.
    SetField<double>(block.data(), 98280, 270.0);
    screen.Update();
    EXPECT_EQ(Line(5), "WIND DIR (270)... 90");
    SetField<double>(block.data(), 98280, 90.0);
    // 10 m/s is about 19.4 kt, shown as 19.
    SetField<double>(block.data(), 98272, 10.0);
    screen.Update();
    EXPECT_EQ(Line(5), "WIND DIR (90)... 270");
    EXPECT_EQ(Line(4), "WIND SPD ... 19");
    // The narrow-body card ends with the gross weight.
    ASSERT_TRUE(screen.SetAircraftFit(12));
    // RIGHT and then LEFT, with no release between them, leave the sub-page at 1, where the card
    // now has its shorter form.
    block[DataScreenPanelArea::kNarrowBodyOffset + 3] = DataScreenPanelArea::kStepRight;  // its keys move with the fit
    screen.Update();
    block[DataScreenPanelArea::kNarrowBodyOffset + 3] = DataScreenPanelArea::kStepLeft;
    screen.Update();
    EXPECT_EQ(SubPage(), 1);
    EXPECT_EQ(Line(6), "GROSS WGHT ... 250.0");
    EXPECT_EQ(Line(7), " ");
    EXPECT_FALSE(screen.SetAircraftFit(5));
}

TEST_F(DataScreenFixture, ChecklistLinesShowTheirLiveValues) {
    SetField<std::int16_t>(block.data(), GenericBlock::kDebugSelectedSubPage, 3);
    // Stepping from 3 to 4 through the key makes the screen itself change the sub-page.
    Press(&DataScreenPanelArea::subPage, DataScreenPanelArea::kStepRight);  // BEFORE TAKEOFF
    EXPECT_EQ(Line(0), "         BEFORE TAKEOFF");  // 23 characters of the title
    EXPECT_EQ(Line(4), "STAB TRIM...  0.0U");
    // Code 7 leaves the flap value blank, while 16 below gives 1+F. For the trim, 1.5 reads D and
    // zero reads U.
    block[89292] = 7;
    SetField<double>(block.data(), flight_control_surfaces::kStabiliserTrim, 1.5);
    screen.Update();
    EXPECT_EQ(Line(2), "FLAP ...  ");
    EXPECT_EQ(Line(4), "STAB TRIM...  1.5D");
    block[89292] = 16;
    screen.Update();
    EXPECT_EQ(Line(2), "FLAP ... 1+F");
    EXPECT_EQ(Line(13), "---  ----  ----  ----  ");
}

// A plain TEST, since the fixture's constructor would already have initialised the screen with a
// supported fit.
TEST(DataScreenFit, AnUnsupportedFitIsReportedAtInitialisation) {
    std::vector<unsigned char> block(GenericBlock::kSize);
    BaseDisplay display;
    CDataScreenDisplay screen;
    DisplayHeadPlacement p;
    p.right = 210;
    p.bottom = 250;
    p.display = &display;
    p.block = block.data();
    EXPECT_FALSE(screen.Initialise(p, 3));
    EXPECT_STREQ(screen.GetErrorText(), "CDataScreenDisplay::Initialise --> Incorrect aircraft fit");
    screen.Update();  // no key area: nothing happens
}

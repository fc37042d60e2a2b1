// Malfunctions as the real program on an X server of the test's own, in a
// shared-block namespace of the test's own, driven by real clicks: the names
// it writes, the list, Clear, the chance failure, the window box, a system
// page and the armed scenarios; SIGTERM closes it as its close box does.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CArmedDlg.h"
#include "CMalfDlg.h"
#include "CMalfunctionsDlg.h"
#include "MalfunctionRecord.h"
// Last: it brings the X11 headers.
#include "../CompanionProgram.h"

using namespace programtest;
using namespace MalfunctionRecords;

namespace {
class MalfunctionsProgramTest : public companiontest::CompanionTest {
protected:
    draw::Colour LampColour(Window window, const DialogTemplate& layout, int id) {
        return ControlColour(window, layout, id);
    }
    std::uint8_t Flag(int i, std::size_t member) const { return Field<std::uint8_t>(g_, RecordOffset(i) + member); }
    std::string Name(int i) const {
        const char* at = static_cast<const char*>(g_) + RecordOffset(i);
        return std::string(at, strnlen(at, 48));
    }
};

constexpr std::size_t kActive = offsetof(MalfunctionRecord, active);
constexpr std::size_t kArmed = offsetof(MalfunctionRecord, armed);
constexpr draw::Colour kRed = draw::Rgb(230, 0, 0), kOrange = draw::Rgb(250, 150, 0), kGrey = draw::Rgb(150, 150, 150);
}  // namespace

TEST_F(MalfunctionsProgramTest, ClicksClearArmAndActivateTheRecordsOfTheSharedBlock) {
    for (int i : {3, 64}) SetField<std::uint8_t>(g_, RecordOffset(i) + kActive, 1);
    SetField<std::uint8_t>(g_, RecordOffset(40) + kArmed, 1);
    SetField<double>(g_, kRandomWindow, 220.0);  // as the main program's start-up leaves it
    SetField<std::int32_t>(g_, kUpIndex, 110);
    companiontest::Companion program(MALFUNCTIONS_PROGRAM, dir_.Path(), CompanionEnvironment());
    const Window main = WaitForWindowTitled("Z26 Malfunctions V3", program.Pid());
    ASSERT_NE(main, 0u) << CompanionOutput();
    ASSERT_TRUE(WaitFor([&] { return Name(64) == "ENG 1 FAIL"; }, 10s));
    EXPECT_EQ(Field<std::uint32_t>(g_, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Name(102), "ENG 2 REVERSER FAULT");
    CMalfunctionsDlg dialog;
    const DialogTemplate& layout = dialog.GetTemplate();
    const auto& rows = CMalfunctionsDlg::kListRows;
    // (The lamps are drawn at the window's first paints, later on a busy machine.)
    EXPECT_TRUE(WaitFor([&] { return LampColour(main, layout, rows[0].picture) == kRed; }, 10s));
    EXPECT_TRUE(WaitFor([&] { return LampColour(main, layout, rows[1].picture) == kRed; }, 10s));
    EXPECT_EQ(LampColour(main, layout, rows[2].picture), kGrey);

    // The window box, clear after the main program's 220 s: 15 s, then 200 s.
    ClickControl(main, layout, CMalfunctionsDlg::kWithinTwentyMinutes);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(g_, kRandomWindow) == 15.0; }, 5s));
    ClickControl(main, layout, CMalfunctionsDlg::kWithinTwentyMinutes);
    ASSERT_TRUE(WaitFor([&] { return Field<double>(g_, kRandomWindow) == 200.0; }, 5s));
    // One chance failure at up index 110: record 109, for the window.
    ClickControl(main, layout, CMalfunctionsDlg::kRandomOne);
    ASSERT_TRUE(WaitFor([&] { return Flag(109, kArmed) == 1; }, 5s));
    EXPECT_EQ(Field<std::int32_t>(g_, RecordOffset(109) + offsetof(MalfunctionRecord, triggerQuantity)), 3);
    EXPECT_EQ(Field<std::uint8_t>(g_, kRandomEnabled), 1);
    // Show Armed: 3, 40 (orange), 64, 109 (orange).
    ClickControl(main, layout, CMalfunctionsDlg::kShowArmed);
    ASSERT_TRUE(WaitFor([&] { return LampColour(main, layout, rows[1].picture) == kOrange; }, 5s));
    EXPECT_EQ(LampColour(main, layout, rows[3].picture), kOrange);
    ASSERT_TRUE(DrawnPicture(display_, PlaceOf(display_, main)).SavePng(testsupport::PictureDir() + "/Malfunctions.png"));
    // Clear on row 2 takes record 40's armed flag; its row now shows 64.
    ClickControl(main, layout, rows[1].clear);
    ASSERT_TRUE(WaitFor([&] { return Flag(40, kArmed) == 0; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return LampColour(main, layout, rows[1].picture) == kRed; }, 5s));

    // The Engines page: row 9 is "ENG 1 FAIL" (active), row 10 "ENG 2 FAIL".
    ClickControl(main, layout, CMalfunctionsDlg::kPageButtons[4]);
    const Window page = WaitForWindowTitled("Malfunctions", program.Pid());
    ASSERT_NE(page, 0u);
    CMalfDlg pageDialog;
    const DialogTemplate& pageLayout = pageDialog.GetTemplate();
    ClickControl(page, pageLayout, CMalfDlg::kPageRows[9].activate);
    ASSERT_TRUE(WaitFor([&] { return Flag(65, kActive) == 1; }, 5s));
    ClickControl(page, pageLayout, CMalfDlg::kPageRows[8].clear);
    ASSERT_TRUE(WaitFor([&] { return Flag(64, kActive) == 0; }, 5s));
    EXPECT_EQ(Flag(65, kActive), 1);
    // Rows past the page's ten are disabled: a click on row 11 does nothing.
    ClickControl(page, pageLayout, CMalfDlg::kPageRows[10].activate);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(WaitFor([&] { return LampColour(page, pageLayout, CMalfDlg::kPageRows[9].picture) == kRed; }, 5s));
    ASSERT_TRUE(
        DrawnPicture(display_, PlaceOf(display_, page)).SavePng(testsupport::PictureDir() + "/MalfunctionsEngines.png"));
    ClickControl(page, pageLayout, DialogLogic::kOk);
    ASSERT_TRUE(WaitFor([&] { return CountWindows(display_, DefaultRootWindow(display_), "Malfunctions", program.Pid()) == 0; },
                        10s));

    // The armed scenarios: ARM on scenario 2 (record 65, active) clears it; again arms it.
    ClickControl(main, layout, CMalfunctionsDlg::kArmedMalfunction);
    const Window armed = WaitForWindowTitled("Armed Malfunctions", program.Pid());
    ASSERT_NE(armed, 0u);
    CArmedDlg armedDialog;
    ClickControl(armed, armedDialog.GetTemplate(), CArmedDlg::kScenarioIds[1].arm);
    ASSERT_TRUE(WaitFor([&] { return Flag(65, kActive) == 0; }, 5s));
    EXPECT_EQ(Flag(65, kArmed), 0);
    ClickControl(armed, armedDialog.GetTemplate(), CArmedDlg::kScenarioIds[1].arm);
    ASSERT_TRUE(WaitFor([&] { return Flag(65, kArmed) == 1; }, 5s));
    EXPECT_EQ(Field<double>(g_, RecordOffset(65) + offsetof(MalfunctionRecord, threshold)), 600.0);
    EXPECT_TRUE(WaitFor([&] { return LampColour(armed, armedDialog.GetTemplate(), CArmedDlg::kScenarioIds[1].picture) == kOrange; }, 5s));
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, armed)).SavePng(testsupport::PictureDir() + "/MalfunctionsArmed.png"));

    // SIGTERM under the armed dialog: everything closes; the flags stay in the block.
    EXPECT_EQ(program.Stop(), 0) << CompanionOutput();
    EXPECT_EQ(Field<std::uint32_t>(g_, GenericBlock::kUsersCounter), 1u);
    EXPECT_EQ(Flag(65, kArmed), 1);
}

TEST_F(MalfunctionsProgramTest, WithABlockOfAnotherVersionItSaysSoAndItsButtonsDoNothing) {
    // The block of another build: its header ident differs.
    std::memcpy(g_, "another build", 14);
    companiontest::Companion program(MALFUNCTIONS_PROGRAM, dir_.Path(), CompanionEnvironment());
    const Window box = WaitForWindowTitled("CMalfunctionsDlg::OnInitDialog", program.Pid());
    ASSERT_NE(box, 0u) << CompanionOutput();
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, box)).SavePng(testsupport::PictureDir() + "/MalfunctionsNoBlock.png"));
    // Answered, the dialog shows with every button disabled: clicks open nothing, write nothing.
    const Place at = PlaceOf(display_, box);
    MoveTo(display_, at.x + at.width / 2, at.y + at.height / 2);
    Key(display_, XK_Return);
    const Window main = WaitForWindowTitled("Z26 Malfunctions V3", program.Pid());
    ASSERT_NE(main, 0u) << CompanionOutput();
    CMalfunctionsDlg dialog;
    for (int id : {CMalfunctionsDlg::kPageButtons[4], CMalfunctionsDlg::kRandomOne, CMalfunctionsDlg::kArmedMalfunction,
                   CMalfunctionsDlg::kWithinTwentyMinutes})
        ClickControl(main, dialog.GetTemplate(), id);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(CountWindows(display_, DefaultRootWindow(display_), "Malfunctions", program.Pid()), 0);
    EXPECT_EQ(CountWindows(display_, DefaultRootWindow(display_), "Armed Malfunctions", program.Pid()), 0);
    EXPECT_EQ(Name(64), "");
    EXPECT_EQ(Field<double>(g_, kRandomWindow), 0.0);
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, main)).SavePng(testsupport::PictureDir() + "/MalfunctionsNoBlockDialog.png"));
    EXPECT_EQ(program.Stop(), 0) << CompanionOutput();
}

// Bannerly as the real program on an X server of the test's own, over a
// generic block of the test's own that the main program's banner link
// writes: its title, the lines it shows, the colours of its bar, its own end
// after a clean start-up and SIGTERM closing it as its close box does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "BannerLink.h"
#include "CStartBannerDlg.h"
#include "KT_P_0001_02_Shm.h"
// Last: it brings the X11 headers.
#include "../CompanionProgram.h"

using namespace programtest;

namespace {
class BannerlyProgramTest : public companiontest::CompanionTest {
protected:
    draw::Colour BarColour(Window window) {
        CStartBannerDlg dialog;
        return ControlColour(window, dialog.GetTemplate(), CStartBannerDlg::kBar);
    }
};
}  // namespace

TEST_F(BannerlyProgramTest, ShowsTheStartUpAndTurnsOrangeAtACaution) {
    BannerLink link(g_);
    link.SetProgramName("Veltrane");
    link.SetStatusText("Reading the ini files");
    link.SetProgress(30);
    companiontest::Companion banner(BANNERLY_PROGRAM, dir_.Path(), CompanionEnvironment());
    const Window window = WaitForWindowTitled("Bannerly :: [", banner.Pid());
    ASSERT_NE(window, 0u) << CompanionOutput();
    EXPECT_EQ(Title(window), std::string("Bannerly :: [") + KT_P_0001_02_Shm::VersionText() + " ]");
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g_, GenericBlock::kUsersCounter) == 2u; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return BarColour(window) == draw::Rgb(204, 0, 204); }, 5s));
    link.SetStatusText("Loading the navigation data");
    link.SetProgress(80);
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, window)).SavePng(testsupport::PictureDir() + "/Bannerly.png"));

    link.SetStatusText("There appears to be no joysticks attached");
    link.SetCaution();
    link.SetProgress(100);
    EXPECT_TRUE(WaitFor([&] { return BarColour(window) == draw::Rgb(250, 150, 0); }, 5s));
    // A line wider than the status area after it: on a line of its own, broken at the frame.
    std::this_thread::sleep_for(300ms);
    link.SetStatusText("The log file Log\\Veltrane_LogFile.txt cannot be written (No space left on device): the "
                       "start-up's messages and the debug log are not kept");
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, window)).SavePng(testsupport::PictureDir() + "/BannerlyCaution.png"));
    // With a caution it waits about 50 s; SIGTERM closes it at once.
    EXPECT_EQ(banner.WaitForEnd(1s), -1);
    EXPECT_EQ(banner.Stop(), 0) << CompanionOutput();
    EXPECT_EQ(Field<std::uint32_t>(g_, GenericBlock::kUsersCounter), 1u);
}

TEST_F(BannerlyProgramTest, StartedAfterACleanStartUpItShowsGreenAndClosesByItself) {
    BannerLink link(g_);
    link.SetProgramName("Veltrane");
    link.SetStatusText("Initialisation complete");
    link.SetProgress(100);
    link.SetOk();
    companiontest::Companion banner(BANNERLY_PROGRAM, dir_.Path(), CompanionEnvironment());
    const auto started = std::chrono::steady_clock::now();
    const Window window = WaitForWindowTitled("Bannerly :: [", banner.Pid());
    ASSERT_NE(window, 0u) << CompanionOutput();
    EXPECT_TRUE(WaitFor([&] { return BarColour(window) == draw::Rgb(0, 255, 0); }, 3s));
    // 51 steps of 50 ms once it runs.
    EXPECT_EQ(banner.WaitForEnd(15s), 0) << CompanionOutput();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(seconds, 2.5);
    EXPECT_EQ(Field<std::uint32_t>(g_, GenericBlock::kUsersCounter), 1u);
    // The verdict it was started over is still there.
    EXPECT_EQ(Field<std::uint8_t>(g_, GenericBlock::kBannerOk), 1);
    EXPECT_EQ(Field<std::int32_t>(g_, GenericBlock::kBannerProgress), 100);
}

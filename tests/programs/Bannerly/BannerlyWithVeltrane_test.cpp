// Bannerly started by the real main program's start-up, with the start-up's
// pauses, on an X server of the test's own: one more user of the block, its
// title, the bar rising while the start-up goes on, the sample
// installation's joystick caution turning it orange and keeping it open past
// the clean start-up's close; started again by hand after the start-up has
// ended, it shows the verdict the start-up left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "CStartBannerDlg.h"
#include "KT_P_0001_02_Shm.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "../CompanionProgram.h"

using namespace programtest;

namespace {
class BannerlyWithVeltraneTest : public companiontest::CompanionTest {
protected:
    // The bar as the window shows it: the width of its filling in pixels (-1
    // while the window shows no bar there yet) and the filling's colour
    // (white when empty).
    struct Bar {
        int filled = -1;
        draw::Colour colour = draw::kInvalidColour;
    };
    Bar ShownBar(Window window) {
        CStartBannerDlg dialog;
        const ControlRow* row = FindControl(dialog.GetTemplate(), CStartBannerDlg::kBar);
        const wxPoint at = WxDialogWindow::Dlu(row->x, row->y);
        const wxSize size = WxDialogWindow::DluSize(row->w, row->h);
        const draw::Picture shot = Grab(display_, PlaceOf(display_, window));
        const int y = at.y + size.y / 2;
        Bar bar;
        bar.colour = shot.GetPixel(at.x + 1, y);
        const draw::Colour white = draw::Rgb(255, 255, 255);
        const draw::Colour bars[] = {draw::Rgb(204, 0, 204), kOrange, draw::Rgb(255, 0, 0), draw::Rgb(0, 255, 0), white};
        if (std::find(std::begin(bars), std::end(bars), bar.colour) == std::end(bars)) return bar;
        bar.filled = 0;
        if (bar.colour == white) return bar;
        while (bar.filled < size.x - 2 && shot.GetPixel(at.x + 1 + bar.filled, y) == bar.colour) ++bar.filled;
        return bar;
    }
    // The window moved clear of the main window (the test display has no
    // window manager to place it).
    void MoveClear(Window window) {
        XMoveWindow(display_, window, 1380, 700);
        XSync(display_, False);
        WaitFor([&] { return PlaceOf(display_, window).x >= 1380; }, 5s);
    }
    static constexpr draw::Colour kOrange = draw::Rgb(250, 150, 0);
    std::uint32_t Users() const { return Field<std::uint32_t>(g_, GenericBlock::kUsersCounter); }
    std::int32_t Progress() const { return Field<std::int32_t>(g_, GenericBlock::kBannerProgress); }
};
}  // namespace

TEST_F(BannerlyWithVeltraneTest, TheStartUpStartsItAndItShowsTheStartUpToTheSamplesCaution) {
    const std::string folder = Installation("inst");
    // The start-up as a user's: with its pauses, and with the banner.
    std::vector<std::string> environment = Environment(false);
    environment.push_back("VELTRANE_NO_STARTUP_PAUSE=0");
    environment.push_back("VELTRANE_NO_BANNER=0");
    const std::uint32_t before = Users();
    Program veltrane(folder, environment);
    pid_t pid = -1;
    ASSERT_TRUE(WaitFor([&] { return (pid = companiontest::FindProgram(BANNERLY_PROGRAM, namespace_)) > 0; }, 20s))
        << testsupport::ReadFile(folder + "/program-output.txt");
    const Window window = WaitForWindowTitled("Bannerly :: [", pid);
    ASSERT_NE(window, 0u);
    MoveClear(window);
    EXPECT_EQ(Title(window), std::string("Bannerly :: [") + KT_P_0001_02_Shm::VersionText() + " ]");

    // The bar while the start-up runs, until it reaches 100 %.
    std::vector<int> widths;
    bool midwayShot = false;
    testsupport::Deadline limit(60s);
    while (Progress() < 100 && !limit.Passed()) {
        const int filled = ShownBar(window).filled;
        if (filled >= 0 && (widths.empty() || filled != widths.back())) widths.push_back(filled);
        if (!midwayShot && Progress() >= 50) {
            midwayShot = Grab(display_, PlaceOf(display_, window))
                             .SavePng(testsupport::PictureDir() + "/BannerlyStartUpMidway.png");
        }
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(Progress(), 100);
    const auto complete = std::chrono::steady_clock::now();
    // Veltrane and its joystick input, and the banner.
    EXPECT_EQ(Users(), before + 3);
    ASSERT_TRUE(WaitForWindow(veltrane));
    // It rose, step by step, and never fell back.
    EXPECT_GE(widths.size(), 3u) << widths.size();
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    // The sample has no joystick: the caution turns the bar orange.
    EXPECT_EQ(Field<std::uint8_t>(g_, GenericBlock::kBannerCaution), 1);
    EXPECT_TRUE(WaitFor([&] { return ShownBar(window).colour == kOrange; }, 5s)) << std::hex << ShownBar(window).colour;
    EXPECT_GT(ShownBar(window).filled, widths.front());
    ASSERT_TRUE(ScreenShot(display_).SavePng(testsupport::PictureDir() + "/BannerlyStartUp.png"));
    // A clean start-up's banner would have closed 2.55 s after 100 %; after a
    // caution it stays about 50 s (1001 steps, counted in StartBannerStep_test).
    std::this_thread::sleep_until(complete + 4s);
    EXPECT_GT(companiontest::FindProgram(BANNERLY_PROGRAM, namespace_), 0);
    EXPECT_EQ(Users(), before + 3);
    kill(pid, SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return Users() == before + 2; }, 20s));

    // Started by hand once the start-up has ended, it shows what the
    // start-up left: the caution, the bar full.
    companiontest::Companion late(BANNERLY_PROGRAM, dir_.Path(), CompanionEnvironment());
    const Window lateWindow = WaitForWindowTitled("Bannerly :: [", late.Pid());
    ASSERT_NE(lateWindow, 0u) << CompanionOutput();
    MoveClear(lateWindow);
    EXPECT_TRUE(WaitFor([&] { return ShownBar(lateWindow).colour == kOrange; }, 5s));
    EXPECT_EQ(Users(), before + 3);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Grab(display_, PlaceOf(display_, lateWindow))
                    .SavePng(testsupport::PictureDir() + "/BannerlyAfterStartUp.png"));
    // It left the verdict as it found it.
    EXPECT_EQ(Field<std::uint8_t>(g_, GenericBlock::kBannerCaution), 1);
    EXPECT_EQ(Progress(), 100);
    EXPECT_EQ(late.Stop(), 0) << CompanionOutput();
    EXPECT_EQ(Users(), before + 2);
    EXPECT_EQ(veltrane.Stop(), 0);
}

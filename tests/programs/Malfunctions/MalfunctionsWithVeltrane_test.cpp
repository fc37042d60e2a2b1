// Malfunctions beside the real, running main program on an X server of the
// test's own: the main window's Malfs button starts it as one more user of
// the block; with both engines at idle after a quick engine start, ENG 1
// FAIL activated on its Engines page stops engine 1 while engine 2 runs on
// and turns the main window's malfunction lamp red; Clear All turns it grey
// again and engine 1 starts again.
#include <gtest/gtest.h>

#include <string>

#include "CMalfDlg.h"
#include "CMalfunctionsDlg.h"
#include "MalfunctionRecord.h"
#include "Z26_EnginesOut.h"
// Last: it brings the X11 headers.
#include "../CompanionProgram.h"

using namespace programtest;

namespace {
constexpr std::int32_t kEngineRunning = 2;  // the engine status record's RUNNING

class MalfunctionsWithVeltraneTest : public companiontest::CompanionTest {
protected:
    // The main window's malfunction lamp, its middle.
    draw::Colour MainLamp(const Program& veltrane) {
        std::vector<Window> windows;
        FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", veltrane.Pid(), windows);
        if (windows.size() != 1) return draw::kInvalidColour;
        return Grab(display_, PlaceOf(display_, windows[0])).GetPixel((2 + 7) * 6 / 4, (74 + 6) * 13 / 8);
    }
    static bool Red(draw::Colour c) { return draw::RedOf(c) > 150 && draw::GreenOf(c) < 90 && draw::BlueOf(c) < 90; }
    static bool Grey(draw::Colour c) {
        return c != draw::kInvalidColour && draw::RedOf(c) == draw::GreenOf(c) && draw::GreenOf(c) == draw::BlueOf(c);
    }
    static std::int32_t EngineState(const void* g, int engine) {
        return Field<std::int32_t>(g, engines_out::StatusField(engine, offsetof(EngineStatusArea, engineState)));
    }
    static double N2(const void* g, int engine) {
        return Field<double>(g, engines_out::OutputField(engine, offsetof(EngineOutputArea, n2)));
    }
    static double Time(const void* g) { return Field<double>(g, GenericBlock::kSimulationTime); }
    // Waits until the simulation has run the given seconds on.
    static bool RunOn(const void* g, double seconds) {
        const double t0 = Time(g);
        return WaitFor([&] { return Time(g) >= t0 + seconds; }, std::chrono::milliseconds(int(seconds * 1000) + 30000));
    }
};
}  // namespace

TEST_F(MalfunctionsWithVeltraneTest, MalfsStartsItAndTheMainLampFollowsItsFailures) {
    const std::string folder = Installation("inst");
    Program veltrane(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(veltrane));
    SharedBlock mapping;
    void* g = Peek(mapping, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(PressRun(veltrane, g));
    const std::uint32_t users = Field<std::uint32_t>(g, GenericBlock::kUsersCounter);

    // Out of the start's freeze, both engines started by the instructor's
    // quick start and left at idle.
    auto* bytes = static_cast<unsigned char*>(g);
    bytes[GenericBlock::kTotalFreeze] = 0;
    ASSERT_TRUE(RunOn(g, 1.0));
    ASSERT_TRUE(HoldRequest(bytes, GenericBlock::kQuickEngineStart));
    auto running = [&](int engine) { return EngineState(g, engine) == kEngineRunning; };
    ASSERT_TRUE(WaitFor([&] { return running(0) && running(1); }, 60s)) << EngineState(g, 0) << " " << EngineState(g, 1);
    // The quick start holds the cores for 20 s; then they run by themselves.
    ASSERT_TRUE(RunOn(g, 21.0));
    ASSERT_TRUE(running(0) && running(1));
    const double idleN2 = N2(g, 0);
    EXPECT_GT(idleN2, 40.0);
    EXPECT_NEAR(N2(g, 1), idleN2, 2.0);

    std::vector<Window> windows;
    FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", veltrane.Pid(), windows);
    ASSERT_EQ(windows.size(), 1u);
    const Place main = PlaceOf(display_, windows[0]);
    Click(display_, main.x + (2 + 21) * 6 / 4, main.y + (56 + 6) * 13 / 8);  // Malfs
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == users + 1; }, 20s));
    const pid_t pid = companiontest::FindProgram(MALFUNCTIONS_PROGRAM, namespace_);
    ASSERT_GT(pid, 0);
    const Window malfunctions = WaitForWindowTitled("Z26 Malfunctions V3", pid);
    ASSERT_NE(malfunctions, 0u);
    // Off the main window's lamp (the test display has no window manager to place it).
    XMoveWindow(display_, malfunctions, 900, 300);
    XSync(display_, False);
    ASSERT_TRUE(WaitFor([&] { return PlaceOf(display_, malfunctions).x >= 900; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return Grey(MainLamp(veltrane)); }, 20s));

    // Engines, row 9: ENG 1 FAIL.
    CMalfunctionsDlg dialog;
    ClickControl(malfunctions, dialog.GetTemplate(), CMalfunctionsDlg::kPageButtons[4]);
    const Window page = WaitForWindowTitled("Malfunctions", pid);
    ASSERT_NE(page, 0u);
    CMalfDlg pageDialog;
    ClickControl(page, pageDialog.GetTemplate(), CMalfDlg::kPageRows[8].activate);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, MalfunctionRecords::ActiveOffset(64)) == 1; }, 5s));
    // Engine 1 leaves RUNNING and runs down; engine 2 runs on.
    EXPECT_TRUE(WaitFor([&] { return !running(0); }, 10s)) << EngineState(g, 0);
    const double failing = N2(g, 0);
    ASSERT_TRUE(RunOn(g, 3.0));
    EXPECT_LT(N2(g, 0), failing - 2.0) << failing;
    EXPECT_TRUE(running(1));
    EXPECT_NEAR(N2(g, 1), idleN2, 2.0);
    ClickControl(page, pageDialog.GetTemplate(), DialogLogic::kOk);
    ASSERT_TRUE(WaitFor([&] { return CountWindows(display_, DefaultRootWindow(display_), "Malfunctions", pid) == 0; }, 10s));
    // The lamp is looked at three times in 1000 model steps.
    EXPECT_TRUE(WaitFor([&] { return Red(MainLamp(veltrane)); }, 30s)) << std::hex << MainLamp(veltrane);
    ASSERT_TRUE(ScreenShot(display_).SavePng(testsupport::PictureDir() + "/MalfunctionsWithVeltrane.png"));

    ClickControl(malfunctions, dialog.GetTemplate(), CMalfunctionsDlg::kClearAll);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint8_t>(g, MalfunctionRecords::ActiveOffset(64)) == 0; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return Grey(MainLamp(veltrane)); }, 30s)) << std::hex << MainLamp(veltrane);
    // Without the failure the instructor's quick start starts engine 1 again.
    EXPECT_FALSE(running(0));
    const double stopped = N2(g, 0);
    ASSERT_TRUE(HoldRequest(bytes, GenericBlock::kQuickEngineStart));
    EXPECT_TRUE(WaitFor([&] { return running(0); }, 20s)) << EngineState(g, 0) << " N2 " << N2(g, 0);
    EXPECT_GT(N2(g, 0), stopped);
    EXPECT_TRUE(running(1));

    kill(pid, SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == users; }, 20s));
    mapping.Close();
    EXPECT_EQ(veltrane.Stop(), 0);
}

// Joymux as the real program, on an X server of the test's own, in a
// shared-block namespace of the test's own: started alone, started by the
// main program's JOY STICK command, and driven by a joystick of its own test
// hook with a real mouse click on its window; stopped with SIGTERM, which it
// handles as its close box, also under a message box.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../shell/ShellFixture.h"
#include "CJoymuxDlg.h"
#include "CJoystickInput.h"
#include "JoystickFields.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"
#include "VirtualJoystick.h"
#include "WxDialogWindow.h"

// Last: they bring the X11 headers, whose macros clash with other names.
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include "JoymuxTestDisplay.h"
#include "../ChildProgram.h"

using namespace joystick_fields;
using namespace std::chrono_literals;

namespace {
namespace fs = std::filesystem;
constexpr std::uint16_t kVendor = 0x044F;
constexpr std::uint16_t kProduct = 0x0402;

// Joymux started in a folder with the given environment, its output in joymux-output.txt.
class Joymux : public companiontest::Companion {
public:
    Joymux(const std::string& folder, const std::vector<std::string>& environment)
        : Companion(JOYMUX_PROGRAM, folder, environment, "joymux-output.txt") {}
};
using companiontest::FindProgram;

class JoymuxProgramTest : public ShellTest {
protected:
    void SetUp() override {
        if (!joymux_test::StartXServer()) GTEST_SKIP() << "no X server";
        ShellTest::SetUp();
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
        display_ = XOpenDisplay(nullptr);
        if (!display_) GTEST_SKIP() << "the display cannot be opened";
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
        ShellTest::TearDown();
    }
    std::vector<std::string> Environment(const std::string& stick = "") const {
        std::vector<std::string> env = {"VELTRANE_SHM_NAMESPACE=" + namespace_, "SDL_JOYSTICK_DISABLE_UDEV=1"};
        if (!stick.empty()) env.push_back("VELTRANE_TEST_JOYSTICK=" + stick);
        return env;
    }
    std::string Output() const { return testsupport::ReadFile(dir_.File("joymux-output.txt")); }
    Window WaitForWindow(const std::string& prefix, long pid) {
        Window window = 0;
        joymux_test::WaitFor([&] { return (window = joymux_test::FindWindow(display_, DefaultRootWindow(display_), prefix, pid)) != 0; },
                             30s);
        return window;
    }
    static bool Live() {
        SharedBlock probe;
        return probe.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    }
    // A raw view of the live block; it keeps the block live until closed.
    void* Peek(SharedBlock& mapping) {
        joymux_test::WaitFor([&] { return mapping.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize); }, 10s);
        return mapping.View();
    }
    void WriteDualFile(double gain) {
        const std::string d = std::to_string(static_cast<std::int32_t>(testsupport::VirtualJoystick::Id(kVendor, kProduct)));
        testsupport::WriteFile(dir_.File("JoyStick.ini"),
                               "[CONFIG_DETAILS]\nNAME = RIG_SET_UP\nJOY_TYPE = DUAL\n[FLIGHT_CONTROLS]\n"
                               "SIDE_STICK_P_CNTL_L = " + d + "\nPITCH_CNTL_L = 1\nPITCH_SENS_L = " + std::to_string(gain) +
                               "\nPITCH_DB_L = 0.5\nSIDE_STICK_P_CNTL_R = " + d + "\nSIDE_STICK_R_CNTL_L = " + d +
                               "\nROLL_CNTL_L = 0\nROLL_SENS_L = 0.009\nSIDE_STICK_R_CNTL_R = " + d +
                               "\n[ACCESS]\nCKPT_EYE_POV = " + d + "\nEYE_POV_CNTL = 1\n");
    }

    Display* display_ = nullptr;
};
}  // namespace

TEST_F(JoymuxProgramTest, AloneItCreatesTheBlockReadsItsFolderAndLeavesNoLiveBlock) {
    if (testsupport::VirtualJoystick::Attached() > 0) GTEST_SKIP() << "a joystick is attached to this machine";
    testsupport::WriteFile(dir_.File("JoyStick.ini"),
                           "[CONFIG_DETAILS]\nNAME = FOLDER_SET_UP\nJOY_TYPE = SINGLE\n[FLIGHT_CONTROLS]\n"
                           "SIDE_STICK_P_CNTL = DEFAULT\nSIDE_STICK_R_CNTL = DEFAULT\n");
    ASSERT_FALSE(Live());
    Joymux joymux(dir_.Path(), Environment());
    // Without a joystick: the box, over a dialog that has read its folder's file.
    ASSERT_NE(WaitForWindow("CJoymuxDlg::OnJoyStick", joymux.Pid()), 0u) << Output();
    SharedBlock mapping;
    void* g = Peek(mapping);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(joymux_test::WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == 2; }, 10s));
    const char* name = static_cast<const char*>(g) + JoystickConfigRecord::kOffset + offsetof(JoystickConfigRecord, name);
    EXPECT_EQ(std::string(name, strnlen(name, 60)), "FOLDER_SET_UP");
    const draw::Picture box = joymux_test::Screenshot(0, 0, 1400, 900);
    ASSERT_TRUE(box.SavePng(testsupport::PictureDir() + "/JoymuxNoJoystick.png"));
    mapping.Close();
    // SIGTERM under the message box: it closes as the close box does.
    EXPECT_EQ(joymux.Stop(), 0) << Output();
    EXPECT_FALSE(Live());
}

TEST_F(JoymuxProgramTest, JoyStickCommandOfTheMainProgramStartsItWithTwoMoreUsers) {
    WriteInstallation();
    CIniRead::SetProgramFile((fs::path(JOYMUX_PROGRAM).parent_path() / "Veltrane").c_str());
    Start();
    ASSERT_FALSE(dialog_->StartupFailed()) << dialog_->GetErrorText();
    SharedBlock mapping;
    void* g = Peek(mapping);
    ASSERT_NE(g, nullptr);
    const std::uint32_t users = Field<std::uint32_t>(g, GenericBlock::kUsersCounter);
    ASSERT_EQ(FindProgram(JOYMUX_PROGRAM, namespace_), -1);

    dialog_->OnJoystickProgram();  // not waited for
    EXPECT_TRUE(view_.messages.empty()) << view_.messages[0].text;
    EXPECT_NE(dialog_->GetJoystickManager(), nullptr);
    ASSERT_TRUE(
        joymux_test::WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == users + 2; }, 20s));
    const pid_t pid = FindProgram(JOYMUX_PROGRAM, namespace_);
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_TRUE(joymux_test::WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == users; }, 20s));
    EXPECT_TRUE(joymux_test::WaitFor([&] { return FindProgram(JOYMUX_PROGRAM, namespace_) == -1; }, 10s));
    mapping.Close();
}

TEST_F(JoymuxProgramTest, HookStickDrivesTheBlockAndAClickOnTheSpinRaisesTheGainForTheOtherProgram) {
    WriteDualFile(0.009);
    Joymux joymux(dir_.Path(), Environment("0x044F:0x0402:-16384,32767,0,0,0,0:2:9"));
    const Window window = WaitForWindow("V3.5 ", joymux.Pid());
    ASSERT_NE(window, 0u) << Output();
    SharedBlock mapping;
    void* g = Peek(mapping);
    ASSERT_NE(g, nullptr);
    // The hook's stick, polled every 8 ms: 10000 x 0.009 - 0.5.
    ASSERT_TRUE(joymux_test::WaitFor([&] { return std::fabs(Field<double>(g, kStation1 + kPitch) - 89.5) < 1e-6; }, 10s))
        << Field<double>(g, kStation1 + kPitch);
    EXPECT_NEAR(Field<double>(g, kCombinedPitch), 89.5, 1e-6);
    EXPECT_LT(Field<double>(g, kStation1 + kRoll), -40.0);
    EXPECT_DOUBLE_EQ(Field<double>(g, kPitchGain1), 0.009);

    // The other program: a library object of its own on the same block.
    CJoystickInput other;
    ASSERT_TRUE(other.AttachSharedMemory());
    JoystickState state = {};
    state.deviceId = testsupport::VirtualJoystick::Id(kVendor, kProduct);
    state.axisSpan = 20000;
    state.axisMinimum = -10000;
    state.axisMaximum = 10000;
    state.axes[JoystickState::kY] = 10000;
    JoystickState* states[4] = {&state, nullptr, nullptr, nullptr};
    other.SetDeviceCount(1, 24);

    // A real click on the captain's pitch-gain spin, at the upper (up) arrow.
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    const DialogTemplate& layout = CJoymuxDlg::Layout();
    const ControlRow* spin = nullptr;
    for (int i = 0; i < layout.count; ++i)
        if (layout.rows[i].id == 1017) spin = &layout.rows[i];
    ASSERT_NE(spin, nullptr);
    const wxPoint at = WxDialogWindow::Dlu(spin->x, spin->y);
    const wxSize size = WxDialogWindow::DluSize(spin->w, spin->h);
    XTestFakeMotionEvent(display_, -1, x + at.x + size.x / 2, y + at.y + size.y / 4, 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    XFlush(display_);
    ASSERT_TRUE(joymux_test::WaitFor([&] { return std::fabs(Field<double>(g, kPitchGain1) - 0.0091) < 1e-12; }, 10s))
        << Field<double>(g, kPitchGain1);
    // The other program's next processing uses it (Joymux writes the same field: a few tries).
    bool seen = false;
    for (int i = 0; i < 3 && !seen; ++i) {
        other.ProcessInputs(1.0, states, 4, 0);
        seen = std::fabs(Field<double>(g, kStation1 + kPitch) - (10000 * 0.0091 - 0.5)) < 1e-9;
    }
    EXPECT_TRUE(seen);

    // What the user sees: the stick's values in slot 0, the gain, the look direction.
    std::this_thread::sleep_for(500ms);
    const wxSize client = WxDialogWindow::DluSize(layout.width, layout.height);
    const draw::Picture shot = joymux_test::Screenshot(x, y, client.x, client.y);
    ASSERT_TRUE(shot.SavePng(testsupport::PictureDir() + "/Joymux.png"));
    mapping.Close();
    EXPECT_EQ(joymux.Stop(), 0) << Output();
    other.DetachSharedMemory();
    EXPECT_FALSE(Live());
}

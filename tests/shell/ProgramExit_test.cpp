// How the real program ends: the user's ways (the window's close box before
// and while it runs, SIGTERM and SIGINT, also while a modal box is open) end
// it with status 0, its last flight saved and nothing left in /dev/shm; after
// a kill the next start gets fresh blocks.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "SharedBlock.h"
#include "TestSupport.h"
// Last: it brings the X11 headers.
#include "ProgramFixture.h"
#ifdef HAVE_X11
#include "CloseBox.h"
#endif

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using programtest::Field;
using programtest::Program;
using programtest::WaitFor;

class ProgramExitTest : public programtest::ProgramTest {};

#ifdef HAVE_X11
std::string MainTitle() { return std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]"; }

// The viewable windows of the process under window, with their titles.
void ProgramWindows(Display* display, Window window, long pid, std::vector<std::pair<Window, std::string>>& found) {
    XWindowAttributes attributes;
    if (programtest::WindowPid(display, window) == pid && XGetWindowAttributes(display, window, &attributes) &&
        attributes.map_state == IsViewable) {
        char* name = nullptr;
        std::string title;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
        found.emplace_back(window, title);
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) ProgramWindows(display, children[i], pid, found);
        if (children) XFree(children);
    }
}

std::vector<std::pair<Window, std::string>> ProgramWindows(Display* display, long pid) {
    std::vector<std::pair<Window, std::string>> found;
    ProgramWindows(display, DefaultRootWindow(display), pid, found);
    return found;
}


#ifdef HAVE_XTEST
// A real click of the first mouse button at a point of the window.
void ClickInWindow(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(50ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}
#endif

// The program on an X server of its own, so that no other test's window
// lies over the controls it clicks.
class ProgramExitOwnDisplayTest : public ProgramExitTest {
protected:
    void SetUp() override {
        server_ = std::make_unique<testsupport::OwnXServer>("1400x900x24");
        if (server_->Name().empty()) GTEST_SKIP() << "no Xvfb";
        const char* shared = std::getenv("DISPLAY");
        sharedDisplay_ = shared ? shared : "";
        setenv("DISPLAY", server_->Name().c_str(), 1);
        ProgramExitTest::SetUp();
    }
    void TearDown() override {
        ProgramExitTest::TearDown();
        if (!sharedDisplay_.empty()) setenv("DISPLAY", sharedDisplay_.c_str(), 1);
    }
    Window MainWindow(const Program& program) {
        for (const auto& [window, title] : ProgramWindows(display_, program.Pid()))
            if (title.rfind(MainTitle(), 0) == 0) return window;
        return 0;
    }

    std::unique_ptr<testsupport::OwnXServer> server_;
    std::string sharedDisplay_;
};
#endif
}  // namespace

TEST_F(ProgramExitTest, AfterAKillTheNextStartIsFreshAndItsExitLeavesNothing) {
    const std::string folder = Installation("data");
    {
        Program killed(folder, Environment(true));
        ASSERT_TRUE(WaitForWindow(killed)) << testsupport::ReadFile(folder + "/program-output.txt");
        ASSERT_TRUE(WaitForSteps(10));
        killed.Signal(SIGKILL);
        EXPECT_EQ(killed.ExitStatus(), 128 + SIGKILL);
    }
    EXPECT_FALSE(BlockFiles().empty()) << "a killed program cannot remove its blocks";

    Program next(folder, Environment(false));
    ASSERT_TRUE(WaitForWindow(next)) << testsupport::ReadFile(folder + "/program-output.txt");
    {
        SharedBlock generic;
        void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
        ASSERT_NE(g, nullptr);
        // A fresh block: the dead program's users and steps are gone.
        EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
        EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kModelStepCounter), 0u);
        EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 5);
    }
    EXPECT_EQ(next.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
}

#ifdef HAVE_X11
TEST_F(ProgramExitOwnDisplayTest, ClosingTheWindowOrASignalEndsItAndLeavesNoBlockFile) {
    struct Case {
        const char* what;
        bool running;  // START pressed and model steps run
        int signal;    // 0: the window's close box
    };
    const Case cases[] = {
        {"close box before START", false, 0},
        {"close box while running", true, 0},
        {"SIGTERM while running", true, SIGTERM},
        {"SIGINT while running", true, SIGINT},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Installation("run" + std::to_string(++n));
        Program program(folder, Environment(c.running));
        ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
        if (c.running) {
            ASSERT_TRUE(WaitForSteps(10));
        }
        if (c.signal)
            program.Signal(c.signal);
        else
            PressCloseBox(display_, MainWindow(program));
        EXPECT_EQ(program.ExitStatus(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
        EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
        EXPECT_TRUE(fs::exists(folder + "/Log/LastFlight.ktf"));
    }
}

#ifdef HAVE_XTEST
TEST_F(ProgramExitOwnDisplayTest, ASignalWhileAModalBoxIsOpenClosesTheBoxAndEndsTheProgram) {
    int n = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const std::string folder = Installation("box" + std::to_string(++n));
        Program program(folder, Environment(false));
        ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
        // The Options button (template: 1, 234, 42 x 12 dialog units of 6 x 13
        // pixels per 4 x 8) opens a modal box over the window.
        ClickInWindow(display_, MainWindow(program), 22 * 6 / 4, 240 * 13 / 8);
        ASSERT_TRUE(WaitFor([&] { return ProgramWindows(display_, program.Pid()).size() == 2; }, 20s))
            << "no box was opened";
        program.Signal(signal);
        EXPECT_EQ(program.ExitStatus(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
        EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
    }
}
#endif
#endif

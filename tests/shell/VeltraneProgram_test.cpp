// The real program under the test display, started in a copy of the sample
// installation with a shared-block namespace of the test's own, and stopped
// with SIGTERM, which it handles as closing its window, or as a user stops it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainIniFields.h"
#include "OptionFields.h"
#include "SharedBlock.h"
#include "TerrainBlockMap.h"
#include "TestSupport.h"
#include "VisualBlockMap.h"
#include "XServer.h"

// Last: the X11 headers define macros such as None.
#ifdef HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif
#ifdef HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

namespace {
using namespace std::chrono_literals;
namespace fs = std::filesystem;

template <class T>
T Field(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
    return value;
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

#ifdef HAVE_X11
// The process that owns a window (_NET_WM_PID), 0 when it does not say.
long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == 0) return 0;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data) {
        if (items == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// The viewable windows of the process under window, with their titles.
void ProgramWindows(Display* display, Window window, long pid, std::vector<std::pair<Window, std::string>>& found) {
    XWindowAttributes attributes;
    if (WindowPid(display, window) == pid && XGetWindowAttributes(display, window, &attributes) &&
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

// Viewable windows of the process whose title begins with the prefix.
int CountWindows(Display* display, const std::string& prefix, long pid) {
    int count = 0;
    for (const auto& [window, title] : ProgramWindows(display, pid)) count += title.rfind(prefix, 0) == 0;
    return count;
}

// What a window manager sends when the user presses the window's close box.
void PressCloseBox(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

#ifdef HAVE_XTEST
// A real click of the first mouse button at a point of the window.
void Click(Display* display, Window window, int x, int y) {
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
#endif

class Program {
public:
    Program(const std::string& folder, const std::vector<std::string>& environment) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            int out = open("program-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execl(VELTRANE_PROGRAM, VELTRANE_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    long Pid() const { return pid_; }
    bool Running() {
        if (exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = status;
        }
        return !exited_;
    }
    // SIGTERM, then the exit status (-1 when it did not end in time).
    int Stop() {
        Signal(SIGTERM);
        return ExitStatus();
    }
    void Signal(int signal) { kill(pid_, signal); }
    // The exit status once the program ends (-1 when it did not end in time).
    int ExitStatus() {
        if (!WaitFor([this] { return !Running(); }, 30s)) return -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    int status_ = 0;
};

class VeltraneProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        namespace_ = testsupport::UniqueName("prog") + "_";
        setenv("VELTRANE_SHM_NAMESPACE", namespace_.c_str(), 1);
#ifdef HAVE_X11
        display_ = XOpenDisplay(nullptr);
        if (!display_) GTEST_SKIP() << "display cannot be opened";
#endif
    }
    void TearDown() override {
#ifdef HAVE_X11
        if (display_) XCloseDisplay(display_);
#endif
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }

    // A copy of the sample installation.
    std::string Installation(const std::string& name) {
        const std::string folder = dir_.File(name);
        fs::copy(VELTRANE_SAMPLE, folder, fs::copy_options::recursive);
        return folder;
    }
    std::vector<std::string> Environment(bool autoStart) const {
        std::vector<std::string> env = {"VELTRANE_SHM_NAMESPACE=" + namespace_, "VELTRANE_NO_STARTUP_PAUSE=1"};
        if (autoStart) env.push_back("VELTRANE_AUTOSTART=1");
        if (!displayName_.empty()) env.push_back("DISPLAY=" + displayName_);
        return env;
    }
    // The program's main window is shown (looked for among its own windows).
    bool WaitForWindow(const Program& program) {
#ifdef HAVE_X11
        return WaitFor([&] { return CountWindows(display_, MainTitle(), program.Pid()) == 1; }, 30s);
#else
        (void)program;
        return true;
#endif
    }
    static std::string MainTitle() { return std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]"; }
    // The files in /dev/shm of this test's namespace.
    std::vector<std::string> BlockFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator("/dev/shm"))
            if (entry.path().filename().string().rfind(namespace_, 0) == 0)
                files.push_back(entry.path().filename().string());
        return files;
    }
    // Waits until the program has run model steps; the block is let go again.
    bool WaitForSteps(std::uint32_t steps) {
        SharedBlock generic;
        void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
        return g && WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps; }, 30s);
    }
    // A raw view of a live block (not counted as a user); it keeps the block live.
    void* Peek(SharedBlock& mapping, const char* name, std::uint32_t size) {
        WaitFor([&] { return mapping.Open(name, size); }, 10s);
        return mapping.View();
    }

    testsupport::TempDir dir_;
    std::string namespace_;
    std::string displayName_;  // the program's display when not the test's own
#ifdef HAVE_X11
    Display* display_ = nullptr;
#endif
};

// The program on an X server of its own, so that no other test's window
// lies over the controls it clicks.
class VeltraneProgramOwnDisplayTest : public VeltraneProgramTest {
protected:
    void SetUp() override {
#ifndef HAVE_X11
        GTEST_SKIP() << "no X11 client library";
#else
        server_ = std::make_unique<testsupport::XServer>("1400x900x24");
        if (!server_->Running()) GTEST_SKIP() << "no Xvfb";
        const char* shared = std::getenv("DISPLAY");
        sharedDisplay_ = shared ? shared : "";
        setenv("DISPLAY", server_->Display().c_str(), 1);
        VeltraneProgramTest::SetUp();
        displayName_ = server_->Display();
#endif
    }
    void TearDown() override {
        VeltraneProgramTest::TearDown();
        if (!sharedDisplay_.empty()) setenv("DISPLAY", sharedDisplay_.c_str(), 1);
    }
#ifdef HAVE_X11
    Window MainWindow(const Program& program) {
        for (const auto& [window, title] : ProgramWindows(display_, program.Pid()))
            if (title.rfind(MainTitle(), 0) == 0) return window;
        return 0;
    }
#endif

    std::unique_ptr<testsupport::XServer> server_;
    std::string sharedDisplay_;
};
}  // namespace

TEST_F(VeltraneProgramTest, ShowsItsWindowWithTheBlocksFilledAndStopsCleanly) {
    const std::string folder = Installation("data");
    Program program(folder, Environment(false));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");

    SharedBlock generic, visual, terrain;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    void* v = Peek(visual, CVisShm::kName, VisualBlock::kSize);
    void* t = Peek(terrain, CTrnShm::kName, TerrainBlock::kSize);
    ASSERT_TRUE(g && v && t);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 5);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kMainInitComplete), 1);
    const auto* paths = GenericBlock::AreaAt<PathSlotArea>(g);
    EXPECT_STREQ(paths->cockpitBitmaps, "CockpitBitmapsSmall");
    EXPECT_STREQ(paths->airports, "Dat\\KPXAPT.dat");
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kIterationRate), 20);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->aircraft, OptionFieldArea::kZ26);
    EXPECT_EQ(GenericBlock::AreaAt<OptionFieldArea>(g)->engine, OptionFieldArea::kRrTrent700);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    EXPECT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    const std::string report = testsupport::ReadFile(folder + "/Log/KT-P-0001-03.txt");
    EXPECT_NE(report.find("Orvenik Solutions Ltd. Configuration Control[KT0103] Version 2.3"), std::string::npos);
    for (const char* row : {"RTLoop", "SimManager", "CAtmosphere"})
        EXPECT_NE(report.find(row), std::string::npos) << row;

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(Field<std::int32_t>(v, VisualBlock::kRunStatus), VisualBlock::kStatusStopped);
    EXPECT_EQ(Field<std::int32_t>(t, TerrainBlock::kRunStatus), TerrainBlock::kStatusStopped);
    EXPECT_EQ(Field<std::uint8_t>(g, GenericBlock::kSimulationEnded), 1);
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    EXPECT_TRUE(fs::exists(folder + "/Log/LastFlight.ktf"));

    generic.Close();
    visual.Close();
    terrain.Close();
    for (auto [name, size] : {std::pair{KT_P_0001_02_Shm::kName, GenericBlock::kSize},
                              std::pair{CVisShm::kName, VisualBlock::kSize},
                              std::pair{CTrnShm::kName, TerrainBlock::kSize},
                              std::pair{CockpitShm::kName, std::uint32_t{2312}}}) {
        SharedBlock probe;
        EXPECT_FALSE(probe.Open(name, size)) << name << " is still live";
    }
    EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
}

TEST_F(VeltraneProgramTest, StartRunsFramesAndTheDebugLogBeginsWithItsBanner) {
    // A live block with the debug-logging option set, as the option dialog leaves it.
    KT_P_0001_02_Shm early;
    ASSERT_TRUE(early.IsValid());
    static_cast<std::uint8_t*>(early.GetView())[99052] = 1;
    const std::string folder = Installation("data");
    Program program(folder, Environment(true));
    ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
    void* g = early.GetView();
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 3u);

    // START was pressed: the step counter rises at 20 frames of 3 steps per second.
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 20; }, 20s));
    const std::uint32_t first = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(1500ms);
    const std::uint32_t second = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double rate = (second - first) / seconds;
    EXPECT_GT(rate, 30.0);
    EXPECT_LT(rate, 66.0);
    EXPECT_EQ(Field<std::int32_t>(g, GenericBlock::kSimStateWord), 2);  // frozen by the first step
    EXPECT_GT(Field<double>(g, GenericBlock::kSimulationTime), 0.0);

    const std::string log = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    const std::vector<std::string> lines = {
        "*=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+=+=+=+==+=+=+=+=+=+=+==+=+=+=+=+=+=+=+=+=+=+==+=+=+*",
        "**                           Z 26-200 Log File                                        **",
        std::string("**     Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]     **",
    };
    ASSERT_EQ(log.rfind("Log file started at :  ", 0), 0u) << log;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = log.find(line + "\n", at);
        EXPECT_NE(at, std::string::npos) << line;
    }

    EXPECT_EQ(program.Stop(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 1u);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    const std::string ended = testsupport::ReadFile(folder + "/Log/Veltrane_LogFile.txt");
    EXPECT_NE(ended.find("Log file stopped at :  "), std::string::npos);
}

TEST_F(VeltraneProgramTest, SecondProgramAttachesToTheLiveBlocksWithoutCorruptingThem) {
    const std::string first = Installation("first");
    const std::string second = Installation("second");
    Program a(first, Environment(true));
    ASSERT_TRUE(WaitForWindow(a)) << testsupport::ReadFile(first + "/program-output.txt");
    SharedBlock generic;
    void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > 10; }, 20s));

    Program b(second, Environment(false));
    ASSERT_TRUE(WaitForWindow(b)) << testsupport::ReadFile(second + "/program-output.txt");
    ASSERT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kUsersCounter) == 4; }, 10s));
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());

    EXPECT_EQ(b.Stop(), 0) << testsupport::ReadFile(second + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 2u);
    EXPECT_STREQ(static_cast<const char*>(g), KT_P_0001_02_Shm::VersionText());
    // The first program runs on.
    const std::uint32_t steps = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    EXPECT_TRUE(WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps + 20; }, 10s));
    EXPECT_TRUE(a.Running());

    EXPECT_EQ(a.Stop(), 0) << testsupport::ReadFile(first + "/program-output.txt");
    EXPECT_EQ(Field<std::uint32_t>(g, GenericBlock::kUsersCounter), 0u);
    generic.Close();
    SharedBlock probe;
    EXPECT_FALSE(probe.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize));
}

TEST_F(VeltraneProgramTest, AfterAKillTheNextStartIsFreshAndItsExitLeavesNothing) {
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
TEST_F(VeltraneProgramOwnDisplayTest, ClosingTheWindowOrASignalEndsItAndLeavesNoBlockFile) {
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
        if (c.signal) program.Signal(c.signal);
        else PressCloseBox(display_, MainWindow(program));
        EXPECT_EQ(program.ExitStatus(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
        EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
        EXPECT_TRUE(fs::exists(folder + "/Log/LastFlight.ktf"));
    }
}
#endif

#ifdef HAVE_XTEST
TEST_F(VeltraneProgramOwnDisplayTest, ASignalWhileAModalBoxIsOpenClosesTheBoxAndEndsTheProgram) {
    int n = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const std::string folder = Installation("box" + std::to_string(++n));
        Program program(folder, Environment(false));
        ASSERT_TRUE(WaitForWindow(program)) << testsupport::ReadFile(folder + "/program-output.txt");
        // The Options button (template: 1, 234, 42 x 12 dialog units of 6 x 13
        // pixels per 4 x 8) opens a modal box over the window.
        Click(display_, MainWindow(program), 22 * 6 / 4, 240 * 13 / 8);
        ASSERT_TRUE(WaitFor([&] { return ProgramWindows(display_, program.Pid()).size() == 2; }, 20s))
            << "no box was opened";
        program.Signal(signal);
        EXPECT_EQ(program.ExitStatus(), 0) << testsupport::ReadFile(folder + "/program-output.txt");
        EXPECT_EQ(BlockFiles(), std::vector<std::string>{});
    }
}
#endif

#pragma once
// The real program Veltrane as a child process under the test display, and
// what the tests do to it from outside as a user would: find its windows,
// click and type through the X test extension, and take screenshots.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "BlockField.h"
#include "CTrnShm.h"
#include "CVisShm.h"
#include "CockpitShm.h"
#include "ElecPanelArea.h"
#include "ElexBusTable.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "MainProgramLock.h"
#include "OwnXServer.h"
#include "Picture.h"
#include "SampleNavData.h"
#include "SharedBlock.h"
#include "TestSupport.h"

// Last: the X11 headers define macros such as None and Status.
#ifdef HAVE_X11
#include "XWindows.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif
#endif

namespace programtest {

using namespace std::chrono_literals;

using testsupport::WaitFor;

template <class T>
T Field(const void* block, std::size_t offset) {
    return GetField<T>(block, offset);
}
using ::SetField;

// The program's own pace: 60 model steps to a second of its time.
inline constexpr std::uint32_t kStepsPerSecond = 60;

// Waits for what the program's steps bring about: until the condition holds
// or the program has run `steps` model steps since the call, however slowly
// the sanitizers or a busy machine run them; a program whose steps have
// stopped for the `stalled` limit (stretched by the load) is given up on.
// Its last answer.
inline bool WaitForProgram(const void* g, const std::function<bool()>& condition, std::uint32_t steps,
                         std::chrono::milliseconds stalled = std::chrono::seconds(30)) {
    auto counter = [g] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter); };
    const std::uint32_t start = counter();
    std::uint32_t last = start;
    testsupport::Deadline deadline(stalled);
    while (!deadline.Passed()) {
        if (condition()) return true;
        const std::uint32_t now = counter();
        if (now - start >= steps) break;
        if (now != last) {
            last = now;
            deadline = testsupport::Deadline(stalled);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}
// The same for a time of the program's own.
inline bool WaitForProgram(const void* g, const std::function<bool()>& condition,
                           std::chrono::milliseconds programTime) {
    return WaitForProgram(g, condition, static_cast<std::uint32_t>(programTime.count() * kStepsPerSecond / 1000));
}
// Waits while the program runs a number of its model steps; false when its
// steps stopped before.
inline bool RunSteps(const void* g, std::uint32_t steps) {
    const std::uint32_t start = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    return WaitForProgram(g, [&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) - start >= steps; },
                        steps + 1);
}

// Waits until the window shows what the block now holds: each frame steps
// the model and then paints, and a paint draws the pilot's PFD and ND and one
// further unit in turn (a cycle of 13 paints), so the frames of a cycle and
// two more; false when the program's steps stopped before.
inline constexpr std::uint32_t kPaintsOfACycle = 15;
inline bool WaitForPaints(const void* g) { return RunSteps(g, kPaintsOfACycle); }

// The program started in a folder with extra environment; killed when the
// test ends while it still runs. Another copy of the program may be named.
class Program {
public:
    Program(const std::string& folder, const std::vector<std::string>& environment,
            const std::string& program = VELTRANE_PROGRAM) {
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder.c_str()) != 0) _exit(126);
            int out = open("program-output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            for (const std::string& e : environment) putenv(const_cast<char*>(e.c_str()));
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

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

#ifdef HAVE_X11
using testsupport::FindWindows;
using testsupport::Grab;
using testsupport::Place;
using testsupport::PlaceOf;
using testsupport::WindowPid;

inline int CountWindows(Display* display, Window window, const std::string& prefix, long pid) {
    std::vector<Window> found;
    FindWindows(display, window, prefix, pid, found);
    return static_cast<int>(found.size());
}

// The first of the program's windows whose title begins with the caption (a
// dialog or a message box), waited for; its place on the screen.
inline bool WaitForTitled(Display* display, long pid, const std::string& caption, Place& place) {
    std::vector<Window> found;
    const bool shown = WaitFor(
        [&] {
            found.clear();
            FindWindows(display, DefaultRootWindow(display), caption, pid, found);
            return !found.empty();
        },
        10s);
    if (shown) place = PlaceOf(display, found[0]);
    return shown;
}

// The same once the window stands at a place that holds: the toolkit maps a
// dialog and may then move it (centred on its parent) or size it again, so
// its place counts once two looks a moment apart (stretched by the load) agree.
inline bool WaitForSettledTitled(Display* display, long pid, const std::string& caption, Place& place,
                                 std::chrono::milliseconds limit = 10s) {
    const std::chrono::milliseconds apart = testsupport::Stretched(200ms);
    bool seen = false;
    Place last;
    return WaitFor(
        [&] {
            std::vector<Window> found;
            FindWindows(display, DefaultRootWindow(display), caption, pid, found);
            if (found.empty()) {
                seen = false;
                return false;
            }
            const Place now = PlaceOf(display, found[0]);
            const bool same = seen && now.x == last.x && now.y == last.y && now.width == last.width &&
                              now.height == last.height;
            seen = true;
            last = now;
            if (same) place = now;
            else std::this_thread::sleep_for(apart);
            return same;
        },
        limit);
}

// None of the program's windows whose title begins with the caption is shown
// any longer (the dialog closed).
inline bool WaitForNoTitled(Display* display, long pid, const std::string& caption,
                            std::chrono::milliseconds limit = 10s) {
    return WaitFor([&] { return CountWindows(display, DefaultRootWindow(display), caption, pid) == 0; }, limit);
}

// Two pictures of the same size with the same pixels.
inline bool SamePicture(const draw::Picture& a, const draw::Picture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    a.BeginAccess();
    b.BeginAccess();
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
}

// A picture of one colour only: a window mapped before its first paint shows
// its background there.
inline bool OneColour(const draw::Picture& p) {
    if (p.Width() <= 0 || p.Height() <= 0) return true;
    p.BeginAccess();
    const std::uint32_t first = p.Row(0)[0];
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.Row(y)[x] != first) return false;
    return true;
}

// A part of the screen once what it shows is drawn: not of one colour, other
// than `before` when one is given (the picture before a click or key whose
// answer is to be shown, or while another window covered it), and the same in
// two looks a moment apart (stretched by the load), so that a paint under way
// is not taken. Past the limit the last look, as it stands: the picture is for
// a person to look at, and the checks are made on what the program does.
inline draw::Picture DrawnPicture(Display* display, const Place& p, const draw::Picture* before = nullptr,
                                  std::chrono::milliseconds limit = 10s) {
    const std::chrono::milliseconds apart = testsupport::Stretched(200ms);
    draw::Picture last = Grab(display, p);
    testsupport::Deadline deadline(limit);
    while (!deadline.Passed()) {
        std::this_thread::sleep_for(apart);
        draw::Picture now = Grab(display, p);
        const bool drawn = !OneColour(now) && !(before && SamePicture(now, *before));
        if (drawn && SamePicture(now, last)) return now;
        last = std::move(now);
    }
    std::printf("the picture at %d, %d (%d x %d) did not settle: taken as it stands\n", p.x, p.y, p.width, p.height);
    return last;
}

#ifdef HAVE_XTEST
// A left click at a point of the screen.
inline void Click(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(display, 1, True, 0);
    XFlush(display);
    std::this_thread::sleep_for(60ms);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// An X server of the test's own, so that no other program's window lies
// under the pointer or in the screenshots; stopped by the destructor.
class OwnDisplay {
public:
    OwnDisplay() : server_("1400x900x24") {
        if (!server_.Name().empty()) display_ = XOpenDisplay(server_.Name().c_str());
    }
    ~OwnDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    Display* Get() const { return display_; }
    std::string Variable() const { return "DISPLAY=" + server_.Name(); }

private:
    testsupport::OwnXServer server_;
    Display* display_ = nullptr;
};

inline draw::Picture ScreenShot(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    draw::Picture shot(attributes.width, attributes.height);
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return shot;
    shot.BeginAccess();
    for (int y = 0; y < attributes.height; ++y) {
        std::uint32_t* row = shot.Row(y);
        for (int x = 0; x < attributes.width; ++x) row[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
    }
    shot.EndAccess(0, 0, attributes.width, attributes.height);
    XDestroyImage(image);
    return shot;
}

inline bool SameAt(const draw::Picture& shot, int x, int y, const draw::Picture& bitmap) {
    if (x < 0 || y < 0 || x + bitmap.Width() > shot.Width() || y + bitmap.Height() > shot.Height()) return false;
    for (int by = 0; by < bitmap.Height(); ++by) {
        const std::uint32_t* s = shot.Row(y + by) + x;
        const std::uint32_t* b = bitmap.Row(by);
        for (int bx = 0; bx < bitmap.Width(); ++bx)
            if (s[bx] != b[bx]) return false;
    }
    return true;
}

// The screen point of the bitmap's top-left corner, (-1, -1) when it is not shown.
inline std::pair<int, int> Find(const draw::Picture& shot, const draw::Picture& bitmap) {
    shot.BeginAccess();
    bitmap.BeginAccess();
    const std::uint32_t corner = bitmap.Row(0)[0];
    for (int y = 0; y + bitmap.Height() <= shot.Height(); ++y)
        for (int x = 0; x + bitmap.Width() <= shot.Width(); ++x)
            if (shot.Row(y)[x] == corner && SameAt(shot, x, y, bitmap)) return {x, y};
    return {-1, -1};
}

// A key held for a number of the program's model steps (an arrow key
// scrolls the view 20 pixels a step), then a few paints over the new view.
inline void HoldKey(Display* display, const void* g, KeySym key, std::uint32_t steps) {
    const KeyCode code = XKeysymToKeycode(display, key);
    const std::uint32_t start = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    XTestFakeKeyEvent(display, code, True, 0);
    XFlush(display);
    WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) >= start + steps; }, 20s);
    XTestFakeKeyEvent(display, code, False, 0);
    XFlush(display);
    std::this_thread::sleep_for(1500ms);
}

// Strokes of a key, each let go at once and seen by a step of its own (an
// arrow key scrolls the view 20 pixels a stroke, as for each step it is
// held). A key held for a count of steps moves the view by an unknown count
// on a busy machine, where the program sees the release late.
inline void StrokeKey(Display* display, const void* g, KeySym key, std::uint32_t strokes) {
    const KeyCode code = XKeysymToKeycode(display, key);
    for (std::uint32_t stroke = 0; stroke < strokes; ++stroke) {
        const std::uint32_t start = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XSync(display, False);
        WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) >= start + 6; }, 5s);
    }
}

inline void Button(Display* display, unsigned int button, bool down) {
    XTestFakeButtonEvent(display, button, down ? True : False, 0);
    XFlush(display);
}
inline void MoveTo(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XFlush(display);
    std::this_thread::sleep_for(60ms);
}

// A key by its keysym, shifted when the character needs it.
inline void Key(Display* display, KeySym symbol, bool shift = false) {
    const KeyCode shiftCode = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (shift) XTestFakeKeyEvent(display, shiftCode, True, 0);
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    if (shift) XTestFakeKeyEvent(display, shiftCode, False, 0);
    XFlush(display);
    std::this_thread::sleep_for(30ms);
}

// Types plain text: letters, digits and . / _ -.
inline void Type(Display* display, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '/': Key(display, XK_slash); break;
            case '.': Key(display, XK_period); break;
            case '-': Key(display, XK_minus); break;
            case '_': Key(display, XK_underscore, true); break;
            default:
                if (c >= 'A' && c <= 'Z') Key(display, XStringToKeysym(std::string(1, c).c_str()), true);
                else Key(display, XStringToKeysym(std::string(1, c).c_str()));
                break;
        }
    }
}

// Where the screen shows a bitmap once painted and still: found at the same
// place in two looks a moment apart (stretched by the load), and not at
// `other` (where it stood before the view moved). A busy machine paints a
// view late, and a view scrolled by the keys or a drag may still be moving.
// (-1, -1) when it does not come to that within the limit.
inline std::pair<int, int> FindSettled(Display* display, const draw::Picture& bitmap,
                                       std::pair<int, int> other = {-1, -1}, std::chrono::milliseconds limit = 10s) {
    const std::chrono::milliseconds apart = testsupport::Stretched(200ms);
    std::pair<int, int> seen{-1, -1};
    const bool found = WaitFor(
        [&] {
            const std::pair<int, int> now = Find(ScreenShot(display), bitmap);
            const bool settled = now.first >= 0 && now != other && now == seen;
            seen = now;
            if (!settled) std::this_thread::sleep_for(apart);
            return settled;
        },
        limit);
    return found ? seen : std::pair<int, int>{-1, -1};
}

// Drags the program's view by free canvas (between the overhead and the
// glareshield, then right of the landing-gear panel) until the left MCDU
// (canvas 765, 2584) lies near the window's left edge and top; gives the
// screen offset of the canvas, found by the FCU's SPD knob and then by the
// MCDU's A key (pictures of the installation's art folder). False when either
// is not in view.
inline bool ShowLeftMcdu(Display* screen, long pid, const std::string& art, int* canvasX, int* canvasY) {
    using namespace std::chrono_literals;
    draw::Picture spdKnob, keyA;
    if (!spdKnob.Load(art + "RotaryKnobs/SpdKnob.bmp") || !keyA.Load(art + "Buttons/McduA/OffOut.bmp")) return false;
    draw::Picture shot;
    auto [sx, sy] = FindSettled(screen, spdKnob);
    if (sx < 0) return false;
    std::vector<Window> windows;
    FindWindows(screen, DefaultRootWindow(screen), "Z26 v3.0K [", pid, windows);
    if (windows.size() != 1) return false;
    const Place window = PlaceOf(screen, windows[0]);
    std::vector<std::pair<int, int>> free;
    for (int y = 1270; y <= 1570; y += 20) free.emplace_back(1700, y);
    for (int y = 1810; y <= 2570; y += 20) free.emplace_back(1790, y);
    int ox = sx - 1031, oy = sy - 1695;
    const int targetX = window.x + 76 - 765, targetY = window.y + 12 - 2584;
    for (int drag = 0; drag < 10 && (ox != targetX || oy != targetY); ++drag) {
        int hx = -1, hy = -1;
        for (const auto& [cx, cy] : free) {
            const int x = cx + ox, y = cy + oy;
            if (x >= window.x + 90 && x < window.x + window.width - 10 && y >= window.y + 10 &&
                y < window.y + window.height - 10 && y > hy) {
                hx = x;
                hy = y;
            }
        }
        if (hx < 0) return false;
        const int dx = std::max(window.x + 90 - hx, std::min(targetX - ox, window.x + window.width - 10 - hx));
        const int dy = std::max(window.y + 10 - hy, std::min(targetY - oy, window.y + window.height - 10 - hy));
        MoveTo(screen, hx, hy);
        Button(screen, 1, true);
        for (int step = 1; step <= 10; ++step) MoveTo(screen, hx + dx * step / 10, hy + dy * step / 10);
        Button(screen, 1, false);
        std::this_thread::sleep_for(300ms);
        ox += dx;
        oy += dy;
    }
    // The view follows the drags a step at a time, so on a busy machine it can
    // still be moving: the MCDU's place counts once two looks 300 ms apart agree.
    int lastX = -1, lastY = -1;
    testsupport::Deadline until(30s);
    for (;;) {
        std::this_thread::sleep_for(300ms);
        shot = ScreenShot(screen);
        std::tie(sx, sy) = Find(shot, keyA);
        if (sx >= 0 && sx == lastX && sy == lastY) break;
        if (until.Passed()) return false;
        lastX = sx;
        lastY = sy;
    }
    *canvasX = sx - (765 + 130);
    *canvasY = sy - (2584 + 305);
    return true;
}
#endif
#endif

// Holds one of the instructor's request bytes (quick engine start, quick
// alignment) for a while of model time, written every millisecond as an
// outside station would: the simulation manager clears such a byte each step
// unless its own request is pending. False when the model did not run on.
inline bool HoldRequest(unsigned char* g, std::size_t byte, double seconds = 0.5) {
    using namespace std::chrono_literals;
    const double t0 = Field<double>(g, GenericBlock::kSimulationTime);
    testsupport::Deadline end(20s);
    bool held = true;
    while (Field<double>(g, GenericBlock::kSimulationTime) <= t0 + seconds && (held = !end.Passed())) {
        g[byte] = 1;
        std::this_thread::sleep_for(1ms);
    }
    g[byte] = 0;
    return held;
}

// The ELEC push-buttons in their normal positions, as the overhead panel would set them.
inline void ElecButtonsNormal(void* g) {
    auto* elec = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    for (std::uint8_t* b : {&elec->bat1, &elec->bat2, &elec->apuBat, &elec->galley, &elec->commercial,
                            &elec->acEssFeed, &elec->busTie, &elec->idg1, &elec->idg2, &elec->gen1, &elec->gen2,
                            &elec->apuGen})
        *b = 1;
}

// Out of the freeze of the start, the aircraft standing on the ground: AC 1
// and AC 2 on line from the ground cart. A warm start connects the cart and
// presses EXT A once the aircraft stands still; otherwise (cold and dark) the
// cart is connected here, as the instructor would, and EXT A pressed until
// the buses are on line.
inline bool ExternalPowerOnLine(void* g) {
    auto* bytes = static_cast<std::uint8_t*>(g);
    bytes[GenericBlock::kTotalFreeze] = 0;
    const auto* buses = GenericBlock::AreaAt<ElexBusTableArea>(g);
    auto online = [buses] { return buses->bus[kBusAc1].powered && buses->bus[kBusAc2].powered; };
    const std::uint32_t unfrozen = Field<std::uint32_t>(g, GenericBlock::kModelStepCounter);
    if (!WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > unfrozen + 30; }, 10s))
        return false;
    if (WaitFor(online, 10s)) return true;
    bytes[GenericBlock::kGroundPowerConnected] = 1;
    const auto* lights = GenericBlock::AreaAt<ElecPanelLights>(g);
    auto* elec = GenericBlock::AreaAt<ElecPanelSwitches>(g);
    if (!WaitFor([&] { return lights->extAAvail != 0; }, 10s)) return false;
    elec->extA = 1;
    const bool on = WaitFor(online, 10s);
    elec->extA = 0;
    return on;
}

// A test with its own block namespace and the display of the test run.
class ProgramTest : public ::testing::Test {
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
        RemoveBlocks();
        unsetenv("VELTRANE_SHM_NAMESPACE");
    }
    // The blocks of the test's namespace removed, and the lock of a main
    // program the test killed: the next program starts afresh in it.
    static void RemoveBlocks() {
        for (const char* name : {KT_P_0001_02_Shm::kName, CVisShm::kName, CTrnShm::kName, CockpitShm::kName})
            SharedBlock::Remove(name);
        MainProgramLock::RemoveStale();
    }

    // A copy of the sample installation.
    std::string Installation(const std::string& name) {
        const std::string folder = dir_.File(name);
        std::filesystem::copy(VELTRANE_SAMPLE, folder, std::filesystem::copy_options::recursive);
        UseSampleNavData(folder);
        return folder;
    }
    std::vector<std::string> Environment(bool autoStart) const {
        // The toolkit keeps its settings in memory: the test display has no
        // session bus for the desktop's settings store.
        std::vector<std::string> env = {"VELTRANE_SHM_NAMESPACE=" + namespace_, "VELTRANE_NO_STARTUP_PAUSE=1",
                                        "GSETTINGS_BACKEND=memory"};
        if (autoStart) env.push_back("VELTRANE_AUTOSTART=1");
        // No start-up banner joining the blocks (a test that wants it adds VELTRANE_NO_BANNER=0).
        env.push_back("VELTRANE_NO_BANNER=1");
        return env;
    }
    // The program's main window is shown (looked for among its own windows).
    bool WaitForWindow(const Program& program) {
#ifdef HAVE_X11
        return WaitForWindowOn(display_, program);
#else
        (void)program;
        return true;
#endif
    }
#ifdef HAVE_X11
    // The same on another display.
    bool WaitForWindowOn(Display* display, const Program& program) {
        return WaitFor(
            [&] {
                return CountWindows(display, DefaultRootWindow(display),
                                    std::string("Z26 v3.0K [") + KT_P_0001_02_Shm::VersionText() + " ]",
                                    program.Pid()) == 1;
            },
            30s);
    }
#endif
    // A raw view of a live block (not counted as a user); it keeps the block live.
    void* Peek(SharedBlock& mapping, const char* name, std::uint32_t size) {
        WaitFor([&] { return mapping.Open(name, size); }, 10s);
        return mapping.View();
    }
    // The files in /dev/shm of this test's namespace.
    std::vector<std::string> BlockFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/shm"))
            if (entry.path().filename().string().rfind(namespace_, 0) == 0)
                files.push_back(entry.path().filename().string());
        return files;
    }
#ifdef HAVE_X11
    // The started program (simulator state 2) set RUNNING (3) by a click on
    // the state button of its main window (dialog units to pixels). A busy
    // machine may start it late, and a click that comes before its window
    // takes clicks is lost: a second one only when the first did nothing
    // (the button toggles RUN and PAUSE).
    bool PressRun(const Program& program, const void* g) {
        auto state = [&] { return Field<std::int32_t>(g, GenericBlock::kSimStateWord); };
        if (!WaitFor([&] { return state() == 2; }, 60s)) return false;
        std::vector<Window> windows;
        FindWindows(display_, DefaultRootWindow(display_), "Z26 v3.0K [", program.Pid(), windows);
        if (windows.size() != 1) return false;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (state() != 2) break;
            const Place p = PlaceOf(display_, windows[0]);
            Click(display_, p.x + (2 + 42 / 2) * 6 / 4, p.y + (26 + 14 / 2) * 13 / 8);
            if (WaitFor([&] { return state() == 3; }, 10s)) {
                if (attempt > 0) std::printf("RUN taken at click %d\n", attempt + 1);
                return true;
            }
        }
        return state() == 3;
    }
#endif
    // Waits until the program has run model steps; the block is let go again.
    bool WaitForSteps(std::uint32_t steps) {
        SharedBlock generic;
        void* g = Peek(generic, KT_P_0001_02_Shm::kName, GenericBlock::kSize);
        return g && WaitFor([&] { return Field<std::uint32_t>(g, GenericBlock::kModelStepCounter) > steps; }, 30s);
    }

    testsupport::TempDir dir_;
    std::string namespace_;
#ifdef HAVE_X11
    Display* display_ = nullptr;
#endif
};

// A program test on an X server of its own: the program's window and the
// test's clicks never meet those of another test running at the same time.
class OwnServerProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        server_ = std::make_unique<testsupport::OwnXServer>();
        if (server_->Name().empty()) GTEST_SKIP() << "no X server for the program";
        const char* previous = std::getenv("DISPLAY");
        previousDisplay_ = previous ? previous : "";
        setenv("DISPLAY", server_->Name().c_str(), 1);
        ProgramTest::SetUp();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        if (previousDisplay_.empty()) unsetenv("DISPLAY");
        else setenv("DISPLAY", previousDisplay_.c_str(), 1);
        server_.reset();
    }

    std::unique_ptr<testsupport::OwnXServer> server_;
    std::string previousDisplay_;
};

}  // namespace programtest

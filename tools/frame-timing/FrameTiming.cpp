// Frame timing of a running Veltrane, as a user sees it: the program's own
// timing page (debug page 11, sub-page 3) read through the generic block at
// every frame, the processor time of the program and of the X server from
// /proc, and, when asked, RUN pressed on the main window first, or a climb
// flown first.
//
//   frame-timing --pid PID [--xpid PID] [--seconds N] [--run | --climb] [--size WxH] [--shot PNG]
//
// --shot saves the screen as the measurement ends.
// --climb flies as a user does before it measures: RUN; LOAD of the sample
// situation (the one file the Load dialog offers); RUN; Quick Start ALL; the
// view down to the main panel's display units and the MCDUs (the F/O's PFD
// and ND, the E/WD, the SD and both MCDUs at 1920 x 1080); both NDs set to
// ARC at range 40 and the parking brake off (through the cockpit link, as an
// outside cockpit sets its panels); Auto T/O; and the measurement from
// 1,000 ft, once the references are aligned (the NDs' map drawn). Each
// dialog is waited for as the program tests wait for it: shown on the screen
// at a place that holds, then worked until its own state shows the step
// taken (the Load dialog's list read, its file marked, the dialog gone and
// the simulator FROZEN with the file).
//
// The program must have been started (START) and be FROZEN; with --run the
// state button is pressed once more so the aircraft runs; with --size the
// main window is first made that size (the server has no window manager, so
// the window is resized itself, as a maximise would). Prints one line of
// key=value figures: lost is the frames the run fell behind the clock (the
// loop makes no late frame up), late the intervals of 1.5 periods or more.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "CNavPanel.h"
#include "CockpitFieldCopy.h"
#include "CockpitShm.h"
#include "DuRecord.h"
#include "FlightModelOutputArea.h"
#include "GenericBlockMap.h"
#include "KT_P_0001_02_Shm.h"
#include "PedestalPanelAreas.h"
#include "Picture.h"
#include "SharedBlock.h"
#include "Z26_EnginesOut.h"

// Last: the X11 headers define macros such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

template <class T>
T Get(const void* block, std::size_t offset) {
    T v;
    std::memcpy(&v, static_cast<const unsigned char*>(block) + offset, sizeof v);
    return v;
}
template <class T>
void Put(void* block, std::size_t offset, T v) {
    std::memcpy(static_cast<unsigned char*>(block) + offset, &v, sizeof v);
}

// User plus system time of a process, seconds.
double CpuSeconds(long pid) {
    if (pid <= 0) return 0.0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::atof(f.c_str());
        if (i == 15) stime = std::atof(f.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The value after the dots of a line of the debug page.
double LineValue(const void* block, int line) {
    char text[GenericBlock::kDebugLineSize + 1] = {};
    std::memcpy(text, static_cast<const char*>(block) + GenericBlock::DebugLineOffset(line),
                GenericBlock::kDebugLineSize);
    const char* dots = std::strstr(text, "...");
    return dots ? std::atof(dots + 3) : NAN;
}

long WindowPid(Display* d, Window w) {
    const Atom property = XInternAtom(d, "_NET_WM_PID", True);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (property && XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                                       &data) == Success && data) {
        if (items == 1 && format == 32) pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// Shown on the screen: a window made but not yet mapped (its place and size
// not yet its own), or unmapped as it closes, is not.
bool Viewable(Display* d, Window w) {
    XWindowAttributes a{};
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The first shown window of the program at or below w whose title passes `wanted`.
Window FindWindowOf(Display* d, Window w, long pid, const std::function<bool(const char*)>& wanted) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool found = wanted(name) && WindowPid(d, w) == pid && Viewable(d, w);
        XFree(name);
        if (found) return w;
    }
    Window root, parent, found = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = FindWindowOf(d, children[i], pid, wanted);
        if (children) XFree(children);
    }
    return found;
}

Window FindMainWindow(Display* d, Window w, long pid) {
    return FindWindowOf(d, w, pid, [](const char* name) { return std::strncmp(name, "Z26 v3.0K [", 11) == 0; });
}

// A left click at a point of the screen, the pointer left to settle there first.
void Click(Display* d, int x, int y, std::chrono::milliseconds settle = 80ms) {
    XTestFakeMotionEvent(d, -1, x, y, 0);
    XFlush(d);
    std::this_thread::sleep_for(settle);
    XTestFakeButtonEvent(d, 1, True, 0);
    XFlush(d);
    std::this_thread::sleep_for(60ms);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
}

// The state button of the dialog template: 2, 26, 42 x 14 dialog units of 6 x 13 / 4 x 8 pixels.
bool PressStateButton(long pid) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window w = FindMainWindow(d, DefaultRootWindow(d), pid);
    if (w) {
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        Click(d, x + (2 + 21) * 6 / 4, y + (26 + 7) * 13 / 8, 100ms);
    }
    XCloseDisplay(d);
    return w != 0;
}

// The main window made width x height at the screen's corner.
bool ResizeMainWindow(long pid, int width, int height) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window w = FindMainWindow(d, DefaultRootWindow(d), pid);
    if (w) {
        XMoveResizeWindow(d, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XFlush(d);
    }
    XCloseDisplay(d);
    return w != 0;
}

// A window of the program by its title (a dialog, a message box).
Window FindTitled(Display* d, Window w, const char* title, long pid) {
    return FindWindowOf(d, w, pid, [title](const char* name) { return std::strcmp(name, title) == 0; });
}

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};
Place PlaceOf(Display* d, Window w) {
    Place p;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &p.x, &p.y, &child);
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, w, &a)) {
        p.width = a.width;
        p.height = a.height;
    }
    return p;
}

// A control of the dialog template (dialog units of 6 x 13 / 4 x 8 pixels).
void PressControl(Display* d, Window main, int x, int y, int w, int h) {
    const Place p = PlaceOf(d, main);
    Click(d, p.x + (x + w / 2) * 6 / 4, p.y + (y + h / 2) * 13 / 8);
}

bool WaitTitled(Display* d, long pid, const char* title, bool shown, Place& place, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        const Window w = FindTitled(d, DefaultRootWindow(d), title, pid);
        if ((w != 0) == shown) {
            if (w) place = PlaceOf(d, w);
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// A shown dialog once its place holds (two looks 200 ms apart agree); its place.
bool WaitSettled(Display* d, long pid, const char* title, Place& place, std::chrono::seconds limit) {
    Place last;
    return WaitUntil(
        [&] {
            Place now;
            if (!WaitTitled(d, pid, title, true, now, 1s)) return false;
            const bool same = now.x == last.x && now.y == last.y && now.width == last.width && now.height == last.height;
            last = now;
            if (same) place = now;
            if (!same) std::this_thread::sleep_for(200ms);
            return same;
        },
        limit);
}

// The screen's pixels of a rectangle, 0xRRGGBB.
std::vector<std::uint32_t> Pixels(Display* d, int x, int y, int width, int height) {
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return out;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, i, j)) & 0xFFFFFF);
    XDestroyImage(image);
    return out;
}

// The Load dialog's file list, seen on the screen: its first row (the one
// scenario of the Log folder) at 83 pixels from the dialog's top, the list's
// empty background below it. The row is drawn once the folder has been read
// (its name's letters, or its band when marked); it is marked once its band
// reaches past its name.
struct FileList {
    static constexpr int kRowY = 83, kNameLeft = 170, kNameRight = 560, kPastTheName = 600, kEmptyY = 300;
    static std::uint32_t Background(Display* d, const Place& box) {
        const std::vector<std::uint32_t> p = Pixels(d, box.x + kPastTheName, box.y + kEmptyY, 1, 1);
        return p.empty() ? 0 : p[0];
    }
    static bool RowShown(Display* d, const Place& box) {
        const std::uint32_t background = Background(d, box);
        int drawn = 0;
        for (std::uint32_t v : Pixels(d, box.x + kNameLeft, box.y + kRowY - 6, kNameRight - kNameLeft, 13))
            drawn += v != background;
        return drawn > 40;
    }
    static bool RowMarked(Display* d, const Place& box) {
        const std::vector<std::uint32_t> p = Pixels(d, box.x + kPastTheName, box.y + kRowY, 1, 1);
        return !p.empty() && p[0] != Background(d, box);
    }
};

bool Fail(const char* what) {
    std::fprintf(stderr, "frame-timing: %s\n", what);
    return false;
}

// LOAD of the sample through the Load dialog, by the dialog's own state, as
// the program tests drive it: the dialog shown at a place that holds, its
// list read, the file's row clicked until it is marked, Open pressed until
// the dialog has gone, and the file taken once the simulator stands FROZEN.
bool LoadTheSample(Display* d, long pid, const std::function<std::int32_t()>& state) {
    Place box;
    if (!WaitSettled(d, pid, "Scenario File", box, 10s)) return Fail("no file dialog");
    if (!WaitUntil([&] { return FileList::RowShown(d, box); }, 20s)) return Fail("the file dialog lists no file");
    bool marked = false;
    for (int press = 0; press < 3 && !marked; ++press) {
        Click(d, box.x + 300, box.y + FileList::kRowY);
        marked = WaitUntil([&] { return FileList::RowMarked(d, box); }, 3s);
    }
    if (!marked) return Fail("the file's row not marked");
    bool closed = false;
    for (int press = 0; press < 3 && !closed; ++press) {
        Click(d, box.x + box.width - 50, box.y + box.height - 24);  // Open
        closed = WaitTitled(d, pid, "Scenario File", false, box, 10s);
    }
    if (!closed) return Fail("the file dialog did not take the file");
    if (!WaitUntil([&] { return state() == 2; }, 20s)) return Fail("the sample not loaded");
    return true;
}

// The climb of --climb, up to 1,000 ft with the map drawn.
bool FlyToTheClimb(const void* block, long pid) {
    // A window may go between the walk of the tree and a look at it (a
    // dialog closing): that look finds nothing, and the walk goes on.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* d = XOpenDisplay(nullptr);
    if (!d) return Fail("no display");
    const Window main = FindMainWindow(d, DefaultRootWindow(d), pid);
    const auto state = [block] { return Get<std::int32_t>(block, GenericBlock::kSimStateWord); };
    const auto run = [&] {
        PressStateButton(pid);
        return WaitUntil([&] { return state() == 3; }, 10s);
    };
    bool ok = main != 0;
    if (ok && !run()) ok = Fail("RUN did not take");
    if (ok) std::this_thread::sleep_for(5s);  // the flight management powers up
    if (ok) {
        PressControl(d, main, 1, 355, 42, 12);  // LOAD
        ok = LoadTheSample(d, pid, state);
    }
    if (ok && !run()) ok = Fail("RUN did not take after the load");
    Place box;
    if (ok) {
        PressControl(d, main, 1, 264, 42, 12);  // Quick Start
        if (!WaitSettled(d, pid, "Quick Start", box, 10s)) ok = Fail("no Quick Start dialog");
    }
    if (ok) {
        bool closed = false;
        for (int press = 0; press < 3 && !closed; ++press) {
            Click(d, box.x + 59, box.y + 24 + 5 * 38);  // ALL
            closed = WaitTitled(d, pid, "Quick Start", false, box, 10s);
        }
        if (!closed) ok = Fail("Quick Start not closed");
    }
    const auto engines = [block] {
        return Get<std::uint8_t>(block, engines_out::kEngine1Running) && Get<std::uint8_t>(block, engines_out::kEngine2Running);
    };
    if (ok && !WaitUntil(engines, 120s)) ok = Fail("the engines did not start");
    SharedBlock link;
    if (ok && !link.Open(CockpitShm::kName, CockpitShm::kBlockSize)) ok = Fail("no cockpit link");
    if (ok) {
        // The view down to the main panel's units and the pedestal's MCDUs.
        const Place p = PlaceOf(d, main);
        XTestFakeMotionEvent(d, -1, p.x + p.width / 2, p.y + p.height / 2, 0);
        const KeyCode down = XKeysymToKeycode(d, XK_Down);
        for (int stroke = 0; stroke < 38; ++stroke) {
            XTestFakeKeyEvent(d, down, True, 0);
            XTestFakeKeyEvent(d, down, False, 0);
            XSync(d, False);
            std::this_thread::sleep_for(120ms);
        }
        // ARC, range 40 on both EFIS panels.
        const CockpitFieldCopy::AreaPair& area = CockpitFieldCopy::kAreas[1];
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t at = NavPanelOutputs::kOffset + side * sizeof(NavPanelOutputs);
            auto* panel = reinterpret_cast<NavPanelOutputs*>(static_cast<unsigned char*>(link.View()) + area.request +
                                                             (at - area.outputs));
            std::memcpy(panel, static_cast<const unsigned char*>(block) + at, sizeof *panel);
            panel->mode = 1;
            panel->range = 0;
            panel->external = 1;
        }
        // The parking brake off, on the pedestal's panel (the link's third
        // area takes its record at +8).
        const CockpitFieldCopy::AreaPair& pedestal = CockpitFieldCopy::kAreas[2];
        auto* brake = reinterpret_cast<ParkBrakeOutputs*>(static_cast<unsigned char*>(link.View()) + pedestal.request + 8);
        std::memcpy(brake, static_cast<const unsigned char*>(block) + ParkBrakeOutputs::kOffset, sizeof *brake);
        brake->parkBrakeOn = 0;
        brake->external = 1;
        std::this_thread::sleep_for(2s);
        std::fprintf(stderr, "frame-timing: loaded, engines running, ND set: Auto T/O\n");
        PressControl(d, main, 0, 162, 42, 12);  // Auto T/O
        // The take-off position ends frozen: RUN again.
        if (WaitUntil([&] { return state() == 2 || state() == 9; }, 5s) && !run()) ok = Fail("RUN after Auto T/O");
    }
    const auto altitudeFt = [block] { return Get<double>(block, flight_model_out::kAltitude) / 0.3048; };
    if (ok && !WaitUntil([&] { return altitudeFt() > 1000.0; }, 300s)) {
        std::fprintf(stderr, "frame-timing: at %.0f ft, state %d\n", altitudeFt(), state());
        ok = Fail("no climb to 1,000 ft");
    }
    for (int side = 0; side < 2 && ok; ++side) {
        const NdDuRecord nd = DuRecord::ReadRecord<NdDuRecord>(block, DuRecord::NdOffset(side));
        const bool aligned =
            Get<std::uint8_t>(block, DuRecord::NdAuxOffset(side) + offsetof(NdAuxDuRecord, positionValid)) != 0;
        std::fprintf(stderr, "frame-timing: climbing at %.0f ft, %s ND page %d range %d, map %s\n", altitudeFt(),
                     side ? "F/O's" : "captain's", static_cast<int>(nd.header.page),
                     static_cast<int>(nd.body.map.range), aligned ? "available" : "NOT AVAILABLE");
        if (nd.header.page != 3 || nd.body.map.range != 40 || !aligned) ok = Fail("the ND's map is not ARC 40 drawn");
    }
    XCloseDisplay(d);
    return ok;
}

// The screen, saved as a PNG file.
bool SaveScreen(const std::string& file) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    const Window root = DefaultRootWindow(d);
    XWindowAttributes a{};
    XGetWindowAttributes(d, root, &a);
    draw::Picture shot(a.width, a.height);
    XImage* image = XGetImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes,
                              ZPixmap);
    bool saved = false;
    if (image && shot.IsValid()) {
        shot.BeginAccess();
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) shot.Row(y)[x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
        shot.EndAccess(0, 0, a.width, a.height);
        saved = shot.SavePng(file);
    }
    if (image) XDestroyImage(image);
    XCloseDisplay(d);
    return saved;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

bool WaitState(const void* block, std::int32_t state, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (Get<std::int32_t>(block, GenericBlock::kSimStateWord) == state) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    long pid = 0, xpid = 0;
    double seconds = 30.0;
    bool run = false, climb = false;
    std::string shot;
    int width = 0, height = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pid" && i + 1 < argc) pid = std::atol(argv[++i]);
        else if (a == "--xpid" && i + 1 < argc) xpid = std::atol(argv[++i]);
        else if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--run") run = true;
        else if (a == "--climb") climb = true;
        else if (a == "--shot" && i + 1 < argc) shot = argv[++i];
        else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) continue;
        else {
            std::fprintf(stderr,
                         "usage: frame-timing --pid PID [--xpid PID] [--seconds N] [--run | --climb] [--size WxH] [--shot PNG]\n");
            return 2;
        }
    }
    SharedBlock generic;
    const auto openEnd = Clock::now() + 30s;
    while (!generic.Open(KT_P_0001_02_Shm::kName, GenericBlock::kSize) && Clock::now() < openEnd)
        std::this_thread::sleep_for(100ms);
    void* block = generic.View();
    if (!block) {
        std::fprintf(stderr, "frame-timing: the generic block is not live\n");
        return 1;
    }
    if (!WaitState(block, 2, 60s)) {
        std::fprintf(stderr, "frame-timing: the program is not FROZEN (state %d)\n",
                     Get<std::int32_t>(block, GenericBlock::kSimStateWord));
        return 1;
    }
    if (width > 0 && height > 0 && !ResizeMainWindow(pid, width, height)) {
        std::fprintf(stderr, "frame-timing: no main window to resize\n");
        return 1;
    }
    if (climb) {
        std::this_thread::sleep_for(500ms);
        if (!FlyToTheClimb(block, pid)) return 1;
    } else if (run) {
        std::this_thread::sleep_for(500ms);
        if (!PressStateButton(pid) || !WaitState(block, 3, 10s)) {
            std::fprintf(stderr, "frame-timing: RUN did not take\n");
            return 1;
        }
    }
    Put<std::int16_t>(block, GenericBlock::kDebugSelectedPage, 11);
    Put<std::int16_t>(block, GenericBlock::kDebugSelectedSubPage, 3);
    std::this_thread::sleep_for(3s);

    const std::int32_t rate = Get<std::int32_t>(block, GenericBlock::kIterationRate);
    const int stepsPerFrame = rate == 20 ? 3 : (rate == 30 ? 2 : 1);
    const double framesPerSecond = rate == 20 || rate == 50 || rate == 60 ? rate : 30;
    std::vector<double> intervals, model, graphics;
    const double cpu0 = CpuSeconds(pid), xcpu0 = CpuSeconds(xpid);
    const auto start = Clock::now();
    const std::uint32_t steps0 = Get<std::uint32_t>(block, GenericBlock::kModelStepCounter);
    std::uint32_t last = steps0;
    auto lastChange = start;
    // The first and the last frame start seen, and the step count there:
    // the frames are counted between two starts, so that where the run
    // begins and ends inside a frame counts for nothing.
    Clock::time_point firstStart{}, lastStart{};
    std::uint32_t firstSteps = 0, lastSteps = 0;
    bool started = false;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        const std::uint32_t steps = Get<std::uint32_t>(block, GenericBlock::kModelStepCounter);
        const auto now = Clock::now();
        // The steps of one frame come within microseconds; a frame is the first change after a pause.
        if (steps != last && now - lastChange > 4ms) {
            if (!started) {
                firstStart = now;
                firstSteps = steps;
                started = true;
            }
            lastStart = now;
            lastSteps = steps;
            std::this_thread::sleep_for(300us);  // the page is written late in the step
            // A line read while the page is being written again has no
            // value: that sample is left out, not averaged in as NaN.
            auto take = [block](std::vector<double>& samples, int line) {
                const double v = LineValue(block, line);
                if (std::isfinite(v)) samples.push_back(v);
            };
            take(intervals, 15);
            take(model, 5);
            take(graphics, 13);
            lastChange = now;
        }
        if (steps != last) last = steps;
        std::this_thread::sleep_for(500us);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds(pid) - cpu0, xcpu = CpuSeconds(xpid) - xcpu0;
    const std::uint32_t stepsRun = started ? lastSteps - firstSteps : 0;
    const double frames = static_cast<double>(stepsRun) / stepsPerFrame;
    const double expected = started ? std::chrono::duration<double>(lastStart - firstStart).count() * framesPerSecond : 0.0;
    // Frames that came a frame period or more late: at least one frame lost there.
    const double periodMs = 1000.0 / framesPerSecond;
    int late = 0;
    for (double i : intervals) late += i > 1.5 * periodMs;
    double modelSum = 0, graphicsSum = 0;
    for (double m : model) modelSum += m;
    for (double g : graphics) graphicsSum += g;
    std::printf(
        "rate=%d state=%d size=%s seconds=%.1f frames=%.0f expected=%.0f lost=%.0f late=%d samples=%zu interval_median_ms=%.3f "
        "interval_p99_ms=%.3f interval_max_ms=%.3f model_avg_ms=%.4f graphics_ms=%.4f cpu_pct=%.1f xserver_cpu_pct=%.1f\n",
        rate, Get<std::int32_t>(block, GenericBlock::kSimStateWord),
        width > 0 ? (std::to_string(width) + "x" + std::to_string(height)).c_str() : "first", wall, frames, expected,
        std::max(0.0, std::round(expected - frames)), late, intervals.size(), Percentile(intervals, 0.5),
        Percentile(intervals, 0.99), Percentile(intervals, 1.0), model.empty() ? NAN : modelSum / model.size(),
        graphics.empty() ? NAN : graphicsSum / graphics.size(), cpu / wall * 100.0, xcpu / wall * 100.0);
    if (!shot.empty() && !SaveScreen(shot)) std::fprintf(stderr, "frame-timing: the screen not saved in %s\n", shot.c_str());
    Put<std::int16_t>(block, GenericBlock::kDebugSelectedPage, 0);
    return 0;
}

#pragma once
// An X server of the test program's own (so no other test's window covers
// Joymux's or takes its clicks), the toolkit started on it, and screenshots.
#include <wx/app.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "OwnXServer.h"
#include "Picture.h"

// Last: the X11 headers define macros such as None and Status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xatom.h>

namespace joymux_test {
using namespace std::chrono_literals;

// Starts an X server of the process's own once and points DISPLAY at it;
// false when it cannot run.
inline bool StartXServer() {
    static const bool started = [] {
        static testsupport::OwnXServer server("1400x900x24");
        if (server.Name().empty()) return false;
        setenv("DISPLAY", server.Name().c_str(), 1);
        return true;
    }();
    return started;
}

// The toolkit on the test's own server.
inline bool StartToolkit() {
    static const bool started = [] {
        if (!StartXServer()) return false;
        wxApp::SetInstance(new wxApp);
        static int argc = 1;
        static char name[] = "joymux_test";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv)) return false;
        wxTheApp->CallOnInit();
        return true;
    }();
    return started;
}

inline bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

// Runs the toolkit's events until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

// A rectangle of the screen as the X server shows it.
inline draw::Picture Screenshot(int left, int top, int width, int height) {
    draw::Picture picture(width, height);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return picture;
    XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                picture.SetPixel(x, y, draw::Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

// The process that owns a window (_NET_WM_PID), 0 when it does not say.
inline long WindowPid(Display* display, Window window) {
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

// A viewable window of the process whose title begins with the prefix; 0 for none.
inline Window FindWindow(Display* display, Window window, const std::string& prefix, long pid) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::string(name).rfind(prefix, 0) == 0;
        XFree(name);
        XWindowAttributes attributes;
        if (match && WindowPid(display, window) == pid && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable)
            return window;
    }
    Window root, parent;
    Window* children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) found = FindWindow(display, children[i], prefix, pid);
        if (children) XFree(children);
    }
    return found;
}

}  // namespace joymux_test

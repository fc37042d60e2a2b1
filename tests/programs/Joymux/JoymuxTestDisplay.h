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
#include "TestSupport.h"

// Last: the X11 headers define macros such as None and Status.
#include "XWindows.h"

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

using testsupport::FindWindow;
using testsupport::WaitFor;
using testsupport::WindowPid;

// Runs the toolkit's events until the condition holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    testsupport::Deadline end(limit);
    while (!end.Passed()) {
        wxTheApp->Yield(true);
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

// A rectangle of the screen as the X server shows it.
inline draw::Picture Screenshot(int left, int top, int width, int height) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return draw::Picture(width, height);
    draw::Picture picture = testsupport::Grab(display, {left, top, width, height});
    XCloseDisplay(display);
    return picture;
}

}  // namespace joymux_test

// Paints of a window that do not wait for the X server, under a display
// without a window manager (xvfb in CI).
#include "WxWindowPaint.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cstdlib>

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>

using namespace platform;

namespace {

TEST(WxWindowPaint, InvalidPartsPaintAtOnceWithoutARoundTripAndFrameSyncIsLeftOffWithoutAWindowManager) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int argc = 1;
    char name[] = "WxWindowPaint_test";
    char* argv[] = {name, nullptr};
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    {
        const wxDisplayInfo info = wxGetDisplayInfo();
        Display* display = info.type == wxDisplayX11 ? static_cast<Display*>(info.dpy) : nullptr;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "paint", wxPoint(0, 0), wxSize(300, 200));
        frame->SetBackgroundStyle(wxBG_STYLE_PAINT);
        wxRegion painted;
        int paints = 0;
        frame->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
            wxPaintDC dc(frame);
            painted.Union(frame->GetUpdateRegion());
            ++paints;
        });
        frame->Show();
        // The test's server has no window manager.
        if (display) {
            EXPECT_TRUE(LeaveFrameSyncWithoutWindowManager(*frame));
        }
        // Whatever the first show painted, and its messages, first.
        const wxLongLong start = wxGetLocalTimeMillis();
        while (wxGetLocalTimeMillis() - start < 300) wxTheApp->Yield(true);

        const wxRect part(40, 30, 50, 20);
        for (int round = 0; round < 3; ++round) {
            painted.Clear();
            paints = 0;
            frame->Refresh(false, &part);
            const unsigned long processed = display ? LastKnownRequestProcessed(display) : 0;
            PaintInvalidNow(*frame);
            EXPECT_EQ(paints, 1) << "painted within the call, round " << round;
            EXPECT_EQ(painted.Contains(part), wxInRegion) << round;
            if (display) {
                EXPECT_EQ(LastKnownRequestProcessed(display), processed) << "no wait for the server, round " << round;
                EXPECT_EQ(XEventsQueued(display, QueuedAlready), XEventsQueued(display, QueuedAfterFlush))
                    << "what was sent is on its way";
            }
            // Nothing left to paint: a second call paints nothing.
            PaintInvalidNow(*frame);
            EXPECT_EQ(paints, 1) << round;
        }
        frame->Destroy();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
    }
    wxEntryCleanup();
}

}  // namespace

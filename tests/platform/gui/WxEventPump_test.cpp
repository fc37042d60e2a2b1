// The real-time loop's message source over the wx event loop, under a real
// display (xvfb in CI).
#include "WxEventPump.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

#include "WxDirectPaint.h"

// After the toolkit's headers: Xlib's macros would clash with their names.
#include <X11/Xlib.h>

using namespace platform;

namespace {

// Counts the queued events a client sent (it removes none).
Bool CountSentEvents(Display*, XEvent* event, XPointer count) {
    if (event->xany.send_event) ++*reinterpret_cast<int*>(count);
    return False;
}

TEST(WxEventPump, WithoutAnApplicationNothingIsPending) {
    if (wxTheApp) GTEST_SKIP();
    WxEventPump pump;
    EXPECT_FALSE(pump.Pending());
    pump.Dispatch();  // harmless
}

TEST(WxEventPump, DispatchesQueuedEventsTimersAndWindowEventsThenRunsDryAndWaitsUpToATimer) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    int argc = 1;
    char name[] = "WxEventPump_test";
    char* argv[] = {name, nullptr};
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    {
        WxEventPump pump;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "pump");
        frame->Show();
        bool called = false;
        wxTheApp->CallAfter([&] { called = true; });
        int ticks = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
        timer.Start(5);

        // Serve messages as the loop does, for at most 2 s.
        const wxLongLong start = wxGetLocalTimeMillis();
        while ((!called || ticks < 3) && wxGetLocalTimeMillis() - start < 2000) {
            if (pump.Pending()) pump.Dispatch();
        }
        EXPECT_TRUE(called);
        EXPECT_GE(ticks, 3);
        timer.Stop();

        // With nothing more to do the source runs dry, so frames can run.
        int dispatched = 0;
        while (pump.Pending() && dispatched < 100000) {
            pump.Dispatch();
            ++dispatched;
        }
        EXPECT_FALSE(pump.Pending());

        // A wait ends when a timer comes due, not at its bound: the display
        // connection alone tells nothing of the toolkit's timers.
        bool tick = false;
        wxTimer once;
        once.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { tick = true; });
        once.StartOnce(30);
        const wxLongLong waitStart = wxGetLocalTimeMillis();
        while (!tick && wxGetLocalTimeMillis() - waitStart < 12000) {
            EXPECT_TRUE(pump.WaitForMessage(4.0));
            while (pump.Pending()) pump.Dispatch();
        }
        EXPECT_TRUE(tick);
        EXPECT_LT(wxGetLocalTimeMillis() - waitStart, 3500) << "the wait ran to its bound";

        // A wait that found nothing ready still leaves the events queued in
        // the toolkit's own list to the next look.
        EXPECT_TRUE(pump.WaitForMessage(0.005));
        called = false;
        wxTheApp->CallAfter([&] { called = true; });
        ASSERT_TRUE(pump.Pending());
        while (pump.Pending()) pump.Dispatch();
        EXPECT_TRUE(called);

        // A wait asked straight after a Dispatch, in place of a look, ends at
        // once on whatever a look would have found: events queued in wx, a
        // timer come due, the after-frame work, window events already read
        // off the connection.
        Display* display = static_cast<Display*>(wxGetDisplayInfo().dpy);
        ASSERT_NE(display, nullptr);
        bool after = false;
        pump.SetAfterFrame([](void* flag) { *static_cast<bool*>(flag) = true; }, &after);
        struct Case {
            const char* name;
            std::function<void()> make;
            std::function<bool()> handled;
        };
        bool due = false;
        wxTimer soon;
        soon.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { due = true; });
        int resized = 0;
        frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
            ++resized;
            event.Skip();
        });
        const Case cases[] = {
            {"queued in wx", [&] { wxTheApp->CallAfter([&] { called = true; }); }, [&] { return called; }},
            {"timer come due",
             [&] {
                 soon.StartOnce(1);
                 wxMilliSleep(20);  // past the timer's time, so it is due when the wait looks
             },
             [&] { return due; }},
            {"after-frame work", [&] { pump.RequestAfterFrame(); }, [&] { return after; }},
            {"window events read off the connection",
             [&] {
                 frame->SetSize(frame->GetSize() + wxSize(16, 8));
                 XSync(display, False);  // the server's events now wait in the client's queue
             },
             [&] { return resized > 0; }},
        };
        for (const Case& c : cases) {
            called = due = after = false;
            resized = 0;
            while (pump.Pending()) pump.Dispatch();
            c.make();
            const wxLongLong waitStart = wxGetLocalTimeMillis();
            EXPECT_TRUE(pump.WaitForMessage(4.0)) << c.name;
            EXPECT_LT(wxGetLocalTimeMillis() - waitStart, 3500) << c.name << ": the wait ran to its bound";
            EXPECT_TRUE(pump.Pending()) << c.name;
            for (int i = 0; i < 100000 && !c.handled() && pump.Pending(); ++i) pump.Dispatch();
            EXPECT_TRUE(c.handled()) << c.name;
        }
        pump.SetAfterFrame(nullptr, nullptr);

        // A paint straight onto the window of an image that cairo puts
        // through shared memory leaves nothing to look at: the completion
        // event cairo sends itself after it, as a mark, is dropped.
        {
            // The window's last events first, until the server sends no more
            // (the wait is a look at the sources whatever the last one found).
            // Three dry looks in a row: on a busy machine a last event can
            // come after one.
            for (int round = 0, dry = 0; round < 100 && dry < 3; ++round) {
                XSync(display, False);
                pump.WaitForMessage(0.01);
                if (!pump.Pending()) {
                    ++dry;
                    continue;
                }
                dry = 0;
                while (pump.Pending()) pump.Dispatch();
            }
            const wxRect area(0, 0, 256, 256);
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height);
            WxDirectPaint painter;
            // Cairo marks an image's read when its memory is wanted again.
            for (int paint = 0; paint < 3; ++paint) {
                cairo_t* cr = painter.Begin(*frame, &area, 1);
                ASSERT_NE(cr, nullptr);
                cairo_set_source_surface(cr, image, 0, 0);
                cairo_paint(cr);
                painter.End();
            }
            cairo_surface_destroy(image);
            XSync(display, False);  // the mark now waits in the client's queue
            int marks = 0;
            XEvent event;
            XCheckIfEvent(display, &event, CountSentEvents, reinterpret_cast<XPointer>(&marks));
            // (A server without the extension gets the image another way.)
            if (marks > 0) {
                EXPECT_FALSE(pump.Pending());
                marks = 0;
                XCheckIfEvent(display, &event, CountSentEvents, reinterpret_cast<XPointer>(&marks));
                EXPECT_EQ(marks, 0);
            }
        }
        frame->Destroy();
        while (pump.Pending()) pump.Dispatch();
    }
    wxEntryCleanup();
}

}  // namespace

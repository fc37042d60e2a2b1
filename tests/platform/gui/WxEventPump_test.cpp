// The real-time loop's message source over the wx event loop, under a real
// display (xvfb in CI).
#include "WxEventPump.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <cstdlib>

using namespace platform;

namespace {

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
        frame->Destroy();
        while (pump.Pending()) pump.Dispatch();
    }
    wxEntryCleanup();
}

}  // namespace

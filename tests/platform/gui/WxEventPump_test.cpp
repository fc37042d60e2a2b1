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

TEST(WxEventPump, DispatchesQueuedEventsTimersAndWindowEventsThenRunsDry) {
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
        frame->Destroy();
        while (pump.Pending()) pump.Dispatch();
    }
    wxEntryCleanup();
}

}  // namespace

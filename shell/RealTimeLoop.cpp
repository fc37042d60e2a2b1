#include "RealTimeLoop.h"

#include <cstdio>

#include "CVeltraneDlg.h"
#include "Clock.h"
#include "ThreadPriority.h"

namespace {
CVeltraneDlg* g_dialog = nullptr;
// Before each frame the messages are looked at every 200 us over this
// margin; with precise sleeps the wake-up is microseconds late, so the loop
// sleeps to within those microseconds of the deadline.
constexpr double kSleepMargin = 0.0003;
}  // namespace

RealTimeLoop::RealTimeLoop(CVeltraneDlg* dialog, int rate) : RTLoop(rate) {
    g_dialog = dialog;
    platform::UsePreciseSleeps();
    SetSleepMargin(kSleepMargin);
}

RealTimeLoop::~RealTimeLoop() = default;

CVeltraneDlg* RealTimeLoop::GetDialog() { return g_dialog; }

void RealTimeLoop::WatchRealTime(bool granted) {
    realTime_ = granted;
    share_ = platform::ProcessorShareWatch(kRealTimeWindow, kRealTimeMaxShare);
}

int RealTimeLoop::Iterate(int, int) {
    if (g_dialog) g_dialog->IterateFrame();
    if (!realTime_) return 0;
    if (const double wall = platform::MonotonicSeconds();
        share_.Due(wall) && share_.Sample(wall, platform::ThreadProcessorSeconds())) {
        platform::LeaveRealTimeScheduling();
        realTime_ = false;
        std::fprintf(stderr,
                     "Veltrane: the frame loop used %.0f %% of a processor over %.0f s; it runs on with ordinary "
                     "scheduling\n",
                     share_.LastShare() * 100.0, kRealTimeWindow);
    }
    return 0;
}

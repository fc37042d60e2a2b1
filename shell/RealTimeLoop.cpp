#include "RealTimeLoop.h"

#include "CVeltraneDlg.h"
#include "Clock.h"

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

int RealTimeLoop::Iterate(int, int) {
    if (g_dialog) g_dialog->IterateFrame();
    return 0;
}

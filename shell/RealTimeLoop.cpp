#include "RealTimeLoop.h"

#include "CVeltraneDlg.h"
#include "Clock.h"

namespace {
CVeltraneDlg* g_dialog = nullptr;
// Spun before each frame: with precise sleeps the wake-up is microseconds
// late, so a short spin keeps the frames on time for a fraction of the
// processor time a longer one costs (each spun millisecond is 6 % of a core
// at 60 Hz).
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

#include "RealTimeLoop.h"

#include "CVeltraneDlg.h"

namespace {
CVeltraneDlg* g_dialog = nullptr;
}

RealTimeLoop::RealTimeLoop(CVeltraneDlg* dialog, int rate) : RTLoop(rate) { g_dialog = dialog; }

RealTimeLoop::~RealTimeLoop() = default;

CVeltraneDlg* RealTimeLoop::GetDialog() { return g_dialog; }

int RealTimeLoop::Iterate(int, int) {
    if (g_dialog) g_dialog->IterateFrame();
    return 0;
}

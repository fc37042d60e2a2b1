/*
 * Steps the dialog once per iteration unless stopped, and publishes the latest loop's owner until
 * a loop with that owner is destroyed.
 */
#include "RealTimeLoop.h"

#include "CTransponderDlg.h"

namespace {
CTransponderDlg* g_owner = nullptr;
}

RealTimeLoop::RealTimeLoop(CTransponderDlg* owner, int rate) : RTLoop(rate), owner_(owner) { g_owner = owner; }

RealTimeLoop::~RealTimeLoop() {
    if (g_owner == owner_) g_owner = nullptr;
}

CTransponderDlg* RealTimeLoop::Owner() { return g_owner; }

int RealTimeLoop::Iterate(int subframe, int state) {
    if (state != kStopped && owner_) owner_->FrameStep();
    return subframe;
}

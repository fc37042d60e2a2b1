/*
 * Runs a search as a state machine: each Run looks at state_ and makes one virtual call. A derived
 * task loads state_ from its shared record before calling Run and overrides the steps it needs.
 * Setup must come first, as it supplies the pointers these steps use.
 */
#include "BkgnTask.h"

#include "ConfigControl.h"
#include "TextFunctions.h"

namespace {
bool registered = false;
}

BkgnTask::BkgnTask(const char* ident1, const char* ident2)
    : route_(nullptr), fmc_(nullptr), enabled_(0), state_(kIdle), cursor_(0), count_(0) {
    CopyText(ident1_, ident1 ? ident1 : "", sizeof(ident1_));
    CopyText(ident2_, ident2 ? ident2 : "", sizeof(ident2_));
    RegisterClassIdents(registered, "BkgnTask", {"%Z% KT-P-0001 KT-P-0001-02-7038 BkgnTask $Revision: 1.2 $"});
}

// The flag belongs to the derived class's file, so each kind of task registers its own idents
// once.
void BkgnTask::RegisterTaskIdents(bool& done, const char* component) {
    RegisterClassIdents(done, component, {ident1_, ident2_});
}

BkgnTask::~BkgnTask() = default;

// Leaves state_ alone and enables the task even if a pointer is null, so a derived Service tests
// the pointers as well.
void BkgnTask::Setup(FmcSharedData* fmc, CRouteManager* route) {
    fmc_ = fmc;
    route_ = route;
    cursor_ = 0;
    count_ = 0;
    enabled_ = 1;
}

void BkgnTask::Run() {
    switch (state_) {
        case kRequested: Reset(); break;
        case kSearching: OnWorking(); break;
        case kFound: OnFound(); break;
        case kFailed: OnFailed(); break;
        case kFinished: OnFinished(); break;
        // kIdle and unknown state values do nothing.
        default: break;
    }
}

void BkgnTask::OnFinished() {}
void BkgnTask::Reset() { cursor_ = 0; }
void BkgnTask::OnWorking() { ++cursor_; }
void BkgnTask::OnFailed() {}
void BkgnTask::OnFound() {}

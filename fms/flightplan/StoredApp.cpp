#include "StoredApp.h"

StoredApp::StoredApp() : stored_(0), restored_(0), count_(0), ids_{-1, -1, -1} {}

void StoredApp::Clear() {
    ids_[0] = ids_[1] = ids_[2] = -1;
    stored_ = restored_ = 0;
    count_ = 0;
    intercept_.ClearInUse();
    runway_.ClearInUse();
}

void StoredApp::Store(const CWayPoint* w, int type) {
    if (!w) return;
    if (type == END_RWY_WAYPOINT) {
        runway_.CopyFrom(w);
        ++count_;
    } else if (type == ILS_INCPT_WAYPOINT) {
        intercept_.CopyFrom(w);
        ++count_;
    }
    if (count_ == 2) {
        stored_ = 1;
        restored_ = 0;
    }
}

void StoredApp::Restore(CWayPoint* target, int type) {
    if (!target) return;
    if (type == END_RWY_WAYPOINT) {
        if (runway_.IsInUse()) target->CopyFrom(&runway_);
        --count_;
    } else if (type == ILS_INCPT_WAYPOINT) {
        if (intercept_.IsInUse()) target->CopyFrom(&intercept_);
        --count_;
    }
    if (count_ == 0) {
        stored_ = 0;
        restored_ = 1;
    }
}

void StoredApp::SetIds(int a, int b, int c) {
    ids_[0] = a;
    ids_[1] = b;
    ids_[2] = c;
}

void StoredApp::GetIds(int* out) const {
    if (!out) return;
    out[0] = ids_[0];
    out[1] = ids_[1];
    out[2] = ids_[2];
}

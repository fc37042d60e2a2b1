/*
 * Moves a valve position, counted in seconds of travel, towards the last commanded end and derives
 * the state from it.
 */
#include "CFuelValve.h"

void CFuelValve::Configure(double travelTime, std::int32_t state) {
    travelTime_ = travelTime;
    state_ = state;
    position_ = 0.0;
}

void CFuelValve::SetFullyOpen() {
    Open();
    position_ = 100.0;
    state_ = kOpen;
    Update(0.0, true);
}

void CFuelValve::Update(double dt, bool powered) {
    if (!powered) return;
    if (openCommand_) {
        state_ = kOpening;
        position_ += dt;
    } else if (closeCommand_) {
        state_ = kClosing;
        position_ -= dt;
    }
    if (position_ > travelTime_) {
        state_ = kOpen;
        // Resting half a step beyond travelTime_ keeps this test true on later steps, even with no
        // command held.
        position_ = travelTime_ + dt / 2.0;
    } else if (position_ < 0.0) {
        state_ = kClosed;
        position_ = -dt / 2.0;
    }
}

#pragma once
// The autothrust mode: evaluates the thrust levers (idle, active range, MCT,
// TOGA) and picks the mode from the engagement state, the levers, the AFCS
// thrust requests, alpha floor and the speed protections.
#include <cstdint>

#include "AtBase.h"
#include "KT_Remember.h"

class AtMode : public AtBase {
public:
    AtMode();

    // The new mode (AthrMode).
    int Iterate();
    bool ThrustLockReleased() const;
    // The aircraft put onto the ground by the instructor: no alpha floor held
    // on, and the A/THR's end there no disconnection that locks the thrust.
    void PutOnGround();

private:
    void EvaluateLevers();
    bool ThrustModeDemanded();
    bool IdleDemanded();
    double LeverSumChange() const;

    std::uint8_t overspeedLatch_ = 0;
    std::uint8_t underspeedLatch_ = 0;
    std::uint8_t onlyLeft_ = 0;
    std::uint8_t onlyRight_ = 0;
    std::uint8_t bothRunning_ = 0;
    KT_Remember active_;
    double leverSum_ = 0.0;
    double floorHoldTimer_ = 0.0;
};

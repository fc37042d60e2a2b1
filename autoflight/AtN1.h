#pragma once
// The fixed thrust commands of the autothrust: the thrust modes (TO, MCT,
// FLEX, CL), idle, and the alpha-floor command of the gain set.
#include "AtBase.h"

class AtN1 : public AtBase {
public:
    AtN1();

    // Wide body: 3.0 and -2.5; every other fit 2.0 and -1.5.
    void SetAircraftFit();
    void SetThrustCommand() { data_->thrustCommand = thrustValue_; }
    void SetIdleCommand() { data_->thrustCommand = idleValue_; }
    void SetFloorCommand() { data_->thrustCommand = data_->floorCommand; }

private:
    double thrustValue_ = 2.0;
    double idleValue_ = -1.5;
};

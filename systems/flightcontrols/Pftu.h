#pragma once
// The rudder pedal feel and trim unit: a two-motor actuator that integrates
// the rudder-trim rate of SEC 1 (motor 1) or SEC 2 (motor 2) into the rudder
// trim position, within its travel.
#include "BaseModel.h"

struct Z26_FltCtlsOut;

class Pftu : public BaseModel {
public:
    Pftu(void* block, Z26_FltCtlsOut* record);
    ~Pftu() override;

    // Trim position 0.
    void Reset() override;
    void Iterate(double dt);
    double GetPosition() const { return position_; }

private:
    Z26_FltCtlsOut* record_;
    double dt_ = 0.0;
    double position_ = 0.0;
    double rate_ = 0.0;
    int motor_ = -1;
    bool motor1Available_ = false;
    bool motor2Available_ = false;
};

#pragma once
// The speed-reference pitch modes of take-off (9) and go-around (10): the
// level-change law on a speed the command selection chooses.
#include "LvlChange.h"

class Srs : public LvlChange {
public:
    Srs();

    void SetUp() override;
    bool IsTakeOffAvailable() const;
    bool IsGoAroundAvailable() const;
    void SetTargetSpeed(double speed);
    double Compute(bool engage);

private:
    double targetSpeed_ = 0.0;
    double goAroundLimit_ = 5.0;
    double pitchRelief_ = 0.0;
};

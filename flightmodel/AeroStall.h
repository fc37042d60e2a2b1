#pragma once
// Stall model of the aerodynamic model: the stall speed of the characteristic
// speeds, published in the generic block, and the wing-lift factor that falls
// from 1 to 0 as the calibrated airspeed drops below it. Within 5 m of the
// terrain the factor is held at 1.
#include "CharSpd.h"

class AeroStall : public CharSpd {
public:
    explicit AeroStall(void* block);
    ~AeroStall() override;

    // Characteristic speeds from the block; the stall speed into the block.
    void UpdateStallSpeed();
    // UpdateStallSpeed, then the lift factor in -1..1 (0..1 in practice).
    double ComputeLiftFactor();

    // Calibrated airspeed minus stall speed of the last ComputeLiftFactor, m/s.
    double GetStallMargin() const { return stallMargin_; }
    double GetGroundTerm() const { return groundTerm_; }
    const CharSpdOutputs& GetSpeeds() const { return speeds_; }

private:
    double groundTerm_ = 0.0;
    double stallMargin_ = 1.0;
    CharSpdOutputs speeds_{};
    void* block_;
};

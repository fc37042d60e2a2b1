/*
 * Flies a chosen speed through LvlChange::ComputeFor and reshapes the result in go-around.
 */
#include "Srs.h"

#include "LimitFunctions.h"

Srs::Srs()
    : LvlChange("%Z% KTP0001_02 KT-P-0001-02-7533 Srs.cpp $Revision: 1.3 $ ",
                "%Z% KTP0001_02 KT-P-0001-02-7533 Srs.h $Revision: 1.1 $ ") {}

void Srs::SetUp() {
    LvlChange::SetUp();
    // Comes after LvlChange::SetUp, whose Configure call writes 5.0 here.
    speedErrorLimit_ = 10.0;
    SetPitchLimits(25.0, -10.0);
}

bool Srs::IsTakeOffAvailable() const {
    return data_->casValid && data_->speedTrendValid && data_->verticalSpeedValid && data_->v2Valid;
}

bool Srs::IsGoAroundAvailable() const {
    return data_->casValid && data_->tasValid && data_->speedTrendValid && data_->verticalSpeedValid;
}

void Srs::SetTargetSpeed(double speed) { targetSpeed_ = Limit(0.0, speed, 2000.0); }

double Srs::Compute(bool engage) {
    const double r = ComputeFor(targetSpeed_, 0.0, engage);
    if (data_->pitchMode == pitch_mode::kGoAround) {
        pitchRelief_ = Limit(1.0, data_->pitch / 20.0, 1.5);
        // The relief comes off after the limit: at pitch 24 it is 1.2, so a law output of 8.0
        // gives 5.0 - 1.2 = 3.8.
        return Limit(-goAroundLimit_, r, goAroundLimit_) - pitchRelief_;
    }
    return r;
}

/*
 * Steps the pack's flow, compressor outlet temperature and outlet temperature once per Update, and
 * GetOutputs hands out the results. SetLossFactor scales the temperatures and restarts the flow
 * from zero.
 */
#include "Pack.h"

#include "LimitFunctions.h"

Pack::Pack() : compressorLag_(10.0), outletLag_(15.0) {
    compressorLag_.SetOutput(15.0);
    outletLag_.SetOutput(15.0);
}

void Pack::SetLossFactor(double k) {
    k_ = Limit(0.97, k, 1.03);
    k999_ = k_ * 0.999;
    flow_ = 0.0;
}

void Pack::Update(double dt, const PackInput& input) {
    const double inlet = 0.998 * input.inletTemperature;
    flowDemand_ = input.flowDemand;
    // The flow ramps once per call, not per second.
    const double ramp = Limit(0.2, input.inletPressure / 1000000.0, 5.0);
    // Taken before the ramp moves the flow, so the compressor target below sees the error of the
    // previous step.
    const double flowError = Limit(-10.0, flowDemand_ - flow_, 10.0);
    if (flow_ > flowDemand_) flow_ -= ramp;
    else if (flow_ < flowDemand_) flow_ += ramp;
    if (!input.valveOpen) flow_ = 0.0;
    const double compressorTarget = flowError / 3.0 + inlet - 12.0 * k_;
    if (input.valveOpen) {
        compressorOutlet_ = compressorLag_.Filter(compressorTarget, dt) * k999_;
        timeClosed_ = 0.0;
    } else {
        timeClosed_ += dt;
        // After closing, the outlet first warms for about six seconds, then cools.
        compressorOutlet_ += timeClosed_ <= k_ + 5.0 ? dt * k_ : -dt * coolingRate_;
        // Keeps the lag in line with the shut pack, so that reopening continues from this
        // temperature without a jump.
        compressorLag_.SetOutput(compressorOutlet_);
    }
    compressorOutlet_ = Limit(input.ambientTemperature, compressorOutlet_, 500.0);
    outletError_ = input.outletTarget - outlet_;
    valveOpen_ = input.valveOpen;
    if (input.valveOpen)
        outletCommand_ = Limit(-2.0, outletCommand_ + outletError_ * compressorOutlet_ * 0.0001, 100.0 * k_);
    else
        outletCommand_ = Limit(input.ambientTemperature, outletCommand_ - dt, 100.0 * k_);
    outlet_ = outletLag_.Filter(outletCommand_, dt) * k_;
}

PackOutput Pack::GetOutputs() const {
    return {compressorOutlet_, outlet_, flow_, Limit(0.2, outletError_ / 20.0, 1.0)};
}

#pragma once
// The autothrust's speed and Mach law: the speed (or Mach) error with gain
// scheduling, damped by the speed rate, the N1 rate and the pitch rate; a
// spool-up command while the engines are slow.
#include <cstddef>

#include "AtBase.h"
#include "EngineeringFilter.h"

class AtSpd : public AtBase {
public:
    // Target, measured value, error term, speed-rate term, N1-rate term, pitch-rate term, command.
    static constexpr int kDebugSize = 7;

    AtSpd();

    void IterateWide();
    void IterateNarrow();
    void Synchronise();
    // The gains of the set applied in the gain area (afcs_fields::kGainArea): taken when the block's value is
    // no number.
    void SetUpGains(double k1, double k2, double k3) {
        setUp_[0] = k1, setUp_[1] = k2, setUp_[2] = k3;
    }
    void GetDebugRecord(double* out, std::size_t size) const;

private:
    struct Rates {
        double speed, pitch, n1;
    };
    Rates StepFilters();
    double Error();
    double MeanN1() const;
    double Gain(int k) const;
    void Finish(double errorTerm, const Rates& r, double k2, double k3);

    double error_ = 0.0;
    double lastVcas_ = 0.0;
    double lastPitchRate_ = 0.0;
    double fineSpeedGain_ = 0.4;
    double coarseSpeedGain_ = 0.75;
    double fineMachGain_ = 0.2;
    double coarseMachGain_ = 0.5;
    double gain_ = 0.0;
    unsigned char fine_ = 0;
    EngineeringFilter speedRate_{EngineeringFilter::kWashout, 1.0, 1.0};
    EngineeringFilter pitchRate_{EngineeringFilter::kWashout, 1.0, 1.0};
    EngineeringFilter n1Rate_{EngineeringFilter::kWashout, 1.0, 1.0};
    double debug_[kDebugSize] = {};
    double machToSpeed_ = 200.0;
    double setUp_[3] = {0.75, 7.0, 2.5};
};

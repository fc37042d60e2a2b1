#include "AtSpd.h"

#include <cmath>

#include "AfcsFields.h"
#include "BlockField.h"
#include "GenericBlockMap.h"
#include "LimitFunctions.h"

namespace {
// The speed law's gains in the autoflight's gain area: error, speed rate, pitch rate.
constexpr std::size_t kGainOffset[3] = {afcs_fields::kGainArea, afcs_fields::kGainArea + 8,
                                        afcs_fields::kGainArea + 16};
constexpr int kErrorGain = 0, kSpeedRateGain = 1, kPitchRateGain = 2;
constexpr double kSpoolUpN1 = 38.0;
constexpr double kSpoolUpCommand = 18.0;
constexpr double kSpeedThreshold = 4.0, kMachThreshold = 0.02;
constexpr double kG = 9.80665;  // m/s2 per g of the inertial reference's longitudinal acceleration
}  // namespace

AtSpd::AtSpd()
    : AtBase("%Z% KTP0001_02 KT-P-0001-02-7604 AtSpd.cpp $Revision: 1.5 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7604 AtSpd.h $Revision: 1.2 $ ") {
    speedRate_.SetOutput(0.0);
    pitchRate_.SetOutput(0.0);
    n1Rate_.SetOutput(0.0);
}

double AtSpd::Gain(int k) const {
    const double g = GetField<double>(block_, kGainOffset[k]);
    return std::isfinite(g) && std::fabs(g) < 1.0e3 ? g : setUp_[k];
}

double AtSpd::MeanN1() const {
    const AtsData& d = *data_;
    if (d.leftRunning && d.rightRunning) return (d.n1Left + d.n1Right) / 2.0;
    if (d.leftRunning) return d.n1Left;
    if (d.rightRunning) return d.n1Right;
    return 0.0;
}

AtSpd::Rates AtSpd::StepFilters() {
    const AtsData& d = *data_;
    // A reset into the air sets the aircraft's speed and searches the pitch
    // of its trim: neither change is a rate the aircraft flies with. While it
    // runs, the speed-rate and pitch-rate filters follow the present values,
    // and the speed rate is the longitudinal acceleration the aircraft has at
    // the reset's speed, so that the law brings the thrust to the one that
    // holds that speed when the aircraft is released. (The step of the speed
    // read as a rate drove the levers to a stop: released at N1 76 where 50
    // held the speed, or at 40 where 61 did.)
    // The same while the position freeze holds the aircraft at the reset's
    // speed until RUN.
    const bool reset = GetField<std::uint8_t>(block_, GenericBlock::kRepositionInProgress) != 0 ||
                       GetField<std::uint8_t>(block_, GenericBlock::kPositionFreeze) != 0;
    if (reset) {
        speedRate_.SetOutput(d.vcas);
        pitchRate_.SetOutput(d.pitch);
    }
    lastVcas_ = d.vcas;
    Rates r{speedRate_.Filter(d.vcas, d.dt), pitchRate_.Filter(d.pitch, d.dt), n1Rate_.Filter(MeanN1(), d.dt)};
    if (reset) r.speed = d.longAccel * kG;
    lastPitchRate_ = r.pitch;
    return r;
}

double AtSpd::Error() {
    const AtsData& d = *data_;
    if (d.targetMach == 0.0) {
        debug_[0] = d.targetCas;
        debug_[1] = d.vcas;
        error_ = Limit(d.vmin, d.targetCas, d.vmax) - d.vcas;
    } else {
        debug_[0] = d.targetMach;
        debug_[1] = d.mach;
        error_ = std::fmin((Limit(d.machMin, d.targetMach, d.mmo) - d.mach) * machToSpeed_, d.vmax - d.vcas);
    }
    return error_;
}

void AtSpd::Finish(double errorTerm, const Rates& r, double k2, double k3) {
    AtsData& d = *data_;
    debug_[2] = errorTerm;
    debug_[3] = -r.speed * k2;
    debug_[4] = -r.n1 * d.n1DampingGain;
    debug_[5] = r.pitch * k3;
    d.speedCommand = errorTerm + debug_[3] + debug_[4] + debug_[5];
    if (!std::isfinite(d.speedCommand)) d.speedCommand = 0.0;
    debug_[6] = d.speedCommand;
}

void AtSpd::IterateWide() {
    AtsData& d = *data_;
    const Rates r = StepFilters();
    const double e = Error();
    const bool mach = d.targetMach != 0.0;
    const double threshold = mach ? kMachThreshold : kSpeedThreshold;
    if (std::fabs(e) < threshold) fine_ = !d.altAcquire;
    else if (std::fabs(e) > threshold) fine_ = 0;
    gain_ = fine_ ? (mach ? fineMachGain_ : fineSpeedGain_) : (mach ? coarseMachGain_ : coarseSpeedGain_);
    if ((d.n1Left < kSpoolUpN1 || d.n1Right < kSpoolUpN1) && !d.oneEngineRunning && e > 0.0) {
        d.speedCommand = kSpoolUpCommand;
        return;
    }
    Finish(e * gain_, r, Gain(kSpeedRateGain), Gain(kPitchRateGain));
}

void AtSpd::IterateNarrow() {
    AtsData& d = *data_;
    const Rates r = StepFilters();
    const double e = Error();
    const double k1 = Gain(kErrorGain), k2 = Gain(kSpeedRateGain), k3 = Gain(kPitchRateGain);
    Finish(e * k1, r, k2, k3);
    if ((d.n1Left < kSpoolUpN1 || d.n1Right < kSpoolUpN1) && !d.oneEngineRunning && e - 8.0 * r.speed > 0.0)
        d.speedCommand = kSpoolUpCommand;
}

void AtSpd::Synchronise() {
    const AtsData& d = *data_;
    speedRate_.SetOutput(d.vcas);
    pitchRate_.SetOutput(d.pitch);
    n1Rate_.SetOutput(MeanN1());
    n1Rate_.Filter(MeanN1(), d.dt);
    machToSpeed_ = 200.0;
    fineSpeedGain_ = 0.4, coarseSpeedGain_ = 0.75, fineMachGain_ = 0.2, coarseMachGain_ = 0.5;
    fine_ = 0;
}

void AtSpd::GetDebugRecord(double* out, std::size_t size) const {
    for (std::size_t i = 0; i < size && i < kDebugSize; ++i) out[i] = debug_[i];
}

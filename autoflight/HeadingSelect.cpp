/*
 * Steers towards a target heading with a command proportional to the error, less a lagged yaw-rate
 * term that depends on the airspeed. Compute follows the FCU heading, while ComputeSync freezes
 * the heading at its engagement and runs the same law on it.
 */
#include "HeadingSelect.h"

#include "AfcsFields.h"
#include "LimitFunctions.h"
#include "Table.h"

namespace {
constexpr std::size_t kErrorGain = afcs_fields::kHdgSelErrorGain;
constexpr std::size_t kRateGain = afcs_fields::kHdgSelRateGain;
constexpr std::size_t kReservedGain = afcs_fields::kHdgSelReservedGain;
constexpr double kErrorGainSetUp = 1.9;
constexpr double kRateGainSetUp = 2.5;
const double kSpeeds[] = {120.0, 160.0, 200.0, 240.0, 300.0, 350.0, 400.0};  // m/s
const double kGains[] = {1.3, 1.2, 1.0, 1.0, 0.9, 0.8, 0.6};

// Into -180..180 by one turn at most.
double FoldOnce(double a) {
    if (a > 180.0) return a - 360.0;
    if (a < -180.0) return a + 360.0;
    return a;
}
}  // namespace

HeadingSelect::HeadingSelect()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7534 HeadingSelect.cpp $Revision: 1.4 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7534 HeadingSelect.h $Revision: 1.2 $ ") {
    rateGain_.reset(new Table({kSpeeds, 7}, {kGains, 7}));
}

HeadingSelect::~HeadingSelect() = default;

void HeadingSelect::Configure() {
    WriteGain(kErrorGain, kErrorGainSetUp);
    WriteGain(kRateGain, kRateGainSetUp);
    WriteGain(kReservedGain, 1.0);
}

double HeadingSelect::Compute(bool engage) {
    if (engage) {
        synchronised_ = 0;
        // Starts the lag at the present yaw rate, so the damping does not jump at engagement.
        rateLag_.SetOutput(data_->yawRate);
    }
    if (!synchronised_) target_ = data_->fcuHeading;
    const double h = FoldOnce(data_->heading);
    const double t = target_ > 180.0 ? target_ - 360.0 : target_;
    // Folding again gives the shorter turn: target 350 and heading 10 become -10 and 10, an error
    // of -20.
    const double e = FoldOnce(t - h);
    const double errorTerm = e * Gain(kErrorGain, kErrorGainSetUp);
    const double rateTerm = rateLag_.Filter(data_->yawRate, data_->dt) * Gain(kRateGain, kRateGainSetUp) *
                            rateGain_->Lookup(data_->cas);
    // With the set-up gain and no yaw rate, the limit is reached at an error of about 15.8
    // degrees.
    return Limit(-30.0, errorTerm - rateTerm, 30.0);
}

double HeadingSelect::ComputeSync(bool engage) {
    if (engage) {
        target_ = data_->heading;
        synchronised_ = 1;
        rateLag_.SetOutput(data_->yawRate);
    }
    // Passing true here would clear synchronised_ and return the target to the FCU heading.
    return Compute(false);
}

/*
 * Captures the FCU altitude by turning the remaining altitude error into a target for the
 * vertical-speed law. ShouldCapture counts its timers down by dt, so it has to run on each step to
 * keep them right. Compute needs a first call with engage true, which fixes the entry speed that
 * bounds later targets. IsCaptureComplete also leaves the remaining error in the channel record,
 * where altitude hold picks it up.
 */
#include "AltAcquire.h"

#include <algorithm>
#include <cmath>

#include "AfcsFields.h"
#include "BlockField.h"
#include "DebugPageArea.h"
#include "LimitFunctions.h"
#include "TextFunctions.h"
#include "VerticalSpeed.h"

namespace {
constexpr std::size_t kReservedGain = afcs_fields::kAltAcqReservedGain;
constexpr double kCompleteBand = 6.096;  // m, 20 ft
}  // namespace

AltAcquire::AltAcquire()
    : ApBase("%Z% KTP0001_02 KT-P-0001-02-7532 AltAcquire.cpp $Revision: 1.5 $ ",
             "%Z% KTP0001_02 KT-P-0001-02-7532 AltAcquire.h $Revision: 1.2 $ ") {}

void AltAcquire::Configure() { WriteGain(kReservedGain, 0.15); }

bool AltAcquire::ShouldCapture() {
    const int mode = data_->pitchMode;
    const double dt = data_->dt;
    // Reloaded throughout this mode, so within 5 m of the target a new capture waits until 10 s
    // after leaving it.
    if (mode == pitch_mode::kAltHold) recaptureTimer_ = 10.0;
    recaptureTimer_ -= dt;
    if (data_->fcuAltitude != lastFcuAltitude_) selectionTimer_ = 2.0;
    selectionTimer_ -= dt;
    lastFcuAltitude_ = data_->fcuAltitude;
    // A changed target blocks capture for 2 s, while a capture already running goes on being
    // tested.
    if (selectionTimer_ > 0.0 && mode != pitch_mode::kAltAcquire) return false;

    const double dh = data_->fcuAltitude - data_->baroAltitude;
    // The capture distance grows with the square of the speed: 10 m/s gives 300 m.
    const double distance = 3.0 * data_->verticalSpeed * data_->verticalSpeed;
    const bool vsMode = mode == pitch_mode::kVerticalSpeed;
    const bool fpaMode = mode == pitch_mode::kFpa;
    const bool towardDescent = (vsMode && data_->fcuVerticalSpeed < 0.0) || (fpaMode && data_->fcuFpa < 0.0);
    const bool towardClimb = (vsMode && data_->fcuVerticalSpeed > 0.0) || (fpaMode && data_->fcuFpa > 0.0);
    const bool otherMode = !vsMode && !fpaMode;
    bool capture;
    if (dh < -5.0)
        capture = dh + distance > 0.0 && dh > -365.76 && (towardDescent || otherMode);
    else if (dh <= 5.0)
        capture = recaptureTimer_ < 0.0;
    else
        capture = dh - distance < 0.0 && dh < 365.76 && (towardClimb || otherMode);
    forced_ = dh * dh < 4389.12 && otherMode && !data_->onGround;
    return capture || forced_;
}

bool AltAcquire::IsCaptureComplete() {
    const double dh = data_->fcuAltitude - data_->baroAltitude;
    data_->altCaptureOffset = dh;
    return dh > -kCompleteBand && dh < kCompleteBand;
}

double AltAcquire::Compute(bool engage) {
    if (engage) {
        targetVs_ = data_->verticalSpeed;
        law_->ComputeFor(true, targetVs_);
        entry_ = std::fabs(data_->verticalSpeed);
        minimum_ = std::min(entry_, 1.016);
        data_->altAtCapture = data_->fcuSelectedAltitude;
    }
    const double dh = data_->fcuAltitude - data_->baroAltitude;
    // An error of 60 m asks for 4 m/s. At 6 m the quotient is only 0.4, which the next line raises
    // to minimum_, so the approach does not die out short of the target.
    targetVs_ = Limit(-entry_, dh / 15.0, entry_);
    targetVs_ = dh >= 0.0 ? std::max(targetVs_, minimum_) : std::min(targetVs_, -minimum_);
    return law_->ComputeFor(false, targetVs_);
}

void AltAcquire::WriteDebugLines() {
    auto line = [this](int n) { return static_cast<char*>(block_) + GenericBlock::kDebugLines + 24 * n; };
    FormatText(line(9), 24, "Bleed   %5.2f", bleed_);
    FormatText(line(10), 24, "Tgt Vs  %5.2f", targetVs_);
    FormatText(line(11), 24, "Entry   %5.2f", entry_);
    FormatText(line(12), 24, "Forced  %c", forced_ ? 'Y' : 'N');
}

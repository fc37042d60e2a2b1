/*
 * Owns the control-law objects and prepares them for use: gains at construction, dead bands on
 * request, and a common reset that restarts the laws from the present attitude and picks the
 * flight phase. UpdateStatus runs the power-up sequence that decides whether the computer is
 * operative, and relies on dt_ holding the current step.
 */
#include "CElacSec.h"

#include <cmath>

#include "BlockField.h"
#include "FccFields.h"
#include "LimitFunctions.h"
#include "Z26_FltCtlsOut.h"
#include "Z26_PerformanceTables.h"

namespace {
constexpr double kPhaseTimerPreset = 5.1;  // s
}

CElacSec::CElacSec() {
    // InitialiseGains is virtual, so a call from the BaseClaw constructor would not reach a law's
    // own version; it has to wait until the laws are built.
    pitchNormal_.InitialiseGains();
    pitchAlternate_.InitialiseGains();
    pitchDirect_.InitialiseGains();
    pitchNormal2_.InitialiseGains();
    autopilotPitch_.InitialiseGains();
    aileronLaw_.InitialiseGains();
    aileronLawRev11_.InitialiseGains();
    trimLaw_.Initialise();
    for (int i = 0; i < 10; ++i) alphaSpeeds_.values[i] = -1.0;
    alphaSpeeds_.values[10] = 0.0;
    faultBlock_.fade = 0.0;
    performanceTables_ = std::make_unique<Z26_PerformanceTables>();
}

CElacSec::~CElacSec() = default;

void CElacSec::SetStickDeadBands(double pitchDeadBand, double rollDeadBand) {
    pitchNormal_.SetStickDeadBands(pitchDeadBand, rollDeadBand);
    pitchAlternate_.SetStickDeadBands(pitchDeadBand, rollDeadBand);
    pitchNormal2_.SetStickDeadBands(pitchDeadBand, rollDeadBand);
}

void CElacSec::SetPitchTrimGains(double a, double b, double c) {
    pitchTrimGains_[0] = a;
    pitchTrimGains_[1] = b;
    pitchTrimGains_[2] = c;
}

bool CElacSec::IsOverspeedLimiting() const {
    switch (pitchLaw_) {
        case kLawAlternate: return pitchAlternate_.IsOverspeedLimiting();
        case kLawNormal: return pitchNormal_.IsOverspeedLimiting();
        default: return false;
    }
}

double CElacSec::GetOverspeedProtectionSpeed() const {
    if (record_ && record_->protections[kProtectOverspeed] && pitchLaw_ == kLawNormal) return protectionSpeed_;
    return -1.0;
}

void CElacSec::SetReset(bool reset) {
    // A false argument only clears the request and leaves the laws as they are.
    if (reset) ResetLaws();
    resetRequest_ = reset;
}

void CElacSec::ResetLaws() {
    // Comes first because it zeroes the airspeed trend that is then handed to the laws. The
    // qualified name bypasses an override in a derived computer.
    BaseFcc::ResetFilter();
    const double trend = input_.airspeedTrend;
    pitchDirect_.SetSpeedTrend(trend);
    pitchAlternate_.SetSpeedTrend(trend);
    pitchNormal_.SetSpeedTrend(trend);
    pitchNormal2_.SetSpeedTrend(trend);
    autopilotPitch_.SetSpeedTrend(trend);
    pitchNormal_.ResetPitchReference(input_.pitchAttitude);
    pitchNormal2_.ResetPitchReference(input_.pitchAttitude);
    pitchAlternate_.ResetPitchReference(input_.pitchAttitude);
    aileronLaw_.SyncBankReference(input_.rollAttitude);
    pitchCommand_ = rollCommand_ = yawCommand_ = 0.0;
    // Both gear flags must be set; without a block the reset assumes flight.
    const bool onGround = genericBlock_ && GetField<std::uint8_t>(genericBlock_, fcc_fields::kGearOnGroundLeft) &&
                          GetField<std::uint8_t>(genericBlock_, fcc_fields::kGearOnGroundRight);
    if (onGround) {
        phaseTimers_[0] = phaseTimers_[1] = phaseTimers_[4] = kPhaseTimerPreset;
        phaseTimers_[2] = phaseTimers_[3] = 0.0;
        phase_ = kPhaseGround;
    } else {
        phaseTimers_[0] = phaseTimers_[1] = phaseTimers_[3] = phaseTimers_[4] = 0.0;
        phaseTimers_[2] = kPhaseTimerPreset;
        phase_ = autopilot_.engaged ? kPhaseAutopilot : kPhaseFlight;
    }
}

bool CElacSec::UpdateStatus(ComputerRecord* r, double resetTime) {
    if (!r) return false;
    // NaN would fail the countdown test and skip the reset, while positive infinity would never
    // run down.
    if (!std::isfinite(r->resetTimer)) r->resetTimer = resetTime;
    if (r->powered) {
        // With a reset time of 1.0 and dt_ of 0.5 the timer goes 0.5, 0, -0.5 over three resetting
        // steps, and the fourth step reports operative or failed.
        if (r->resetTimer >= 0.0) {
            r->resetTimer -= dt_;
            r->status = kStatusReseting;
        } else {
            r->status = r->failureMalfunction ? kStatusFailed : kStatusOperative;
        }
    } else {
        r->resetTimer = resetTime;
        r->status = kStatusNotPowered;
    }
    // Comes last so that the switch overrides the power result. Reloading the timer makes the
    // computer repeat the whole reset when switched on again.
    if (!r->pushButtonOn) {
        r->resetTimer = resetTime;
        r->status = kStatusSwitchedOff;
    }
    status_ = r->status;
    return r->status == kStatusOperative;
}

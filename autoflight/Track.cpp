/*
 * Computes a bank command as the angle term minus the deviation term, limits it and adds a small
 * integral trim. A derived law sets gains and configuration, stores the inputs of the step and
 * then calls Compute, which creates the filters if SetUpFilters has not run. The filters, capture
 * timer and integral carry over between steps, and each step ends by writing the shared snapshot.
 */
#include "Track.h"

#include <cmath>
#include <cstring>

#include "LimitFunctions.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

Track::Snapshot Track::snapshot_{};

Track::Track()
    : Track("%Z% KTP0001_02 KT-P-0001-02-7534 Track.cpp $Revision: 1.7 $ ",
            "%Z% KTP0001_02 KT-P-0001-02-7534 Track.h $Revision: 1.3 $ ") {}

// The snapshot is static, so constructing any track law clears it for all of them.
Track::Track(const char* ident, const char* headerIdent) : ApBase(ident, headerIdent) { snapshot_ = Snapshot{}; }

Track::~Track() = default;

bool Track::Initialise(ApChannelData* data, void* block, int side) { return ApBase::Initialise(data, block, side); }

void Track::SetName(const char* name) { CopyText(name_, name, sizeof name_); }

void Track::SetUpFilters() {
    // Filters are created once and kept; a repeated call just zeroes their outputs.
    if (!filterA_) filterA_.reset(new EngineeringFilter(EngineeringFilter::kWashout, 1.0, 1.0));
    if (!filterB_) filterB_.reset(new EngineeringFilter(EngineeringFilter::kWashout, 1.0, 1.0));
    if (!filterC_) filterC_.reset(new EngineeringFilter(0, 4.0, 1.0));
    filterA_->SetOutput(0.0);
    filterB_->SetOutput(0.0);
    filterC_->SetOutput(0.0);
}

void Track::ResetFilters(double deviation, double direction) {
    if (!filterA_) SetUpFilters();
    filterA_->SetOutput(deviation);
    filterC_->SetOutput(deviation);
    filterB_->SetOutput(Normalise180(direction));
    washedDirection_ = 0.0;
    filteredDeviation_ = 0.0;
}

double Track::AngleError(double current, double target) {
    // The second fold is needed when the angles lie either side of south: target 170 and current
    // -170 differ by 340, which folds to -20.
    return Normalise180(Normalise180(target) - Normalise180(current));
}

double Track::Compute(bool engage) {
    if (!filterA_) SetUpFilters();
    const Inputs& in = inputs_;
    if (engage) {
        ResetFilters(in.deviation, in.current);
        integral_ = 0.0;
    }
    // Angle term. The direction is folded into -180..180 before its washout,
    // so a 0..360 direction passing north changes sign there and presets the
    // washout instead of stepping it by 360.
    const double current = Normalise180(in.current);
    washedDirection_ = filterB_->Filter(current, in.dt);
    filteredDeviation_ = filterA_->Filter(in.deviation, in.dt);
    double w;
    // The sign test also catches a passage through south, where 179 turns into -179 and the
    // washout would otherwise see a step of -358.
    if (previousCurrent_ * current < 0.0) {
        filterB_->SetOutput(current);
        w = 0.0;
    } else {
        w = washedDirection_;
    }
    previousCurrent_ = current;
    angleError_ = AngleError(in.current, in.target);
    angleTerm_ = (angleError_ + w) * gains_.angleGain * gains_.overallGain;

    // Deviation term.
    const double v = Limit(-1.0, filteredDeviation_, 1.0);
    limitedDeviation_ = Limit(-gains_.deviationLimit, in.deviation, gains_.deviationLimit);
    double r;
    // Pointing more than 89.9 degrees away from the target drops the deviation itself, though its
    // washed rate part still acts. The timer and filter restart from zero, so the deviation can be
    // blended back in once the angle closes.
    if (std::fabs(angleError_) > 89.9) {
        captureTimer_ = 0.0;
        r = 0.0;
        filterC_->SetOutput(0.0);
    } else if (captureTimer_ >= 5.0) {
        // Pins the timer just past the threshold, so the unfiltered deviation stays in use until a
        // large angle error restarts the timer.
        captureTimer_ = 5.1;
        r = limitedDeviation_;
    } else {
        captureTimer_ += in.dt;
        r = config_.deviationFilter ? filterC_->Filter(limitedDeviation_, in.dt) : limitedDeviation_;
    }
    // Uses the limited deviation without the capture gate, the overall gain or the term switch, so
    // it shows the demand even while the deviation term is held at zero.
    rawDeviationCommand_ = (v * rateGain_ + limitedDeviation_) * gains_.deviationGain;
    deviationTerm_ = (v * rateGain_ + r) * gains_.deviationGain * gains_.overallGain;
    if (!in.angleTerm) angleTerm_ = 0.0;
    if (!in.deviationTerm) deviationTerm_ = 0.0;

    limitedCommand_ = Limit(-gains_.commandLimit, angleTerm_ - deviationTerm_, gains_.commandLimit);
    // A new target discards the trim built up for the old one.
    if (std::fabs(in.target - previousTarget_) > 0.1) integral_ = 0.0;
    previousTarget_ = in.target;
    // Trim builds up only near the target, and by step rather than by time: a steady command of
    // 5.0 adds 0.005 a call and reaches the 4.0 bound after 800 calls.
    if (std::fabs(limitedCommand_) < 7.0) integral_ += limitedCommand_ * integralGain_;
    integral_ = Limit(-4.0, integral_, 4.0);
    // The trim is added after the limit, so a commandLimit of 30 allows an output of up to 34.
    output_ = limitedCommand_ + integral_;

    Snapshot& s = snapshot_;
    s.deviation = in.deviation;
    s.deviationLimit = gains_.deviationLimit;
    s.deviationGain = gains_.deviationGain;
    s.filteredDeviation = filteredDeviation_;
    s.deviationTerm = deviationTerm_;
    s.target = in.target;
    s.current = in.current;
    s.angleError = angleError_;
    s.angleTerm = angleTerm_;
    s.difference = angleTerm_ - deviationTerm_;
    s.commandLimit = gains_.commandLimit;
    s.overallGain = gains_.overallGain;
    s.limitedCommand = limitedCommand_;
    s.angleGain = gains_.angleGain;
    s.integral = integral_;
    s.output = output_;
    s.reserved = 0;
    s.deviationTermOn = in.deviationTerm;
    s.angleTermOn = in.angleTerm;
    CopyText(s.name, name_, sizeof s.name);
    return output_;
}

/*
 * Keeps the localiser's state on top of Track: gains in a base and a working copy, filters of its
 * own and an established flag that callers set, clear and read. RollOut derives from it,
 * overwrites the protected gains and steps LocLaw directly instead of Compute. IsAvailable reads
 * data_ without a check, so the object has to be initialised before it is asked.
 */
#pragma once
// The localiser roll mode: the track law on the ILS course with the scaled
// localiser deviation as input and gains scheduled on the distance.
#include "EngineeringFilter.h"
#include "Track.h"

class Loc : public Track {
public:
    Loc();

    virtual void SetUp();
    virtual void ScheduleGains();
    bool IsAvailable() const { return data_->locValid && data_->trackValid; }
    bool ShouldCapture(bool engage);
    void UpdateEstablished();
    void SetEstablished() { established_ = 1; }
    void ClearEstablished() { established_ = 0; }
    bool IsEstablished() const { return established_ != 0; }
    void Reset();
    double Compute(bool engage);
    double LocLaw(bool engage, double currentTrack);
    void WriteDebugLines(int side);

    double GetDeviationGain() const { return deviationGain_; }
    double GetCourseGain() const { return courseGain_; }
    double GetLawOutput() const { return output_; }
    bool IsCaptureEnabled() const { return captureEnabled_ != 0; }

protected:
    Loc(const char* ident, const char* headerIdent);

    EngineeringFilter washout_{EngineeringFilter::kWashout, 1.0, 1.0};
    EngineeringFilter distanceLag_{0.5};
    double baseDeviationGain_ = 17.0;
    double baseCourseGain_ = 0.9;
    double deviationGain_ = 17.0;
    double courseGain_ = 0.9;
    // Separate from Track's private rateGain_, which stays at 1.0: a value set here, as RollOut
    // does, leaves the gain inside Track::Compute unchanged.
    double rateGain_ = 10.0;
    double distanceFactor_ = 5e-6;

private:
    double lastWashed_ = 0.0;
    double timeSinceEngage_ = 0.0;
    double output_ = 0.0;
    double courseError_ = 0.0;
    std::uint8_t established_ = 0;
    std::uint8_t inRange_ = 0;
    std::uint8_t courseAcceptable_ = 0;
    std::uint8_t captureEnabled_ = 0;
    double captureTimer_ = 5.0;
};

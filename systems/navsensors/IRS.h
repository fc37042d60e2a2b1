#pragma once
// The inertial reference model inside each ADIRU: the mode of one inertial
// reference (OFF, NAV, ALIGN, TEST), its alignment timer with the fast
// re-alignment and the wait for a position entry, and, once aligned, the
// inertial outputs from the aircraft state the IR part hands it:
// accelerations at the unit in g, rates and attitude in degrees, heading
// -180..180, inertial vertical speed, a drifting position and a filtered
// track.
#include <cstdint>

#include "EngineeringFilter.h"
#include "IRS_Out.h"

class IRS {
public:
    enum Mode : std::int32_t { kOff = 0, kNav = 1, kAlign = 2, kTest = 3 };
    static constexpr double kOffMemory = 10.0;       // s of OFF that keep the alignment memory
    static constexpr double kFastAlignTime = 15.0;   // s, re-alignment on the ground after NAV
    static constexpr double kEntryWait = 60.0;       // s before the end: wait for a position entry
    static constexpr double kTrackSample = 0.1;      // s between track samples

    // Lever arm from the centre of gravity (m), drift rate (degrees per hour)
    // and alignment time (s).
    IRS(double leverX, double leverY, double leverZ, double driftRatePerHour, double alignTime);

    void SetPower(bool powered, double dt);
    // 0 OFF or 1 on.
    void SetRequest(std::int32_t mode) { requested_ = mode; }
    void SetInputs(const IrsInputs& inputs);
    void Iterate(double dt);

    std::int32_t GetMode() const { return mode_; }
    double GetElapsed() const { return elapsed_; }
    void SetElapsed(double seconds) { elapsed_ = seconds; }
    // Back to 1 s of elapsed alignment time.
    void RestartAlignment() { elapsed_ = 1.0; }
    // 0 when aligned; never negative nor above the alignment time.
    double GetRemainingAlignTime() const;
    double GetAlignTime() const { return alignTime_; }
    // The alignment time and the full alignment time.
    void SetAlignTime(double seconds);
    void SetPositionEntered() { positionEntered_ = true; }
    bool IsPositionEntered() const { return positionEntered_; }
    bool IsAligned() const { return aligned_; }
    void SetPosition(double longitude, double latitude);
    void QuickAlign();
    const IrsOutputs& GetOutputs() const { return out_; }

private:
    void SetDefaults();
    void Align();
    void ComputeOutputs();
    void ComputeTrack();

    IrsOutputs out_{};
    double dt_ = 0.0;
    double trackTimer_ = 0.0;
    double rawTrack_ = 0.0;
    double previousTrack_ = 0.0;
    bool powered_ = false;
    double fullAlignTime_ = 0.0;
    double offTimer_ = 0.0;
    EngineeringFilter trackFilter_;
    EngineeringFilter headingWashout_;
    double washedHeading_ = 0.0;
    // The heading made continuous across north and south, so that the washout
    // sees a turn and not a jump of 360 degrees.
    double unwrappedHeading_ = 0.0;
    double lastHeading_ = 0.0;
    bool headingSeen_ = false;
    double leverX_ = 0.0;
    double leverY_ = 0.0;
    double leverZ_ = 0.0;
    IrsInputs in_{};
    bool positionEntered_ = false;
    bool wasInNav_ = false;
    double driftRate_ = 0.0;  // degrees per second
    double drift_ = 0.0;
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    std::int32_t requested_ = 0;
    std::int32_t mode_ = kOff;
    double elapsed_ = 0.0;
    double alignTime_ = 0.0;
    bool aligned_ = false;
    bool testPending_ = false;
    double testTimer_ = 0.0;
    double testDuration_ = 0.0;
    double sampleLatitude_ = 0.0;
    double sampleLongitude_ = 0.0;
};

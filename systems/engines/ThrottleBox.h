#pragma once
// The thrust-lever model: each step it decides who moves both thrust levers
// (the equations-of-motion trim, the autothrust, a one-shot lever setting of
// the simulator control area, or the pilot through the cockpit lever inputs
// or the joysticks), integrates or sets the lever angles, holds a lever where
// the autothrust left it until the pilot moves it, classifies each lever into
// its detent and publishes the lever areas. During a reposition it tells the
// simulator state manager when both engines' N1 have settled.
#include <cstdint>

#include "EngineeringFilter.h"

class ThrottleBox {
public:
    enum Mode : std::int32_t { kTrim = 0, kAutothrust = 1, kLeverSetting = 2, kPilot = 3 };
    static constexpr int kResetAckRecord = 16;

    explicit ThrottleBox(void* block);
    ThrottleBox(const ThrottleBox&) = delete;
    ThrottleBox& operator=(const ThrottleBox&) = delete;

    void Initialise();
    // Nothing happens while the total-freeze byte is set.
    void Iterate(double dt);
    // The levers as their inputs stand, at once: the instructor's placing
    // onto the ground sets them to idle between two of the model's steps,
    // which come one in four, and its reset ends at its first.
    void TakeLevers() { Iterate(0.0); }

    // The detent number of a raw lever input (0..10; lever_fields::Detent).
    static std::int32_t DetentOf(double raw);
    std::int32_t GetMode() const { return mode_; }
    double GetLeverAngle(int engine) const { return angle_[engine == 0 ? 0 : 1]; }

private:
    static void RegisterRevisions();
    double RawInput(int e) const;
    void UpdateLever(int e);
    void TrimLever(int e);
    void AutothrustLever(int e);
    void SetLever(int e);
    void PilotLever(int e);
    // lever += rate x dt, then held to the stops; true when a stop limited it.
    bool Integrate(int e, double upper, double lower);
    void WriteLeverArea(int e);
    bool IsSettled(int e);

    std::uint8_t autothrustEngaged_ = 0;
    double dt_ = 0.0;
    std::int32_t mode_ = kPilot;
    std::int32_t previousMode_ = kPilot;  // who moved the levers in the step before
    double upperStop_ = 100.0;
    double lowerStop_ = 0.0;
    std::uint8_t driving_[2] = {};
    double rateOutput_[2] = {};
    std::uint8_t hold_[2] = {};
    double snapshot_[2] = {};
    double rate_[2] = {};
    double angle_[2] = {};
    double raw_[2] = {};  // the last raw lever input that was a number
    unsigned char* block_;
    FilterRecord settle_[2] = {};
    EngineeringFilter settleFilter_[2];
};

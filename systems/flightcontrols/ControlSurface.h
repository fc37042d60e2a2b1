#pragma once
// A flight-control surface positioned by up to three hydraulic servo jacks:
// its position, its travel limits and its jacks. A missing jack is the
// surface's own placeholder, which is failed and never drives.
#include <cstdint>

#include "ServoJack.h"

// What the debug pages show of a surface; zeroed for an unconfigured one.
struct SurfaceStatus {
    std::uint8_t valid;
    double position;
    std::uint8_t spare[2];
    std::int8_t jackId[2];        // hydraulic letters of jacks 1 and 2
    std::int32_t cardComputer[4];  // ComputerId of jack 1 card 0 and 1, jack 2 card 0 and 1
    double jackPressure[2];
    std::int32_t cardMode[4];     // ServoMode, same order
};

class ControlSurface {
public:
    static constexpr int kMaxJacks = 3;

    ControlSurface();
    virtual ~ControlSurface();
    ControlSurface(const ControlSurface&) = delete;
    ControlSurface& operator=(const ControlSurface&) = delete;

    // The position an undriven surface floats to.
    virtual double FloatPosition(double pressure, double load);
    // position = Limit(min, position, max).
    virtual double ClampPosition();

    // Null jacks become the placeholder.
    void Configure(ServoJack* const jacks[kMaxJacks], double maxPosition, double minPosition);
    bool IsConfigured() const { return configured_; }
    bool IsDriven() const { return driven_; }
    double GetPosition() const { return position_; }
    const ServoJack& GetJack(int i) const;
    void GetStatus(SurfaceStatus& out) const;

protected:
    bool configured_ = false;
    double position_ = 0.0;
    ServoJack* jacks_[kMaxJacks];
    bool driven_ = false;
    double maxPosition_ = 0.0;
    double minPosition_ = 0.0;
    ServoJack placeholderJack_;
};

#pragma once
// One fuel valve: open and close commands, a travel time, and the position
// that moves while the valve is powered.
#include <cstdint>

class CFuelValve {
public:
    enum State : std::int32_t { kClosed = 1, kOpening = 2, kOpen = 3, kClosing = 4 };

    void Configure(double travelTime, std::int32_t state);
    // Open command, at once at the end of its travel.
    void SetFullyOpen();
    void Open() { openCommand_ = true; closeCommand_ = false; }
    void Close() { closeCommand_ = true; openCommand_ = false; }
    void Command(bool open) { open ? Open() : Close(); }
    // Nothing moves without power.
    void Update(double dt, bool powered);
    bool IsOpen() const { return state_ == kOpen; }
    std::int32_t GetState() const { return state_; }
    double GetPosition() const { return position_; }
    double GetTravelTime() const { return travelTime_; }

private:
    double travelTime_ = 0.5;
    std::int32_t state_ = kClosed;
    bool openCommand_ = false;
    bool closeCommand_ = false;
    double position_ = 0.0;
};

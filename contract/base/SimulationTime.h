#pragma once
// The simulation clock: publishes the simulated UTC and local time in the
// generic block.
#include <cstdint>

class SimulationTime {
public:
    explicit SimulationTime(void* block);

    // Start time = the wall-clock time now; elapsed values cleared.
    void ResetToNow();
    // Start time in seconds since 1 January 1970; elapsed values cleared.
    void SetStartTime(std::int32_t seconds);
    void Update(double dt);

    double GetElapsed() const { return elapsed_; }
    std::int32_t GetElapsedSeconds() const { return elapsedSeconds_; }
    std::int32_t GetStartTime() const { return startTime_; }

private:
    void* block_;
    double elapsed_ = 0.0;
    std::int32_t elapsedSeconds_ = 0;
    std::int32_t startTime_ = 0;
};

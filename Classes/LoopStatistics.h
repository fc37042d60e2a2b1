#pragma once
// Timing figures of the real-time loop, published after every frame.
#include <cstdint>

struct LoopStatistics {
    static constexpr int kSubframes = 16;

    double lastFrameInterval;   // s, start of the previous frame to the start of this one
    std::uint32_t frameCount;
    std::uint32_t executionOverruns;
    std::uint32_t frameOverruns;
    double maxExecutionTime;    // s
    double meanExecutionTime;   // over the last complete group of 16 frames
    double lastExecutionTime;
    double maxProcessingTime;
    double meanProcessingTime;
    double lastProcessingTime;
    double subframeExecutionTimes[kSubframes];  // the latest frame run with each subframe
    double accumulatedFrameTime;  // s since Run started
};

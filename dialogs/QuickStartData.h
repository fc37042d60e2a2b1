#pragma once
// What the quick-start dialog hands back to its opener.
#include <cstdint>

struct QuickStartData {
    // Choice codes.
    enum : std::int32_t {
        kApu = 0,
        kEngines = 1,
        kAdiru = 2,
        kCockpitFlight = 3,
        kCockpitGround = 4,
        kAll = 5,
        kCancelled = 6,
        kAtGate = 7,
    };
    std::int32_t Choice = kCancelled;
    void* Block = nullptr;  // the generic block, for the short-cut codes
};

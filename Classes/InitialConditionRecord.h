#pragma once
// One 16-byte initial-condition record of the simulator-control area.
#include <cstddef>
#include <cstdint>

struct InitialConditionRecord {
    std::uint8_t unused0;
    std::uint8_t valid;  // 1: a new value waits for its model, which clears it
    std::uint8_t unused2[6];
    double value;
};
static_assert(sizeof(InitialConditionRecord) == 16);
static_assert(offsetof(InitialConditionRecord, valid) == 1);
static_assert(offsetof(InitialConditionRecord, value) == 8);

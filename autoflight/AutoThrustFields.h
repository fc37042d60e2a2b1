#pragma once
// Generic-block fields of the autothrust that the throttle box and the FADECs
// read: the lever rates it commands, its engagement, limit detents and modes.
#include <cstddef>

#include "GenericBlockMap.h"

namespace autothrust_fields {
inline constexpr std::size_t kLeverRate = 50216;          // double, TLA per second, engine e at + 8 e
inline constexpr std::size_t kEngaged = 50233;            // byte
inline constexpr std::size_t kLeverPositionSelect = 50237;  // byte: the FADEC takes the lever angle
inline constexpr std::size_t kLimitDetent = 50240;        // int32, engine e at + 4 e: 4/7 MCT-FLX, 5/8 TOGA, else CL
inline constexpr std::size_t kFullThrust1 = 50248;        // byte: full-thrust request
inline constexpr std::size_t kFullThrust2 = 50249;        // byte: full-thrust request, EGT amber inhibit
inline constexpr std::size_t kModeWord = 50324;           // int32

constexpr std::size_t LeverRate(int engine) { return kLeverRate + 8u * (engine == 0 ? 0u : 1u); }
constexpr std::size_t LimitDetent(int engine) { return kLimitDetent + 4u * (engine == 0 ? 0u : 1u); }

static_assert(LeverRate(1) == 50224 && LimitDetent(1) == 50244);
static_assert(kLeverRate >= GenericBlock::kAircraftArea && kModeWord < GenericBlock::kAircraftAreaEnd);
}  // namespace autothrust_fields

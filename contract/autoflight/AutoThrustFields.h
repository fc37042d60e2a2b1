// Written by CAts: lever rates, altitude, lamps, engagement and alerts of the autothrust.
#pragma once
// Generic-block fields of the autothrust that the throttle box, the FADECs, the
// FCU logic, the warning computers and the displays read: the lever rates it
// commands, the altitude it passes on, its lamps, engagement, alerts, limit
// detents, the thrust targets and its mode.
#include <cstddef>

#include "GenericBlockMap.h"

namespace autothrust_fields {
inline constexpr std::size_t kAltitude = 50208;           // double, m: the altitude from bus 1, for the FCU logic
inline constexpr std::size_t kLeverRate = 50216;          // double, TLA per second, engine e at + 8 e
inline constexpr std::size_t kLamp = 50232;               // byte: the A/THR push-button lamp
inline constexpr std::size_t kEngaged = 50233;            // byte
inline constexpr std::size_t kArmed = 50234;              // byte
inline constexpr std::size_t kOffAlert = 50235;           // byte: A/THR OFF alert
inline constexpr std::size_t kTakeOffThrust = 50236;      // byte: take-off thrust flag
inline constexpr std::size_t kLeverPositionSelect = 50237;  // byte: the FADEC takes the lever angle
inline constexpr std::size_t kFault = 50238;              // byte: A/THR fault
inline constexpr std::size_t kLimitDetent = 50240;        // int32, engine e at + 4 e: 4/7 MCT-FLX, 5/8 TOGA, else CL
inline constexpr std::size_t kFullThrust1 = 50248;        // byte: full-thrust request
inline constexpr std::size_t kFullThrust2 = 50249;        // byte: full-thrust request, EGT amber inhibit
inline constexpr std::size_t kLeverMessage = 50250;       // byte: THR LCK, LVR MCT or LVR CLB active
// The thrust-target display record: two 12-byte engine halves, f32 target at +4 of each.
inline constexpr std::size_t kThrustTargets = 50300;
inline constexpr std::size_t kThrustTargetSize = 24;
inline constexpr std::size_t kModeWord = 50324;           // int32

constexpr std::size_t LeverRate(int engine) { return kLeverRate + 8u * (engine == 0 ? 0u : 1u); }
constexpr std::size_t LimitDetent(int engine) { return kLimitDetent + 4u * (engine == 0 ? 0u : 1u); }

static_assert(LeverRate(1) == 50224 && LimitDetent(1) == 50244);
static_assert(kAltitude >= GenericBlock::kAircraftArea && kModeWord < GenericBlock::kAircraftAreaEnd);
}  // namespace autothrust_fields

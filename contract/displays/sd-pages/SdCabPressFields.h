// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the CAB PRESS page area of the SD page data record (code 8;
// narrow body 31), bytes from the start of the record.
#include <cstddef>

namespace sdpage::cabpress {
inline constexpr std::size_t kLandingElevation = 56;  // f32 m
inline constexpr std::size_t kCabinAltitude = 60;     // f32 m, state after it
inline constexpr std::size_t kVerticalSpeed = 68;     // f32 m/s, state after it
inline constexpr std::size_t kDifferential = 76;      // f32 Pa, state after it
inline constexpr std::size_t kElevationManual = 85;
inline constexpr std::size_t kMode = 88;              // int32: 0 manual
inline constexpr std::size_t kForwardOpening = 92;    // f32 0..1
inline constexpr std::size_t kAftOpening = 96;
inline constexpr std::size_t kPack = 100;             // bytes 100, 101
inline constexpr std::size_t kInletOpen = 102;        // narrow body: 102..104
inline constexpr std::size_t kOutletOpen = 105;
inline constexpr std::size_t kOutletNormal = 106;
inline constexpr std::size_t kOutletPartly = 107;
inline constexpr std::size_t kVentNormal = 108;
inline constexpr std::size_t kGndCoolOpen = 109;
inline constexpr std::size_t kSafetyOpen = 110;
inline constexpr std::size_t kSystems = 111;          // 111..114: SYS 1 active, fault, SYS 2 active, fault
inline constexpr std::size_t kAcPowered = 115;
}  // namespace sdpage::cabpress

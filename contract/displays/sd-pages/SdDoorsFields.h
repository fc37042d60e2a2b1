// Written by DmcSd (the SD page builders).
#pragma once
// Fields of the DOOR/OXY page area of the SD page data record (wide body,
// code 15; narrow body 25), bytes from the start of the record.
#include <cstddef>

namespace sdpage::doors {
inline constexpr std::size_t kVerticalSpeed = 56;  // f64 m/s
inline constexpr std::size_t kOxygen = 64;         // OxygenData
inline constexpr std::size_t kOpen = 72;           // 12 bytes
inline constexpr std::size_t kSlide = 84;          // 12 bytes
inline constexpr int kDoors = 12;
inline constexpr std::size_t kOnGround = 96;
inline constexpr std::size_t kBoxed = 97;

namespace narrow {
inline constexpr std::size_t kVerticalSpeed = 56;  // f32 m/s, state after it
inline constexpr std::size_t kOxygen = 64;
inline constexpr std::size_t kFit = 72;
inline constexpr std::size_t kFirst = 76;   // 12 bytes
inline constexpr std::size_t kSecond = 88;  // 12 bytes
inline constexpr std::size_t kOnGround = 100;
inline constexpr std::size_t kDoorFlag = 101;
inline constexpr std::size_t kBoxed = 102;
}  // namespace narrow
}  // namespace sdpage::doors

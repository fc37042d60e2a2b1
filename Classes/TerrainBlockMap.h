#pragma once
// Fields of the "TrnShmSpace" block that the main program touches. The
// elevation grid that fills the rest is laid out by the terrain program.
#include <cstddef>
#include <cstdint>

namespace TerrainBlock {

inline constexpr std::uint32_t kSize = 692672;
inline constexpr const char* kHeaderIdent = "%Z% GENERIC KTXXXX TrnInterfaceShm $Revision: 1.1.0";
inline constexpr std::size_t kVersionText = 0;        // char[64]
inline constexpr std::size_t kUpdateCounter = 76;     // uint32, terrain program
inline constexpr std::size_t kTerrainValue = 692536;  // int32, terrain program
inline constexpr std::size_t kAircraftRow = 692616;   // int32, grid index
inline constexpr std::size_t kAircraftColumn = 692620;
inline constexpr std::size_t kLatitude = 692624;      // double, degrees, main program
inline constexpr std::size_t kLongitude = 692632;     // double, degrees
inline constexpr std::size_t kHeading = 692640;       // double, degrees
inline constexpr std::size_t kRunStatus = 692648;     // int32
inline constexpr std::size_t kUsersCounter = 692656;  // uint32

inline constexpr std::int32_t kStatusRunning = 255;
inline constexpr std::int32_t kStatusStopped = 0xFFFFFF;

static_assert(kUsersCounter + 4 <= kSize);

}  // namespace TerrainBlock

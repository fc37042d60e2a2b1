#pragma once
// Byte layout of the "VisualInterface" block.
#include <cstddef>
#include <cstdint>

namespace VisualBlock {

inline constexpr std::uint32_t kSize = 13544;
inline constexpr const char* kHeaderIdent = "%Z% KT_P_0001_02 KT1010 VisualInterfaceShm $Revision: 1.2.0";
inline constexpr std::size_t kVersionText = 0;        // char[64]
inline constexpr std::size_t kWriterMark = 64;        // int32, 4 once the main program's writer exists
inline constexpr std::size_t kRunStatus = 72;         // int32
inline constexpr std::size_t kTransponderData = 80;   // the 104 bytes the transponder sends
inline constexpr std::size_t kTransponderDataSize = 104;
inline constexpr std::size_t kAirportIdent = 96;      // char[5]
inline constexpr std::size_t kAirportIdentSize = 5;
inline constexpr std::size_t kUtcTime = 104;          // int32, s
inline constexpr std::size_t kLocalTime = 108;        // int32, s
inline constexpr std::size_t kEyeAltitude = 112;      // double
inline constexpr std::size_t kAltitude = 120;         // double, m
inline constexpr std::size_t kPitch = 128;            // double, degrees
inline constexpr std::size_t kRoll = 136;             // double, degrees
inline constexpr std::size_t kHeading = 144;          // double, degrees
inline constexpr std::size_t kLatitude = 152;         // double, degrees north
inline constexpr std::size_t kLongitude = 160;        // double, degrees east
inline constexpr std::size_t kZeroByte = 168;         // byte, always 0
inline constexpr std::size_t kViewCode = 176;         // int32
inline constexpr std::size_t kUsersCounter = 184;     // uint32
inline constexpr std::size_t kTrafficCount = 192;     // int32, 0 to 149
inline constexpr std::size_t kTrafficUpdateCounter = 196;  // int32
inline constexpr std::size_t kTrafficStatus = 200;    // int32: 99 at start, 0 after each update
inline constexpr std::size_t kTcasAuralRequest = 204; // int32
inline constexpr std::size_t kTrafficRecords = 208;   // 150 records of 80 bytes
inline constexpr std::size_t kTrafficRecordSize = 80;
inline constexpr int kTrafficRecordCount = 150;
inline constexpr std::size_t kTrafficLatitude = 16;   // double, in a record
inline constexpr std::size_t kTrafficLongitude = 24;
inline constexpr std::size_t kTrafficAltitude = 32;
inline constexpr std::size_t kTrafficVerticalSpeed = 48;
inline constexpr std::size_t kTrafficSpeed = 64;
inline constexpr std::size_t kTrafficClearArea = 12208;  // 1280 bytes cleared by the traffic program
inline constexpr std::size_t kTrafficClearAreaSize = 1280;
// Texts of the traffic program inside its cleared area (128 characters each).
inline constexpr std::size_t kTrafficViewBoxText = 12336;
inline constexpr std::size_t kTrafficFailedText = 12592;
inline constexpr std::size_t kTrafficNextRequestText = 12976;
inline constexpr std::size_t kTrafficTextSize = 128;
inline constexpr std::size_t kRadioPanelRecords = 13488;  // 2 records of 16 bytes, side 0 and 1
inline constexpr std::size_t kRadioPanelRecordSize = 16;

inline constexpr std::int32_t kStatusRunning = 255;
inline constexpr std::int32_t kStatusStopped = 0xFFFFFF;

static_assert(kTrafficRecords + kTrafficRecordCount * kTrafficRecordSize == kTrafficClearArea);
static_assert(kTrafficClearArea + kTrafficClearAreaSize == kRadioPanelRecords);
static_assert(kTrafficClearArea <= kTrafficViewBoxText &&
              kTrafficNextRequestText + kTrafficTextSize <= kTrafficClearArea + kTrafficClearAreaSize);
static_assert(kRadioPanelRecords + 2 * kRadioPanelRecordSize <= kSize);
static_assert(kTransponderData + kTransponderDataSize == kUsersCounter);

}  // namespace VisualBlock

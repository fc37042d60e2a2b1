#pragma once
// Generic-block fields of the autoflight system: the FCU targets, the
// autopilot commands to the flight controls and the flight-director records.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

namespace afcs_fields {
// FCU targets (doubles) and the track / flight-path-angle reference byte.
inline constexpr std::size_t kSpeedTarget = 50008;
inline constexpr std::size_t kAltitudeTarget = 50016;
inline constexpr std::size_t kHeadingTarget = 50040;
inline constexpr std::size_t kVerticalSpeedTarget = 50048;
inline constexpr std::size_t kFlightPathAngleTarget = 50056;
inline constexpr std::size_t kMachTarget = 50064;
inline constexpr std::size_t kTrackFpaReference = 50179;
// Autopilot commands to the flight controls (doubles).
inline constexpr std::size_t kPitchCommand = 50336;
inline constexpr std::size_t kRollCommand = 50344;
inline constexpr std::size_t kYawCommand = 50352;
// Flight-director record of side s at + 32 s.
inline constexpr std::size_t kFdRecords = 50416;
inline constexpr std::size_t kFdEngaged = 50539;  // bytes, side 0 and side 1
// A bar is parked with this value (pitch and roll; the yaw bar with its negative).
inline constexpr double kParkedBar = 90.0;
}  // namespace afcs_fields

struct FdBarRecord {
    double pitchBar;  // degrees
    double rollBar;   // degrees
    double yawBar;
    std::uint8_t barsShown;
    std::uint8_t dataValid;
    std::uint8_t pitchBarRemoved;
    std::uint8_t rollBarRemoved;
    std::uint8_t yawBarShown;
    std::uint8_t pad[3];
};
static_assert(sizeof(FdBarRecord) == 32);
static_assert(afcs_fields::kFdRecords == GenericBlock::kAp1PitchCommand);
static_assert(afcs_fields::kFdRecords + offsetof(FdBarRecord, rollBar) == GenericBlock::kAp1BankCommand);
static_assert(afcs_fields::kFdRecords + offsetof(FdBarRecord, yawBar) == GenericBlock::kAp1YawCommand);
static_assert(afcs_fields::kFdRecords + offsetof(FdBarRecord, barsShown) == GenericBlock::kAp1CommandsValid);
static_assert(afcs_fields::kFdRecords + offsetof(FdBarRecord, yawBarShown) == GenericBlock::kAp1LateralModeLow);
static_assert(afcs_fields::kFdRecords + 32 + offsetof(FdBarRecord, yawBar) == GenericBlock::kAp2YawCommand);
static_assert(afcs_fields::kFdRecords + 32 + offsetof(FdBarRecord, barsShown) == GenericBlock::kAp2CommandsValid);
static_assert(afcs_fields::kFdRecords + 32 + offsetof(FdBarRecord, yawBarShown) == GenericBlock::kAp2LateralModeLow);

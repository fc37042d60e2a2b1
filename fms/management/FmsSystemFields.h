#pragma once
// Generic-block fields of the flight management that the fuel and air
// systems read: the bytes of the centre-of-gravity logic that move fuel
// into and out of the trim tank, the ECAM flight phase and the destination
// elevation of the active flight plan.
#include <cstddef>

#include "GenericBlockMap.h"

namespace fms_system_fields {
inline constexpr std::size_t kAboveTransferAltitude = 51027;   // byte: above 6858 m
inline constexpr std::size_t kAftTransferRequest = 51028;      // byte: trim-tank aft transfer requested
inline constexpr std::size_t kForwardTransferRequest = 51029;  // byte: trim-tank forward transfer requested
inline constexpr std::size_t kEcamFlightPhase = GenericBlock::kEcamPhase;  // u32, 1..11
// float, m: from the destination waypoint of the active plan, else the stored
// destination elevation, else -1000.
inline constexpr std::size_t kDestinationElevation = 95388;

static_assert(kEcamFlightPhase == 52264);
static_assert(kAboveTransferAltitude >= GenericBlock::kAircraftArea && kEcamFlightPhase < GenericBlock::kAircraftAreaEnd);
static_assert(kDestinationElevation >= GenericBlock::kCockpitArea && kDestinationElevation < GenericBlock::kCockpitAreaEnd);
}  // namespace fms_system_fields

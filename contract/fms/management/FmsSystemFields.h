// Written by KTP0001_02_Fms (CG logic, ECAM phase, destination).
#pragma once
// Generic-block fields of the flight management that the fuel and air
// systems read: the bytes of the centre-of-gravity logic that move fuel
// into and out of the trim tank, the ECAM flight phase and the destination
// elevation of the active flight plan.
#include <cstddef>

#include "FmsOutputArea.h"
#include "FmsTargetBlock.h"
#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

namespace fms_system_fields {
// Bytes of the FMS output area (51024..) that the FMGS interface model writes.
inline constexpr std::size_t kAboveTransferAltitude = FmsOutputArea::kOffset + offsetof(FmsOutputArea, above22500ft);
inline constexpr std::size_t kAftTransferRequest = FmsOutputArea::kOffset + offsetof(FmsOutputArea, aftTransfer);
inline constexpr std::size_t kForwardTransferRequest =
    FmsOutputArea::kOffset + offsetof(FmsOutputArea, forwardTransfer);
inline constexpr std::size_t kEcamFlightPhase = phase_of_flight::kEcamPhase;  // u32, 1..11
// float, m: from the destination waypoint of the active plan, else the stored
// destination elevation, else -1000.
inline constexpr std::size_t kDestinationElevation =
    FmsTargetBlock::kOffset + offsetof(FmsTargetBlock, destinationAltitude);

static_assert(kEcamFlightPhase == 52264 && kAboveTransferAltitude == 51027 && kAftTransferRequest == 51028 &&
              kForwardTransferRequest == 51029);
static_assert(kAboveTransferAltitude >= GenericBlock::kAircraftArea && kEcamFlightPhase < GenericBlock::kAircraftAreaEnd);
static_assert(kDestinationElevation >= GenericBlock::kCockpitArea && kDestinationElevation < GenericBlock::kCockpitAreaEnd);
}  // namespace fms_system_fields

// Written by CPhaseOfFlight.
#pragma once
// The phase words that the phase-of-flight object writes in the generic block
// (int32 each, the values of CPhaseOfFlight's GeneralPhase, FmgsPhase and
// EcamPhase). They follow the navigation radios' area; a loaded situation
// requests its phases of the same object.
#include <cstddef>

#include "GenericBlockMap.h"

namespace phase_of_flight {
inline constexpr std::size_t kGeneralPhase = 52256;
inline constexpr std::size_t kFmgsPhase = 52260;
inline constexpr std::size_t kEcamPhase = 52264;

static_assert(kFmgsPhase == kGeneralPhase + 4 && kEcamPhase == kFmgsPhase + 4);
static_assert(kGeneralPhase >= GenericBlock::kAircraftArea && kEcamPhase + 4 <= GenericBlock::kAircraftAreaEnd);
}  // namespace phase_of_flight

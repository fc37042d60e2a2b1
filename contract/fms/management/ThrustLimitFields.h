// Written by KTP0001_02_Fms (KTP0001_02_FmsLimits).
#pragma once
// Generic-block fields of the flight management that the FADECs and the
// engine drivers read: the flex temperature, the thrust limit it computes with
// its valid byte, the derated-climb selections and the display copies.
#include <cstddef>

#include "GenericBlockMap.h"
#include "PhaseOfFlightOut.h"

namespace thrust_limit_fields {
inline constexpr std::size_t kThrustLimit = 51208;       // double, EPR or N1
inline constexpr std::size_t kThrustLimitValid = 51234;  // byte
inline constexpr std::size_t kDerateClimb1 = 51235;      // byte, DCLB1 selected
inline constexpr std::size_t kDerateClimb2 = 51236;      // byte, DCLB2 selected
inline constexpr std::size_t kShowFlex = 51237;          // byte: the limit record shows the FLEX value
inline constexpr std::size_t kFlexTemperature = 95368;   // int16, degrees
inline constexpr std::size_t kDisplayCopy1 = 95411;      // bytes copied into the limit display record
inline constexpr std::size_t kDisplayCopy2 = 95412;
// Flight phase word: 2 and 7 inhibit the EGT amber monitor, 3 ends FLX arming, 6 is cruise.
inline constexpr std::size_t kFlightPhase = phase_of_flight::kFmgsPhase;  // int32

static_assert(kFlightPhase == 52260);
static_assert(kThrustLimit >= GenericBlock::kAircraftArea && kShowFlex < GenericBlock::kAircraftAreaEnd);
static_assert(kFlexTemperature >= GenericBlock::kCockpitArea && kDisplayCopy2 < GenericBlock::kCockpitAreaEnd);
}  // namespace thrust_limit_fields

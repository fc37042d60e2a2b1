#pragma once
// Fields of the narrow-body area that the models read at fits 10 to 13 and
// that no model of this fleet writes: no narrow-body landing gear, hydraulic,
// engine or fuel model is built (they would write the gear's ground bytes,
// the pressures and the system-present bytes), and no writer is known for the
// two flight-control bytes the computers copy or for the speed-brake
// inhibit. Their readers see the zero of a normal start. Each is declared
// here once, by the role the writing system would give it.
#include <cstddef>

#include "GenericBlockMap.h"

namespace narrow_body_fields {
// Hydraulic pressures (doubles, bar) and system-present bytes, green, blue, yellow.
inline constexpr std::size_t kGreenPressure = 158992;
inline constexpr std::size_t kBluePressure = 159016;
inline constexpr std::size_t kYellowPressure = 159040;
inline constexpr std::size_t kGreenPresent = 159082;
inline constexpr std::size_t kBluePresent = 159122;
inline constexpr std::size_t kYellowPresent = 159162;
// Bytes the flight-control computers copy unchanged.
inline constexpr std::size_t kFlightControlCopy1 = 159640;
inline constexpr std::size_t kFlightControlCopy2 = 159645;
// Byte: inhibits the speed brakes.
inline constexpr std::size_t kSpeedBrakeInhibit = 159806;
// The narrow-body landing gear's ground bytes (the AFCS's on-ground flag takes either).
inline constexpr std::size_t kGearOnGround1 = 159641;
inline constexpr std::size_t kGearOnGround2 = 159646;
// The narrow-body hydraulic distribution records, green, blue, yellow, 40
// bytes apart: their standard users' pressurised bytes.
inline constexpr std::size_t kHydraulicRecords = 159064;
inline constexpr std::size_t kHydraulicRecordSize = 40;
constexpr std::size_t HydraulicPressurised(int system) {
    return kHydraulicRecords + kHydraulicRecordSize * static_cast<std::size_t>(system);
}

static_assert(kGreenPressure >= GenericBlock::kNarrowBodyArea && kSpeedBrakeInhibit < GenericBlock::kNarrowBodyAreaEnd);
}  // namespace narrow_body_fields

#pragma once
// Fields of the narrow-body span that models read at fits 10 to 13 and that
// no model of this fleet writes: there is no narrow-body landing gear,
// engine or fuel model. Their readers see the zero of a normal start. Each
// is declared here once, by the role the writing system would give it.
#include <cstddef>

#include "GenericBlockMap.h"

namespace narrow_body_fields {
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

static_assert(kGearOnGround1 >= GenericBlock::kNarrowBodyArea && kGearOnGround2 < GenericBlock::kNarrowBodyAreaEnd);
}  // namespace narrow_body_fields

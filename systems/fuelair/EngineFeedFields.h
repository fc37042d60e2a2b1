#pragma once
// Fuel and pneumatic bytes and values of the generic block that the engines
// read: fuel available at each engine, bleed demand and bleed duct pressure,
// and the relight condition of the pneumatic system.
#include <cstddef>

#include "GenericBlockMap.h"

namespace engine_feed_fields {
inline constexpr std::size_t kFuelAvailable = 48376;    // byte, engine e at + e
inline constexpr std::size_t kBleedDemand1 = 49328;     // double, engine 1
inline constexpr std::size_t kBleedDemand2 = 49352;     // double, engine 2
inline constexpr std::size_t kDuctPressure1 = 49416;    // double, Pa, engine 1
inline constexpr std::size_t kDuctPressure2 = 49440;    // double, Pa, engine 2
inline constexpr std::size_t kRelightCondition = 49665;  // byte, engine e at + e

constexpr std::size_t BleedDemand(int engine) { return engine == 0 ? kBleedDemand1 : kBleedDemand2; }
constexpr std::size_t DuctPressure(int engine) { return engine == 0 ? kDuctPressure1 : kDuctPressure2; }

static_assert(kFuelAvailable >= GenericBlock::kAircraftArea && kRelightCondition + 1 < GenericBlock::kAircraftAreaEnd);
}  // namespace engine_feed_fields

// Written by KTP0001_02_FuelSystem and KTP0001_02_PneumaticSystem: the feed and bleed fields the engines read.
#pragma once
// The fuel and pneumatic fields that the engines read, in the output areas of
// the fuel system and of the pneumatic system: fuel available at each engine,
// the engine bleed flows (the bleed demand on each engine), the supply duct
// pressures (the start air) and the engine anti-ice valves (the relight
// condition).
#include <cstddef>

#include "FuelSystemOut.h"
#include "GenericBlockMap.h"
#include "PneumaticSystemOut.h"

namespace engine_feed_fields {
inline constexpr std::size_t kFuelAvailable = FuelQuantityArea::kOffset + offsetof(FuelQuantityArea, fuelAvailable);
constexpr std::size_t NodeField(int node, std::size_t member) {
    return PneumaticArea::kOffset + offsetof(PneumaticArea, node) + sizeof(PneumaticNode) * node + member;
}
inline constexpr std::size_t kBleedDemand1 = NodeField(PneumaticArea::kEngine1Bleed, offsetof(PneumaticNode, flow));
inline constexpr std::size_t kBleedDemand2 = NodeField(PneumaticArea::kEngine2Bleed, offsetof(PneumaticNode, flow));
inline constexpr std::size_t kDuctPressure1 = NodeField(PneumaticArea::kLeftSupply, offsetof(PneumaticNode, pressure));
inline constexpr std::size_t kDuctPressure2 = NodeField(PneumaticArea::kRightSupply, offsetof(PneumaticNode, pressure));
inline constexpr std::size_t kRelightCondition = PneumaticArea::kOffset + offsetof(PneumaticArea, engineAntiIceOpen);

constexpr std::size_t BleedDemand(int engine) { return engine == 0 ? kBleedDemand1 : kBleedDemand2; }
constexpr std::size_t DuctPressure(int engine) { return engine == 0 ? kDuctPressure1 : kDuctPressure2; }

static_assert(kFuelAvailable == 48376 && kBleedDemand1 == 49328 && kBleedDemand2 == 49352);
static_assert(kDuctPressure1 == 49416 && kDuctPressure2 == 49440 && kRelightCondition == 49665);
}  // namespace engine_feed_fields

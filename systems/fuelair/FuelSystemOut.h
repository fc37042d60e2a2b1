#pragma once
// Output areas of the fuel system model in the generic block.
#include <cstddef>

#include "GenericBlockMap.h"

// Total fuel on board, the sum of the eight tank masses (48216).
struct FuelQuantityArea {
    static constexpr std::size_t kOffset = GenericBlock::kFuelQuantity;

    double totalFuel;  // kg
};
static_assert(sizeof(FuelQuantityArea) == 8);

// Written by the fuel system's bus output.
#pragma once
// The labels that the fuel system sends on the ARINC bus (the fuel system's
// bus output writes them; the weight and balance computer, the display
// computers and the flight management read them). Declared here only: every
// reader uses these names.
namespace fuel_quantity_bus {
enum Label : int {
    kTotalQuantity = 91,  // kg
    kOuterLeft = 92,
    kMidLeft = 93,
    kInnerLeft = 94,
    kCentre = 95,
    kTail = 97,
    kOuterRight = 98,
    kMidRight = 99,
    kInnerRight = 100,
    kStatusWord = 101,  // discretes: crossfeed, transfers, low level, hot fuel
    kPumpWord = 102,
    kValveWord = 103,
};
}  // namespace fuel_quantity_bus

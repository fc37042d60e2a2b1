// Written by KTP0001_02_Wbc.
#pragma once
// The labels that the weight and balance computer sends on the ARINC bus
// (KTP0001_02_Wbc writes them; the flight management reads them). Declared
// here only: every reader uses these names.
namespace wbc_bus {
enum Label : int {
    kGrossWeight = 119,  // "Wieght"
    kCg = 120,
};
}  // namespace wbc_bus

// Written by KTP0001_02_FuelSystem.
#pragma once
// Output area of the fuel system model in the generic block (48168..48449):
// pump status codes, the total and the tank masses and temperatures, the
// feed factors and fuel-available bytes, the low-fuel flags, the FMU fault
// and status bytes and the jettison indications. Read by the engines, the
// APU, the flight model, the warning engine, the system display and the
// instructor dialogs.
#include <cstddef>
#include <cstdint>

#include "GenericBlockMap.h"

#pragma pack(push, 1)
struct FuelQuantityArea {
    static constexpr std::size_t kOffset = GenericBlock::kFuelSystemArea;
    static constexpr int kTanks = 8;
    static constexpr int kPumps = 11;

    // 1 running, 4 selected not running, 5 not selected, 11 selected with low
    // pressure; written for pumps 0, 1, 2, 6, 7, 8, 9 and 10.
    std::int32_t pumpStatus[kPumps];     // 48168 + 4 k
    std::uint8_t spare212[4];
    double totalFuel;                    // 48216, kg: the sum of the eight tank masses
    double tankMass[kTanks];             // 48224 + 8 t, kg
    double tankTemperature[kTanks];      // 48288 + 8 t, degrees C
    double feedFactorLeft;               // 48352, 0..1
    double feedFactorRight;              // 48360
    double feedFactorApu;                // 48368, always 1
    std::uint8_t fuelAvailable[3];       // 48376: engine 1, engine 2, APU
    std::uint8_t below2000;              // 48379
    std::uint8_t below1000;              // 48380
    std::uint8_t quantityRising;         // 48381: refuelling detected
    std::uint8_t spare382[2];
    std::uint8_t fmuFault[7];            // 48384 + n
    std::uint8_t tankLow[kTanks];        // 48391 + t: below 500 kg
    std::uint8_t pumpCommand[kPumps];    // 48399 + k
    std::uint8_t pumpDryRun[kPumps];     // 48410 + k: dry-running limit exceeded
    // Low-pressure indication of pumps 0, 1, 2, 6, 7, 8; at 9 and 10 the centre
    // tank empty with that centre pump commanded.
    std::uint8_t pumpLowPressure[kPumps];  // 48421 + k
    std::uint8_t tankCaution[kTanks];    // 48432 + t (2, 5 and 6 used)
    std::uint8_t allLeftPumpsFailed;     // 48440
    std::uint8_t allRightPumpsFailed;    // 48441
    std::uint8_t spare442[4];            // 48442..48445, never written
    std::uint8_t jettison[4];            // 48446..48449
};
#pragma pack(pop)

// Tank indices of the area, the model and the bus signals.
enum FuelTankIndex : int {
    kTankLeftOuter = 0,
    kTankLeftMid = 1,
    kTankLeftInner = 2,
    kTankRightOuter = 3,
    kTankRightMid = 4,
    kTankRightInner = 5,
    kTankCentre = 6,
    kTankTail = 7,
};

namespace fuel_system_out {
// The fuel on board (double, kg), the area's total.
inline constexpr std::size_t kFuelQuantity = 48216;

// What a fuel-load request (initial-condition record 10, kg) puts on board.
// The tanks in the order of the area, their capacities in litres, and the
// fuel's density.
inline constexpr double kFuelDensity = 0.801;  // kg/l
inline constexpr double kTankCapacity[FuelQuantityArea::kTanks] = {3650.0, 41000.0, 1248.2360248447205, 3650.0,
                                                                   41000.0, 1248.2360248447205, 41560.0, 6230.0};
// A larger request is taken as this one.
inline constexpr double kMostFuelRequested = 111000.0;
// Saved tank masses (SetSavedLoad) that add up to the request within this are
// loaded as they are, each tank held to what it holds.
inline constexpr double kSavedLoadMatch = 1.0;
// Otherwise the load table fills the tanks: no request loads less than its
// six 40 kg minimums, nor more than every tank full but the outer tanks
// (2,800 kg each) and the tail (2,400 kg).
inline constexpr double kLeastFuelLoaded = 240.0;
inline constexpr double kMostFuelLoaded = 107051.56;
}  // namespace fuel_system_out

namespace fuel_system_layout {
constexpr std::size_t At(std::size_t member) { return FuelQuantityArea::kOffset + member; }
using A = FuelQuantityArea;
static_assert(sizeof(A) == GenericBlock::kFuelSystemAreaEnd - GenericBlock::kFuelSystemArea && sizeof(A) == 282);
static_assert(At(offsetof(A, pumpStatus)) == 48168 && At(offsetof(A, spare212)) == 48212);
static_assert(At(offsetof(A, totalFuel)) == fuel_system_out::kFuelQuantity);
static_assert(At(offsetof(A, tankMass)) == 48224 && At(offsetof(A, tankTemperature)) == 48288);
static_assert(At(offsetof(A, feedFactorLeft)) == 48352 && At(offsetof(A, feedFactorRight)) == 48360);
static_assert(At(offsetof(A, feedFactorApu)) == 48368 && At(offsetof(A, fuelAvailable)) == 48376);
static_assert(At(offsetof(A, below2000)) == 48379 && At(offsetof(A, below1000)) == 48380);
static_assert(At(offsetof(A, quantityRising)) == 48381 && At(offsetof(A, fmuFault)) == 48384);
static_assert(At(offsetof(A, tankLow)) == 48391 && At(offsetof(A, pumpCommand)) == 48399);
static_assert(At(offsetof(A, pumpDryRun)) == 48410 && At(offsetof(A, pumpLowPressure)) == 48421);
static_assert(At(offsetof(A, tankCaution)) == 48432 && At(offsetof(A, allLeftPumpsFailed)) == 48440);
static_assert(At(offsetof(A, allRightPumpsFailed)) == 48441 && At(offsetof(A, spare442)) == 48442);
static_assert(At(offsetof(A, jettison)) == 48446 && At(sizeof(A)) == 48450);
static_assert(FuelQuantityArea::kOffset % 8 == 0 && At(offsetof(A, totalFuel)) % 8 == 0);
}  // namespace fuel_system_layout

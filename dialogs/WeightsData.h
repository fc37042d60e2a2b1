#pragma once
// The initial weights dialog's record.
#include <cstdint>

struct WeightsData {
    double NewZfw = 0.0;         // kg, out
    double Zfw = 0.0;            // kg, in
    double NewFuel = 0.0;        // kg, out
    double Fuel = 0.0;           // kg, in
    double RouteDistance = 0.0;  // m, in
    double Cg = 0.0;             // percent MAC, in
    double MaxFuel = 111000.0;
    double RangeFactor = 0.06136363636363636;
    double MinZfw = 112000.0;
    double MaxZfw = 180000.0;
    double MaxRampWeight = 235000.0;
    std::uint8_t FuelFreeze = 0;  // in/out
    std::uint8_t Refuel = 0;      // in: refuelling; out: refuel requested
    std::uint8_t FastRefuel = 0;  // out
    std::uint8_t Metric = 0;      // in: 1 for kilograms
};

#pragma once
// The steady-state tables of the CF6 and PW4000 cores, built over constant
// arrays. Each function makes a new table that the caller owns.
class Table;

namespace Cf6Pw4000Tables {
enum Type { kCf6 = 0, kPw4000 = 1 };

// Fuel flow, kg/h: (lever demand, ambient temperature).
std::unique_ptr<Table> NewFuelFlowTable(Type type);
// Fuel-flow factor: (air density); the same for both types.
std::unique_ptr<Table> NewFuelFlowFactorTable();
// Start fuel flow, kg/h: (N2).
std::unique_ptr<Table> NewStartFuelFlowTable(Type type);
// N1, percent: (fuel flow kg/s, second variable).
std::unique_ptr<Table> NewN1Table(Type type);
// N2, percent: (normalised fuel flow, second variable).
std::unique_ptr<Table> NewN2Table(Type type);
// EGT rise, degrees: (fuel flow / the EGT reference, second variable).
std::unique_ptr<Table> NewEgtTable();
// EPR of the PW4000: (N1, ambient temperature).
std::unique_ptr<Table> NewEprTable();
}  // namespace Cf6Pw4000Tables

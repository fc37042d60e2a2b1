// Rudder-term correction by dynamic pressure (Pa) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 15000.0};
constexpr double kY[] = {0.3, 0.6};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    1.0, 0.9068,
    1.0, 0.8919,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CYDRER $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCYDRER() { RegisterTableIdent(kIdent); }
void CreateCYDRER() { CreateTable(table, kX, kY, kValues); }
double CYDRER(double dynamicPressure, double mach) { return Lookup(table, dynamicPressure, mach); }
void DeleteCYDRER() { DeleteTable(table); }
}  // namespace z26aero

// Horizontal-tail zero-lift drag by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.1, 0.9};
// Paired with kX by index, so both arrays must change together: 0.005 belongs to Mach 0.1.
constexpr double kValues[] = {0.0, 0.005, 0.008};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CD0H $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCD0H() { RegisterTableIdent(kIdent); }
void CreateCD0H() { CreateTable(table, kX, kValues); }
double CD0H(double mach) { return Lookup(table, mach); }
// Lookups after this return 0 until CreateCD0H runs again.
void DeleteCD0H() { DeleteTable(table); }
}  // namespace z26aero

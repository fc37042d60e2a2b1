// Zero-lift drag by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
// Breakpoints crowd together from Mach 0.7 up to catch the steep rise: 0.0011 at 0.88, 0.0023 at
// 0.9, 0.1 at 1.0.
constexpr double kX[] = {0.1, 0.5, 0.7, 0.75, 0.8, 0.84, 0.86, 0.88, 0.9, 0.95, 1.0};
constexpr double kValues[] = {0.00085, 0.00095, 0.00099, 0.00102, 0.00103, 0.00105, 0.00107, 0.0011, 0.0023, 0.005, 0.1};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CD0 $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCD0() { RegisterTableIdent(kIdent); }
// Until this has run CD0 returns 0; a repeat call keeps the existing table.
void CreateCD0() { CreateTable(table, kX, kValues); }
double CD0(double mach) { return Lookup(table, mach); }
void DeleteCD0() { DeleteTable(table); }
}  // namespace z26aero

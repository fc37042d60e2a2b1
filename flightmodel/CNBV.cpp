// Fin yawing-moment slope by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.2, 0.6, 0.8};
// The slope steepens with Mach: it gains 0.04731 between 0.2 and 0.6, then 0.08598 over the
// shorter step from 0.6 to 0.8.
constexpr double kValues[] = {0.21057, 0.25788, 0.34386};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CNBV $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCNBV() { RegisterTableIdent(kIdent); }
void CreateCNBV() { CreateTable(table, kX, kValues); }
double CNBV(double mach) { return Lookup(table, mach); }
void DeleteCNBV() { DeleteTable(table); }
}  // namespace z26aero

// Tail pitching moment at zero incidence by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.2, 0.4, 0.6, 0.7};
constexpr double kValues[] = {0.0, 0.0, 0.0, 0.0, 0.0};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CM0H $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCM0H() { RegisterTableIdent(kIdent); }
void CreateCM0H() { CreateTable(table, kX, kValues); }
double CM0H(double mach) { return Lookup(table, mach); }
void DeleteCM0H() { DeleteTable(table); }
}  // namespace z26aero

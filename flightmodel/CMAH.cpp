// Tail pitching moment per radian of tail incidence by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.2, 0.4, 0.6, 0.7};
constexpr double kValues[] = {0.0, 0.0536, 0.0558, 0.06, 0.0621};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CMAH $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCMAH() { RegisterTableIdent(kIdent); }
void CreateCMAH() { CreateTable(table, kX, kValues); }
double CMAH(double mach) { return Lookup(table, mach); }
void DeleteCMAH() { DeleteTable(table); }
}  // namespace z26aero

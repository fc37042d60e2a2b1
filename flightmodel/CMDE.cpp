// Tail pitching moment per degree of elevator by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.2, 0.4, 0.6, 0.7};
constexpr double kValues[] = {0.0, -0.427, -0.4565, -0.5229, -0.5562};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CMDE $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCMDE() { RegisterTableIdent(kIdent); }
void CreateCMDE() { CreateTable(table, kX, kValues); }
double CMDE(double mach) { return Lookup(table, mach); }
void DeleteCMDE() { DeleteTable(table); }
}  // namespace z26aero

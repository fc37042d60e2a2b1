// Horizontal-tail induced-drag factor by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.1, 0.9};
// The factor is 1.0 at all three breakpoints, so Mach makes no difference between them; a new
// value must stay at the index of its Mach number.
constexpr double kValues[] = {1.0, 1.0, 1.0};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 KH $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterKH() { RegisterTableIdent(kIdent); }
void CreateKH() { CreateTable(table, kX, kValues); }
double KH(double mach) { return Lookup(table, mach); }
void DeleteKH() { DeleteTable(table); }
}  // namespace z26aero

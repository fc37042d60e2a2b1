// Fuselage lift at zero incidence by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
// Fuselage incidence does not enter this table; Mach is its sole axis, with breakpoints up to 0.7.
constexpr double kX[] = {0.0, 0.2, 0.4, 0.6, 0.7};
// Pairs with kX by position, so -0.0193 belongs to Mach 0.6.
constexpr double kValues[] = {-0.0175, -0.0175, -0.0181, -0.0193, -0.0203};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CL0F $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCL0F() { RegisterTableIdent(kIdent); }
void CreateCL0F() { CreateTable(table, kX, kValues); }
double CL0F(double mach) { return Lookup(table, mach); }
void DeleteCL0F() { DeleteTable(table); }
}  // namespace z26aero

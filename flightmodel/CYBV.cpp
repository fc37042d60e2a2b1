// Fin side force per radian of sideslip by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.2, 0.6, 0.8};
constexpr double kValues[] = {-0.52642, -0.64471, -0.85964};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CYBV $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCYBV() { RegisterTableIdent(kIdent); }
void CreateCYBV() { CreateTable(table, kX, kValues); }
double CYBV(double mach) { return Lookup(table, mach); }
void DeleteCYBV() { DeleteTable(table); }
}  // namespace z26aero

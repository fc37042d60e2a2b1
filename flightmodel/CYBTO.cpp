// Whole-aircraft side force per radian of sideslip by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.2, 0.6, 0.8};
constexpr double kValues[] = {-0.5308, -0.6501, -0.8565};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CYBTO $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCYBTO() { RegisterTableIdent(kIdent); }
void CreateCYBTO() { CreateTable(table, kX, kValues); }
double CYBTO(double mach) { return Lookup(table, mach); }
void DeleteCYBTO() { DeleteTable(table); }
}  // namespace z26aero

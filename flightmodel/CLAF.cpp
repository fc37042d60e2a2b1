// Fuselage lift per radian of incidence by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.2, 0.4, 0.6, 0.7};
constexpr double kValues[] = {0.4568, 0.4568, 0.4699, 0.4975, 0.5226};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLAF $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLAF() { RegisterTableIdent(kIdent); }
void CreateCLAF() { CreateTable(table, kX, kValues); }
double CLAF(double mach) { return Lookup(table, mach); }
void DeleteCLAF() { DeleteTable(table); }
}  // namespace z26aero

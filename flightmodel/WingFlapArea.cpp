// Wing area added by the flaps (m2) by mean flap angle (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 5.0, 10.0, 20.0, 25.0, 30.0};
constexpr double kValues[] = {0.0, 0.1, 0.5, 1.0, 60.0, 80.0};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 WingFlapArea $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterWingFlapArea() { RegisterTableIdent(kIdent); }
void CreateWingFlapArea() { CreateTable(table, kX, kValues); }
double WingFlapArea(double flap) { return Lookup(table, flap) * 1.0; }
void DeleteWingFlapArea() { DeleteTable(table); }
}  // namespace z26aero

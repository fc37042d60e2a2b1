// Horizontal-tail lift by elevator deflection (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-30.0, -20.0, -5.0, 5.0, 20.0};
// Each value is 0.04 times its breakpoint (-30 gives -1.2, 20 gives 0.8), so the data is one
// straight line through zero although 0 is not a breakpoint.
constexpr double kValues[] = {-1.2, -0.8, -0.2, 0.2, 0.8};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLDE $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLDE() { RegisterTableIdent(kIdent); }
void CreateCLDE() { CreateTable(table, kX, kValues); }
double CLDE(double elevator) { return Lookup(table, elevator); }
void DeleteCLDE() { DeleteTable(table); }
}  // namespace z26aero

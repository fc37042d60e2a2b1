// Roll damping per unit non-dimensional roll rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-4.0, 0.0, 4.0, 8.0, 12.0};
constexpr double kY[] = {0.0, 0.2, 0.4, 0.6, 0.7};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    -0.5893, -0.5891, -0.587, -0.5859, -0.584,
    -0.5893, -0.5891, -0.587, -0.5859, -0.584,
    -0.6107, -0.6105, -0.6083, -0.6072, -0.6053,
    -0.6604, -0.6567, -0.6578, -0.6566, -0.6545,
    -0.6604, -0.6567, -0.6578, -0.6566, -0.6545,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLP $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLP() { RegisterTableIdent(kIdent); }
void CreateCLP() { CreateTable(table, kX, kY, kValues); }
double CLP(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCLP() { DeleteTable(table); }
}  // namespace z26aero

// Horizontal-tail lift by tail incidence (deg) and Mach; the tail stalls beyond 28 deg.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-35.0, -30.0, -28.0, 0.0, 28.0, 34.0, 40.0};
constexpr double kY[] = {0.0, 0.4, 0.6, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    -0.02, -1.0, -2.0, 0.0, 2.0, 1.1, 0.0011,
    -0.02, -1.1, -2.2, 0.0, 2.2, 1.12, 0.0012,
    -0.02, -1.2, -2.4, 0.0, 2.4, 1.13, 0.0013,
    -0.023, -1.3, -2.6, 0.0, 2.6, 1.14, 0.0014,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLH $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLH() { RegisterTableIdent(kIdent); }
void CreateCLH() { CreateTable(table, kX, kY, kValues); }
double CLH(double tailAlpha, double mach) { return Lookup(table, tailAlpha, mach); }
void DeleteCLH() { DeleteTable(table); }
}  // namespace z26aero

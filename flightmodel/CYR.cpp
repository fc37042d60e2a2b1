// Side force per unit non-dimensional yaw rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-4.0, 0.0, 4.0, 8.0, 12.0};
constexpr double kY[] = {0.0, 0.2, 0.4, 0.6, 0.7};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.6372, 0.6462, 0.5994, 0.5749, 0.5244,
    0.6372, 0.6462, 0.5994, 0.5749, 0.5244,
    0.6597, 0.6693, 0.6209, 0.5956, 0.5432,
    0.7025, 0.7127, 0.661, 0.6337, 0.5775,
    0.7025, 0.7127, 0.661, 0.6337, 0.5775,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CYR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCYR() { RegisterTableIdent(kIdent); }
void CreateCYR() { CreateTable(table, kX, kY, kValues); }
double CYR(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCYR() { DeleteTable(table); }
}  // namespace z26aero

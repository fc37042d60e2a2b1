// Yawing moment per degree of rudder by sideslip (deg) and incidence (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-30.0, -5.0, 0.0, 5.0, 30.0};
constexpr double kY[] = {-8.0, 5.0, 20.0};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    -0.001287958, -0.001256545, -0.001225131, -0.001256545, -0.001287958,
    -0.001099476, -0.001036649, -0.001005236, -0.001036649, -0.001099476,
    -0.001068063, -0.001005236, -0.000973822, -0.001005236, -0.001068063,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CNDR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCNDR() { RegisterTableIdent(kIdent); }
void CreateCNDR() { CreateTable(table, kX, kY, kValues); }
double CNDR(double beta, double alpha) { return Lookup(table, beta, alpha); }
void DeleteCNDR() { DeleteTable(table); }
}  // namespace z26aero

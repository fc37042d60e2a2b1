// Rolling moment due to the ailerons by aileron deflection (deg) and incidence (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-25.0, -20.0, -10.0, -5.0, 0.0, 5.0, 10.0, 20.0, 25.0};
constexpr double kY[] = {-8.0, 0.0, 8.0, 14.0};
// One row per breakpoint of the second input. Every row is antisymmetric in
// the deflection; the first value of the 14-degree row is 0.025 for that reason.
constexpr double kValues[] = {
    0.02, 0.0165, 0.0106, 0.005, 0.0, -0.005, -0.0106, -0.0165, -0.02,
    0.03, 0.027, 0.021, 0.012, 0.0, -0.012, -0.021, -0.027, -0.03,
    0.04, 0.035, 0.028, 0.018, 0.0, -0.018, -0.028, -0.035, -0.04,
    0.025, 0.02, 0.015, 0.007, 0.0, -0.007, -0.015, -0.02, -0.025,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLDA $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLDA() { RegisterTableIdent(kIdent); }
void CreateCLDA() { CreateTable(table, kX, kY, kValues); }
double CLDA(double aileron, double alpha) { return Lookup(table, aileron, alpha); }
void DeleteCLDA() { DeleteTable(table); }
}  // namespace z26aero

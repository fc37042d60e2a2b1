// Yaw damping per unit non-dimensional yaw rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 0.0, 5.0, 10.0, 15.0};
constexpr double kY[] = {0.2, 0.6, 0.75, 0.83, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    -0.2517, -0.245, -0.2417, -0.2418, -0.2454,
    -0.3218, -0.3129, -0.3071, -0.3046, -0.3054,
    -0.4021, -0.3908, -0.3821, -0.3762, -0.3733,
    -0.4879, -0.4742, -0.4623, -0.4526, -0.4454,
    -0.6403, -0.6226, -0.6051, -0.5884, -0.5729,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CNR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCNR() { RegisterTableIdent(kIdent); }
void CreateCNR() { CreateTable(table, kX, kY, kValues); }
double CNR(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCNR() { DeleteTable(table); }
}  // namespace z26aero

// Rolling moment per unit non-dimensional yaw rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 0.0, 5.0, 10.0, 15.0};
constexpr double kY[] = {0.2, 0.6, 0.75, 0.83, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0582, 0.0784, 0.0969, 0.1133, 0.1271,
    0.0846, 0.1031, 0.1198, 0.1341, 0.1456,
    0.1159, 0.1316, 0.1451, 0.1559, 0.1637,
    0.1501, 0.1619, 0.171, 0.1771, 0.1801,
    0.2121, 0.2152, 0.2148, 0.211, 0.2039,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLR() { RegisterTableIdent(kIdent); }
void CreateCLR() { CreateTable(table, kX, kY, kValues); }
double CLR(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCLR() { DeleteTable(table); }
}  // namespace z26aero

// Side force per radian of rudder by incidence (deg) and sideslip (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-20.0, 0.0, 20.0};
constexpr double kY[] = {-8.0, 4.5, 20.0};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.1883, 0.1793, 0.1344,
    0.0, 0.0, 0.1437,
    0.1369, 0.1027, 0.0,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CYDR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCYDR() { RegisterTableIdent(kIdent); }
void CreateCYDR() { CreateTable(table, kX, kY, kValues); }
double CYDR(double alpha, double beta) { return Lookup(table, alpha, beta); }
void DeleteCYDR() { DeleteTable(table); }
}  // namespace z26aero

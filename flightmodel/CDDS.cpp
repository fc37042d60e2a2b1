// Speed-brake drag by incidence (deg) and speed brake (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 10.0, 15.0, 20.0};
constexpr double kY[] = {0.0, 20.0, 40.0};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0, 0.0, 0.0, 0.0,
    0.0265, 0.024, 0.019, 0.023,
    0.12, 0.1, 0.12, 0.15,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CDDS $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCDDS() { RegisterTableIdent(kIdent); }
void CreateCDDS() { CreateTable(table, kX, kY, kValues); }
double CDDS(double alpha, double speedBrake) { return Lookup(table, alpha, speedBrake); }
void DeleteCDDS() { DeleteTable(table); }
}  // namespace z26aero

// Rolling moment due to the roll spoilers by incidence (deg) and roll spoiler (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 5.0, 10.0, 15.0};
constexpr double kY[] = {0.0, 35.0};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0, 0.0, 0.0, 0.0,
    0.025, 0.035, 0.05, 0.07,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLDS $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLDS() { RegisterTableIdent(kIdent); }
void CreateCLDS() { CreateTable(table, kX, kY, kValues); }
double CLDS(double alpha, double rollSpoiler) { return Lookup(table, alpha, rollSpoiler); }
void DeleteCLDS() { DeleteTable(table); }
}  // namespace z26aero

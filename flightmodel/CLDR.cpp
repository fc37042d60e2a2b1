// Rolling moment per radian of rudder by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-4.0, 0.0, 4.0, 8.0, 12.0};
constexpr double kY[] = {0.0, 0.2, 0.4, 0.6, 0.7};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0864, 0.0642, 0.0401, 0.0199, 0.0015,
    0.0864, 0.0642, 0.0401, 0.0199, 0.0015,
    0.0886, 0.0658, 0.0409, 0.0204, 0.0015,
    0.0928, 0.0689, 0.0428, 0.0214, 0.0016,
    0.0928, 0.0689, 0.0428, 0.0214, 0.0016,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLDR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLDR() { RegisterTableIdent(kIdent); }
void CreateCLDR() { CreateTable(table, kX, kY, kValues); }
double CLDR(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCLDR() { DeleteTable(table); }
}  // namespace z26aero

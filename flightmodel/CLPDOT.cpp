// Roll damping per rad/s of roll rate by dynamic pressure (Pa) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 9578.0, 19157.0, 26341.0};
constexpr double kY[] = {0.2, 0.75, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0006, 0.0004, 0.0004, 0.0003,
    0.0007, 0.0005, 0.0004, 0.0004,
    0.0008, 0.0006, 0.0004, 0.0004,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLPDOT $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLPDOT() { RegisterTableIdent(kIdent); }
void CreateCLPDOT() { CreateTable(table, kX, kY, kValues); }
double CLPDOT(double dynamicPressure, double mach) { return Lookup(table, dynamicPressure, mach); }
void DeleteCLPDOT() { DeleteTable(table); }
}  // namespace z26aero

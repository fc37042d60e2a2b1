// Roll damping per unit non-dimensional roll rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 0.0, 5.0, 10.0, 15.0};
constexpr double kY[] = {0.2, 0.6, 0.75, 0.83, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    -0.4734, -0.4665, -0.4562, -0.4429, -0.4269,
    -0.5248, -0.5156, -0.5033, -0.4883, -0.471,
    -0.5708, -0.5588, -0.5443, -0.5277, -0.5094,
    -0.6092, -0.5942, -0.5774, -0.5593, -0.5405,
    -0.6588, -0.6384, -0.6178, -0.5976, -0.5783,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLPTO $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCLPTO() { RegisterTableIdent(kIdent); }
void CreateCLPTO() { CreateTable(table, kX, kY, kValues); }
double CLPTO(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCLPTO() { DeleteTable(table); }
}  // namespace z26aero

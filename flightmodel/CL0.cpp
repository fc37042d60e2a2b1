// Wing lift at zero incidence by flap position (deg).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 5.0, 10.0, 15.0, 30.0, 40.0};
constexpr double kValues[] = {0.005, 0.0051, 0.0052, 0.0055, 0.008, 0.025};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CL0 $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCL0() { RegisterTableIdent(kIdent); }
void CreateCL0() { CreateTable(table, kX, kValues); }
double CL0(double flapPosition) { return Lookup(table, flapPosition); }
void DeleteCL0() { DeleteTable(table); }
}  // namespace z26aero

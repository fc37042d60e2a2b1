// Landing-gear drag by gear position (0 up, 1 down).
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 0.2, 0.7, 1.0};
// A third of the full 0.015 already applies at position 0.2 and two thirds at 0.7, so drag is not
// proportional to position.
constexpr double kValues[] = {0.0, 0.005, 0.01, 0.015};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CDGEAR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCDGEAR() { RegisterTableIdent(kIdent); }
// An existing table is kept.
void CreateCDGEAR() { CreateTable(table, kX, kValues); }
double CDGEAR(double gear) { return Lookup(table, gear); }
void DeleteCDGEAR() { DeleteTable(table); }
}  // namespace z26aero

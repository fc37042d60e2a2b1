// Induced-drag factor by Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
// Each Mach number pairs by index with the factor below, so both arrays must keep equal length and
// order; the factor dips to 0.58 at Mach 0.8.
constexpr double kX[] = {0.1, 0.5, 0.7, 0.75, 0.8, 0.84, 0.86, 0.88, 0.9};
constexpr double kValues[] = {1.0, 1.0, 0.75, 0.65, 0.58, 0.6, 0.68, 0.9, 1.0};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 KD $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterKD() { RegisterTableIdent(kIdent); }
void CreateKD() { CreateTable(table, kX, kValues); }
double KD(double mach) { return Lookup(table, mach); }
void DeleteKD() { DeleteTable(table); }
}  // namespace z26aero

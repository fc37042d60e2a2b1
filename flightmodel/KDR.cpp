// Rudder effectiveness factor by rudder deflection magnitude (deg).
#include <cmath>

#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0};
constexpr double kValues[] = {0.8, 0.85, 0.89, 1.1, 1.5, 2.3, 3.25};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 KDR $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterKDR() { RegisterTableIdent(kIdent); }
void CreateKDR() { CreateTable(table, kX, kValues); }
// The table holds magnitudes only, so the sign is dropped before the lookup: -15 and 15 degrees
// both read 1.1. CreateKDR has to fill the table before this is called.
double KDR(double rudder) { return Lookup(table, std::fabs(rudder)); }
void DeleteKDR() { DeleteTable(table); }
}  // namespace z26aero

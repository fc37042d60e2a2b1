// Wing pitching moment by incidence (deg) and Mach, in the flaps 0, 15 and 40 sets blended by flap position.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kAlpha[] = {-25.0, 0.0, 25.0};
constexpr double kMach0[] = {0.2, 0.4, 0.6, 0.7};
constexpr double kValues0[] = {
    -0.1454, -0.0796, -0.0138,
    -0.1541, -0.0863, -0.0185,
    -0.1742, -0.1016, -0.029,
    -0.1931, -0.1164, -0.0397,
};
constexpr double kMach15[] = {0.2, 0.4, 0.6, 0.7};
// Holds the same numbers as kValues0, and kValues40 repeats the first two rows of both. A change
// meant for every flap setting therefore has to be made in all three arrays.
constexpr double kValues15[] = {
    -0.1454, -0.0796, -0.0138,
    -0.1541, -0.0863, -0.0185,
    -0.1742, -0.1016, -0.029,
    -0.1931, -0.1164, -0.0397,
};
constexpr double kMach40[] = {0.2, 0.4};
// Two rows only, to match the two breakpoints of kMach40; a new Mach row needs a new entry there
// as well.
constexpr double kValues40[] = {
    -0.1454, -0.0796, -0.0138,
    -0.1541, -0.0863, -0.0185,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CMWR $Revision: 1.0 $ ";
std::unique_ptr<Table> tables[3];
}  // namespace

namespace z26aero {
void RegisterCMWR() { RegisterTableIdent(kIdent); }
void CreateCMWR() {
    CreateTable(tables[0], kAlpha, kMach0, kValues0);
    CreateTable(tables[1], kAlpha, kMach15, kValues15);
    // Index 2 must stay the flaps 40 set, because CMWR hands the lookups to FlapBlend by index.
    CreateTable(tables[2], kAlpha, kMach40, kValues40);
}
double CMWR(double alpha, double mach, double flap) {
    return FlapBlend(Lookup(tables[0], alpha, mach), Lookup(tables[1], alpha, mach), Lookup(tables[2], alpha, mach), flap);
}
void DeleteCMWR() {
    for (auto& t : tables) DeleteTable(t);
}
}  // namespace z26aero

// Wing lift by incidence (deg) and Mach, in the flaps 0, 15 and 40 sets blended by flap angle.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kAlpha[] = {-25.0, -10.0, 0.0, 10.0, 25.0};
constexpr double kMach0[] = {0.0, 0.4, 0.6, 0.9};
// One row per Mach breakpoint and one column per kAlpha entry, so 4 rows of 5; the other two sets
// share that layout.
constexpr double kValues0[] = {
    -1.8606, -0.9, 0.3188, 1.4, 2.0,
    -1.9419, -0.9, 0.333, 1.38, 2.0,
    -2.0727, -0.8, 0.3552, 1.41, 2.0,
    -1.9451, -0.87, 0.3519, 1.42, 2.0,
};
// Incidence is shared by the sets but Mach is not: the data ends at 0.9 for flaps 0, 0.6 for flaps
// 15 and 0.4 for flaps 40.
constexpr double kMach15[] = {0.0, 0.4, 0.6};
constexpr double kValues15[] = {
    -1.6606, -0.4, 0.55, 1.3, 1.8,
    -1.7419, -0.5, 0.56, 1.31, 1.82,
    -1.8727, -0.3, 0.57, 1.32, 1.84,
};
constexpr double kMach40[] = {0.0, 0.4};
constexpr double kValues40[] = {
    -2.09, -1.0, 0.15, 1.35, 2.3,
    -1.86, -0.8, 0.3, 1.45, 2.2,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CLW $Revision: 1.0 $ ";
std::unique_ptr<Table> tables[3];
}  // namespace

namespace z26aero {
void RegisterCLW() { RegisterTableIdent(kIdent); }
void CreateCLW() {
    CreateTable(tables[0], kAlpha, kMach0, kValues0);
    CreateTable(tables[1], kAlpha, kMach15, kValues15);
    CreateTable(tables[2], kAlpha, kMach40, kValues40);
}
double CLW(double alpha, double mach, double flap) {
    // All three sets are looked up on every call, whatever the flap angle, and are passed in the
    // order flaps 0, 15, 40.
    return FlapBlend(Lookup(tables[0], alpha, mach), Lookup(tables[1], alpha, mach), Lookup(tables[2], alpha, mach), flap);
}
void DeleteCLW() {
    for (auto& t : tables) DeleteTable(t);
}
}  // namespace z26aero

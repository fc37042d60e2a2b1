// Yawing moment per unit non-dimensional roll rate by incidence (deg) and Mach.
#include "Z26_AeroTables.h"

#include "AeroTableSource.h"

namespace {
constexpr double kX[] = {-5.0, 0.0, 5.0, 10.0, 15.0};
constexpr double kY[] = {0.2, 0.6, 0.75, 0.83, 0.9};
// One row per breakpoint of the second input.
constexpr double kValues[] = {
    0.0008, 0.0208, 0.0393, 0.0557, 0.0695,
    0.0003, 0.0188, 0.0355, 0.0498, 0.0613,
    0.0009, 0.0166, 0.0301, 0.0409, 0.0487,
    0.0029, 0.0147, 0.0238, 0.0299, 0.0329,
    0.0091, 0.0122, 0.0118, 0.008, 0.0009,
};
const char kIdent[] = "%Z% Z26_Aero KT-P-0001-02-7018 CNP $Revision: 1.0 $ ";
std::unique_ptr<Table> table;
}  // namespace

namespace z26aero {
void RegisterCNP() { RegisterTableIdent(kIdent); }
void CreateCNP() { CreateTable(table, kX, kY, kValues); }
double CNP(double alpha, double mach) { return Lookup(table, alpha, mach); }
void DeleteCNP() { DeleteTable(table); }
}  // namespace z26aero

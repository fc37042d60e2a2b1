// The core's own tables: the spool acceleration schedules and the thrust table.
#include "BasicEngine.h"
#include "Table.h"

namespace {
// Speed in percent against acceleration rate; at a speed of 50 the entry is 11.0. Both spools use
// these arrays.
constexpr double kAccelerationSpeed[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kAccelerationRate[10] = {6.0, 7.0, 9.0, 10.0, 11.0, 11.5, 13.0, 14.0, 14.0, 12.0};

// N1 runs along a row and speed down the rows: N1 100 at speed 100 is the last entry of the third
// row, 270 kN.
constexpr double kThrustN1[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kThrustSpeed[11] = {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500};
// kN, one row per speed.
constexpr double kThrust[11 * 11] = {
    1, 2, 5, 22, 50, 65, 95, 162, 245, 310, 320,   //
    1, 1, 4, 20, 45, 60, 90, 142, 205, 300, 310,   //
    1, 1, 3, 18, 40, 55, 80, 127, 195, 260, 270,   //
    1, 1, 2, 15, 20, 50, 75, 122, 175, 220, 250,   //
    1, 1, 1, 14, 15, 45, 60, 117, 170, 200, 240,   //
    1, 1, 1, 10, 11, 35, 55, 117, 165, 190, 230,   //
    1, 1, 1, 9, 10, 30, 45, 100, 145, 150, 210,    //
    1, 1, 1, 8, 9, 35, 40, 85, 125, 130, 200,      //
    1, 1, 1, 7, 8, 30, 30, 70, 100, 100, 180,      //
    1, 1, 1, 6, 7, 20, 20, 60, 90, 90, 160,        //
    1, 1, 1, 3, 4, 10, 10, 40, 80, 80, 100,        //
};
}  // namespace

// Must run before the rate and thrust functions below, which use their tables without a null
// check. The 121 values have to match the 11 by 11 axes.
void BasicEngine::BuildBasicTables() {
    accelerationTableA_.reset(new Table({kAccelerationSpeed, 10}, {kAccelerationRate, 10}));
    accelerationTableB_.reset(new Table({kAccelerationSpeed, 10}, {kAccelerationRate, 10}));
    thrustTable_.reset(new Table({kThrustN1, 11}, {kThrustSpeed, 11}, {kThrust, 121}));
}

double BasicEngine::GetN1AccelerationRate(double n1) { return accelerationTableA_->Lookup(n1); }

double BasicEngine::GetN2AccelerationRate(double n2) { return accelerationTableB_->Lookup(n2); }

// The table holds kN and the result is in N: N1 100 at speed 0 with factor 1 gives 320 * 1000 =
// 320000.
double BasicEngine::ComputeTableThrust(double n1, double speed, double factor) {
    return thrustTable_->Lookup2D(n1, speed) * 1000.0 * factor;
}

// Leaves the pointer null, which Lookup and Lookup2D read as 0.0.
void BasicEngine::DeleteTable(std::unique_ptr<Table>& table) { table.reset(); }

double BasicEngine::Lookup(const std::unique_ptr<Table>& table, double x) { return table != nullptr ? table->Lookup(x) : 0.0; }

double BasicEngine::Lookup2D(const std::unique_ptr<Table>& table, double x, double y) {
    return table != nullptr ? table->Lookup2D(x, y) : 0.0;
}

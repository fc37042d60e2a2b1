// The inertial rates and accelerations routed to the computers: source A
// through PRIM 1 and PRIM 3, source B through PRIM 1 and SEC 1.
#include <cstring>

#include "BlockField.h"
#include "FccFields.h"
#include "FiniteField.h"
#include "Z26_FltCtls.h"

// Rebuilds the gyro inputs of all computers on each call. Clearing first means a computer that no
// enable reaches ends with zero values and both valid flags at 0, not the last call's data.
void Z26_FltCtls::RouteGyroInputs() {
    ComputerRecord* c = out_.computers;
    for (int k = 0; k < kComputerCount; ++k) std::memset(&c[k].gyro, 0, sizeof c[k].gyro);
    const bool power = B(fcc_fields::kSupplyDc2) != 0;
    // Without this supply the middle value is 0.0, while the other two and the valid flag are
    // unaffected.
    const double a[3] = {D(fcc_fields::kBodyAccelerationX), power ? D(fcc_fields::kCentripetalAcceleration) : 0.0,
                         D(fcc_fields::kBodyAccelerationZ)};
    const double b[3] = {D(fcc_fields::kRecordPitch), D(fcc_fields::kRecordRoll), D(fcc_fields::kRecordHeading)};
    auto routeA = [&](int k) {
        std::memcpy(c[k].gyro.sourceA, a, sizeof a);
        c[k].gyro.sourceAValid = 1;
    };
    auto routeB = [&](int k) {
        std::memcpy(c[k].gyro.sourceB, b, sizeof b);
        c[k].gyro.sourceBValid = 1;
    };
    if (c[kRecordPrim1].gyroAEnable) routeA(kRecordPrim1);
    // One enable can feed two computers: PRIM 3's also serves PRIM 2, whose own enable is not
    // read.
    if (c[kRecordPrim3].gyroAEnable) {
        routeA(kRecordPrim2);
        routeA(kRecordPrim3);
    }
    if (c[kRecordPrim1].gyroBEnable) {
        routeB(kRecordPrim1);
        routeB(kRecordSec2);
    }
    if (c[kRecordSec1].gyroBEnable) routeB(kRecordSec1);
}

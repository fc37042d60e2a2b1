// Narrow-body VFE by flap angle: degrees to m/s (230, 215, 200, 185 and
// 177 kt at configurations 1, 1+F, 2, 3 and FULL).
#include "FlapSpeedTables.h"

namespace {
constexpr double kKnot = 0.5144456333854638;
constexpr double kAngle[] = {0.2, 10.0, 15.0, 20.0, 40.0};
constexpr double kSpeed[] = {230 * kKnot, 215 * kKnot, 200 * kKnot, 185 * kKnot, 177 * kKnot};
}  // namespace

TableArray flapspeeds::NarrowAxis() { return TableArray{kAngle, 5}; }
TableArray flapspeeds::NarrowData() { return TableArray{kSpeed, 5}; }

// Wide-body VFE by flap angle: degrees to m/s (230, 215, 196 and 186 kt at
// configurations 1, 1+F, 2 and FULL; the first point stands for slats only).
#include "FlapSpeedTables.h"

namespace {
constexpr double kKnot = 0.5144456333854638;
constexpr double kAngle[] = {0.2, 8.0, 14.0, 22.0, 32.0};
constexpr double kSpeed[] = {240 * kKnot, 230 * kKnot, 215 * kKnot, 196 * kKnot, 186 * kKnot};
}  // namespace

TableArray flapspeeds::WideAxis() { return TableArray{kAngle, 5}; }
TableArray flapspeeds::WideData() { return TableArray{kSpeed, 5}; }

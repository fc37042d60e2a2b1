// Narrow-body V/S scale: |vertical speed| (ft/min) to percent of the half
// height; linear between the points, the ends held. Finer near zero, so
// small rates read well, with 6000 ft/min at 95 %.
#include "Z15VsLfi.h"

namespace {
const double kFeetPerMinute[] = {0.0, 500.0, 1000.0, 1500.0, 2000.0, 2500.0, 3000.0, 4000.0, 5000.0, 6500.0};
const double kPercent[] = {0.0, 24.0, 35.0, 48.0, 60.0, 65.0, 70.0, 80.0, 85.0, 100.0};
static_assert(sizeof kFeetPerMinute == sizeof kPercent);
}  // namespace

namespace Z15VsLfi {
const char kIdent[] = "%Z% Z15VsLfi KT-P-0023 Z15VsLfi.cpp 1.1";
TableArray Axis() { return TableArray{kFeetPerMinute, static_cast<int>(sizeof kFeetPerMinute / sizeof(double))}; }
TableArray Data() { return TableArray{kPercent, static_cast<int>(sizeof kPercent / sizeof(double))}; }
}  // namespace Z15VsLfi

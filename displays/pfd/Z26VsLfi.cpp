// Wide-body V/S scale: |vertical speed| (ft/min) to percent of the half
// height; linear between the points, the ends held, full scale at 3000.
#include "Z26VsLfi.h"

namespace {
const double kFeetPerMinute[] = {0.0, 500.0, 1000.0, 1500.0, 2000.0, 3000.0};
const double kPercent[] = {0.0, 40.0, 55.0, 75.0, 90.0, 100.0};
static_assert(sizeof kFeetPerMinute == sizeof kPercent);
}  // namespace

namespace Z26VsLfi {
// The wide-body table keeps the ident of the scale-table source it replaces.
const char kIdent[] = "%Z% Z15VsLfi KT-P-0023 Z15VsLfi.cpp 1.1";
TableArray Axis() { return TableArray{kFeetPerMinute, static_cast<int>(sizeof kFeetPerMinute / sizeof(double))}; }
TableArray Data() { return TableArray{kPercent, static_cast<int>(sizeof kPercent / sizeof(double))}; }
}  // namespace Z26VsLfi

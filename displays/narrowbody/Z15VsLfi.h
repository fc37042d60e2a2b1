#pragma once
// Scale table of the narrow-body vertical-speed indicator: |V/S| in ft/min
// to percent of the scale's half height.
#include "Lfi.h"

namespace Z15VsLfi {
extern const char kIdent[];
TableArray Axis();
TableArray Data();
}  // namespace Z15VsLfi

#pragma once
// Scale table of the wide-body vertical-speed scale: |V/S| in ft/min to
// percent of the scale's half height.
#include "Lfi.h"

namespace Z26VsLfi {
extern const char kIdent[];
TableArray Axis();
TableArray Data();
}  // namespace Z26VsLfi

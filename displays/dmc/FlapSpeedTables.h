#pragma once
// The maximum speed with the flaps out (VFE), by flap angle: the wide-body
// and the narrow-body table. The arrays outlive every table built on them.
#include "Lfi.h"

namespace flapspeeds {
// Flap angle in degrees to VFE in metres per second.
TableArray WideAxis();
TableArray WideData();
TableArray NarrowAxis();
TableArray NarrowData();
}  // namespace flapspeeds

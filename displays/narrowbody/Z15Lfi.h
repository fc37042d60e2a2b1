#pragma once
// Track tables of the narrow-body slat and flap pointers: travel in percent
// to the angle of the track point and to the angle of the pointer, in
// degrees; linear between the points, the ends held.
#include "Lfi.h"

namespace Z15Lfi {
extern const char kIdent[];
TableArray FlapTravel();
TableArray FlapPointer();
TableArray FlapTrack();
TableArray SlatTravel();
TableArray SlatPointer();
TableArray SlatTrack();
}  // namespace Z15Lfi

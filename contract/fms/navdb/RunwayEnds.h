#pragma once
// Both ends of one runway, as RunwayManager::GetRunwayEnds gives them.
#include <cstdint>

#include "NavGeogFcns.h"

struct RunwayEnds {
    LonLat first;
    double firstElevation;  // metres
    LonLat second;
    double secondElevation;
    int32_t firstIndex;
    int32_t secondIndex;
    double bearing;  // degrees 0..360 from the first end to the second, at the second
};

#pragma once
// Courses along a leg. The course kept by a waypoint is the great-circle
// course as the leg arrives at its end; whatever is projected forward from a
// leg's start (turn ends, crossing and radial walks, offsets) takes the course
// as the leg leaves its start instead.
#include "NavGeogFcns.h"

// The true course in degrees (0..360) of the great circle from p1 to p2 as it
// leaves p1; 90 for two identical points.
double GetInitialCourse(const LonLat* p1, const LonLat* p2);

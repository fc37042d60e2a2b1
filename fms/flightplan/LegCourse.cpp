#include "LegCourse.h"

double GetInitialCourse(const LonLat* p1, const LonLat* p2) {
    if (p1->latitude == p2->latitude && p1->longitude == p2->longitude) return 90.0;
    // The course from p2 back to p1, as it arrives at p1, turned round.
    double c = GetCourseRad(p2, p1, 1) * navgeog::kRadToDeg + 180.0;
    if (c >= 360.0) c -= 360.0;
    return c;
}

#pragma once
// The sample navigation database as the build converts it, loaded into the
// process-wide tables that the receivers read, with the places the radio
// tests use.
#include <gtest/gtest.h>

#include <string>

#include "AirportManager.h"
#include "CNavAidManager.h"
#include "NavGeogFcns.h"
#include "RunwayManager.h"

namespace sample_nav {

inline bool Load() {
    const std::string folder = NAVDATA_SAMPLE_DIR;
    RunwayManager runways;
    AirportManager airports;
    CNavAidManager navaids;
    return runways.ReadDataBase((folder + "/KtRnwy.Dat").c_str()) &&
           airports.ReadDataBase((folder + "/KPXAPT.dat").c_str()) && navaids.ReadDataBase(folder.c_str());
}

// The table index of the navaid of that ident and type (the first one).
inline int NavaidIndex(const char* ident, int type) {
    CNavAidManager navaids;
    int indices[8];
    navaids.FindAllByIdent(ident, indices, 8);
    NavAid n;
    for (int i : indices)
        if (i > 0 && navaids.GetNavAid(i, &n) && n.type == type) return i;
    return -1;
}
inline NavAid Navaid(int index) {
    CNavAidManager navaids;
    NavAid n{};
    navaids.GetNavAid(index, &n);
    return n;
}
inline LonLat Position(const NavAid& n) { return LonLat{n.longitude, n.latitude}; }
// The position at a course (degrees true) and distance (m) from a point.
inline LonLat From(const LonLat& p, double course, double distance) {
    LonLat out{};
    ComputeDestination(&p, course, distance, &out);
    return out;
}
inline double CourseDeg(const LonLat& from, const LonLat& to) { return GetCourseRad(&from, &to, 1) * navgeog::kRadToDeg; }

inline constexpr double kMetresPerNm = 1.0 / navgeog::kMetresToNm;

}  // namespace sample_nav

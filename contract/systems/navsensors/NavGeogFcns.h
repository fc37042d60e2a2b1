#pragma once
// Navigation geometry on a spherical earth: distances and courses between
// positions, the position reached along a course, abeam and crossing points,
// and the normalisation and comparison of angles. Stateless.
//
// Positions are degrees, east and north positive; distances metres; courses
// true, clockwise from north.

struct LonLat {
    double longitude;
    double latitude;
};

// A point of the records that carry a third value, which these functions
// neither read nor write.
struct LonLatPoint {
    double longitude;
    double latitude;
    double spare;
};

// ComputeAbeamPoint: the foot of the perpendicular from p3 onto the leg p1-p2.
struct AbeamRecord {
    LonLat p1;
    LonLat p2;
    LonLat p3;
    LonLat result;  // written; (-99, -99) when there is none
};

// IntersectCourses: the crossing of the line through p1 on course1 and the line
// through p2 on course2.
struct CrossingRecord {
    LonLatPoint p1;
    LonLatPoint p2;
    double course2;  // degrees, line through p2
    double course1;  // degrees, line through p1
    LonLatPoint result;  // longitude and latitude written
    double residual;     // metres between the two projections, written
};

// GetRelativePolar: two points given by range and bearing from one origin.
struct PolarRecord {
    double range1;
    double range2;
    double bearing2;
    double bearing1;
    double distance;      // written
    double bearingFrom2;  // written, degrees: bearing of point 1 from point 2
};

// ResolveAlongAcross.
struct AlongAcrossRecord {
    double range;
    double angle1;
    double angle2;
    double along;   // written
    double across;  // written
};

// IsCourseAbeam.
struct AbeamCourseRecord {
    LonLatPoint p1;
    LonLatPoint p2;
    double heading;
    double tolerance;
};

namespace navgeog {
constexpr double kEarthRadius = 6378137.0;
constexpr double kEarthCircumference = 40075016.68557849;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kMetresToNm = 0.0005400722438832728;
}  // namespace navgeog

// Distances.
double GetGreatCircleDistance(const LonLat* p1, const LonLat* p2);
double GetGreatCircleDistance2(const LonLat* p1, const LonLat* p2);
double GetCentralAngle(const LonLat* p1, const LonLat* p2);
double GetCentralAngle2(const LonLat* p1, const LonLat* p2);
double GetFlatDistance(const LonLat* p1, const LonLat* p2);
double GetFlatAngle(double lon1, double lat1, double lon2, double lat2);
double MetresPerDegreeLongitude(double latitude);
double GetEarthCircumferenceOver180();
double GetSlantRange(double groundDistance, double height1, double height2);

// Courses, in radians 0..2 pi: the course of the great circle from p1 as it
// arrives at p2.
double GetCourse(const LonLat* p1, const LonLat* p2);
double GetCourseRad(const LonLat* p1, const LonLat* p2, int unused);
double GetCourse2(const LonLat* p1, const LonLat* p2);
double GetCourseFromLatDelta(const LonLat* p1, const LonLat* p2, double distance);
int GetQuadrant(const LonLat* p1, const LonLat* p2);

// The position at a course (degrees) and distance from p. False, result
// untouched, for a start outside -90..90 / -180..180 or a course outside 0..360.
bool ComputeDestination(const LonLat* p, double course, double distance, LonLat* result);
bool ComputeDestination2(const LonLat* p, double course, double distance, LonLat* result);

void ComputeAbeamPoint(AbeamRecord* record);
bool IsInsideBox(const LonLat* p1, const LonLat* p2, const LonLat* p);
bool IntersectCourses(CrossingRecord* record);
bool GetRelativePolar(PolarRecord* record);
void ResolveAlongAcross(AlongAcrossRecord* record);
bool IsCourseAbeam(const AbeamCourseRecord* record);

// Angles, degrees.
double Normalise180(double angle);
double Normalise360(double angle);
double Convert180To360(double angle);
double GetReciprocal(double direction);
double GetSignedAngleDifference(double a, double b);
double GetAxisAngleDifference(double a, double b);
double GetAngleDifference(double a, double b);
double FoldAngle(double angle);
bool IsEastOf(const LonLat* p1, const LonLat* p2);
double GetHemisphereFactor(const LonLat* p1, const LonLat* p2);

void RegisterNavGeogFcnsRevision();

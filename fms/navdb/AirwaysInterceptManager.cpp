/*
 * Finds the point where one airway is left for another, in two independent ways. FindIntercept
 * looks the pair up in the shared intercept index and writes the point into the request's result;
 * in format 2 it picks the candidate nearest to the reference position, which must be set
 * beforehand. FindCrossing needs no file: it intersects the legs of two loaded blocks and keeps
 * the answer in crossing_, which GetResult and the crossing getters read.
 */
#include "AirwaysInterceptManager.h"

#include <cmath>
#include <cstring>

#include "AirwayInterceptIndex.h"
#include "AirwaysManager.h"
#include "NavDataFile.h"
#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr int kLineLimit = 1023;
constexpr int kNameLimit = 9;
constexpr int kMaxFields = 35;

void SetPoint(AirwayCrossingPoint& p, const AirwayBlock& b, int position) {
    std::memset(p.name, 0, sizeof(p.name));
    CopyText(p.name, b.waypoints[position].name, kNameLimit + 1);
    p.position = position;
    p.latitude = b.waypoints[position].latitude;
    p.longitude = b.waypoints[position].longitude;
}

// A longitude moved by whole turns to lie within 180 degrees of the reference.
double Near(double longitude, double reference) {
    while (longitude - reference > 180.0) longitude -= 360.0;
    while (longitude - reference < -180.0) longitude += 360.0;
    // With longitude -179 and reference 179 the difference is -358, so one turn is added and 181
    // comes back, 2 degrees from the reference.
    return longitude;
}

// Gives -1 for a negative lastIndex and never more than the array's last place, so FindCrossing
// can read position + 1 below it. A result of 0 or -1 means there is no leg.
int LastPosition(const AirwayBlock& b) {
    return b.lastIndex < 0 ? -1 : (b.lastIndex >= AirwayBlock::kMaxWaypoints ? AirwayBlock::kMaxWaypoints - 1 : b.lastIndex);
}
}  // namespace

// The latitude of -99 stands for no reference: FindIntercept tests for a latitude below -90.
AirwaysInterceptManager::AirwaysInterceptManager()
    : referenceLatitude_(-99.0), referenceLongitude_(-99.0), format_(0), candidateCount_(0) {
    std::memset(&crossing_, 0, sizeof(crossing_));
    std::memset(candidates_, 0, sizeof(candidates_));
    path_[0] = '\0';
}

AirwaysInterceptManager::~AirwaysInterceptManager() = default;

// Stays in force for later searches until set again.
void AirwaysInterceptManager::SetReferencePositions(double latitude, double longitude) {
    referenceLatitude_ = latitude;
    referenceLongitude_ = longitude;
}

bool AirwaysInterceptManager::FindIntercept(InterceptRequest* request) {
    if (!request) return false;
    AirwaysManager check;
    if (!check.CheckFilePath(request->path)) {
        SetErrorText(check.GetErrorText());
        return false;
    }
    CopyText(path_, request->path, sizeof(path_));
    std::string error;
    const std::shared_ptr<const AirwayInterceptIndex> index = AirwayInterceptIndex::Shared(request->path, &error);
    if (!index) {
        SetErrorString(error);
        return false;
    }
    if (!index->HasHeader()) return false;
    format_ = index->Format();
    if (format_ < 0 || format_ > 2) return false;

    // Without a reference a format 2 line is read like the other formats, which yields its first
    // candidate.
    const bool byCandidates = format_ == 2 && !(referenceLatitude_ < -90.0);
    candidateCount_ = 0;
    for (const std::string* text : index->Lines(request->airway, request->airway2)) {
        char line[kLineLimit + 1];
        CopyText(line, text->c_str(), sizeof(line));
        char* f[kMaxFields + 1];
        const int n = SplitFields(line, "|", f, kMaxFields);
        if (!byCandidates) {
            // Here the region is not compared, and the first line with a position wins.
            if (n < 8 || !EqualIgnoringBlanks(f[0], request->airway) || !EqualIgnoringBlanks(f[3], request->airway2))
                continue;
            if (request->result) {
                std::memset(request->result->name, 0, sizeof(request->result->name));
                CopyText(request->result->name, f[5], kNameLimit + 1);
                request->result->latitude = NavDataFile::Number(f[6]);
                request->result->longitude = NavDataFile::Number(f[7]);
            }
            return true;
        }
        if (n < 7 || !EqualIgnoringBlanks(f[0], request->airway) ||
            AirwaysManager::RegionCode(f[1]) != request->region || !EqualIgnoringBlanks(f[3], request->airway2))
            continue;
        // The first matching line decides; from field 6 on it lists
        // name, latitude, longitude triples.
        if (n >= 8 && (n - 5) % 3 == 0) {
            // With 11 fields there are (11 - 5) / 3 = 2 candidates, the second in fields 8 to 10
            // counted from 0. The limit of 35 fields gives 10, exactly what candidates_ holds, so
            // kMaxFields and kMaxCandidates must change together.
            candidateCount_ = (n - 5) / 3;
            for (int c = 0; c < candidateCount_; ++c) {
                Candidate& k = candidates_[c];
                CopyText(k.name, f[5 + 3 * c], sizeof(k.name));
                k.latitude = NavDataFile::Number(f[6 + 3 * c]);
                k.longitude = NavDataFile::Number(f[7 + 3 * c]);
            }
        }
        break;
    }
    if (!byCandidates || candidateCount_ == 0) return false;
    const LonLat reference{referenceLongitude_, referenceLatitude_};
    int best = 0;
    double bestDistance = 0.0;
    for (int c = 0; c < candidateCount_; ++c) {
        const LonLat p{candidates_[c].longitude, candidates_[c].latitude};
        const double d = GetGreatCircleDistance(&reference, &p);
        // The strict comparison keeps the earlier candidate when two are equally far.
        if (c == 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    if (request->result) {
        std::memset(request->result->name, 0, sizeof(request->result->name));
        CopyText(request->result->name, candidates_[best].name, kNameLimit + 1);
        request->result->latitude = candidates_[best].latitude;
        request->result->longitude = candidates_[best].longitude;
    }
    return true;
}

// Solves a + t * r = c + u * s for each pair of legs and stops at the first hit, in the order of
// the first airway's legs. For (0,0)-(2,2) and (0,2)-(2,0) the denominator is -8, t and u are both
// -4 / -8 = 0.5, and the crossing is (1,1).
bool AirwaysInterceptManager::FindCrossing(const AirwayBlock& first, const AirwayBlock& second) {
    const int last1 = LastPosition(first);
    const int last2 = LastPosition(second);
    for (int i = 0; i < last1; ++i) {
        SetPoint(crossing_.points[0], first, i);
        SetPoint(crossing_.points[1], first, i + 1);
        const double reference = first.waypoints[i].longitude;
        const double ax = reference, ay = first.waypoints[i].latitude;
        const double bx = Near(first.waypoints[i + 1].longitude, reference), by = first.waypoints[i + 1].latitude;
        for (int j = 0; j < last2; ++j) {
            SetPoint(crossing_.points[2], second, j);
            SetPoint(crossing_.points[3], second, j + 1);
            const double cx = Near(second.waypoints[j].longitude, reference), cy = second.waypoints[j].latitude;
            const double dx = Near(second.waypoints[j + 1].longitude, reference), dy = second.waypoints[j + 1].latitude;
            const double rx = bx - ax, ry = by - ay;
            const double sx = dx - cx, sy = dy - cy;
            const double denominator = rx * sy - ry * sx;
            if (std::fabs(denominator) < 1e-12) continue;  // parallel legs
            const double qx = cx - ax, qy = cy - ay;
            const double t = (qx * sy - qy * sx) / denominator;
            const double u = (qx * ry - qy * rx) / denominator;
            // Strict bounds: legs that only touch at an end, such as at a shared waypoint, do not
            // count as crossing.
            if (!(t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0)) continue;
            crossing_.latitude = ay + t * ry;
            // The legs were laid out around the first one's start, so the sum can pass 180 and has
            // to be brought back.
            crossing_.longitude = Normalise180(ax + t * rx);
            return true;
        }
    }
    return false;
}

// Meaningful only after FindCrossing gave true; a failed search leaves the last pair of legs tried
// in the points.
void AirwaysInterceptManager::GetResult(AirwayCrossing* out) const {
    if (out) *out = crossing_;
}

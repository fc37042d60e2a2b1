/*
 * Answers where two airways meet with one pass over the intercept file, keeping nothing between
 * calls. The header line gives a format digit, and that digit together with the reference latitude
 * chooses how the rows below are read. Either the first row naming both airways holds the answer
 * as a single point, or the first row that also matches the region holds a list of points, and the
 * one nearest to the reference wins. Rows whose positions fail the index's own check are passed
 * over in both cases.
 */
#include "TextInterceptSearch.h"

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
constexpr int kMaxCandidates = 10;

struct Candidate {
    char name[10];
    double latitude;
    double longitude;
};
}  // namespace

bool TextInterceptSearch::FindIntercept(InterceptRequest* request, double referenceLatitude,
                                        double referenceLongitude, int* formatOut) {
    *formatOut = 0;
    if (!request) return false;
    AirwaysManager check;
    if (!check.CheckFilePath(request->path)) return false;
    NavDataFile file;
    if (!file.Open(request->path)) return false;
    char line[kLineLimit + 1];
    if (!file.ReadLine(line, sizeof(line), kLineLimit)) return false;
    RemoveBlanks(line);
    // The format is the one digit right after the '=': "=2" gives 2, "=12" gives 1, and a header
    // without '=' or digit counts as format 0.
    const char* eq = std::strchr(line, '=');
    int format = 0;
    if (eq && eq[1] >= '0' && eq[1] <= '9') format = eq[1] - '0';
    *formatOut = format;
    if (format < 0 || format > 2) return false;

    Candidate candidates[kMaxCandidates] = {};
    // A latitude below -90 stands for no reference position; a format 2 file is then answered by
    // the first matching row, without looking at the region.
    const bool byCandidates = format == 2 && !(referenceLatitude < -90.0);
    int candidateCount = 0;
    while (file.ReadLine(line, sizeof(line), kLineLimit)) {
        if (line[0] == ';') continue;
        char* f[kMaxFields + 1];
        const int n = SplitFields(line, "|", f, kMaxFields);
        // A point without a usable position is no answer.
        if (!AirwayInterceptIndex::PositionsUsable(f, n, format)) continue;
        if (!byCandidates) {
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
        // Points are name, latitude and longitude triples from field 5 on: 11 fields give (11 - 5)
        // / 3 = 2 points, and 35 fields give the 10 the table holds.
        if (n >= 8 && (n - 5) % 3 == 0) {
            candidateCount = (n - 5) / 3;
            for (int c = 0; c < candidateCount; ++c) {
                Candidate& k = candidates[c];
                CopyText(k.name, f[5 + 3 * c], sizeof(k.name));
                k.latitude = NavDataFile::Number(f[6 + 3 * c]);
                k.longitude = NavDataFile::Number(f[7 + 3 * c]);
            }
        }
        // The first matching row ends the search even when its field count fits no triples; the
        // count then stays 0 and the answer is false.
        break;
    }
    if (!byCandidates || candidateCount == 0) return false;
    const LonLat reference{referenceLongitude, referenceLatitude};
    int best = 0;
    double bestDistance = 0.0;
    for (int c = 0; c < candidateCount; ++c) {
        const LonLat p{candidates[c].longitude, candidates[c].latitude};
        const double d = GetGreatCircleDistance(&reference, &p);
        // The strict comparison keeps the earlier point of the row when two are equally far.
        if (c == 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    if (request->result) {
        std::memset(request->result->name, 0, sizeof(request->result->name));
        CopyText(request->result->name, candidates[best].name, kNameLimit + 1);
        request->result->latitude = candidates[best].latitude;
        request->result->longitude = candidates[best].longitude;
    }
    return true;
}

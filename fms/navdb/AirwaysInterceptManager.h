#pragma once
// Finds where two airways meet: by the intercept file awyintercept.dat (read
// once into an AirwayInterceptIndex shared by every manager), or by
// intersecting the legs of two loaded airway blocks.
#include <cstdint>

#include "AirwayBlock.h"
#include "KT_ErrorReport.h"

struct AirwayCrossingPoint {
    char name[12];
    int32_t position;  // in its airway block
    double latitude;
    double longitude;
};

struct AirwayCrossing {
    double latitude;
    double longitude;
    // First airway's leg start and end, then the second airway's.
    AirwayCrossingPoint points[4];
};

class AirwaysInterceptManager : public KT_ErrorReport {
public:
    static constexpr int kMaxCandidates = 10;

    AirwaysInterceptManager();
    ~AirwaysInterceptManager();

    void SetReferencePositions(double latitude, double longitude);
    bool FindIntercept(InterceptRequest* request);
    // Legs are intersected in the plane of longitude and latitude, longitudes
    // taken the short way round so that legs across 180 degrees meet too; the
    // crossing must lie inside both legs.
    bool FindCrossing(const AirwayBlock& first, const AirwayBlock& second);
    void GetResult(AirwayCrossing* out) const;
    double GetCrossingLatitude() const { return crossing_.latitude; }
    double GetCrossingLongitude() const { return crossing_.longitude; }
    int GetFormat() const { return format_; }

private:
    struct Candidate {
        char name[10];
        double latitude;
        double longitude;
    };

    AirwayCrossing crossing_;
    double referenceLatitude_;
    double referenceLongitude_;
    int format_;
    Candidate candidates_[kMaxCandidates];
    int candidateCount_;
    char path_[1025];
};

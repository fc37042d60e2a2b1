/*
 * Holds four fixed ILS entries, built in the constructor, and one current entry copied from them.
 * The Find methods turn a frequency, an ident or a runway's names into a code; Select makes that
 * code's entry current, and GetCurrent hands out a copy. A Find method can return 100004, which
 * Select refuses, so callers must test Select's result before they read the entry.
 */
#include "OffsetIls.h"

#include <cmath>
#include <cstring>

#include "NavGeogFcns.h"
#include "TextFunctions.h"

namespace {
constexpr double kSearchRadius = 100000.0;

// Latitude comes before longitude in the parameters, but the points are written longitude first.
// The entry is zeroed before the texts and numbers are filled in.
OffsetIlsEntry MakeEntry(int32_t code, const char* airport, const char* runway, const char* ident, double frequency,
                         double heading, double glideSlope, double latitude, double longitude, double elevation,
                         OffsetIlsPoint gs, OffsetIlsPoint loc, OffsetIlsPoint threshold) {
    OffsetIlsEntry e;
    std::memset(&e, 0, sizeof(e));
    e.code = code;
    e.status = 0;
    CopyText(e.runway.airport, airport, sizeof(e.runway.airport));
    CopyText(e.runway.runway, runway, sizeof(e.runway.runway));
    CopyText(e.runway.ilsIdent, ident, sizeof(e.runway.ilsIdent));
    e.runway.length = 0.0;
    e.runway.ilsFrequency = frequency;
    e.runway.heading = heading;
    e.runway.glideSlope = glideSlope;
    e.runway.latitude = latitude;
    e.runway.longitude = longitude;
    e.runway.elevation = elevation;
    e.glideSlope = gs;
    e.localiser = loc;
    e.threshold = threshold;
    return e;
}
}  // namespace

// Until the first successful Select the current entry is all zero, yet the status is already 0;
// the status alone does not prove that an entry was selected.
OffsetIls::OffsetIls() : status_(0) {
    std::memset(&current_, 0, sizeof(current_));
    // Points are {longitude, latitude, altitude}.
    const OffsetIlsPoint rjtt{139.810022, 35.628088, 10.0};
    entries_[0] = MakeEntry(100001, "RJTT", "22", "IKL", 110.1, 270.0, 3.0, 35.567299, 139.776882, 6.4, rjtt, rjtt, rjtt);
    entries_[1] = MakeEntry(100002, "LOWI", "26", "IOEV", 111.1, 256.0, 3.77, 47.26158, 11.356786, 579.1,
                            {11.356786, 47.26158, 579.1}, {11.340747, 47.258589, 579.1}, {11.356786, 47.26158, 579.1});
    entries_[2] = MakeEntry(100003, "LOWI", "08", "IOEJ", 109.7, 69.0, 3.77, 47.258914, 11.32544, 579.1,
                            {11.32544, 47.258914, 579.1}, {11.602355, 47.314843, 579.1}, {11.602355, 47.314843, 579.1});
    const OffsetIlsPoint xxxx{11.459134403747, 42.272629855955, 0.0};
    entries_[3] = MakeEntry(100004, "XXXX", "08", "IOEJ", 109.7, 61.0, 0.0, 42.272629855955, 11.459134403747, 0.0, xxxx,
                            xxxx, xxxx);
}

// The answer for a bad entry number lies beyond kSearchRadius, so it can never pass as a near
// station.
double OffsetIls::GetDistance(int entry, double latitude, double longitude) {
    if (entry < 0 || entry >= kEntries) return 1000000.0;
    const LonLat position{longitude, latitude};
    const LonLat threshold{entries_[entry].runway.longitude, entries_[entry].runway.latitude};
    return GetGreatCircleDistance(&position, &threshold);
}

int32_t OffsetIls::FindByFrequency(double latitude, double longitude, double frequency) {
    // The extra 1e-9 keeps a difference of 0.001 from being lost to rounding. Position is needed
    // too: 100003 and 100004 share 109.7, but lie about five degrees of latitude apart, so at most
    // one is within 100 km.
    for (int i = 0; i < kEntries; ++i)
        if (std::fabs(entries_[i].runway.ilsFrequency - frequency) <= 0.001 + 1e-9 &&
            GetDistance(i, latitude, longitude) < kSearchRadius)
            return entries_[i].code;
    return -1;
}

int32_t OffsetIls::FindByIdent(double latitude, double longitude, const char* ident) {
    for (int i = 0; i < kEntries; ++i)
        if (EqualIgnoringBlanks(entries_[i].runway.ilsIdent, ident) && GetDistance(i, latitude, longitude) < kSearchRadius)
            return entries_[i].code;
    return -1;
}

int32_t OffsetIls::FindByName(const RunwayRecord& runway) {
    // All three texts must agree; no position is needed.
    for (const OffsetIlsEntry& e : entries_)
        if (EqualIgnoringBlanks(e.runway.airport, runway.airport) && EqualIgnoringBlanks(e.runway.runway, runway.runway) &&
            EqualIgnoringBlanks(e.runway.ilsIdent, runway.ilsIdent))
            return e.code;
    return -1;
}

bool OffsetIls::Select(int32_t code) {
    if (code >= 100001 && code <= 100003) {
        // The code gives the array place directly, 100002 being entry 1, so the table must stay in
        // code order without gaps.
        current_ = entries_[code - 100001];
        status_ = current_.status;
        return true;
    }
    // The current entry is not cleared, so GetCurrent still returns the one selected before.
    status_ = 2;
    return false;
}

void OffsetIls::GetCurrent(OffsetIlsEntry* out) const {
    if (out) *out = current_;
}

// Changes the current selection as a side effect, also when out is null.
bool OffsetIls::GetIlsData(int32_t code, RunwayRecord* out) {
    if (!Select(code)) return false;
    if (out) *out = current_.runway;
    return true;
}

#pragma once
// A small fixed table of ILS installations whose localiser is off the runway
// centre line or whose antennas the runway file cannot place. Entries are
// known by codes above 99,999, which stand where a runway index is expected.
#include <cstdint>

#include "RunwayRecord.h"

struct OffsetIlsPoint {
    double longitude;
    double latitude;
    double altitude;  // metres
};

struct OffsetIlsEntry {
    int32_t code;
    int32_t status;  // 0 in every selectable entry
    RunwayRecord runway;
    OffsetIlsPoint glideSlope;
    OffsetIlsPoint localiser;
    OffsetIlsPoint threshold;  // reference of the ILS distance
};

class OffsetIls {
public:
    static constexpr int kEntries = 4;

    OffsetIls();

    // Codes of the first matching entry; -1 when none.
    int32_t FindByFrequency(double latitude, double longitude, double frequency);
    int32_t FindByIdent(double latitude, double longitude, const char* ident);
    int32_t FindByName(const RunwayRecord& runway);

    // Metres from the position to the runway threshold of entry 0..3;
    // 1,000,000 for any other number.
    double GetDistance(int entry, double latitude, double longitude);

    bool Select(int32_t code);
    void GetCurrent(OffsetIlsEntry* out) const;
    bool GetIlsData(int32_t code, RunwayRecord* out);
    int32_t GetStatus() const { return status_; }

private:
    OffsetIlsEntry current_;
    OffsetIlsEntry entries_[kEntries];
    int32_t status_;
};

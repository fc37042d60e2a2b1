#pragma once
// Loads one airway of the airway file Kpxawy.dat, or the stretch of it
// between two waypoints, into an airway block. The file is read once into an
// index (AirwayIndex) shared by every manager and read again when it changes.
#include <memory>

#include "AirwayBlock.h"
#include "AirwayIndex.h"
#include "KT_ErrorReport.h"

class AirwaysManager : public KT_ErrorReport {
public:
    static constexpr int kMaxPathLength = 1024;
    static constexpr int kMaxRegions = 10;

    AirwaysManager();
    ~AirwaysManager();
    AirwaysManager(const AirwaysManager&) = delete;
    AirwaysManager& operator=(const AirwaysManager&) = delete;

    bool FindAirwayInRegion(AirwayRequest* request);
    bool FindAirwayWith(AirwayRequest* request);
    bool FindAirwayBetween(AirwayRequest* request);
    bool FindAirwayWithRegionFilter(const char* path, const char* airway, int32_t region);

    void GetAirwayData(AirwayBlock* out) const;
    const char* GetAirwayName();
    int32_t GetRegion() const { return block_.region; }
    // The waypoints from the entry to the exit, in travel order, into the out
    // block's waypoint entries; the exit is always included.
    int GetAirwaySegment(AirwayBlock* out, bool includeEntry) const;
    bool ContainsWayPoint(const char* name) const;
    int GetNumberOfStoredWayPoints() const { return stored_; }
    bool IsEntryFound() const { return entryFound_; }
    bool IsExitFound() const { return exitFound_; }
    int GetEntryIndex() const { return entry_; }
    int GetExitIndex() const { return exit_; }

    int ListAirwayRegions(const char* path, const char* airway);
    const char* GetRegionOfList(int k);
    bool ListContainsWayPoint(int k, const char* name) const;

    bool CheckFilePath(const char* path);
    const char* GetRegionText(int32_t code);

    // Region code of a region text: the last of the ten texts that occurs in
    // it; 11 when none does.
    static int32_t RegionCode(const char* text);
    // Text of a region code; empty outside 1..10.
    static const char* RegionName(int32_t code);

private:
    struct RegionList;

    // The file's index; null when it cannot be read or is empty.
    std::shared_ptr<const AirwayIndex> Open(const char* path);
    std::shared_ptr<const AirwayIndex> Start(const char* path);
    void ClearAirway();
    void Append(const AirwayIndex::Leg& leg);
    bool FindInRegion(const char* path, char* airway, int32_t region, const char* filter, bool byRegion);

    AirwayBlock block_;
    int stored_;
    int entry_;
    int exit_;
    bool entryFound_;
    bool exitFound_;
    char regionFilter_[8];
    char path_[kMaxPathLength + 1];
    bool found_;
    char nameText_[16];
    char regionText_[8];
    std::unique_ptr<RegionList> regions_;
};

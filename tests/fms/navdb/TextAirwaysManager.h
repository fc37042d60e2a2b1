#pragma once
// The airway searches as they read the airway file line by line on every
// request: the reference the airway index must answer like. Loads one airway,
// or the stretch of it between two waypoints, into an airway block.
#include "AirwayBlock.h"
#include "AirwaysManager.h"
#include "KT_ErrorReport.h"

class NavDataFile;

class TextAirwaysManager : public KT_ErrorReport {
public:
    static constexpr int kMaxPathLength = 1024;
    static constexpr int kMaxRegions = 10;

    TextAirwaysManager();
    ~TextAirwaysManager();
    TextAirwaysManager(const TextAirwaysManager&) = delete;
    TextAirwaysManager& operator=(const TextAirwaysManager&) = delete;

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

    // The region texts and the path check are the indexed manager's.
    bool CheckFilePath(const char* path) {
        if (check_.CheckFilePath(path)) return true;
        SetErrorText(check_.GetErrorText());
        return false;
    }
    const char* GetRegionText(int32_t code) { return check_.GetRegionText(code); }
    static int32_t RegionCode(const char* text) { return AirwaysManager::RegionCode(text); }
    static const char* RegionName(int32_t code) { return AirwaysManager::RegionName(code); }

private:
    struct Line;
    struct RegionList;

    bool Start(const char* path, NavDataFile& file);
    void ClearAirway();
    bool ReadLine(NavDataFile& file, Line& line);
    void Append(const Line& line);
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
    RegionList* regions_;
    AirwaysManager check_;
};

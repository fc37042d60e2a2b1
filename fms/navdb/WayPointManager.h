#pragma once
// Front end through which the flight plan and the MCDU pages reach navaids
// and fixes in one waypoint index space: 0 to 19,999 a navaid table index,
// 20,000 + k fix table index k.
#include "CFixManager.h"
#include "CNavAidManager.h"
#include "KT_ErrorReport.h"

class WayPointManager : public KT_ErrorReport {
public:
    static constexpr int kFixBase = 20000;

    WayPointManager();
    ~WayPointManager();
    WayPointManager(const WayPointManager&) = delete;
    WayPointManager& operator=(const WayPointManager&) = delete;

    bool ReadFixDataBase(const char* path);
    bool ReadNavDataBase(const char* folder);
    const char* GetAiracCycle();

    bool GetWayPointInfo(int index, NavAid* out);
    int GetWayPointType(int index);
    int CountWayPoints(const char* name, int* indices, int max);
    bool FindWayPoints(const char* name, int* indices, int max);
    int FindWayPoint(const char* name);
    bool IsWayPointInDataBase(const char* name);

    CNavAidManager& NavAids() { return navAids_; }
    CFixManager& Fixes() { return fixes_; }

private:
    int Search(const char* name, int* indices, int max);

    CNavAidManager navAids_;
    CFixManager fixes_;
};

#pragma once
// The SEC INDEX page (id 37). Its own route manager and record are the
// secondary plan's; the page manager hands it the active plan's. 1L copies
// the active plan into the secondary one; once the secondary plan is complete
// (waypoints, FROM/TO, cost index, cruise level and ZFW) 3L deletes it and
// 4L, while the secondary copy may fly (SecondaryCopyValid), makes it the
// active plan. 2L leads to the secondary F-PLN, 1R to its INIT, 2R to its PERF.
#include <cstdint>

#include "CMcduBasePage.h"

class CArrivalTopPage;
class CPerfGaPage;
class CPerformanceManager;
class CRouteManager;
class CStepAltsPage;
class CTakeOffPage;
struct FmcSharedData;

class CSecondaryTopPage : public CMcduBasePage {
public:
    struct PlanLinks {
        CRouteManager* route;
        CPerformanceManager* performance;
        FmcSharedData* data;
    };
    struct PageLinks {
        CTakeOffPage* takeOff;
        CStepAltsPage* stepAlts;
        CArrivalTopPage* arrival;
        CPerfGaPage* goAround;
    };

    CSecondaryTopPage();

    int Process(int key, const char* scratchPad, int pageId);
    // The active plan the page copies from and into.
    void SetPlanLinks(const PlanLinks& links) { plan_ = links; }
    void SetPageLinks(const PageLinks& primary, const PageLinks& secondary) {
        primary_ = primary;
        secondary_ = secondary;
    }
    const PlanLinks& GetPlanLinks() const { return plan_; }

    // The secondary plan has waypoints and its INIT entries.
    bool IsComplete() const;
    void CopyActive();
    void DeleteSecondary();
    void ActivateSecondary();

    // A plan record emptied; the pointers its owner set stay.
    static void ClearPlanRecord(FmcSharedData& data);

private:
    void ShowLines(bool complete);
    int HandleKey(int key, bool complete, int pageId);
    // Every slot of one plan into the same slot of the other.
    static void CopySlots(CRouteManager& from, CRouteManager& to);
    static void CopyAirports(CRouteManager& from, CRouteManager& to);

    PlanLinks plan_ = {};
    PageLinks primary_ = {};
    PageLinks secondary_ = {};
    std::uint8_t complete_ = 0;
};

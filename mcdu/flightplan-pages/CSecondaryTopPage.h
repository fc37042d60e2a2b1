#pragma once
// The SEC INDEX page (id 37, the secondary plan). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArrivalTopPage;
class CPerfGaPage;
class CPerformanceManager;
class CRouteManager;
class CStepAltsPage;
class CTakeOffPage;
struct FmcSharedData;

class CSecondaryTopPage : public CMcduPage {
public:
    CSecondaryTopPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 SecondaryTopPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 SecondaryTopPage.h $Revision: 1.0 $ ") {}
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
    // What the page copies between the plans.
    void SetPlanLinks(const PlanLinks& links) { plan_ = links; }
    void SetPageLinks(const PageLinks& primary, const PageLinks& secondary) {
        primary_ = primary;
        secondary_ = secondary;
    }
    const PlanLinks& GetPlanLinks() const { return plan_; }

private:
    PlanLinks plan_ = {};
    PageLinks primary_ = {};
    PageLinks secondary_ = {};
};

#pragma once
// The INIT page of fits 10 to 13 (ids 2 and 76). It shows the placeholder lines until the page is built.
#include <cstdint>

#include "CMcduPage.h"

class CFlightPlanPage;

class CInitPage : public CMcduPage {
public:
    CInitPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 InitPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 InitPage.h $Revision: 1.0 $ ") {}
    // The F-PLN page the INIT page works with.
    void SetVariantFlag(CFlightPlanPage* page) { flightPlan_ = page; }
    CFlightPlanPage* GetVariantFlag() const { return flightPlan_; }
    std::uint8_t GetFlag() const { return 0; }

private:
    CFlightPlanPage* flightPlan_ = nullptr;
};

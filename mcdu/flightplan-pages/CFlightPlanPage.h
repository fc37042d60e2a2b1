#pragma once
// The F-PLN page (ids 26 and 78). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CFlightPlanPage : public CMcduPage {
public:
    CFlightPlanPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 FlightPlanPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 FlightPlanPage.h $Revision: 1.0 $ ") {}
    // The first line shown.
    void SetScrollIndex(int index) { scrollIndex_ = index; }
    int GetScrollIndex() const { return scrollIndex_; }

private:
    int scrollIndex_ = 0;
};

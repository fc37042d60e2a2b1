#pragma once
// The STEP ALTS page (ids 51 and 101). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CStepAltsPage : public CMcduPage {
public:
    CStepAltsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 StepAltsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 StepAltsPage.h $Revision: 1.0 $ ") {}
    // Deletes a step whose waypoint has left the plan (every update of the side).
    void CheckDeletedSteps() {}
};

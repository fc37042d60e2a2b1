#pragma once
// The CLB page (ids 19 and 91). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CClimbPage : public CMcduPage {
public:
    CClimbPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ClimbPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ClimbPage.h $Revision: 1.0 $ ") {}
    // The reset of the climb speed targets.
    void ResetSpeedTarget() {}
};

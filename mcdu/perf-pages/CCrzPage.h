#pragma once
// The CRZ page (ids 20 and 92). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCrzPage : public CMcduPage {
public:
    CCrzPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CrzPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CrzPage.h $Revision: 1.0 $ ") {}
    // The reset of the cruise speed target.
    void ResetSpeedTarget() {}
};

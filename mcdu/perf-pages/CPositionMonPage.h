#pragma once
// The POSITION MONITOR page (id 32). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CPositionMonPage : public CMcduPage {
public:
    CPositionMonPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 PositionMonPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 PositionMonPage.h $Revision: 1.0 $ ") {}
};

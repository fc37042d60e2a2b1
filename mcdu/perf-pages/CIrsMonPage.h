#pragma once
// The IRS MON page (id 30). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CIrsMonPage : public CMcduPage {
public:
    CIrsMonPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsMonPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsMonPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS AERO page (id 1020). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsAeroPage : public CMcduPage {
public:
    CCfdsAeroPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAeroPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAeroPage.h $Revision: 1.0 $ ") {}
};

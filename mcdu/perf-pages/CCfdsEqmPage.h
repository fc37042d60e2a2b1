#pragma once
// The CFDS EQM page (id 1021). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsEqmPage : public CMcduPage {
public:
    CCfdsEqmPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEqmPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEqmPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS ENG page (id 1019). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsEngPage : public CMcduPage {
public:
    CCfdsEngPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEngPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsEngPage.h $Revision: 1.0 $ ") {}
};

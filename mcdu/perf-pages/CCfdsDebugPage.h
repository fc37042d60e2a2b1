#pragma once
// The CFDS debug page (id 1004). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsDebugPage : public CMcduPage {
public:
    CCfdsDebugPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsDebugPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsDebugPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS HYD page (id 1024). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsHydPage : public CMcduPage {
public:
    CCfdsHydPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsHydPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsHydPage.h $Revision: 1.0 $ ") {}
};

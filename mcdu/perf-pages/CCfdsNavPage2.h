#pragma once
// The CFDS NAV second page (id 1016). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsNavPage2 : public CMcduPage {
public:
    CCfdsNavPage2()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage2 $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage2.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS NAV page (id 1015). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsNavPage : public CMcduPage {
public:
    CCfdsNavPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsNavPage.h $Revision: 1.0 $ ") {}
};

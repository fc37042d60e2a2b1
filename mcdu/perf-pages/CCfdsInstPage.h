#pragma once
// The CFDS INST page (id 1013). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsInstPage : public CMcduPage {
public:
    CCfdsInstPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInstPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInstPage.h $Revision: 1.0 $ ") {}
};

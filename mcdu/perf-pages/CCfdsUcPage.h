#pragma once
// The CFDS L/G page (id 1014). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsUcPage : public CMcduPage {
public:
    CCfdsUcPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsUcPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsUcPage.h $Revision: 1.0 $ ") {}
};

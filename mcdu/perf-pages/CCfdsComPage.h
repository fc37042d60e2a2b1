#pragma once
// The CFDS COM page (id 1007). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsComPage : public CMcduPage {
public:
    CCfdsComPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsComPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsComPage.h $Revision: 1.0 $ ") {}
};

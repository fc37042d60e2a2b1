#pragma once
// The CFDS APU page (id 1017). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsApuPage : public CMcduPage {
public:
    CCfdsApuPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsApuPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsApuPage.h $Revision: 1.0 $ ") {}
};

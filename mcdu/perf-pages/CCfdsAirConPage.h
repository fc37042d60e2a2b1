#pragma once
// The CFDS AIR COND page (id 1005). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsAirConPage : public CMcduPage {
public:
    CCfdsAirConPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAirConPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAirConPage.h $Revision: 1.0 $ ") {}
};

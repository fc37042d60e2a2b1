#pragma once
// The CFDS ELEC page (id 1008). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsElecPage : public CMcduPage {
public:
    CCfdsElecPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsElecPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsElecPage.h $Revision: 1.0 $ ") {}
};

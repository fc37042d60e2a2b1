#pragma once
// The CFDS FIRE PROT page (id 1009). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsFireProtPage : public CMcduPage {
public:
    CCfdsFireProtPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFireProtPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFireProtPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS AFS page (id 1006). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsAfsPage : public CMcduPage {
public:
    CCfdsAfsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAfsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsAfsPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS ICE page (id 1012). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsIcePage : public CMcduPage {
public:
    CCfdsIcePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsIcePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsIcePage.h $Revision: 1.0 $ ") {}
};

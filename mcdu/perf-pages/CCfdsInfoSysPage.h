#pragma once
// The CFDS INFO SYS page (id 1018). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsInfoSysPage : public CMcduPage {
public:
    CCfdsInfoSysPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInfoSysPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsInfoSysPage.h $Revision: 1.0 $ ") {}
};

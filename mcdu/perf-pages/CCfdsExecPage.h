#pragma once
// The CFDS EXEC page (id 1022). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsExecPage : public CMcduPage {
public:
    CCfdsExecPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsExecPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsExecPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS F/CTL page (id 1010). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsFltCtlsPage : public CMcduPage {
public:
    CCfdsFltCtlsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFltCtlsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFltCtlsPage.h $Revision: 1.0 $ ") {}
};

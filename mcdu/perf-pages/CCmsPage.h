#pragma once
// The CFDS menu (CFDS id 1000). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCmsPage : public CMcduPage {
public:
    CCmsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsPage.h $Revision: 1.0 $ ") {}
};

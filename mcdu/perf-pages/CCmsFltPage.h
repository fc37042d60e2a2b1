#pragma once
// The CMS flight page (CFDS id 48). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCmsFltPage : public CMcduPage {
public:
    CCmsFltPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFltPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFltPage.h $Revision: 1.0 $ ") {}
};

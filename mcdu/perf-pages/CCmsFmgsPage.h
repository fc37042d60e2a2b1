#pragma once
// The CMS FMGS page (CFDS id 49). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCmsFmgsPage : public CMcduPage {
public:
    CCmsFmgsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFmgsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CmsFmgsPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS SYSTEM 1 page (id 1002). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsSys1Page : public CMcduPage {
public:
    CCfdsSys1Page()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys1Page $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys1Page.h $Revision: 1.0 $ ") {}
};

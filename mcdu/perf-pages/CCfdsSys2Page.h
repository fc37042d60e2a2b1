#pragma once
// The CFDS SYSTEM 2 page (id 1003). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsSys2Page : public CMcduPage {
public:
    CCfdsSys2Page()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys2Page $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsSys2Page.h $Revision: 1.0 $ ") {}
};

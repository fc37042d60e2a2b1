#pragma once
// The ATSU page (id 2000). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAtsuPage : public CMcduPage {
public:
    CAtsuPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AtsuPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 AtsuPage.h $Revision: 1.0 $ ") {}
};

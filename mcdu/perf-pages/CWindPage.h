#pragma once
// The WIND page (id 25). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWindPage : public CMcduPage {
public:
    CWindPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindPage.h $Revision: 1.0 $ ") {}
};

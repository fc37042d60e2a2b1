#pragma once
// The descent WIND page (ids 62 and 87). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWindDescentPage : public CMcduPage {
public:
    CWindDescentPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindDescentPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindDescentPage.h $Revision: 1.0 $ ") {}
};

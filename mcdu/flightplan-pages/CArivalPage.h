#pragma once
// The ARRIVAL page (ids 54 and 83). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArivalPage : public CMcduPage {
public:
    CArivalPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalPage.h $Revision: 1.0 $ ") {}
};

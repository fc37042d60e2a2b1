#pragma once
// The VIA list of the ARRIVAL page (ids 56 and 85). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArivalViaPage : public CMcduPage {
public:
    CArivalViaPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalViaPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalViaPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The STAR list of the ARRIVAL page (ids 55 and 84). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArivalStarPage : public CMcduPage {
public:
    CArivalStarPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalStarPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalStarPage.h $Revision: 1.0 $ ") {}
};

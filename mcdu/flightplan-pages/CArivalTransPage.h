#pragma once
// The transition list of the ARRIVAL page (ids 57 and 97). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArivalTransPage : public CMcduPage {
public:
    CArivalTransPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalTransPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArivalTransPage.h $Revision: 1.0 $ ") {}
};

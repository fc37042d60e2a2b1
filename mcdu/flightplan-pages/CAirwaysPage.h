#pragma once
// The AIRWAYS page (ids 43 and 104). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAirwaysPage : public CMcduPage {
public:
    CAirwaysPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 AirwaysPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 AirwaysPage.h $Revision: 1.0 $ ") {}
};

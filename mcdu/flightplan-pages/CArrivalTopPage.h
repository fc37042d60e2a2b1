#pragma once
// The top ARRIVAL page (ids 34 and 98). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CArrivalTopPage : public CMcduPage {
public:
    CArrivalTopPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 ArrivalTopPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 ArrivalTopPage.h $Revision: 1.0 $ ") {}
};

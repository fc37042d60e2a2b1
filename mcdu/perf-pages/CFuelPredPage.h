#pragma once
// The FUEL PRED page of fits 5 to 9 (id 42). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CFuelPredPage : public CMcduPage {
public:
    CFuelPredPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 FuelPredPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 FuelPredPage.h $Revision: 1.0 $ ") {}
};

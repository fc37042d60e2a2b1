#pragma once
// The FUEL PRED page of fits 10 to 13 (id 42). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CZ15FuelPredPage : public CMcduPage {
public:
    CZ15FuelPredPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Z15FuelPredPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Z15FuelPredPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The cruise WIND page (ids 63 and 88). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWindCruisePage : public CMcduPage {
public:
    CWindCruisePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindCruisePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindCruisePage.h $Revision: 1.0 $ ") {}
};

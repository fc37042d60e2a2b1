#pragma once
// The climb WIND page (ids 61 and 86). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWindClimbPage : public CMcduPage {
public:
    CWindClimbPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindClimbPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindClimbPage.h $Revision: 1.0 $ ") {}
};

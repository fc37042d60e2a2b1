#pragma once
// The APPR page (ids 22 and 94). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CApproachPage : public CMcduPage {
public:
    CApproachPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 ApproachPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 ApproachPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The ACARS page (id 72). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAcarsPage : public CMcduPage {
public:
    CAcarsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AcarsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 AcarsPage.h $Revision: 1.0 $ ") {}
};

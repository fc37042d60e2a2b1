#pragma once
// The HOLD page (ids 67 and 89). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CHoldPage : public CMcduPage {
public:
    CHoldPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 HoldPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 HoldPage.h $Revision: 1.0 $ ") {}
};

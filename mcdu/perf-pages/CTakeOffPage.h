#pragma once
// The TAKE OFF page (ids 18 and 90). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CTakeOffPage : public CMcduPage {
public:
    CTakeOffPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 TakeOffPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 TakeOffPage.h $Revision: 1.0 $ ") {}
};

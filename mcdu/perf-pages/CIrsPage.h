#pragma once
// The IRS page (id 31). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CIrsPage : public CMcduPage {
public:
    CIrsPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsPage.h $Revision: 1.0 $ ") {}
};

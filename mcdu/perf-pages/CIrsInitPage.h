#pragma once
// The IRS INIT page (id 105). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CIrsInitPage : public CMcduPage {
public:
    CIrsInitPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsInitPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 IrsInitPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The page of a system not simulated (CFDS id 1001, id 3000). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CNotYetDonePage : public CMcduPage {
public:
    CNotYetDonePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NotYetDonePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NotYetDonePage.h $Revision: 1.0 $ ") {}
};

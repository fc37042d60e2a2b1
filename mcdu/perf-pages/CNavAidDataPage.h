#pragma once
// The navaid data page (id 38). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CNavAidDataPage : public CMcduPage {
public:
    CNavAidDataPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NavAidDataPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NavAidDataPage.h $Revision: 1.0 $ ") {}
};

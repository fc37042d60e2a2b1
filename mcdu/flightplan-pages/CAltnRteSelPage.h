#pragma once
// The alternate route selection page (id 70). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAltnRteSelPage : public CMcduPage {
public:
    CAltnRteSelPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 AltnRteSelPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 AltnRteSelPage.h $Revision: 1.0 $ ") {}
};

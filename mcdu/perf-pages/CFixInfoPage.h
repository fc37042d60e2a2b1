#pragma once
// The FIX INFO page (id 45). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CFixInfoPage : public CMcduPage {
public:
    CFixInfoPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 FixInfoPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 FixInfoPage.h $Revision: 1.0 $ ") {}
};

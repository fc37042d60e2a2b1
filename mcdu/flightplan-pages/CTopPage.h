#pragma once
// The DIR TO top page of the FMGC (id 10000). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CTopPage : public CMcduPage {
public:
    CTopPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 TopPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 TopPage.h $Revision: 1.0 $ ") {}
};

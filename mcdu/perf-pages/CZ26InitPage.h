#pragma once
// The INIT page of fits 5 to 9 (id 2). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CZ26InitPage : public CMcduPage {
public:
    CZ26InitPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Z26InitPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Z26InitPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS FUEL page (id 1011). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsFuelPage : public CMcduPage {
public:
    CCfdsFuelPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFuelPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsFuelPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The CFDS PNEU page (id 1023). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCfdsPneuPage : public CMcduPage {
public:
    CCfdsPneuPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsPneuPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CfdsPneuPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The NO FUNCTION page (ids 41 and 58). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CNoFunctionPage : public CMcduPage {
public:
    CNoFunctionPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 NoFunctionPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 NoFunctionPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The COMM page (id 13). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CCommPage : public CMcduPage {
public:
    CCommPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 CommPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 CommPage.h $Revision: 1.0 $ ") {}
};

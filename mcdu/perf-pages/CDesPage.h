#pragma once
// The DES page (ids 21 and 93). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CDesPage : public CMcduPage {
public:
    CDesPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 DesPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 DesPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The AIDS top page. It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAidsTopPage : public CMcduPage {
public:
    CAidsTopPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 AidsTopPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 AidsTopPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The STATUS page (id 75). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CStatusPage : public CMcduPage {
public:
    CStatusPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 StatusPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 StatusPage.h $Revision: 1.0 $ ") {}
};

#pragma once
// The history WIND page (id 64). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CWindHistoryPage : public CMcduPage {
public:
    CWindHistoryPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 WindHistoryPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 WindHistoryPage.h $Revision: 1.0 $ ") {}
    // The history winds reset at the end of flight, and cleared.
    void Reset() {}
    void Clear() {}
};

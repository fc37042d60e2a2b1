#pragma once
// The DEPARTURE page (ids 28 and 80). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CDeparturePage : public CMcduPage {
public:
    CDeparturePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 DeparturePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 DeparturePage.h $Revision: 1.0 $ ") {}
    // Clears the selections and lists (the INIT data reset).
    void ClearSelections() {}
};

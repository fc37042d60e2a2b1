#pragma once
// The RAD NAV page (id 23). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CRadNavPage : public CMcduPage {
public:
    CRadNavPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RadNavPage.h $Revision: 1.0 $ ") {}
    // Clears the manual navaid selections.
    void Reset() {}
    // Kind 0, 1 or both (2).
    void ClearNavaids(int /*kind*/) {}
};

#pragma once
// The ALTERNATE page (ids 69 and 99); its Process also takes the previous page id. It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CAlternatePage : public CMcduPage {
public:
    CAlternatePage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7150 AlternatePage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7150 AlternatePage.h $Revision: 1.0 $ ") {}
    int Process(int key, const char* scratchPad, int pageId, int /*previousPageId*/) {
        return CMcduPage::Process(key, scratchPad, pageId);
    }
};

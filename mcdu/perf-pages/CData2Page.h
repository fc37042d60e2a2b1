#pragma once
// The second DATA page (id 29). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CData2Page : public CMcduPage {
public:
    CData2Page()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Data2Page $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Data2Page.h $Revision: 1.0 $ ") {}
};

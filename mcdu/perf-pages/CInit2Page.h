#pragma once
// The INIT fuel page (ids 17 and 79). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CInit2Page : public CMcduPage {
public:
    CInit2Page()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 Init2Page $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 Init2Page.h $Revision: 1.0 $ ") {}
};

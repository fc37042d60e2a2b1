#pragma once
// The DATA page (id 14). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CDataPage : public CMcduPage {
public:
    CDataPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 DataPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 DataPage.h $Revision: 1.0 $ ") {}
};

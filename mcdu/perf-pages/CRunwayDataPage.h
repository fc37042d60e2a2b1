#pragma once
// The runway data page (id 39). It shows the placeholder lines until the page is built.
#include "CMcduPage.h"

class CRunwayDataPage : public CMcduPage {
public:
    CRunwayDataPage()
        : CMcduPage("%Z% KT-P-0001-02 KT-P-0001-02-7240 RunwayDataPage $Revision: 1.0 $ ",
                    "%Z% KT-P-0001-02 KT-P-0001-02-7240 RunwayDataPage.h $Revision: 1.0 $ ") {}
};
